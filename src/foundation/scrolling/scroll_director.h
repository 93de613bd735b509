#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_handlers.h"

namespace Ostrello {

/// Sends each drag over its area to a horizontal or a vertical scroll view, whichever way the
/// drag starts, for pages of lists nested in each other.
class ScrollDirector : public Engine::Component,
                       public Engine::IInitializePotentialDragHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    static void Describe(Engine::TypeBuilder<ScrollDirector>& type);

    /// A press that may become a drag goes to both views.
    void OnInitializePotentialDrag(Engine::PointerEventData& event) override { OnPotentialDrag(event); }
    virtual void OnPotentialDrag(Engine::PointerEventData& event);
    /// Chooses the horizontal view when the drag starts more across than up or down, else the
    /// vertical one, and hands it the whole drag.
    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;

    /// The vertical view becomes the one on the horizontal view's active element at `index`.
    void UpdateVerticalScroller(int index);
    /// The horizontal view becomes the one on the vertical view's active element at `index`.
    void UpdateHorizontalScroller(int index);

    Engine::ScrollRect* Selected() const { return selected.Get(); }

    Engine::Ref<Engine::ScrollRect> horizontalScroller;
    Engine::Ref<Engine::ScrollRect> verticalScroller;

private:
    Engine::Ref<Engine::ScrollRect> selected;
};

}  // namespace Ostrello

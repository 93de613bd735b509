#pragma once

#include "base/maths.h"
#include "engine/object/event.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// An interface element that follows the pointer while it is dragged; content binds
/// `StartDragging` and `StopDragging` to the element's pointer events.
class DragableUI : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DragableUI>& type);

    /// Keeps the element where it is relative to the pointer.
    void StartDragging();
    void StopDragging();

    bool dragging = false;
    Engine::Event<> onStopDragging;
    /// The element's position minus the pointer's at the start of the drag, in screen pixels.
    Engine::Vector3 mouseOffset{0, 0, 0};

protected:
    void OnFrame() override;

private:
    void Move();
};

}  // namespace Ostrello

#include "foundation/scrolling/scroll_director.h"

#include <cmath>

#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/hierarchy_extensions.h"

namespace Ostrello {
namespace {

/// The scroll view on the active element at `index` of the view's content, or none.
Engine::ScrollRect* ElementView(const Engine::ScrollRect& view, int index) {
    if (!view.content || index < 0) return nullptr;
    Engine::SceneObject* element =
        ExtensionMethods::GetActiveChild(view.content->GetSceneObject(), static_cast<std::size_t>(index));
    return element ? element->GetComponent<Engine::ScrollRect>() : nullptr;
}

}  // namespace

void ScrollDirector::Describe(Engine::TypeBuilder<ScrollDirector>& type) {
    type.Field("horizontalScroller", &ScrollDirector::horizontalScroller)
        .Field("verticalScroller", &ScrollDirector::verticalScroller)
        .Method("UpdateVerticalScroller", &ScrollDirector::UpdateVerticalScroller)
        .Method("UpdateHorizontalScroller", &ScrollDirector::UpdateHorizontalScroller);
}

void ScrollDirector::OnPotentialDrag(Engine::PointerEventData& event) {
    if (horizontalScroller) horizontalScroller->OnInitializePotentialDrag(event);
    if (verticalScroller) verticalScroller->OnInitializePotentialDrag(event);
}

void ScrollDirector::OnBeginDrag(Engine::PointerEventData& event) {
    selected = std::abs(event.delta.x) > std::abs(event.delta.y) ? horizontalScroller : verticalScroller;
    if (selected) selected->OnBeginDrag(event);
}

void ScrollDirector::OnDrag(Engine::PointerEventData& event) {
    if (selected) selected->OnDrag(event);
}

void ScrollDirector::OnEndDrag(Engine::PointerEventData& event) {
    if (selected) selected->OnEndDrag(event);
    selected = nullptr;
}

void ScrollDirector::UpdateVerticalScroller(int index) {
    if (horizontalScroller) verticalScroller = ElementView(*horizontalScroller, index);
}

void ScrollDirector::UpdateHorizontalScroller(int index) {
    if (verticalScroller) horizontalScroller = ElementView(*verticalScroller, index);
}

}  // namespace Ostrello

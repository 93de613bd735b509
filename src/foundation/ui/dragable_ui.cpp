/*
 * Moves the element by adding an offset, taken once when the drag starts, to the pointer position
 * on each frame.
 */
#include "foundation/ui/dragable_ui.h"

#include "engine/input/input_state.h"
#include "engine/scene/transform.h"

namespace Ostrello {
namespace {

// With z at 0 here, the offset carries the element's own depth, which dragging therefore keeps.
Engine::Vector3 Pointer() { return {Engine::Input::MousePosition(), 0}; }

}  // namespace

void DragableUI::Describe(Engine::TypeBuilder<DragableUI>& type) {
    type.Field("onStopDragging", &DragableUI::onStopDragging)
        .Method("StartDragging", &DragableUI::StartDragging)
        .Method("StopDragging", &DragableUI::StopDragging);
}

void DragableUI::StartDragging() {
    dragging = true;
    mouseOffset = GetTransform().Position() - Pointer();
}

void DragableUI::StopDragging() {
    dragging = false;
    // The flag is cleared first, so listeners already see the drag as ended.
    onStopDragging.Invoke();
}

void DragableUI::OnFrame() { Move(); }

void DragableUI::Move() {
    if (dragging) GetTransform().SetPosition(Pointer() + mouseOffset);
}

}  // namespace Ostrello

/*
 * Carries an object after the pointer while a button is held. A begin-drag event, which
 * ForceSelect can also send, stores the object's place in camera space, and Select then freezes
 * the body, turns the colliders off and measures depth and pointer offset. OnFrame rebuilds the
 * target from DragPoint, locks axes, snaps and places draggingTransform, and sends the end-drag
 * event itself once the button is up. OnEndDrag puts back the body and collider states that
 * Initialize recorded, so Initialize has to run before a drag.
 */
#include "interaction/control/dragable.h"

#include <glm/geometric.hpp>

#include "base/mathf.h"
#include "engine/graphics/camera.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/interface_extensions.h"
#include "interaction/input/input_controller.h"

namespace Ostrello::Control {
namespace {

// Whether each camera axis follows the pointer under `type`.
glm::bvec3 FreeAxes(DragAxisType type) {
    switch (type) {
        case DragAxisType::X:
            return {true, false, false};
        case DragAxisType::Y:
            return {false, true, false};
        case DragAxisType::Z:
            return {false, false, true};
        case DragAxisType::XY:
            return {true, true, false};
        case DragAxisType::XZ:
            return {true, false, true};
        case DragAxisType::YZ:
            return {false, true, true};
        case DragAxisType::XYZ:
            return {true, true, true};
    }
    // Reached only by a value outside the enum, such as a bad number cast to it; all axes are then
    // free.
    return {true, true, true};
}

}  // namespace

void Dragable::Describe(Engine::TypeBuilder<Dragable>& type) {
    type.Field("inputObject", &Dragable::inputObject);
    type.Field("moveType", &Dragable::moveType);
    type.Field("draggingTransform", &Dragable::draggingTransform);
    type.Field("clearParentWhenDrag", &Dragable::clearParentWhenDrag);
    type.Field("disableColliders", &Dragable::disableColliders);
    type.Field("maintainPointerOffset", &Dragable::maintainPointerOffset);
    type.Field("offset", &Dragable::offset);
    type.Field("snap", &Dragable::snap);
    type.Field("snapSize", &Dragable::snapSize);
    type.Property("SelectedPosition", &Dragable::SelectedPosition, &Dragable::SetSelectedPosition);
    type.Method("Initialize", &Dragable::Initialize);
    type.Method("ForceSelect", &Dragable::ForceSelect);
    type.Method("ForceDeselect", &Dragable::ForceDeselect);
    type.Method("MoveToPointer", &Dragable::MoveToPointer);
    type.Method("CorrectPosition", &Dragable::CorrectPosition);
}

void Dragable::OnCreated() { Initialize(); }

// Call it while no drag is running: the collider and kinematic flags found now are the ones
// OnEndDrag restores.
void Dragable::Initialize() {
    Input = ExtensionMethods::Validate<IInput>(inputObject);
    if (!draggingTransform) draggingTransform = &GetTransform();
    // Body and colliders come from the dragged object, which need not be this one.
    Engine::SceneObject& dragged = draggingTransform->GetSceneObject();
    rBody = dragged.GetComponent<Engine::Rigidbody>();
    std::vector<Engine::Collider*> found;
    dragged.GetComponentsInChildren(found, true);
    colliders.assign(found.begin(), found.end());
    // Runs parallel to `colliders`: entry i is the state of collider i, so both lists must be
    // refilled together.
    collidersEnabled.clear();
    for (Engine::Collider* collider : found) collidersEnabled.push_back(collider->Enabled());
    if (rBody) defaultKinematic = rBody->IsKinematic();
}

bool Dragable::IsInterfaceElement() const {
    return dynamic_cast<Engine::RectTransform*>(draggingTransform.Get()) != nullptr;
}

std::optional<Engine::Vector3> Dragable::DragPoint() const {
    if (!Input) return std::nullopt;
    const Engine::Vector3 pointer = Input->mousePosition();
    if (IsInterfaceElement()) return pointer;
    const Engine::Camera* camera = Engine::Camera::Current();
    if (!camera) return std::nullopt;
    // The depth is the distance Select measured, so the point keeps to it while the pointer moves.
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, cameraDistance});
}

void Dragable::OnBeginDrag(Engine::PointerEventData&) {
    // Kept in camera space because OnFrame copies single components of it back for the locked
    // axes.
    if (const Engine::Camera* camera = Engine::Camera::Current())
        selectedPosition = camera->GetTransform().InverseTransformPoint(GetTransform().Position());
    // Callbacks run before Select raises the flag and changes the body and colliders.
    OnSelect();
    Select();
}

void Dragable::Select() {
    SetSelected(true);
    // Must precede the offset measurement below, since DragPoint uses this distance as its depth.
    if (const Engine::Camera* camera = Engine::Camera::Current())
        cameraDistance = glm::distance(camera->GetTransform().Position(), GetTransform().Position());
    if (rBody) rBody->SetKinematic(true);
    if (disableColliders)
        for (const auto& collider : colliders)
            if (collider) collider->SetEnabled(false);
    // Keeps the grabbed spot under the pointer: an object at x 5 grabbed at x 3 gives an offset of
    // 2, so a pointer at 7 puts it at 9.
    if (maintainPointerOffset)
        if (std::optional<Engine::Vector3> point = DragPoint())
            dragOffset = GetTransform().Position() - *point;
    if (clearParentWhenDrag) {
        Engine::SceneObject& dragged = draggingTransform->GetSceneObject();
        if (IsInterfaceElement())
            dragged.SetParent(&dragged.Root());
        else
            GetSceneObject().SetParent(nullptr);
    }
}

void Dragable::OnEndDrag(Engine::PointerEventData&) {
    OnRelease();
    SetSelected(false);
    if (rBody) rBody->SetKinematic(defaultKinematic);
    if (!disableColliders) return;
    // A collider that was off before the drag stays off; references that have become empty are
    // skipped.
    for (std::size_t i = 0; i < colliders.size(); ++i)
        if (Engine::Collider* collider = colliders[i].Get()) collider->SetEnabled(collidersEnabled[i]);
}

void Dragable::ForceSelect() {
    Engine::PointerEventData event;
    Engine::ExecuteEvents::Execute<Engine::IBeginDragHandler>(GetSceneObject(), event,
                                                              &Engine::IBeginDragHandler::OnBeginDrag);
}

void Dragable::ForceDeselect() {
    Engine::PointerEventData event;
    Engine::ExecuteEvents::Execute<Engine::IEndDragHandler>(GetSceneObject(), event,
                                                            &Engine::IEndDragHandler::OnEndDrag);
}

// Applies no offset, axis lock or snapping, and does nothing when there is no drag point.
void Dragable::MoveToPointer() {
    if (std::optional<Engine::Vector3> point = DragPoint()) GetTransform().SetPosition(*point);
}

void Dragable::CorrectPosition(Engine::Transform* offsetObject) {
    if (!offsetObject) return;
    // Read before the move, because a child travels with its parent: parent at 0, child at 3, the
    // move to 3 carries the child to 6 and the last line returns it to 3.
    const Engine::Vector3 target = offsetObject->Position();
    GetTransform().SetPosition(target);
    if (offsetObject->GetSceneObject().Parent() == &GetSceneObject()) offsetObject->SetPosition(target);
}

void Dragable::OnFrame() {
    if (!Selected()) return;
    // Without an input source the drag has no pointer to follow, and ends.
    if (!Input || (InputController::InputEnabled() && !Input->GetButton("Fire1"))) {
        // A closed input gate does not end the drag, since gated sources then report a held button
        // as not pressed.
        ForceDeselect();
        return;
    }
    std::optional<Engine::Vector3> point = DragPoint();
    const Engine::Camera* camera = Engine::Camera::Current();
    // An interface element has a drag point without a camera, but the axis lock still needs the
    // camera's space.
    if (!point || !camera) return;
    const Engine::Transform& view = camera->GetTransform();
    Engine::Vector3 local = view.InverseTransformPoint(*point + dragOffset + offset);
    // With type X, a start of (1, 2, 5) and a pointer at (4, 3, 6) give (4, 2, 5).
    const glm::bvec3 free = FreeAxes(moveType);
    for (int axis = 0; axis < 3; ++axis)
        if (!free[axis]) local[axis] = selectedPosition[axis];
    // Snapping follows the return to world space, so the grid lies along world axes: with snapSize
    // 0.5, 1.3 becomes 2.6, rounds to 3 and lands on 1.5.
    Engine::Vector3 placed = view.TransformPoint(local);
    // A grid of no size snaps nothing.
    if (snap && snapSize != 0)
        for (int axis = 0; axis < 3; ++axis)
            placed[axis] = Engine::Mathf::RoundToEven(placed[axis] / snapSize) * snapSize;
    draggingTransform->SetPosition(placed);
}

}  // namespace Ostrello::Control

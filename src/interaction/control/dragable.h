#pragma once

#include <cstdint>
#include <vector>

#include "base/maths.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/events/event_handlers.h"
#include "foundation/application/initializable.h"
#include "foundation/gameplay/input_source.h"
#include "interaction/control/selectable.h"

namespace Engine {
class Camera;
}

namespace Ostrello::Control {

/// Which axes of the current camera's space follow the pointer; the others keep their values
/// from the start of the drag.
enum class DragAxisType : std::int32_t { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, XYZ = 6 };

/// A selectable that follows the pointer while a drag lasts, in a plane or along axes of the
/// current camera, snapped to a grid, its body kinematic and its colliders off while carried.
class Dragable : public Selectable,
                 public Engine::IBeginDragHandler,
                 public Engine::IEndDragHandler,
                 public IInitializable {
public:
    static void Describe(Engine::TypeBuilder<Dragable>& type);

    bool Initialized() const override { return false; }
    /// Resolves the input source, the dragging transform, its body and its colliders.
    void Initialize() override;

    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;
    /// Sends a begin-drag event to every handler on this object, this one included.
    void ForceSelect();
    /// The same with an end-drag event.
    void ForceDeselect();
    /// Puts this object at the pointer point at once.
    void MoveToPointer();
    /// Moves this object to `offsetObject`; a direct child stays where it was, so that this
    /// object's pivot now lies on it.
    void CorrectPosition(Engine::Transform* offsetObject);

    DragAxisType MoveType() const { return moveType; }
    void SetMoveType(DragAxisType type) { moveType = type; }
    Engine::Transform* DraggingTransform() const { return draggingTransform.Get(); }
    Engine::Vector3 SelectedPosition() const { return selectedPosition; }
    void SetSelectedPosition(Engine::Vector3 position) { selectedPosition = position; }

    Engine::Ref<Engine::Object> inputObject;
    Engine::Ref<IInput> Input;
    DragAxisType moveType = DragAxisType::XY;
    Engine::Ref<Engine::Transform> draggingTransform;
    bool clearParentWhenDrag = false;
    bool disableColliders = true;
    bool maintainPointerOffset = true;
    Engine::Vector3 offset{0};
    bool snap = true;
    float snapSize = 1;

protected:
    void OnCreated() override;
    void OnFrame() override;

    /// Selects: the body goes kinematic, the colliders off, and the pointer offset is measured.
    void Select();
    /// Where the pointer points: its pixels for an interface element, else the world point at the
    /// drag's depth; none without a camera or an input source.
    std::optional<Engine::Vector3> DragPoint() const;
    bool IsInterfaceElement() const;

    Engine::Vector3 selectedPosition{0};
    Engine::Ref<Engine::Rigidbody> rBody;
    bool defaultKinematic = false;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    std::vector<bool> collidersEnabled;
    Engine::Vector3 dragOffset{0};
    float cameraDistance = 0;
};

}  // namespace Ostrello::Control

#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"

namespace Engine {

class Camera;
class Graphic;
class SceneObject;

/// What the pointer hit: an interface graphic or a world object, topmost first.
struct RaycastResult {
    Ref<SceneObject> object;
    Graphic* graphic = nullptr;      // null for a world object
    const Camera* camera = nullptr;  // what it was seen through; null for a screen canvas
    float distance = 0;              // from the camera, for world objects
};

/// One pointer's state as the event system sends it to handlers. Positions are screen pixels from
/// the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // pixels since the last event of this pointer
    Vector2 pressPosition{0, 0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;     // the object under the pointer
    Ref<SceneObject> pointerPress;     // the object that took the down, and gets the up
    Ref<SceneObject> rawPointerPress;  // what was under the pointer at the down
    Ref<SceneObject> pointerDrag;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;  // a handler may mark the event used

    /// The camera the press was seen through (null for a screen canvas).
    const Camera* PressEventCamera() const { return pointerPressRaycast.camera; }
};

}  // namespace Engine

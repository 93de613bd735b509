#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/events/pointer_event_data.h"

namespace Engine {

/// Turns the frame's touches and mouse into pointer events for the interface and for world objects
/// with pointer handlers. It runs in the frame's input phase, after the input state has taken the
/// frame's events (see CanvasSystem). While it is disabled, nothing of the interface takes input.
class EventSystem : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// The event system of the run; null when none is enabled.
    static EventSystem* Current();

    /// Everything under a screen point, topmost first: screen canvases, world canvases, then world
    /// objects with a pointer handler and a renderer, nearest first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);
    /// One frame of pointer events.
    void Process();
    /// The control last pressed, which text fields use for focus; null when none.
    SceneObject* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(SceneObject* object) { selected_ = object; }
    bool IsPointerOverElement(int pointerId) const;

    int pixelDragThreshold = 10;  // screen pixels a pointer moves before a drag begins

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Press(PointerEventData& data, SceneObject* hit);
    void Move(PointerEventData& data, SceneObject* hit);
    void Release(PointerEventData& data, SceneObject* hit, bool cancelled);
    void Hover(PointerEventData& data, SceneObject* hit);

    std::map<int, PointerEventData> pointers_;
    std::vector<RaycastResult> hits_;
    std::vector<CanvasItem> items_;
    Ref<SceneObject> selected_;
};

}  // namespace Engine

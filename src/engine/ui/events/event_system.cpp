/*
 * Turns touches and the mouse into enter, exit, down, up, click and drag events. For each touch,
 * Process raycasts and then runs Press, Move and Release in that order on the pointer's entry in
 * pointers_, which carries the press, hover and drag targets from frame to frame. A mouse with no
 * touch of its own only goes through Hover. Handlers run inside these calls and may change the
 * entry or disable the system, so targets are read from the entry again after a delivery.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// A touch with this finger id shares the mouse's entry: Process then skips the hover pass, and
// Release leaves the hover as it is.
constexpr int MousePointer = 0;

// Matches the common base, so a live handler of any one event is enough to make a world object
// hittable.
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (ExecuteEvents::LiveHandler<IEventSystemHandler>(*component)) return true;
    return false;
}

// The distance along the ray to the box, or a negative number when it misses.
float HitBox(const Ray& ray, const Bounds& box) {
    Vector3 min = box.Min();
    Vector3 max = box.Max();
    // Starting at 0 drops boxes behind the origin, and gives distance 0 when the ray starts inside
    // the box.
    float near = 0;
    float far = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so it misses unless its origin
        // lies between them; dividing by the tiny direction would be meaningless.
        if (std::abs(ray.direction[axis]) < 1e-9f) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return -1;
            continue;
        }
        float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // Keeps the overlap of the three axis intervals. From the origin along +z, a box spanning
        // -1 to 1 in x and y and 5 to 7 in z leaves near 5 and far 7, so 5 is returned.
        near = std::max(near, std::min(a, b));
        far = std::min(far, std::max(a, b));
        if (near > far) return -1;
    }
    return near;
}

// The chain of objects from `object` to the root.
std::vector<SceneObject*> Chain(SceneObject* object) {
    std::vector<SceneObject*> chain;
    for (; object; object = object->Parent()) chain.push_back(object);
    return chain;
}

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

EventSystem* EventSystem::Current() {
    EventSystem* system = CanvasSystem::Current().GetEventSystem();
    return system && system->IsActiveAndEnabled() ? system : nullptr;
}

void EventSystem::OnEnabled() { CanvasSystem::Current().AddEventSystem(*this); }

void EventSystem::OnDisabled() {
    CanvasSystem& canvases = CanvasSystem::Current();
    canvases.RemoveEventSystem(*this);
    // A click may disable this system while its pointer's event is being delivered: the entries
    // are emptied, not erased, so the delivery that holds one finishes on live memory.
    for (auto& [pointerId, data] : pointers_) {
        data = PointerEventData{};
        // The id outlives the reset because Release still compares it after its handlers have run.
        data.pointerId = pointerId;
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    hits.clear();
    CanvasSystem::Current().CollectItems(items_);
    const Camera* main = Camera::Main();
    // Walked backwards so that the last collected item, which lies on top, becomes the first hit.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        Graphic& graphic = *item->graphic;
        if (!graphic.raycastTarget || !item->blocksRaycasts) continue;
        if (item->clip && !item->clip->Contains(screenPoint)) continue;
        Canvas& root = item->canvas->RootCanvas();
        // Stays null for canvases that are not in world space; handlers later read it through
        // PressEventCamera.
        const Camera* camera = nullptr;
        if (root.renderMode == RenderMode::WorldSpace)
            camera = root.worldCamera ? root.worldCamera.Get() : main;
        if (root.renderMode == RenderMode::WorldSpace &&
            (!camera || !camera->PixelRect().Contains(screenPoint)))
            continue;
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPoint(graphic.GetRectTransform(), screenPoint, camera,
                                                           local))
            continue;
        if (!graphic.HitsLocalPoint(local)) continue;
        hits.push_back({&graphic.GetSceneObject(), &graphic, camera, 0});
    }
    if (!main || !main->PixelRect().Contains(screenPoint)) return;
    Ray ray = main->ScreenPointToRay(screenPoint);
    // Interface hits end here. Only the world hits after this index are sorted, so a near object
    // never overtakes a graphic.
    std::size_t firstWorld = hits.size();
    for (Renderer* renderer : World::Current().FindObjectsOfType<Renderer>()) {
        // A renderer without a live handler is passed over, so it does not block the objects
        // behind it.
        if (!renderer->IsActiveAndEnabled() || !HasHandler(renderer->GetSceneObject())) continue;
        float distance = HitBox(ray, renderer->GetBounds());
        if (distance >= 0) hits.push_back({&renderer->GetSceneObject(), nullptr, main, distance});
    }
    std::stable_sort(hits.begin() + static_cast<std::ptrdiff_t>(firstWorld), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
}

// World objects with handlers count as well as graphics; an unknown pointer id gives false.
bool EventSystem::IsPointerOverElement(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.pointerEnter;
}

void EventSystem::Process() {
    const InputState& input = Input::State();
    bool mouseTouching = false;
    for (const Touch& touch : input.Touches()) {
        if (touch.fingerId == MousePointer) mouseTouching = true;
        PointerEventData& data = pointers_[touch.fingerId];
        data.pointerId = touch.fingerId;
        // A new touch has no earlier position to measure from, so its delta is zero.
        data.delta = touch.phase == TouchPhase::Began ? Vector2(0) : touch.position - data.position;
        data.position = touch.position;
        RaycastAll(touch.position, hits_);
        data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
        SceneObject* hit = data.pointerCurrentRaycast.object.Get();
        if (touch.phase == TouchPhase::Began) Press(data, hit);
        Move(data, hit);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(data, hit, touch.phase == TouchPhase::Canceled);
            // Erased only after Release, which works on a reference into this map.
            pointers_.erase(touch.fingerId);
        }
    }
    // The mouse hovers without a press.
    if (!mouseTouching && input.ScreenSize().x > 0) {
        PointerEventData& data = pointers_[MousePointer];
        // A mouse resting over an object skips the raycast; one resting over nothing repeats it
        // each frame, so an object that appears there gets its enter.
        if (data.position != input.MousePosition() || !data.pointerEnter) {
            data.delta = input.MousePosition() - data.position;
            data.position = input.MousePosition();
            RaycastAll(data.position, hits_);
            data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
            Hover(data, data.pointerCurrentRaycast.object.Get());
        }
    }
}

// Moving from A/B/C to A/B/D sends an exit to C and an enter to D, and nothing to the shared A and
// B. A null hit exits the whole old chain.
void EventSystem::Hover(PointerEventData& data, SceneObject* hit) {
    SceneObject* previous = data.pointerEnter.Get();
    if (previous == hit) return;
    std::vector<SceneObject*> was = Chain(previous);
    std::vector<SceneObject*> now = Chain(hit);
    // Exits from the old object up to the first object both are under, enters down to the new one.
    for (SceneObject* object : was)
        if (std::find(now.begin(), now.end(), object) == now.end())
            ExecuteEvents::Execute<IPointerExitHandler>(*object, data, &IPointerExitHandler::OnPointerExit);
    // Set between the two loops, so exit handlers still read the old object and enter handlers the
    // new one.
    data.pointerEnter = hit;
    for (auto object = now.rbegin(); object != now.rend(); ++object)
        if (std::find(was.begin(), was.end(), *object) == was.end())
            ExecuteEvents::Execute<IPointerEnterHandler>(**object, data,
                                                         &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Press(PointerEventData& data, SceneObject* hit) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.used = false;
    data.delta = {0, 0};
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Sent before the down, so a touched control gets its enter first.
    Hover(data, hit);
    SceneObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // Lets an object with only a click handler hold the press; otherwise the comparison in Release
    // could never match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.clickCount = 1;
    // An object that only notes where a drag begins and ends takes the drag too.
    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (!drag) drag = ExecuteEvents::GetEventHandler<IBeginDragHandler>(hit);
    data.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            *drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    // A press that finds no down or click handler clears the selection.
    selected_ = pressed;
}

void EventSystem::Move(PointerEventData& data, SceneObject* hit) {
    Hover(data, hit);
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // Measured from the press, not the last frame: with a threshold of 10, a press at (100, 100)
    // starts dragging at (106, 108). Once begun, the drag lasts even if the pointer comes back.
    if (!data.dragging &&
        glm::length(data.position - data.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(*drag, data, &IBeginDragHandler::OnBeginDrag);
        // A drag taken by another object ends the press: no click follows.
        if (SceneObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(*pressed, data, &IPointerUpHandler::OnPointerUp);
            data.pointerPress = nullptr;
        }
        // When the pressed object is also the drag target, the press survives and a click may
        // still follow the drag.
        data.eligibleForClick = data.pointerPress.Get() != nullptr && data.eligibleForClick;
    }
    // The frame that begins a drag also sends its first OnDrag if the pointer moved. The target is
    // read again, as OnBeginDrag may have cleared it.
    if (data.dragging && data.delta != Vector2(0) && data.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(*data.pointerDrag, data, &IDragHandler::OnDrag);
}

// A cancelled touch still sends the up and the end of the drag, so controls can leave their
// pressed state; only the click is withheld.
void EventSystem::Release(PointerEventData& data, SceneObject* hit, bool cancelled) {
    if (SceneObject* pressed = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(*pressed, data, &IPointerUpHandler::OnPointerUp);
    // Looked up from what is under the pointer now, so lifting away from the pressed object gives
    // no click.
    SceneObject* clicked = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The click comes before the drag ends, so that a control can tell a tap from a drag.
    if (!cancelled && data.pointerPress && data.pointerPress.Get() == clicked && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(*clicked, data, &IPointerClickHandler::OnPointerClick);
    if (data.dragging && data.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(*data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
    // Cleared after the handlers, which can still read the press and drag state.
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    // A finger that lifts is no longer over anything.
    if (data.pointerId != MousePointer) Hover(data, nullptr);
}

}  // namespace Engine

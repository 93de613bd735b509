/*
 * Gathers four world corners from an object's rect transform or, failing that, its renderer's
 * bounds, turns them into screen points and takes the smallest upright box round them.
 */
#include "playtest/screen_box.h"

#include <algorithm>
#include <array>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Playtest {

bool ScreenBoxOf(Engine::SceneObject& object, ScreenBox& box) {
    std::array<Engine::Vector3, 4> corners{};
    bool onScreenCanvas = false;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object.GetTransform())) {
        corners = rect->GetWorldCorners();
        Engine::Canvas* canvas = object.GetComponentInParent<Engine::Canvas>();
        // The root canvas decides, so a nested canvas follows its root's mode; a rect under no
        // canvas goes through the camera.
        onScreenCanvas = canvas && canvas->RootCanvas().renderMode == Engine::RenderMode::ScreenSpaceOverlay;
    } else if (auto* renderer = object.GetComponent<Engine::Renderer>()) {
        Engine::Bounds bounds = renderer->GetBounds();
        Engine::Vector3 low = bounds.Min();
        Engine::Vector3 high = bounds.Max();
        corners = {low, Engine::Vector3(low.x, high.y, low.z), high, Engine::Vector3(high.x, low.y, low.z)};
    } else {
        return false;
    }
    Engine::Camera* camera = Engine::Camera::Main();
    // Overlay corners are used as pixels below, so only other objects need a camera; returning
    // here leaves the caller's box untouched.
    if (!onScreenCanvas && !camera) return false;
    // Starts inside out so the first corner replaces all four sides: corners at x 10 and 50 give
    // left 10, right 50.
    box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const Engine::Vector3& corner : corners) {
        Engine::Vector3 screen = onScreenCanvas ? corner : camera->WorldToScreenPoint(corner);
        box.left = std::min(box.left, screen.x);
        box.right = std::max(box.right, screen.x);
        box.bottom = std::min(box.bottom, screen.y);
        box.top = std::max(box.top, screen.y);
    }
    return true;
}

}  // namespace Playtest

/*
 * Turns the screen's safe area, given in pixels, into anchors for a rectangle under a canvas.
 * `OnStarted` looks up the canvas and the rectangle once and applies the area; later calls of
 * `ApplySafeArea` use the same two references and read the area anew.
 */
#include "services/settings/safe_area_canvas.h"

#include <stdexcept>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

namespace Ostrello {

void SafeAreaCanvas::Describe(Engine::TypeBuilder<SafeAreaCanvas>& type) {
    type.Method("ApplySafeArea", &SafeAreaCanvas::ApplySafeArea);
}

void SafeAreaCanvas::OnStarted() {
    Component::OnStarted();
    canvas = GetSceneObject().GetComponentInParent<Engine::Canvas>();
    // Null for a plain transform; `ApplySafeArea` then returns before it asks for a canvas, so
    // such an object raises no error.
    safeAreaTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    ApplySafeArea();
}

void SafeAreaCanvas::ApplySafeArea() {
    Engine::RectTransform* rect = safeAreaTransform.Get();
    if (!rect) return;
    Engine::Canvas* target = canvas.Get();
    if (!target) throw std::runtime_error("There is no canvas above " + GetSceneObject().Path() + " to fit");
    const Engine::Rect pixels = target->PixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return;  // not laid out yet: nothing to divide by
    const Engine::Screen::Area safe = Engine::Screen::SafeArea();
    // Anchors are fractions of the canvas: on 1000 x 2000 pixels, an area at (0, 100) of 1000 x
    // 1800 gives (0, 0.05) and (1, 0.95).
    rect->SetAnchorMin({safe.x / pixels.width, safe.y / pixels.height});
    rect->SetAnchorMax({(safe.x + safe.width) / pixels.width, (safe.y + safe.height) / pixels.height});
}

void SafeAreaDebug::OnCreated() {
    Component::OnCreated();
    // Only the component is destroyed; its scene object stays.
    if (Engine::World::Current().IsPlaying()) Engine::World::Current().Destroy(*this);
}

}  // namespace Ostrello

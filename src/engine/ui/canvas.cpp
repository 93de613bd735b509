/*
 * Works out a canvas's place among nested canvases and takes its mode and scale from the topmost
 * one, so that a nested canvas follows its root. Enabling and disabling enter it in and remove it
 * from the canvas system.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

namespace Engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("worldCamera", &Canvas::worldCamera);
}

bool Canvas::IsRootCanvas() const {
    SceneObject* parent = GetSceneObject().Parent();
    // The search starts at the parent, because one from this object would find this canvas itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes on to the top of the hierarchy, so the last canvas found is the topmost.
    for (SceneObject* above = GetSceneObject().Parent(); above; above = above->Parent())
        if (auto* canvas = above->GetComponent<Canvas>()) root = canvas;
    return *root;
}

RenderMode Canvas::GetRenderMode() { return RootCanvas().renderMode; }

float Canvas::ScaleFactor() {
    Canvas& root = RootCanvas();
    const auto* scaler = root.GetComponent<CanvasScaler>();
    if (!scaler) return 1;
    if (root.renderMode == RenderMode::WorldSpace) return 1;
    return scaler->ScaleFor(CanvasSystem::Current().ScreenSize());
}

Rect Canvas::PixelRect() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    Vector3 min = glm::min(corners[0], corners[2]);
    // Corners 0 and 2 are diagonal opposites; taking min and max keeps the size from going
    // negative when the canvas is mirrored.
    Vector3 max = glm::max(corners[0], corners[2]);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Canvas::OnEnabled() { CanvasSystem::Current().AddCanvas(*this); }

void Canvas::OnDisabled() { CanvasSystem::Current().RemoveCanvas(*this); }

}  // namespace Engine

/*
 * Gives the default element: one tinted quad over its rectangle, with no texture, and a hit test
 * over that same rectangle, so a subclass that draws another shape may need its own
 * HitsLocalPoint.
 */
#include "engine/ui/graphics/graphic.h"

#include <stdexcept>

#include "engine/graphics/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("maskable", &Graphic::maskable);
}

// Throws instead of returning null, so callers use the reference unchecked.
RectTransform& Graphic::GetRectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect)
        throw std::logic_error("an interface graphic needs a RectTransform on " + GetSceneObject().Path());
    return *rect;
}

Canvas* Graphic::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

void Graphic::PopulateMesh(UiMesh& mesh, Color tint, float /*pixelsPerUnit*/) {
    const Rect& rect = GetRectTransform().GetRect();
    mesh.AddRect(rect.Min(), rect.Max(), {0, 0, 1, 1}, tint);
}

const Texture* Graphic::MainTexture() { return nullptr; }

// Edges count as inside, so two graphics that share an edge are both hit there.
bool Graphic::HitsLocalPoint(Vector2 local) {
    const Rect& rect = GetRectTransform().GetRect();
    Vector2 min = rect.Min();
    Vector2 max = rect.Max();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

}  // namespace Engine

#pragma once

#include "base/color.h"
#include "base/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

/// Anything an interface element draws: a tinted mesh over its rectangle, which the pointer hits
/// when it is a raycast target. A custom graphic overrides `PopulateMesh` (and `MainTexture`).
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    RectTransform& GetRectTransform() const;
    /// The nearest canvas above (or on) the element; null outside any.
    Canvas* GetCanvas() const;
    /// Adds the quads in local units, each colour multiplied by `tint` (the colour and the groups'
    /// alpha). `pixelsPerUnit` is the screen's, so that text opens its face at the right size.
    virtual void PopulateMesh(UiMesh& mesh, Color tint, float pixelsPerUnit);
    /// What the quads sample; null for plain white.
    virtual const Texture* MainTexture();
    /// Whether a point in local units hits the graphic: inside its rectangle.
    virtual bool HitsLocalPoint(Vector2 local);

    Color color = Color::White;
    Ref<Material> material;  // none: the default textured, tinted quads
    bool raycastTarget = true;
    bool maskable = true;
    /// Run-time: a control's state colour (pressed, disabled...), multiplied into `color` when drawn.
    Color transitionTint = Color::White;
};

}  // namespace Engine

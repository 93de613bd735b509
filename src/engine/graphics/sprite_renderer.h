#pragma once

#include <cstdint>

#include "base/color.h"
#include "engine/graphics/renderer.h"

namespace Engine {

class Sprite;

enum class SpriteDrawMode : std::uint8_t { Simple = 0, Sliced = 1 };

/// Draws a sprite on its object's plane, tinted by a colour; sliced sprites keep their borders at
/// any size.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Bounds GetBounds() override;
    void Draw(DrawContext& context) override;

    Ref<Sprite> sprite;
    Color color = Color::White;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // world units, for sliced drawing
};

}  // namespace Engine

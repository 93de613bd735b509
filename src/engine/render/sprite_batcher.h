#pragma once

#include "base/maths.h"
#include "engine/render/draw_queue.h"

namespace Engine {

struct TextLayout;

/// A picture from an atlas placed in the world.
struct SpriteQuad {
    Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // left, top, right, bottom, as in AtlasRegion
    Vector2 size{1.0f};                  // world units, before the scale
    Vector2 position{0.0f};              // where the pivot goes
    float rotation = 0;                  // radians, anticlockwise, about the pivot
    Vector2 scale{1.0f};
    Vector2 pivot{0.5f};  // 0..1 across the size from its bottom-left corner
    Vector4 color{1.0f};
};

/// A panel drawn from a picture whose corners keep their size while the middle stretches.
struct NineSlice {
    Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // as in AtlasRegion
    Vector2 pixelSize{1.0f};             // the picture's size in pixels
    Vector4 borders{0.0f};               // left, bottom, right, top, in the picture's pixels
    Vector2 position{0.0f};              // the panel's bottom-left corner
    Vector2 size{1.0f};                  // world units
    float borderScale = 1;               // world units per picture pixel in the borders
    Vector4 color{1.0f};
};

/// Turns sprites, panels and laid-out text into quads of one draw state, which the queue keeps
/// together as one draw call.
class SpriteBatcher {
public:
    explicit SpriteBatcher(DrawQueue& queue) : queue_(queue) {}

    /// For what follows: the program and the material that holds the atlas as `mainTexture`.
    void SetState(const DrawState& state) { state_ = state; }

    void Draw(const SpriteQuad& sprite);
    /// Nine quads; borders wider than the panel shrink in proportion so that they meet.
    void DrawNineSlice(const NineSlice& panel);
    /// `origin` is the bottom-left corner of the box the text was laid out in.
    void DrawText(const TextLayout& text, Vector2 origin, Vector4 color);

private:
    void AddRect(QuadVertex* out, Vector2 min, Vector2 max, Vector4 uv, std::uint32_t color) const;

    DrawQueue& queue_;
    DrawState state_;
};

}  // namespace Engine

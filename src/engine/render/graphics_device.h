#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/maths.h"

namespace Engine {

class DrawQueue;
class PropertyTable;
class RenderTarget;
class ShaderProgram;
class Texture;

struct GraphicsSettings {
    std::string title = "Ambergrove";
    Vector2Int windowSize{540, 960};  // in window units; a high-density display has more pixels
    bool visible = true;              // false for tests and the playtest runner
    int samples = 4;                  // multisampling of the window; less where the display has less
    bool vsync = true;
};

/// A rectangle in a target's pixels, measured from its bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The OpenGL ES 3 context on a window, and the one way draws reach a target. One lives at a time;
/// every texture, mesh, program and target must be destroyed before it.
class GraphicsDevice {
public:
    /// Null, with the reason logged as an error, when there is no display or no OpenGL ES 3.
    static std::unique_ptr<GraphicsDevice> Create(const GraphicsSettings& settings);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    Vector2Int WindowSize() const;
    /// The window's size in pixels, which is larger than WindowSize on a high-density display.
    Vector2Int DrawableSize() const;
    /// Samples per pixel of the window's framebuffer, 1 without multisampling.
    int Samples() const;
    /// The most samples a render target may ask for.
    int MaxSamples() const;
    /// The SDL_Window behind the device, for the window and input code.
    void* NativeWindow() const;

    /// Where the following clears and draws go; null is the window. The whole target, until
    /// `SetViewport` says otherwise.
    void SetTarget(RenderTarget* target);
    RenderTarget* Target() const;
    /// A target that is being destroyed: when it is the current one, draws go to the window again.
    void Forget(const RenderTarget& target);
    Vector2Int TargetSize() const;
    /// The part of the target that clip space maps onto and that `Clear` fills.
    void SetViewport(const PixelRect& area);
    const PixelRect& Viewport() const;
    void Clear(Vector4 color);

    /// Draws the queue onto the current target, preparing it first if need be; returns the number
    /// of draw calls.
    int Submit(DrawQueue& queue, const PropertyTable& globals);
    /// Draws `source` over `area` of `destination` (null: the window; no area: all of it) through
    /// `program`, which reads `sourceTexture` and the standard `position` (clip space) and `uv0`
    /// attributes. Without a program, a plain copy.
    void Copy(RenderTarget& source, RenderTarget* destination, const ShaderProgram* program = nullptr,
              const PropertyTable* properties = nullptr, const std::optional<PixelRect>& area = {});
    /// Shows what was drawn on the window.
    void Present();
    /// Waits until every draw submitted so far has reached its target. Drawing runs on the
    /// driver's side; this is where a caller that times a frame sees that work end.
    void Finish();

    /// Draw calls made by Submit and Copy since the device started.
    long long DrawCalls() const;

    /// Texture times vertex colour, the program for sprites and text.
    const ShaderProgram& SpriteProgram() const;
    /// The sprite program times a light map: `lightmap` read at `uv1 * lightmapScaleOffset.xy +
    /// lightmapScaleOffset.zw`.
    const ShaderProgram& LightmappedProgram() const;
    /// Bound to a sampler that no table gives a texture.
    const Texture& WhiteTexture() const;

private:
    struct State;
    explicit GraphicsDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace Engine

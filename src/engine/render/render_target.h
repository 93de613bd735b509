#pragma once

#include <cstdint>

#include "base/maths.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace Engine {

class GraphicsDevice;

enum class PixelFormat : std::uint8_t { Rgb8, Rgba8 };

/// An offscreen framebuffer: RGBA8 colour and 24-bit depth, multisampled when asked and then
/// resolved into a texture that programs can read. Destroying the device's current target sends the
/// device's draws back to the window.
class RenderTarget {
public:
    /// `samples` above the device's maximum are lowered to it.
    RenderTarget(GraphicsDevice& device, Vector2Int size, int samples = 1);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Vector2Int Size() const { return size_; }
    int Samples() const { return samples_; }

    /// The resolved colour. Its first row is the bottom of the picture, as GL draws it.
    const Texture& ColorTexture() const { return color_; }
    /// Brings the multisampled pixels into ColorTexture; nothing to do when it is up to date.
    void Resolve();
    /// The pixels, rows from the top.
    Image ReadPixels(PixelFormat format = PixelFormat::Rgba8);

    unsigned DrawFramebuffer() const { return samples_ > 1 ? multisampleFramebuffer_ : framebuffer_; }
    /// Set by the device when it draws here.
    void MarkDrawn() { resolved_ = false; }

private:
    GraphicsDevice* device_;
    Vector2Int size_;
    int samples_;
    Texture color_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    unsigned multisampleFramebuffer_ = 0;
    unsigned multisampleColor_ = 0;
    unsigned multisampleDepth_ = 0;
    bool resolved_ = true;
};

}  // namespace Engine

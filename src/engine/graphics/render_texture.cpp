/*
 * Wraps a device target that is made on first use and made again when its size changes. Blit,
 * GpuTexture and ReadPixels all reach it through Target, which asks Size for the current measure.
 * Temporary textures move between a free and a lent list kept for the run; the pool owns them
 * throughout, and callers only borrow a pointer.
 */
#include "engine/graphics/render_texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/scene/world.h"
#include "engine/window/screen.h"

namespace Engine {
namespace {

// Temporary textures of the run, reused by size.
struct TemporaryTextures {
    std::vector<std::unique_ptr<RenderTexture>> free;
    std::vector<std::unique_ptr<RenderTexture>> lent;
};

}  // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Field("width", &RenderTexture::width)
        .Field("height", &RenderTexture::height)
        .Field("antiAliasing", &RenderTexture::antiAliasing)
        .Field("followScreen", &RenderTexture::followScreen);
}

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::GetTemporary(int textureWidth, int textureHeight) {
    auto& pool = World::Current().RunStatic<TemporaryTextures>();
    // Only an exact size matches. A reused texture is not cleared, so it still holds its last
    // picture until something is drawn over it.
    auto found = std::find_if(pool.free.begin(), pool.free.end(), [&](const auto& texture) {
        return texture->width == textureWidth && texture->height == textureHeight;
    });
    std::unique_ptr<RenderTexture> texture;
    if (found != pool.free.end()) {
        texture = std::move(*found);
        pool.free.erase(found);
    } else {
        texture = std::make_unique<RenderTexture>();
        texture->width = textureWidth;
        texture->height = textureHeight;
    }
    pool.lent.push_back(std::move(texture));
    // The pointer stays valid while the lists grow or shift, as only the unique_ptr moves and not
    // the texture.
    return pool.lent.back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    auto& pool = World::Current().RunStatic<TemporaryTextures>();
    auto found = std::find_if(pool.lent.begin(), pool.lent.end(),
                              [&](const auto& each) { return each.get() == texture; });
    // Null, a texture that was not lent or one already given back is ignored, so none enters the
    // free list twice.
    if (found == pool.lent.end()) return;
    pool.free.push_back(std::move(*found));
    pool.lent.erase(found);
}

void RenderTexture::Blit(RenderTexture& source, RenderTexture& destination, Material* material) {
    if (&source == &destination) throw std::invalid_argument("A render texture cannot be copied onto itself");
    GraphicsDevice* device = GraphicsContext::Current().device;
    RenderTarget* from = source.Target();
    RenderTarget* to = destination.Target();
    if (!device || !from || !to) return;
    device->Copy(*from, to, material ? material->Program() : nullptr,
                 material ? &material->Properties() : nullptr);
}

Vector2Int RenderTexture::Size() {
    if (followScreen) {
        width = Screen::Width();
        height = Screen::Height();
    }
    // A side of 0 or less counts as 1, so 0 by 480 is drawn at 1 by 480; the fields keep their
    // values.
    return {std::max(1, width), std::max(1, height)};
}

RenderTarget* RenderTexture::Target() {
    GraphicsContext& context = GraphicsContext::Current();
    if (!context.device) return nullptr;
    Vector2Int size = Size();
    // A new size replaces the target, which drops the old picture and ends the life of any pointer
    // returned before. Ask for the target again instead of keeping it.
    if (!target_ || targetSize_ != size) {
        target_ = std::make_unique<RenderTarget>(*context.device, size, std::max(1, antiAliasing));
        targetSize_ = size;
    }
    return target_.get();
}

const Texture* RenderTexture::GpuTexture() {
    RenderTarget* target = Target();
    if (!target) return nullptr;
    // Brings the colour texture up to date with what was drawn before it is handed out for
    // reading.
    target->Resolve();
    return &target->ColorTexture();
}

Image RenderTexture::ReadPixels(bool withAlpha) {
    RenderTarget* target = Target();
    // Without a device the caller still gets an image of the right size, filled with opaque black.
    if (!target) return Image::Filled(Size(), Vector4(0, 0, 0, 1));
    return target->ReadPixels(withAlpha ? PixelFormat::Rgba8 : PixelFormat::Rgb8);
}

}  // namespace Engine

#pragma once

#include <memory>

#include "base/maths.h"
#include "engine/graphics/texture_2d.h"
#include "engine/render/image.h"

namespace Engine {

class Material;
class RenderTarget;

/// A picture that cameras draw into: colour in 8 bits a channel with a 24-bit depth buffer. It can
/// be read back and is drawn like any texture.
class RenderTexture : public Texture2D {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);
    RenderTexture();
    ~RenderTexture() override;

    /// A texture of the given size for a moment's work; give it back with ReleaseTemporary.
    static RenderTexture* GetTemporary(int width, int height);
    static void ReleaseTemporary(RenderTexture* texture);
    /// Draws `source` over the whole of `destination` through `material`'s program, which reads
    /// `sourceTexture` and the material's values; a plain copy without a material. Nothing is drawn
    /// without a device. Throws `std::invalid_argument` when both are the same texture.
    static void Blit(RenderTexture& source, RenderTexture& destination, Material* material = nullptr);

    /// The size drawn at: the screen's when `followScreen` is set (which also updates `width` and
    /// `height`), else `width` by `height`.
    Vector2Int Size();
    /// Null when nothing can draw.
    RenderTarget* Target();
    const Texture* GpuTexture() override;
    bool RowsFromBottom() const override { return true; }
    /// What was drawn, rows from the top.
    Image ReadPixels(bool withAlpha = false);

    int width = 256;
    int height = 256;
    int antiAliasing = 1;
    /// Takes the screen's size and shape, portrait or landscape, whenever that changes.
    bool followScreen = false;

private:
    std::unique_ptr<RenderTarget> target_;
    Vector2Int targetSize_{0, 0};
};

}  // namespace Engine

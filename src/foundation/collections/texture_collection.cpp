/*
 * Draws the texture first, so an empty collection throws before the renderer is touched, then
 * edits a copy of its property block and writes it back.
 */
#include "foundation/collections/texture_collection.h"

#include "engine/graphics/renderer.h"

namespace Ostrello {

void TextureCollection::ApplyRandom(Engine::Renderer& renderer) const {
    Engine::Texture2D& texture = *Random();
    Engine::PropertyTable block = renderer.GetPropertyBlock();
    block.Set(MAIN_TEXTURE, texture.GpuTexture());
    renderer.SetPropertyBlock(block);
}

}  // namespace Ostrello

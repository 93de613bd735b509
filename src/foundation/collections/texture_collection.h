#pragma once

#include <string_view>

#include "engine/graphics/texture_2d.h"
#include "engine/object/ref.h"
#include "foundation/collections/collection.h"

namespace Engine {
class Renderer;
}

namespace Ostrello {

/// A collection of textures, put on renderers at random.
class TextureCollection : public Collection<Engine::Ref<Engine::Texture2D>> {
public:
    /// The main texture's property, as the engine's shaders name it.
    static constexpr std::string_view MAIN_TEXTURE = "mainTexture";

    /// Sets the main texture of the renderer's own property block to a random texture, keeping
    /// its other values; the shared material is untouched.
    void ApplyRandom(Engine::Renderer& renderer) const;
};

}  // namespace Ostrello

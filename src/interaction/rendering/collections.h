#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/object/ref.h"
#include "foundation/collections/collection.h"

namespace Ostrello {

/// Meshes, one of which a filter shows.
class MeshCollection : public Collection<Engine::Ref<Engine::Mesh>> {
public:
    static void Describe(Engine::TypeBuilder<MeshCollection>& type);
    /// Gives the filter a mesh drawn at random; nothing for no filter.
    void Apply(Engine::MeshFilter* filter);
};

/// Sprites, one of which a renderer shows.
class SpriteCollection : public Collection<Engine::Ref<Engine::Sprite>> {
public:
    static void Describe(Engine::TypeBuilder<SpriteCollection>& type);
    /// Gives the renderer a sprite drawn at random; nothing for no renderer.
    void Apply(Engine::SpriteRenderer* renderer);
};

}  // namespace Ostrello

#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "interaction/extensions/chance.h"

namespace Ostrello {

/// A content list of assets to pick from at random.
template <class T>
class Collection : public Engine::Asset {
public:
    /// An element picked uniformly; none for an empty list.
    T* Random() const {
        if (collection.empty()) return nullptr;
        return collection[static_cast<std::size_t>(Chance().Range(0, static_cast<int>(collection.size())))]
            .Get();
    }

    std::vector<Engine::Ref<T>> collection;
};

/// Meshes, one of which a filter shows.
class MeshCollection : public Collection<Engine::Mesh> {
public:
    static void Describe(Engine::TypeBuilder<MeshCollection>& type);
    void Apply(Engine::MeshFilter* filter);
};

/// Sprites, one of which a renderer shows.
class SpriteCollection : public Collection<Engine::Sprite> {
public:
    static void Describe(Engine::TypeBuilder<SpriteCollection>& type);
    void Apply(Engine::SpriteRenderer* renderer);
};

}  // namespace Ostrello

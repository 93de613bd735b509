#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "base/maths.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Gives the sibling mesh renderer its baked lightmap placement again when the object is spawned
/// from a template, which does not carry it.
class LightmappedTemplate : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LightmappedTemplate>& type);

    /// Copies the renderer's current lightmap placement into the fields, after a bake.
    virtual void Save();

    int lightmapIndex = -1;
    Engine::Vector4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    void OnCreated() override;
};

/// Instead of a lightmap placement, draws with a shared material that carries the lightmap and a
/// mesh whose second texture coordinates have the placement baked in; instances with the same
/// placement share one baked mesh for the run.
class LightmappedTemplateBatching : public LightmappedTemplate {
public:
    static void Describe(Engine::TypeBuilder<LightmappedTemplateBatching>& type);

    /// The base's save, then the coordinate bake, then the material choice.
    void Save() override;
    /// `selectedBatchingMaterial` becomes the last candidate whose "_LightmapTex" is the colour
    /// lightmap of `lightmapIndex`; an index outside the scene's lightmaps changes nothing.
    void ChooseMaterial();

    Engine::Ref<Engine::Material> defaultMaterial;
    Engine::Ref<Engine::Material> selectedBatchingMaterial;
    std::vector<Engine::Ref<Engine::Material>> batchingMaterials;
    std::vector<Engine::Vector2> uv2s;

protected:
    void OnCreated() override;

private:
    /// A lightmap placement: its index and scale and offset. The meshes are never stored, so the
    /// map is keyed on the values themselves, which no two placements share.
    using Placement = std::tuple<int, float, float, float, float>;
    struct BakedMeshes {
        std::map<Placement, std::unique_ptr<Engine::Mesh>> newMeshes;
    };

    void BakeCoordinates();
};

}  // namespace Ostrello

/*
 * Keeps a renderer's baked lightmap placement in fields so that it can be put back at creation.
 * Save copies the placement from the renderer; the batching variant then bakes it into a list of
 * second texture coordinates and picks the material that holds the lightmap. When created in play,
 * the batching variant uses those saved results and shares its meshes through a run-wide map keyed
 * on the placement.
 */
#include "interaction/rendering/lightmapped_template.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/world.h"

namespace Ostrello {

void LightmappedTemplate::Describe(Engine::TypeBuilder<LightmappedTemplate>& type) {
    type.Field("lightmapIndex", &LightmappedTemplate::lightmapIndex);
    type.Field("lightmapScaleOffset", &LightmappedTemplate::lightmapScaleOffset);
    type.Method("Save", &LightmappedTemplate::Save);
}

// The fields overwrite whatever the renderer held, so an object that was never saved gets index
// -1, scale 1 and offset 0.
void LightmappedTemplate::OnCreated() {
    if (auto* renderer = GetComponent<Engine::MeshRenderer>()) {
        renderer->lightmapIndex = lightmapIndex;
        renderer->lightmapScaleOffset = lightmapScaleOffset;
    }
}

void LightmappedTemplate::Save() {
    if (auto* renderer = GetComponent<Engine::MeshRenderer>()) {
        lightmapIndex = renderer->lightmapIndex;
        lightmapScaleOffset = renderer->lightmapScaleOffset;
    }
}

void LightmappedTemplateBatching::Describe(Engine::TypeBuilder<LightmappedTemplateBatching>& type) {
    type.Field("defaultMaterial", &LightmappedTemplateBatching::defaultMaterial);
    type.Field("selectedBatchingMaterial", &LightmappedTemplateBatching::selectedBatchingMaterial);
    type.Field("batchingMaterials", &LightmappedTemplateBatching::batchingMaterials);
    type.Field("uv2s", &LightmappedTemplateBatching::uv2s);
    type.Method("ChooseMaterial", &LightmappedTemplateBatching::ChooseMaterial);
}

void LightmappedTemplateBatching::OnCreated() {
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (!renderer || !filter) return;
    // Outside play no baked mesh is made or assigned, and the filter keeps its own.
    if (!Engine::World::Current().IsPlaying()) {
        if (defaultMaterial) renderer->SetSharedMaterial(defaultMaterial.Get());
        return;
    }
    renderer->SetSharedMaterial(selectedBatchingMaterial.Get());
    auto& meshes = Engine::World::Current().RunStatic<BakedMeshes>().newMeshes;
    const Placement placement{lightmapIndex, lightmapScaleOffset.x, lightmapScaleOffset.y,
                              lightmapScaleOffset.z, lightmapScaleOffset.w};
    auto found = meshes.find(placement);
    if (found == meshes.end()) {
        // The first instance with a placement makes the mesh. It is a clone, so the filter's
        // original keeps its coordinates; the map owns it and the filter only receives a pointer.
        auto baked = filter->GetMesh().Clone<Engine::Mesh>();
        baked->uv2 = uv2s;
        baked->MarkChanged();
        found = meshes.emplace(placement, std::move(baked)).first;
    }
    filter->sharedMesh = found->second.get();
}

// The order matters: the bake reads `lightmapScaleOffset` and the choice reads `lightmapIndex`,
// both of which the base's save refreshes from the renderer.
void LightmappedTemplateBatching::Save() {
    LightmappedTemplate::Save();
    BakeCoordinates();
    ChooseMaterial();
}

// Each coordinate becomes uv * scale + offset, with x and y of the vector as the scale and z and w
// as the offset. Scale (0.5, 0.5) and offset (0.25, 0) turn (1, 1) into (0.75, 0.5).
void LightmappedTemplateBatching::BakeCoordinates() {
    try {
        auto* filter = GetComponent<Engine::MeshFilter>();
        if (!filter) throw std::logic_error("there is no mesh filter");
        const std::vector<Engine::Vector2>& source = filter->GetMesh().uv2;
        // Emptied first, so saving again replaces the earlier bake and does not append to it.
        uv2s.clear();
        for (const Engine::Vector2& uv : source)
            uv2s.emplace_back(uv.x * lightmapScaleOffset.x + lightmapScaleOffset.z,
                              uv.y * lightmapScaleOffset.y + lightmapScaleOffset.w);
    } catch (const std::exception&) {
        // The log names the object; the rethrow then makes Save stop before the material choice.
        Engine::Log::Error("Exception occured on {}", GetSceneObject().name);
        throw;
    }
}

void LightmappedTemplateBatching::ChooseMaterial() {
    const auto& lightmaps = Engine::GraphicsContext::Current().lightmaps;
    // The default index of -1 ends here, before the cast below could turn it into a huge unsigned
    // number.
    if (lightmapIndex < 0 || lightmapIndex >= static_cast<int>(lightmaps.size())) return;
    const Engine::Texture2D* lightmap = lightmaps[static_cast<std::size_t>(lightmapIndex)].color.Get();
    // Textures are compared by pointer. The loop runs on after a match, and without one the
    // earlier selection stays.
    for (const auto& candidate : batchingMaterials)
        if (Engine::Material* material = candidate.Get();
            material && material->GetTexture("_LightmapTex") == lightmap)
            selectedBatchingMaterial = material;
}

}  // namespace Ostrello

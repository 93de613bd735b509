/*
 * Checks small rendering components by the state they leave behind, such as meshes, materials,
 * property blocks and global shader values, without reading a pixel. Objects are spawned from the
 * test content or built in code, and a step is made where a component works frame by frame.
 * Several tests compare addresses, because sharing one mesh or material is itself the result
 * wanted. The order of setup matters where a component acts as soon as it is added or activated.
 */
#include <gtest/gtest.h>

#include "interaction_fixture.h"

#include "engine/animation/video_player.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/scene/transform.h"
#include "interaction/input/input_behaviour.h"
#include "interaction/rendering/collections.h"
#include "interaction/rendering/lightmapped_template.h"
#include "interaction/rendering/material_origin_control.h"
#include "interaction/rendering/shader_property_editing.h"
#include "interaction/rendering/video_player_events.h"

namespace {

class RenderingHelpers : public Testing::InteractionTest {};

TEST_F(RenderingHelpers, BatchedInstancesWithOnePlacementShareOneBakedMesh) {
    Engine::SceneObject& first = Spawn("templates/rendering/batched");
    Engine::SceneObject& second = Spawn("templates/rendering/batched");
    Engine::Mesh& a = first.GetComponent<Engine::MeshFilter>()->GetMesh();
    Engine::Mesh& b = second.GetComponent<Engine::MeshFilter>()->GetMesh();
    EXPECT_EQ(&a, &b);
    // The baked coordinates go into a separate mesh, so the square that other objects use is not
    // the one changed.
    EXPECT_NE(&a, &Asset<Engine::Mesh>("assets/rendering/square"));
    EXPECT_EQ(a.uv2[1], Engine::Vector2(0.5f, 0.25f));
    EXPECT_EQ(first.GetComponent<Engine::MeshRenderer>()->SharedMaterial(),
              &Asset<Engine::Material>("assets/rendering/tint"));
}

TEST_F(RenderingHelpers, ADifferentPlacementGetsItsOwnMeshAndSavingBakesTheCoordinates) {
    const Engine::SceneObject* prototype = library_.Template("templates/rendering/batched");
    auto& original = *prototype->GetComponent<Ostrello::LightmappedTemplateBatching>();
    // Writes the placement into the template itself, so the object spawned next copies it. Each
    // call sets the same three values before it spawns, so two calls within one expression give
    // the same result in either order.
    auto meshOf = [&](int index, float scaleX, float offsetY) {
        original.lightmapIndex = index;
        original.lightmapScaleOffset.x = scaleX;
        original.lightmapScaleOffset.w = offsetY;
        return &Spawn("templates/rendering/batched").GetComponent<Engine::MeshFilter>()->GetMesh();
    };
    Engine::Mesh* usual = meshOf(1, 0.5f, 0.25f);
    EXPECT_NE(meshOf(1, 0.5f, 0.5f), usual);
    // Index 1 with scale 10.5 and index 11 with scale 0.5 would read alike if joined as text.
    EXPECT_NE(meshOf(1, 10.5f, 0.25f), meshOf(11, 0.5f, 0.25f));
    // The edits stay on the template, so the usual placement is put back.
    meshOf(1, 0.5f, 0.25f);

    Engine::SceneObject& plain = Create("Plain");
    plain.AddComponent<Engine::MeshFilter>().sharedMesh = &Asset<Engine::Mesh>("assets/rendering/square");
    auto& renderer = plain.AddComponent<Engine::MeshRenderer>();
    // The placement is given to the renderer only; Save has to carry it over to the batching
    // component.
    renderer.lightmapIndex = 0;
    renderer.lightmapScaleOffset = {0.5f, 0.5f, 0.5f, 0};
    world_->SetPlaying(false);  // as content is prepared before play
    auto& batching = plain.AddComponent<Ostrello::LightmappedTemplateBatching>();
    world_->SetPlaying(true);
    Engine::Texture2D lightmap;
    Engine::GraphicsContext::Current().lightmaps = {{&lightmap, nullptr}};
    Engine::Material withMap;
    withMap.SetTexture("_LightmapTex", &lightmap);
    Engine::Material alsoWithMap;
    alsoWithMap.SetTexture("_LightmapTex", &lightmap);
    Engine::Material without;
    // The choice goes by the texture each material holds: the first two hold the one that lightmap
    // index 0 refers to, the third holds none. The order of the list counts, since a later match
    // replaces an earlier one.
    batching.batchingMaterials = {&withMap, &alsoWithMap, &without};
    batching.Save();
    EXPECT_EQ(batching.lightmapIndex, 0);
    ASSERT_EQ(batching.uv2s.size(), 4u);
    // A coordinate is multiplied by x and y of the placement, then shifted by z and w: the corner
    // (1, 1) becomes (1 * 0.5 + 0.5, 1 * 0.5 + 0) = (1, 0.5).
    EXPECT_EQ(batching.uv2s[2], Engine::Vector2(1.0f, 0.5f));
    EXPECT_EQ(batching.selectedBatchingMaterial.Get(), &alsoWithMap) << "the later of two matches";
    // The scene has one lightmap, so index 3 lies beyond the list. ChooseMaterial must then select
    // nothing; the earlier choice is cleared first so that it cannot be taken for a new one.
    batching.lightmapIndex = 3;  // not a lightmap of the scene
    batching.selectedBatchingMaterial = nullptr;
    batching.ChooseMaterial();
    EXPECT_EQ(batching.selectedBatchingMaterial.Get(), nullptr);
    // The list points at the local texture above and must be emptied before that goes out of
    // scope.
    Engine::GraphicsContext::Current().lightmaps.clear();
}

// A spawned object takes its baked lightmap from its own fields; saving takes them back from the
// renderer after a bake.
TEST_F(RenderingHelpers, ATemplatedObjectKeepsItsBakedLightmapPlacement) {
    Engine::SceneObject& object = Create("Baked");
    // Activation copies the fields to the renderer, so the object is kept inactive until they are
    // set.
    object.SetActive(false);
    object.AddComponent<Engine::MeshFilter>().sharedMesh = &Asset<Engine::Mesh>("assets/rendering/square");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    auto& baked = object.AddComponent<Ostrello::LightmappedTemplate>();
    baked.lightmapIndex = 2;
    baked.lightmapScaleOffset = {0.25f, 0.5f, 0.75f, 0};
    object.SetActive(true);
    EXPECT_EQ(renderer.lightmapIndex, 2);
    EXPECT_EQ(renderer.lightmapScaleOffset, Engine::Vector4(0.25f, 0.5f, 0.75f, 0));

    renderer.lightmapIndex = 4;
    renderer.lightmapScaleOffset = {1, 1, 0, 0};
    baked.Save();
    EXPECT_EQ(baked.lightmapIndex, 4);
    EXPECT_EQ(baked.lightmapScaleOffset, Engine::Vector4(1, 1, 0, 0));
}

TEST_F(RenderingHelpers, LowQualitySwitchesMaterialsHidesObjectsAndSortsMeshes) {
    Engine::SceneObject& low = Spawn("templates/rendering/low-quality");
    auto& renderer = *low.GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer.SharedMaterial(), &Asset<Engine::Material>("assets/rendering/low"));
    EXPECT_FALSE(low.Find("Hidden")->ActiveSelf());
    EXPECT_EQ(renderer.sortingOrder, 4);
    EXPECT_EQ(renderer.sortingLayerName, "Default");
    // An index without a named layer gives an empty name and does not fail.
    EXPECT_EQ(Engine::SortingLayers::NameOf(1), "");
}

TEST_F(RenderingHelpers, AShadowFollowsItsTargetAndItsActiveState) {
    Engine::SceneObject& pair = Spawn("templates/rendering/shadow");
    Engine::SceneObject& ball = *pair.Find("Ball");
    Engine::SceneObject& shadow = *pair.Find("Ball Shadow");
    // The shadow catches up when the world steps, so each change to the ball needs a step before
    // the shadow is checked.
    Step();
    EXPECT_EQ(shadow.GetTransform().Position(), Engine::Vector3(1, 0, 0));
    EXPECT_EQ(shadow.GetTransform().LocalScale(), Engine::Vector3(2, 1, 2));
    ball.SetActive(false);
    Step();
    // ActiveSelf reads the shadow's own flag, so the shadow has been switched off itself and not
    // merely hidden by a parent.
    EXPECT_FALSE(shadow.ActiveSelf());
}

TEST_F(RenderingHelpers, ACollectionGivesOneOfItsMeshes) {
    auto& meshes = Asset<Ostrello::MeshCollection>("assets/rendering/meshes");
    auto& filter = Create("Random").AddComponent<Engine::MeshFilter>();
    meshes.Apply(&filter);
    Engine::Mesh* picked = filter.sharedMesh.Get();
    // Either mesh is accepted, so the test holds whichever one is picked.
    EXPECT_TRUE(picked == meshes.collection[0].Get() || picked == meshes.collection[1].Get());
}

TEST_F(RenderingHelpers, GlobalAndOriginValuesReachTheShaders) {
    Engine::SceneObject& object = Create("Global");
    object.GetTransform().SetPosition({1, 2, 3});
    object.AddComponent<Engine::MeshRenderer>();
    // No step follows before the block is read, so the origin is written as the component is
    // added. The position and the renderer must be in place by then.
    object.AddComponent<Ostrello::MaterialOriginControl>();
    const Engine::PropertyValue* position =
        object.GetComponent<Engine::MeshRenderer>()->GetPropertyBlock().Find(
            Engine::PropertyId::Of("_Position"));
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(std::get<Engine::Vector4>(*position), Engine::Vector4(1, 2, 3, 0));
    auto& global = object.AddComponent<Ostrello::ShaderPropertyEditing>();
    global.SetFloatValue(0.25f);
    Step();
    EXPECT_FLOAT_EQ(Engine::GlobalShaderValues::GetFloat("_Shininess"), 0.25f);
}

TEST_F(RenderingHelpers, AVideoStartsAfterItsDelayAndReachesItsEndUnlessSkipped) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        Engine::SceneObject& video = Spawn("templates/rendering/video");
        // The video's events are read here as buttons: an event that was raised shows as a button
        // held down.
        auto& seen = *video.GetComponent<Ostrello::InputBehaviour>();
        Step(1, 0.1);
        EXPECT_FALSE(video.GetComponent<Engine::VideoPlayer>()->IsPlaying());
        // The video is still waiting at 0.1 s and must have started by 0.6 s. The five frames
        // after that take it to 1.1 s, by which time it must have ended.
        Step(5, 0.1);
        EXPECT_TRUE(seen.GetButton("Started"));
        if (skip) video.GetComponent<Ostrello::VideoPlayerEvents>()->Skip();
        Step(5, 0.1);
        // Exactly one of the two events is raised: a skipped video does not report its end as
        // well.
        EXPECT_EQ(seen.GetButton("Ended"), !skip);
        EXPECT_EQ(seen.GetButton("Skipped"), skip);
    }
}

}  // namespace

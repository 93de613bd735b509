#include "hub/hub_fixture.h"

#include "engine/particles/particle_system.h"
#include "garden/tree/tree_effect.h"

namespace {

class Effect : public Testing::HubTest {};

// An effect fits itself to the tree being played at every enable: its burst is the authored count
// times the tree's level, however often it is enabled, and it emits from the tree's ribbon.
TEST_F(Effect, AnEnabledEffectFitsTheTreeBeingPlayed) {
    Open({0});
    hub_->SelectLevel(0);
    hub_->StartGame();
    TreeController* tree = hub_->CurrentTree();
    ASSERT_NE(tree, nullptr);
    auto& object = Create("Sparkles");
    object.SetActive(false);
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    system.emission.bursts = {{.time = 0, .count = 10}};
    system.shape.shapeType = Engine::ParticleShapeType::MeshRenderer;
    auto& effect = object.AddComponent<TreeEffect>();
    effect.useCountMultiplier = true;
    effect.systems.emplace_back(&system);
    const int expected[] = {0, 30, 30, 20};  // level 0 emits none, and nothing compounds
    const int levels[] = {0, 3, 3, 2};
    for (int i = 0; i < 4; ++i) {
        tree->data->growthLevel = levels[i];
        object.SetActive(true);
        EXPECT_EQ(system.emission.bursts[0].count, expected[i]) << i;
        object.SetActive(false);
    }
    EXPECT_EQ(system.shape.meshRenderer.Get(), tree->Renderer());
}

}  // namespace

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tree_fixture.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/text_mesh.h"
#include "garden/economy/nutrient_upgrade.h"
#include "garden/tree/energy_effect.h"
#include "garden/tree/leaf_particle_system.h"
#include "services/pooling/pool_manager.h"
#include "services/pooling/poolable.h"

namespace {

class Controller : public Testing::TreeTest {
protected:
    Controller() {
        auto& segment = Bind<TreeBranch>(u'F');
        segment.sizeRange = {1, 1};
        segment.rotationVariance = 0;
        Bind<TreeLeaf>(u'L');
        auto& flower = Bind<TreeLeaf>(u'B');
        flower.key = "Flower";
        Level(5, 1);
    }

    /// The pooled pop that shows an energy gain: a label and its effect.
    EnergyEffect& EnergyPopTemplate() {
        Engine::SceneObject& popUp = Template("Energy");
        auto& label = popUp.AddComponent<Engine::TextMesh>();
        auto& effect = popUp.AddComponent<EnergyEffect>();
        effect.richText = &label;
        popUp.AddComponent<Ostrello::Poolable>();
        return effect;
    }

    /// A tree with leaves and flowers whose data holds its own materials and four nutrients, as
    /// a planted tree's data does; its first frame takes them.
    TreeController& Tree(bool simulate = false) {
        TreeController& tree = Place(Testing::Repeat("F[+FL][-FLB]", 6), {"Leaf", "Flower"});
        tree.simulate = simulate;
        for (const char* key : {"Trunk", "Leaf", "Flower"})
            data_->materialsDictionary[key] = std::make_unique<Engine::Material>();
        for (const char* nutrient : {"Light", "Water", "Fertilizer", "Love"})
            data_->nutrientsDictionary[nutrient] = std::make_unique<NutrientEntity>();
        trunk_ = data_->GetMaterial("Trunk");
        leaf_ = data_->GetMaterial("Leaf");
        flower_ = data_->GetMaterial("Flower");
        return tree;
    }
    void Taps(int light, int water, int fertilizer, int love) {
        data_->GetNutrient("Light")->SetCount(light);
        data_->GetNutrient("Water")->SetCount(water);
        data_->GetNutrient("Fertilizer")->SetCount(fertilizer);
        data_->GetNutrient("Love")->SetCount(love);
    }

    Engine::Material* trunk_ = nullptr;
    Engine::Material* leaf_ = nullptr;
    Engine::Material* flower_ = nullptr;
};

// The first frame takes the data's own materials for the ribbon and each leaf system, and listens
// for the data's upgrades: a purchase plays the large highlight, a level the small one.
TEST_F(Controller, TheFirstFrameTakesTheDatasMaterialsAndHighlightsItsUpgrades) {
    TreeController& tree = Tree();
    auto& animator = tree.GetSceneObject().AddComponent<Engine::Animator>();
    Engine::AnimatorController controller;
    for (const char* trigger : {"HighlightLarge", "HighlightSmall"}) {
        Engine::AnimatorParameter parameter;
        parameter.name = trigger;
        parameter.type = Engine::AnimatorParameterType::Trigger;
        controller.parameters.push_back(parameter);
    }
    controller.layers.emplace_back().states.emplace_back().name = "Idle";
    animator.SetController(&controller);
    Step();
    EXPECT_EQ(tree.Renderer()->sharedMaterial.Get(), trunk_);
    EXPECT_EQ(tree.GetLeafParticleSystem("Leaf")->Renderer().sharedMaterial.Get(), leaf_);
    EXPECT_EQ(tree.GetLeafParticleSystem("Flower")->Renderer().sharedMaterial.Get(), flower_);
    EXPECT_EQ(tree.waterNutrient.Get(), data_->GetNutrient("Water"));

    NutrientUpgrade upgrade;
    data_->onUpgradeAdded.Raise(upgrade);
    EXPECT_TRUE(animator.GetBool("HighlightLarge"));
    EXPECT_FALSE(animator.GetBool("HighlightSmall"));
    data_->onUpgradeLeveled.Raise(upgrade);
    EXPECT_TRUE(animator.GetBool("HighlightSmall"));
}

// The nutrient shares turn into the parts' modifiers and the materials' looks; without smoothing
// each goes straight to its target.
TEST_F(Controller, TheNutrientSharesSetTheLooksAndTheSizes) {
    struct Row {
        const char* taps;
        float light, water, fertilizer, love;
        float leafAmount, leafSize, trunkLength, trunkRadius, flowerAmount, flowerSize;
        float grain, saturation, leafHue, flowerHue;
    };
    const Row rows[] = {
        {"none", 0, 0, 0, 0, 0.5f, 1, 1, 1, 0, 1, 0.5f, 0.5f, 1, 0},
        {"light only", 1, 0, 0, 0, 1, 1.25f, 1.25f, 1, 0, 1, 0.5f, 0.5f, 1, 0.75f},
        {"water only", 0, 1, 0, 0, 0.5f, 1, 1, 1.25f, 0, 1.25f, 1, 0.5f, 1, 0.75f},
        {"love only", 0, 0, 0, 1, 0.5f, 1.25f, 1, 1, 1, 1.25f, 0.5f, 0.5f, 0.25f, 0},
        {"even", 0.25f, 0.25f, 0.25f, 0.25f, 0.625f, 1.125f, 1.125f, 1.125f, 0.25f, 1.125f, 0.625f, 0.625f, 1,
         0},
    };
    TreeController& tree = Tree();
    Step();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.taps);
        // A hundred taps count as all of them.
        auto taps = [](float share) { return static_cast<int>(std::lround(share * 100)); };
        Taps(taps(row.light), taps(row.water), taps(row.fertilizer), taps(row.love));
        tree.SimulateNutrients(false);
        tree.SimulateNutrientsThreaded(false);
        EXPECT_FLOAT_EQ(tree.currentLeafAmount, row.leafAmount);
        EXPECT_FLOAT_EQ(tree.currentFlowerAmount, row.flowerAmount);
        EXPECT_FLOAT_EQ(tree.leaves[0]->scaleMultiplier, row.leafSize);
        EXPECT_FLOAT_EQ(tree.branches[1]->sizeModifier, row.trunkLength);
        EXPECT_FLOAT_EQ(tree.branches[1]->radiusModifier, row.trunkRadius);
        EXPECT_FLOAT_EQ(tree.flowers[0]->scaleMultiplier, row.flowerSize);
        EXPECT_FLOAT_EQ(trunk_->GetFloat("_MainTexturePower"), row.grain);
        EXPECT_FLOAT_EQ(trunk_->GetFloat("_Saturation"), row.saturation);
        EXPECT_FLOAT_EQ(leaf_->GetFloat("_Hue"), row.leafHue);
        EXPECT_FLOAT_EQ(flower_->GetFloat("_Hue"), row.flowerHue);
    }
}

// With no taps the leaf amount is 0.5: odd leaves show at any light, even ones only when their
// growth starts by half way; only a flower that needs nothing shows.
TEST_F(Controller, WithoutTapsHalfTheLateLeavesAndTheFlowersStayHidden) {
    TreeController& tree = Tree();
    tree.Generate();
    tree.SimulateNutrientsThreaded(false);
    int hidden = 0;
    for (const BuildLeaf* leaf : tree.leaves) {
        bool shows = leaf->TreeIndex() % 2 != 0 || leaf->growthOffset <= 0.5f;
        EXPECT_EQ(leaf->enabled, shows) << leaf->TreeIndex();
        hidden += shows ? 0 : 1;
    }
    EXPECT_GT(hidden, 0);
    for (const BuildLeaf* flower : tree.flowers) EXPECT_EQ(flower->enabled, flower->enableValue <= 0);
    tree.SimulateGrowth();
    for (const BuildLeaf* leaf : tree.leaves) EXPECT_TRUE(leaf->enabled || leaf->LeafScale() == 0);
}

// Smoothing moves each value by the frame's share of the effect speed.
TEST_F(Controller, SmoothedValuesMoveTowardTheirTargetsByTheFramesShare) {
    TreeController& tree = Tree();
    Step();
    tree.deltaTime = 0.1f;
    tree.nutrientEffectSpeed = 2;
    Taps(400, 0, 0, 0);
    tree.SimulateNutrients(true);
    EXPECT_FLOAT_EQ(tree.lightPercent, 1);
    tree.SimulateNutrientsThreaded(true);
    EXPECT_FLOAT_EQ(tree.currentLeafAmount, 0.6f);  // 0.5 plus a fifth of the way to 1
    EXPECT_FLOAT_EQ(tree.currentLeafSize, 1.05f);
    EXPECT_FLOAT_EQ(tree.currentFlowerHue, 0.15f);
}

TEST_F(Controller, TheTrunkHighlightFollowsTheTreesHeightOrStandsStill) {
    TreeController& tree = Tree();
    Step();
    tree.trunkHighlightPosition = 0.5f;
    tree.leafHighlightColor = Engine::Color{1, 0.5f, 0, 1};
    float height = tree.MeshBounds().extents.y * 2;
    ASSERT_GT(height, 1);
    tree.UpdateEffects();
    EXPECT_FLOAT_EQ(trunk_->GetFloat("_HighlightSize"), height * 0.25f);
    EXPECT_FLOAT_EQ(trunk_->GetFloat("_HighlightRadius"), height);
    EXPECT_EQ(trunk_->GetVector("_HighlightPosition"), Engine::Vector4(0, -height, 0, 0));
    EXPECT_EQ(leaf_->GetColor("_OutlineColor"), (Engine::Color{1, 0.5f, 0, 1}));
    tree.movingHighlight = false;
    tree.UpdateEffects();
    EXPECT_EQ(trunk_->GetFloat("_HighlightSize"), 100);
    EXPECT_EQ(trunk_->GetFloat("_HighlightRadius"), 1);
    EXPECT_EQ(trunk_->GetVector("_HighlightPosition"), Engine::Vector4(0));
}

// A tree placed without being played grows and shows in its first frames, but neither advances
// its data nor starts a thread.
TEST_F(Controller, APlacedTreeThatIsNotPlayedGrowsAndShowsButStaysStill) {
    data_->timeResource = 1;
    data_->timeResourceDelay = 1;
    TreeController& tree = Tree();
    tree.StartSimulation();
    tree.simulate = false;  // the hub changed its mind before the first frame
    Engine::MeshRenderer& ribbon = *tree.Renderer();
    Step();
    EXPECT_FALSE(tree.tree.empty());
    EXPECT_FALSE(tree.SimulationRunning());
    EXPECT_FALSE(ribbon.Enabled());  // hidden until placed
    EXPECT_FALSE(tree.GetLeafParticleSystem("Leaf")->Renderer().Enabled());
    Step(2);
    EXPECT_TRUE(ribbon.Enabled());
    EXPECT_TRUE(tree.GetLeafParticleSystem("Leaf")->Renderer().Enabled());
    EXPECT_EQ(data_->timeResource, 1);
}

TEST_F(Controller, AfterAStopTheHighlightFollowsForTwoSecondsThenStops) {
    TreeController& tree = Tree();
    Step();
    tree.StopSimulation();
    tree.movingHighlight = false;
    Step();
    EXPECT_EQ(trunk_->GetFloat("_HighlightSize"), 100);
    Step(60);  // two seconds
    tree.movingHighlight = true;
    Step();
    EXPECT_EQ(trunk_->GetFloat("_HighlightSize"), 100);
}

// The leaves are coloured where they hang, not where they were made: lit by their distance from
// the crown's centre, so the outer ones are lighter than the inner ones.
TEST_F(Controller, EachLeafTakesItsColourFromWhereItHangs) {
    TreeController& tree = Tree();
    LeafParticleSystem* leaves = tree.GetLeafParticleSystem("Leaf");
    ASSERT_NE(leaves, nullptr);
    leaves->leafLightingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Step();
    std::span<const Engine::Particle> shown = leaves->System().Particles();
    ASSERT_GT(shown.size(), 2u);
    auto differs = [&](const Engine::Particle& particle) {
        return particle.startColor.r != shown.front().startColor.r;
    };
    EXPECT_TRUE(std::any_of(shown.begin() + 1, shown.end(), differs));
}

TEST_F(Controller, AnEnergyGainShowsItsAmountOverTheLeaves) {
    EnergyEffect& effect = EnergyPopTemplate();
    TreeController& tree = Tree();
    tree.energyEffectTemplate = &effect;
    Step();
    Engine::Bounds leaves = tree.GetLeafParticleSystem("Leaf")->Renderer().GetBounds();
    data_->onEnergyAdded.Raise(12);
    std::vector<EnergyEffect*> shownEffects = world_->FindObjectsOfType<EnergyEffect>();
    ASSERT_EQ(shownEffects.size(), 1u);
    EnergyEffect* shown = shownEffects.front();
    EXPECT_EQ(shown->richText->text, "+12");
    Engine::Vector3 at = shown->GetTransform().Position();
    EXPECT_LE(glm::distance(Engine::Vector2(at), Engine::Vector2(leaves.center)), leaves.extents.x + 1e-4f);
}

TEST_F(Controller, AFlurryOfGainsReusesTheOldestPopInsteadOfRunningOut) {
    EnergyEffect& effect = EnergyPopTemplate();
    TreeController& tree = Tree();
    tree.energyEffectTemplate = &effect;
    Step();
    log_.Clear();
    const int maxSize = Ostrello::PoolManager::GetPool(*effect.Poolable()).maxSize;
    for (int gain = 1; gain <= 3 * maxSize; ++gain) data_->onEnergyAdded.Raise(gain);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 0);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Warning), 0);
    std::vector<std::string> shown;
    for (EnergyEffect* pop : world_->FindObjectsOfType<EnergyEffect>())
        if (pop != &effect) shown.push_back(pop->richText->text);
    // The pool never grows past its size; what shows are the latest gains.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(maxSize));
    for (int gain = 2 * maxSize + 1; gain <= 3 * maxSize; ++gain)
        EXPECT_NE(std::ranges::find(shown, "+" + std::to_string(gain)), shown.end()) << gain;
}

TEST_F(Controller, AnEnergyPopUpNeedsALeafSystem) {
    TreeController& tree = Tree();
    Step();
    tree.leafParticleSystems.clear();
    log_.Clear();
    tree.CreateEnergyEffect(3);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "\"Leaf\" particle system"));
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "base/string_hash.h"
#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/particles/particle_system.h"
#include "engine/registration.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"
#include "engine/world_fixture.h"
#include "foundation/registration.h"
#include "garden/economy/input_upgrade.h"
#include "garden/economy/tree_upgrade.h"
#include "garden/model/tree_data.h"
#include "garden/registration.h"
#include "garden/tree/growth_controller.h"
#include "garden/tree/leaf_particle_system.h"
#include "garden/tree/tree_controller.h"
#include "interaction/registration.h"
#include "services/registration.h"
#include "support/resident_libraries.h"
#include "support/shipped_content.h"

namespace {

const std::vector<std::string> Seeds = {"Oak", "Cherry", "Willow", "Pine", "Maple", "Acacia"};

/// The shipped seeds with their parts, art and shaders, read from the content folder.
class ShippedSeeds : public Testing::WorldTest, public testing::WithParamInterface<std::string> {
protected:
    ShippedSeeds() {
        Ostrello::RegisterFoundationTypes();
        Ostrello::RegisterServicesTypes();
        RegisterGardenTypes();
        Ostrello::RegisterInteractionTypes();  // the nutrients' taps fire shared sparkles
        Engine::AddEngineImporters(library_);
        library_.Load(
            Testing::ShippedContent(AMBERGROVE_SOURCE_DIR "/content",
                                    {"assets/trees", "assets/compendium", "art/compendium", "assets/garden",
                                     "templates/trees", "art/trees", "art/seeds", "art/levels", "art/garden",
                                     "shaders", "assets/nutrients", "templates/nutrients", "art/nutrients",
                                     "assets/effects", "assets/upgrades", "art/upgrades", "assets/scores"}));
        EXPECT_EQ(library_.ErrorCount(), 0);
        for (const auto& m : log_.Messages(Engine::Log::Level::Error)) ADD_FAILURE() << m;
    }

public:
    ~ShippedSeeds() override { world_.reset(); }
    static void TearDownTestSuite() { device_.reset(); }

protected:
    /// A planting of `seed`, fully grown.
    TreeController& Plant(const std::string& kind, const std::string& seed) {
        TreeData* asset = library_.Get<TreeData>("assets/trees/" + kind);
        if (!asset) throw std::runtime_error("no seed " + kind);
        data_ = asset->Clone<TreeData>();
        data_->randomizeSeed = false;
        data_->seed = seed;
        if (tree_) world_->DestroyImmediate(tree_->GetSceneObject());
        tree_ = &Engine::Instantiate(*asset->seedTemplate);
        tree_->data = data_.get();
        tree_->Generate();
        return *tree_;
    }

    /// A hidden device on the offscreen driver, made by the first test that draws and kept for the
    /// suite, as the content's textures go to it and are released after each test's world.
    static Engine::GraphicsDevice* Device() {
        if (!device_) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            device_ = Engine::GraphicsDevice::Create({.windowSize = {64, 64}, .visible = false});
            Testing::KeepLoadedLibrariesResident();
        }
        return device_.get();
    }

    Engine::ContentLibrary library_;
    std::unique_ptr<TreeData> data_;
    TreeController* tree_ = nullptr;

private:
    static inline std::unique_ptr<Engine::GraphicsDevice> device_;
};

bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A planted tree stores only its seed and is grown again on every start, so a seed must give the
// same tree in every build; this hash of the shapes guards that. Change it only with a reason that
// is worth replanting every garden for.
TEST_F(ShippedSeeds, TheSameSeedGrowsTheSameTreeInEveryBuild) {
    std::uint32_t hash = 2166136261u;
    auto mix = [&](Engine::Vector3 v) {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        hash = Engine::StringHash({reinterpret_cast<const char*>(bytes), sizeof bytes}) ^ (hash * 16777619u);
    };
    for (const std::string& kind : Seeds) {
        TreeController& tree = Plant(kind, "48151623");
        for (const Engine::Vector3& vertex : tree.mesh->vertices) mix(vertex);
        for (const BuildPart* part : tree.tree)
            if (const auto* leaf = dynamic_cast<const BuildLeaf*>(part)) mix(leaf->LeafPosition());
    }
    EXPECT_EQ(hash, 3141379565u) << "the pinned shapes changed";
}

// Every planting grows whole, with no broken vertex, and its crown fits the last level's camera:
// a portrait view `cameraSize` half-high around `cameraOffset`.
TEST_P(ShippedSeeds, EveryPlantingGrowsWholeAndFitsItsCamera) {
    const std::string kind = GetParam();
    for (int planting = 0; planting < 1000; ++planting) {
        TreeController& tree = Plant(kind, std::to_string(planting * 7919 + 13));
        ASSERT_FALSE(tree.tree.empty()) << planting;
        const GrowOperation& last = *data_->growthOperations.back();
        float halfWidth = last.cameraSize * 9.0f / 16.0f;
        for (const BuildPart* part : tree.tree) ASSERT_EQ(part->growth, 1) << planting;
        for (const Engine::Vector3& vertex : tree.mesh->vertices) {
            ASSERT_TRUE(Finite(vertex)) << planting;
            ASSERT_LE(std::abs(vertex.x), halfWidth) << planting;
            ASSERT_LE(std::abs(vertex.y - last.cameraOffset), last.cameraSize) << planting;
        }
        for (const BuildPart* part : tree.tree) {
            const auto* leaf = dynamic_cast<const BuildLeaf*>(part);
            if (!leaf) continue;
            Engine::Vector3 at = leaf->LeafPosition();
            ASSERT_TRUE(Finite(at) && std::isfinite(leaf->LeafScale()) && std::isfinite(leaf->LeafRotation()))
                << planting;
            ASSERT_LE(std::abs(at.x) + leaf->LeafScale(), halfWidth) << planting;
            ASSERT_LE(std::abs(at.y - last.cameraOffset) + leaf->LeafScale(), last.cameraSize) << planting;
        }
    }
}

// The first minute of the game is a sprout: at the first level every planting already carries a
// few leaves of a good size.
TEST_P(ShippedSeeds, TheFirstLevelIsASproutWithLeaves) {
    const std::string kind = GetParam();
    for (int planting = 0; planting < 50; ++planting) {
        TreeController& tree = Plant(kind, std::to_string(planting * 104729 + 7));
        tree.JumpToGrowth(0);
        int leaves = 0;
        for (const BuildLeaf* leaf : tree.leaves)
            leaves += leaf->LeafScale() >= 0.4f * leaf->defaultScale ? 1 : 0;
        ASSERT_GE(leaves, 3) << planting;
    }
}

// In play a seed makes its own materials and nutrients and owns Light's root and the time upgrade;
// every upgrade of the graph can then be bought in the order of its ids, and each converter finds a
// parent for every input.
TEST_P(ShippedSeeds, APlantedSeedOwnsItsEconomyAndTheWholeGraphFits) {
    world_->SetPlaying(true);
    std::vector<TreeUpgrade*> graph = library_.All<TreeUpgrade>();
    Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>(graph.begin(), graph.end()));
    std::ranges::sort(graph, {}, [](const TreeUpgrade* upgrade) { return upgrade->id; });
    ASSERT_GE(graph.size(), 4u + 1u + 12u);

    data_ = library_.Get<TreeData>("assets/trees/" + GetParam())->Clone<TreeData>();
    data_->InitializeTree();
    for (const char* key : {"Trunk", "Leaf", "Flower"}) EXPECT_NE(data_->GetMaterial(key), nullptr) << key;
    for (const char* name : {"Light", "Water", "Fertilizer", "Love"})
        EXPECT_NE(data_->GetNutrient(name), nullptr);
    EXPECT_TRUE(data_->IsNutrientUnlocked("Light"));
    EXPECT_NE(data_->GetTimeUpgrade(), nullptr);
    EXPECT_GE(data_->timeResource, 5);
    for (TreeUpgrade* upgrade : graph) data_->AddUpgrade(upgrade);
    EXPECT_EQ(data_->GetUpgrades().size(), graph.size());
    for (const std::unique_ptr<TreeUpgrade>& owned : data_->GetUpgrades()) {
        if (auto* converter = dynamic_cast<InputUpgrade*>(owned.get())) {
            EXPECT_EQ(converter->inputConnections.size(), converter->input.size()) << converter->name;
        }
    }
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 0);
}

// However many parts it has, a grown tree is drawn in one call for its ribbon and one for each kind
// of leaf that it carries.
TEST_P(ShippedSeeds, AGrownTreeIsOneDrawForItsRibbonAndOneForEachKindOfLeaf) {
    Engine::GraphicsDevice* device = Device();
    ASSERT_NE(device, nullptr) << "no OpenGL ES 3 device on the offscreen driver";
    Engine::GraphicsContext::Current().device = device;
    Engine::RenderTexture target;
    target.width = 90;
    target.height = 160;
    auto& cameraObject = Create("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.targetTexture = &target;

    for (const char* seed : {"1", "2", "3"}) {
        TreeController& tree = Plant(GetParam(), seed);
        tree.JumpToGrowth(static_cast<int>(data_->growthOperations.size()) - 1);
        if (auto* growth = tree.GetComponent<GrowthController>(); growth && growth->seed)
            growth->seed->SetActive(false);  // a grown tree's seed has gone
        const GrowOperation& last = *data_->growthOperations.back();
        cameraObject.GetTransform().SetPosition({0, last.cameraOffset, -10});
        camera.orthographicSize = last.cameraSize;
        int kinds = 0;
        for (const auto& system : tree.leafParticleSystems)
            kinds += system && system->System().ParticleCount() > 0 ? 1 : 0;
        ASSERT_GT(tree.tree.size(), 100u) << seed;
        ASSERT_GE(kinds, 1) << seed;
        Engine::RenderSystem::Current().DrawFrame();
        EXPECT_EQ(Engine::RenderSystem::Current().DrawCallsLastFrame(), 1 + kinds) << "planting " << seed;
    }
    Engine::GraphicsContext::Current().device = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShippedSeeds, testing::ValuesIn(Seeds));

}  // namespace

#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/bounds.h"
#include "base/color.h"
#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture_2d.h"
#include "engine/scene/component.h"
#include "foundation/gameplay/sorting_set_layer.h"
#include "garden/tree/build_branch.h"
#include "garden/tree/build_leaf.h"
#include "garden/tree/leaf_particle_system.h"
#include "garden/tree/part_store.h"
#include "garden/tree/tree_simulation.h"

class EnergyEffect;
class NutrientEntity;
class TreeData;
class TreeLeaf;
class TreeUpgrade;

/// The component of a planted tree: grows the part graph from its data's rules, draws the
/// branches as one ribbon mesh and the leaves through its leaf particle systems, and, while the
/// tree is played, moves them with its growth and the wind on a thread of its own.
///
/// Threads: the simulation thread owns the parts, the growth and wind inputs and the smoothed
/// size modifiers for the length of each pass; every operation below that touches them holds the
/// tree first, so the main thread never sees half a write. Readers outside the class (the bones'
/// positions) hold `LockParts` while they read.
class TreeController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreeController>& type);
    static constexpr std::string_view GROWTH_KEY = "Growth";

    TreeController();
    ~TreeController() override;

    /// Builds the parts, the mesh and the leaves from `data`. A content error is logged and leaves
    /// the tree empty.
    void Generate();
    void ClearTree();
    void CreateMesh();
    void CreateNoiseMap();
    void FindBones();

    /// Plays the tree: the thread starts, or, before the tree has grown, starts once it has.
    void StartSimulation();
    /// Ends the thread (at once, not after its sleep) and winds the highlight down for 2 seconds.
    void StopSimulation();
    bool SimulationRunning() const { return simulationThread.Running(); }
    /// Waits until the thread has run a whole pass begun after the call (none runs: returns).
    void CatchUpSimulation() { simulationThread.CatchUp(); }

    /// Clamped to 0.001..1; also the animator's "Growth".
    void SetGrowth(float value);
    void SimulateGrowth();
    void SimulateWind();
    /// The material looks from the nutrient shares (main thread).
    void SimulateNutrients(bool smooth);
    /// The parts' sizes and visibility from the nutrient shares.
    void SimulateNutrientsThreaded(bool smooth);
    /// Copies the parts' geometry into the mesh and the leaf particles.
    void UpdateVertices();
    void UpdateEffects();
    void InvokeGrowthSimulation();
    void JumpToGrowth(int index);
    void NextGrowth();
    void PreviousGrowth();
    void UpdateTreeBounds();
    Engine::Bounds MeshBounds() const;
    /// The parts, held from the simulation thread while the lock lives.
    [[nodiscard]] std::unique_lock<std::mutex> LockParts() const { return simulationThread.Hold(); }
    const std::vector<BuildPart*>& Bones() const { return bones; }
    LeafParticleSystem* GetLeafParticleSystem(std::string_view key) const;
    /// The mesh renderer beside `meshFilter`.
    Engine::MeshRenderer* Renderer() const;

    void CreateEnergyEffect(int amount);
    /// An upgrade bought for the tree.
    void PlayHighlightEffectLarge(TreeUpgrade* upgrade);
    /// An owned upgrade levelled.
    void PlayHighlightEffectSmall(TreeUpgrade* upgrade);

    bool simulate = true;
    bool testing = false;
    std::string treePath;
    Engine::Ref<TreeData> data;
    BuildBranch* root = nullptr;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    int boneDensity = 6;
    int boneMinEndDistance = 20;
    Ostrello::SortingSetLayer layer;
    int orderInLayer = 0;
    float growth = 1;
    float nutrientEffectSpeed = 2;
    Engine::Ref<EnergyEffect> energyEffectTemplate;
    bool movingHighlight = true;
    float trunkHighlightPosition = 0;
    Engine::Color leafHighlightColor;
    Engine::Vector2 leafTargetCenter{0, 2};
    std::vector<Engine::Ref<LeafParticleSystem>> leafParticleSystems;
    float windMovement = 12;
    float windDensity = 0.05f;
    float windStrength = 0.5f;
    Engine::Ref<Engine::Texture2D> windNoise;
    Engine::Ref<Engine::Animator> animator;
    float time = 0;       // seconds of game time at this frame, for the thread
    float deltaTime = 0;  // seconds this frame took, for the thread's smoothing

    std::vector<BuildPart*> tree;  // every part in creation order
    std::vector<BuildPart*> bones;
    std::vector<BuildBranch*> branches;
    std::vector<BuildLeaf*> leaves;
    std::vector<BuildLeaf*> flowers;
    std::vector<BuildLeaf*> fruits;
    std::vector<Engine::Ref<TreeLeaf>> realParts;
    std::unique_ptr<Engine::Mesh> mesh;
    std::vector<Engine::Vector3> vertices;
    std::vector<float> noiseMap;  // [x * noiseHeight + y]
    int noiseWidth = 0;
    int noiseHeight = 0;

    // Each nutrient's share of the taps, 0..1.
    float lightPercent = 0;
    float waterPercent = 0;
    float fertilizerPercent = 0;
    float lovePercent = 0;
    // The material looks, smoothed on the main thread.
    float currentGrainPow = 0;
    float currentTrunkSat = 0;
    float currentLeafHue = 0;
    float currentFlowerHue = 0;
    // The size and visibility modifiers, smoothed on the simulation thread.
    float currentLeafAmount = 0.5f;
    float currentFlowerAmount = 0;
    float currentLeafSize = 1;
    float currentTrunkLength = 1;
    float currentTrunkRadius = 1;
    float currentFlowerSize = 1;

    Engine::Ref<Engine::Material> trunkMaterial;
    Engine::Ref<Engine::Material> leafMaterial;
    Engine::Ref<Engine::Material> flowerMaterial;
    // The tree's own copies of its four nutrients, whose shares give the looks.
    Engine::Ref<NutrientEntity> lightNutrient;
    Engine::Ref<NutrientEntity> waterNutrient;
    Engine::Ref<NutrientEntity> fertilizerNutrient;
    Engine::Ref<NutrientEntity> loveNutrient;

protected:
    /// The first-frame sequence: looks and nutrients from the data, the tree, then the thread.
    void OnStarted() override;
    /// The frame step, while the tree is played.
    void OnFrame() override;
    void OnDestroyed() override;

private:
    /// Listens to the data and takes its own materials and nutrients.
    void TakeFromData();
    /// Reads the tree string into parts; throws `TreeContentError` for content it cannot grow.
    void Build(TreeData& seed);
    // The steps themselves, for a caller that holds the tree.
    void ClearParts();
    void LayOutMesh();
    /// The ribbon's lists in the mesh, without its bounds.
    void LayOutRibbon();
    /// The tree's mesh, emptied, drawn by its renderer, with room for the ribbon's lists or, when
    /// `sized`, with their entries to be written in place.
    void UseMesh(bool sized);
    void GrowParts();
    void BendParts();
    void ApplyNutrientShares(bool smooth);
    /// Each nutrient's share of the taps, from the data.
    void ReadNutrientShares();
    void TakeLooks(bool smooth);
    void CopyGeometry();
    /// One round of the simulation thread.
    void SimulationPass();
    /// The ribbon and leaves stay hidden until the first frames have placed them.
    Engine::Routine ShowAfterPlacing();
    /// After a stop, the highlight follows the tree for a while longer.
    Engine::Routine WindDown();

    struct ChildCount {
        std::size_t parts = 0;
        std::size_t branches = 0;
    };
    /// Completes the last part made that is still open, and notes it if it is a bone.
    /// Whether a part is one of the bones: `boneDensity` must be at least 1.
    bool CarriesBone(const BuildPart& part) const;
    void CompleteLast();

    struct Completed {
        BuildPart* part = nullptr;
        std::size_t index = 0;  // of creation
    };
    std::vector<ChildCount> childCounts_;  // by creation index, while building
    std::vector<Completed> completing_;    // the open parts, from the root to the last part made
    std::vector<Completed> foundBones_;    // as they were completed
    int unindexed_ = 0;                    // completed parts without a growth index
    std::vector<std::size_t> openParts_;   // the count's bracket stack, while building
    // Every part's children, each part's in one run; and every branch's child branches.
    std::vector<BuildPart*> links_;
    std::vector<BuildBranch*> branchLinks_;
    PartStore<BuildBranch> branchStore_;
    PartStore<BuildLeaf> leafStore_;
    bool generated_ = false;  // the first-frame sequence has grown the tree
    Engine::RoutineHandle windDown_;
    // Last, so that it stops before anything that its passes read is let go.
    TreeSimulation simulationThread{std::chrono::milliseconds(33)};
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bounds.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture_2d.h"
#include "engine/scene/component.h"
#include "garden/tree/build_branch.h"
#include "garden/tree/build_leaf.h"
#include "garden/tree/leaf_particle_system.h"
#include "garden/tree/part_store.h"

class TreeData;

/// The component of a planted tree: grows the part graph from its data's rules, draws the
/// branches as one ribbon mesh and the leaves through its leaf particle systems, and moves them
/// with the tree's growth and the wind.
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

    /// Clamped to 0.001..1; also the animator's "Growth".
    void SetGrowth(float value);
    void SimulateGrowth();
    void SimulateWind();
    /// Copies the parts' geometry into the mesh and the leaf particles.
    void UpdateVertices();
    void InvokeGrowthSimulation();
    void JumpToGrowth(int index);
    void NextGrowth();
    void PreviousGrowth();
    void UpdateTreeBounds();
    Engine::Bounds MeshBounds() const;
    const std::vector<BuildPart*>& Bones() const { return bones; }
    LeafParticleSystem* GetLeafParticleSystem(std::string_view key) const;
    /// The mesh renderer beside `meshFilter`.
    Engine::MeshRenderer* Renderer() const;

    bool simulate = true;
    bool testing = false;
    std::string treePath;
    Engine::Ref<TreeData> data;
    BuildBranch* root = nullptr;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    int boneDensity = 6;
    int boneMinEndDistance = 20;
    int orderInLayer = 0;
    float growth = 1;
    Engine::Vector2 leafTargetCenter{0, 2};
    std::vector<Engine::Ref<LeafParticleSystem>> leafParticleSystems;
    float windMovement = 12;
    float windDensity = 0.05f;
    float windStrength = 0.5f;
    Engine::Ref<Engine::Texture2D> windNoise;
    Engine::Ref<Engine::Animator> animator;
    float time = 0;  // seconds

    std::vector<BuildPart*> tree;  // every part in creation order
    std::vector<BuildPart*> bones;
    std::vector<BuildBranch*> branches;
    std::vector<BuildLeaf*> leaves;
    std::vector<BuildLeaf*> flowers;
    std::vector<BuildLeaf*> fruits;
    std::unique_ptr<Engine::Mesh> mesh;
    std::vector<Engine::Vector3> vertices;
    std::vector<float> noiseMap;  // [x * noiseHeight + y]
    int noiseWidth = 0;
    int noiseHeight = 0;

private:
    /// Reads the tree string into parts; throws `TreeContentError` for content it cannot grow.
    void Build(TreeData& seed);

    PartStore<BuildBranch> branchStore_;
    PartStore<BuildLeaf> leafStore_;
};

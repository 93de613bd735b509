#pragma once

#include <array>
#include <vector>

#include "garden/tree/build_part.h"

class TreeBranch;

/// A segment of the tree's ribbon: a pair of vertices at its end point, joined to its parent's
/// pair by two triangles. Its geometry follows the tree's growth, its bend and its modifiers.
class BuildBranch : public BuildPart {
public:
    BuildBranch(TreePart& description, TreeData& tree, BuildPart* parentPart, Engine::Vector3 position,
                Engine::Vector3 direction, float angle);

    BuildBranch* AsBranch() override { return this; }
    /// The current left vertex.
    Engine::Vector3 Position() const override { return vertexA; }
    void SetGrowth(float treeGrowth) override;
    /// `SetGrowth`, given what its part's `radiusGrowthRate` and `growthRate` give at `treeGrowth`:
    /// a walk over many segments of one kind reads each curve once.
    void Grow(float treeGrowth, float widening, float lengthening);
    void CalculateSize() override;
    void CalculateShape(int treeHeight) override;

    /// What a segment's growth curves give at one tree growth, read again only when a walk meets a
    /// segment of another kind.
    class Growing {
    public:
        explicit Growing(float treeGrowth) : treeGrowth_(treeGrowth) {}
        void Grow(BuildBranch& branch);
        float TreeGrowth() const { return treeGrowth_; }

    private:
        float treeGrowth_;
        const TreeBranch* kind_ = nullptr;
        float widening_ = 0;
        float lengthening_ = 0;
    };

    /// On the root: lays out the ribbon of the whole tree, depth first in creation order.
    void BuildMesh(std::vector<Engine::Vector3>& vertices, std::vector<int>& triangles,
                   std::vector<Engine::Vector3>& normalList, std::vector<Engine::Vector2>& uv0List,
                   std::vector<Engine::Vector2>& uv1List);
    /// This segment's share of `BuildMesh`, once its parent's is done: its side, its place moved
    /// by the noise (`positionShift` is its part's `positionVariance` at `Height`), its reach from
    /// its parent and its vertices.
    void LayOut(float positionShift);
    /// The segment's relative height in the tree, 0..1, once its shape is known.
    float Height() const;
    void CreateVertices();
    void ConnectMesh(const BuildBranch& parentPart, std::vector<int>& triangles) const;
    void UpdateVertices(std::vector<Engine::Vector3>& vertices) const;
    void SetSizeModifier(float value) { sizeModifier = value; }
    void SetRadiusModifier(float value) { radiusModifier = value; }

    Engine::Vector3 growPosition{0};  // the current end point; the root's stays at its start
    Engine::Vector3 growOffset{0};    // from the parent's end point, fully grown
    Engine::Vector3 vertexA{0};
    Engine::Vector3 vertexB{0};
    Engine::Vector3 growVertex{0};  // from the end point to the left edge, now
    Engine::Vector3 localVertexFinal{0};
    Engine::Vector3 localVertexStart{0};
    std::array<Engine::Vector3, 2> normals{};
    std::array<Engine::Vector2, 2> uv0{};
    std::array<Engine::Vector2, 2> uv1{};
    int vertexIndex = 0;
    float radius = 0;  // half-width, fully grown
    PartLinks<BuildBranch> branchConnections;
    BuildBranch* parentBranch = nullptr;
    TreeBranch* dataBranch = nullptr;
    Engine::Vector3 right{1, 0, 0};
    Engine::Vector3 offsetRight{0};
    float defaultRadius = 0;
    float radiusModifier = 1;
    float uvOffset = 0;

private:
    // How far the segment may bend toward each side before it points sideways: fixed by its
    // heading, so worked out once, when the wind first bends it.
    float bendLimitRight_ = 0;
    float bendLimitLeft_ = 0;
    bool bendLimitsKnown_ = false;
};

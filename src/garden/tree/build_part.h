#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "base/random.h"
#include "garden/tree/part_links.h"

class BuildBranch;
class TreeData;
class TreePart;

/// One part of a grown tree: a segment of the ribbon or a leaf, made by the turtle at a position
/// and heading. The root computes every part's distances, radius, draw depth and place in the
/// growth order once; afterwards only growth, bend, modifiers and geometry change.
///
/// The walks over the graph go through the parts in creation order (a parent is always made
/// before its children) or with explicit stacks, so a tree of any depth needs no deep recursion.
class BuildPart {
public:
    BuildPart(TreePart& description, TreeData& tree, BuildPart* parentPart, Engine::Vector3 position,
              Engine::Vector3 direction, float angle);
    virtual ~BuildPart() = default;
    BuildPart(const BuildPart&) = delete;
    BuildPart& operator=(const BuildPart&) = delete;

    /// This part as a segment of the ribbon, or null for a leaf.
    virtual BuildBranch* AsBranch() { return nullptr; }
    virtual Engine::Vector3 Position() const { return defaultPosition; }
    virtual Engine::Vector3 Direction() const { return direction_; }
    virtual void SetDirection(Engine::Vector3 value) { direction_ = value; }
    virtual Engine::Quaternion RotationOffset() const { return rotationOffset_; }
    virtual void SetRotationOffset(Engine::Quaternion value) { rotationOffset_ = value; }
    /// On the root: every part's metrics, then the growth order of the data's levels.
    virtual void Initialize(TreeData& tree);
    /// `Initialize`, given the parts in the order they were made: the turtle makes them parents
    /// first, each subtree after its part, so this is the subtree's order and need not be walked.
    void InitializeInOrder(TreeData& tree, std::span<BuildPart* const> parts);
    /// The first step of `Initialize` for this part alone, once each of its children has had it:
    /// its size and the order of its children. True when the part has no growth index yet.
    bool Complete();
    /// What a walk does with each part once its shape and growth offset are known, parents first.
    class Visitor {
    public:
        Visitor() = default;
        virtual ~Visitor() = default;
        Visitor(const Visitor&) = delete;
        Visitor& operator=(const Visitor&) = delete;
        virtual void Settled(BuildPart& part) = 0;
    };
    /// The rest of `InitializeInOrder`, once every part is complete; `unindexed` counts the parts
    /// for which `Complete` was true. `settled`, if given, sees each part in the last walk.
    void InitializeCompleted(TreeData& tree, std::span<BuildPart* const> parts, int unindexed,
                             Visitor* settled = nullptr);
    /// The part's own growth from the tree's: it starts at `growthOffset` and is whole by 1.
    virtual void SetGrowth(float treeGrowth);
    virtual void SetWind(float wind) { rotation = static_cast<float>(startDistance) * wind; }
    /// `endDistance` from the children's, which are computed first (`startDistance` is known).
    virtual void CalculateSize();
    virtual void CalculateShape(int treeHeight) { maxDistance = treeHeight; }
    /// Connections by `endDistance`, largest first, equal ones in creation order.
    virtual void SortConnections();
    /// `offset` is 1 over the number of growth indices.
    virtual void CalculateOffset(float offset);

    int StartDistance() const { return startDistance; }
    int EndDistance() const { return endDistance; }
    bool IsBone() const { return isBone; }
    int TreeIndex() const { return treeIndex_; }
    void SetTreeIndex(int value) { treeIndex_ = value; }
    BuildPart* Parent() const { return parent; }
    /// The draw depth: deep subtrees by their height, the rest by their depth.
    float Layering() const;
    bool KeyMatches(std::string_view key) const;
    float GetSize(Engine::Random& random) const;

    /// The growth-order walk from this part: gives `counter` to the first part without an index
    /// and advances it, collecting parts whose subtree height is `endDistanceOverride` into `list`.
    /// True when it indexed a part without children.
    bool TreeSortCalculateIndex(std::vector<BuildPart*>* list, int& counter, int endDistanceOverride,
                                TreeData& tree);
    void ResetIteratorIndex() { treeIteratorIndex = 0; }
    /// Pre-order from this part: each part still without an index gets `next`, which rises.
    void CalculateIndex(int& next);

    float growthOffset = 0;  // the tree growth at which the part starts
    float growth = 0;
    float growthSpeed = 0;
    BuildPart* parent = nullptr;
    int endDistance = 0;    // height of the subtree
    int startDistance = 0;  // number of ancestors
    Engine::Vector3 defaultPosition{0};
    Engine::Vector3 defaultDirection{0, 1, 0};
    PartLinks<BuildPart> connections;  // the children
    bool isBone = false;               // a fork of branches
    float rotation = 0;                // degrees: the current wind bend
    float sizeModifier = 1;
    int treeIteratorIndex = 0;
    int maxDistance = 0;
    float variance = 0;         // the noise sample at the part's position, -1..1
    float defaultRotation = 0;  // degrees, heading at creation in [0, 360); a leaf's resting turn
    TreePart* data;

protected:
    /// Every part of this one's subtree, parents before children, connections in their order.
    std::vector<BuildPart*> Subtree();

private:
    Engine::Vector3 direction_{0, 1, 0};
    Engine::Quaternion rotationOffset_{1, 0, 0, 0};
    int treeIndex_ = -1;
    bool collected_ = false;  // in the growth-order walk's collection list
};

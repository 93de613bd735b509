#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "garden/map/node_map.h"
#include "services/hosted_routine.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine
class NutrientButton;
class TreeUpgrade;
class UpgradeConnection;
class UpgradeNode;

/// One cell of the upgrade graph's grid: free, or holding a node.
class UpgradeGridNode : public Node {
public:
    UpgradeGridNode() = default;
    UpgradeGridNode(int cellX, int cellY, Engine::Vector2 point) : Node(cellX, cellY, point) {}

    bool occupied = false;
};

/// The production graph of the tree being played, laid out on a grid over a scroll view's content:
/// a node for each owned upgrade and a line from each production parent to its child. The roots
/// line up under the nutrient buttons; other nodes are dragged by the player and snap to free cells,
/// and where they land is kept in their upgrades, so in the tree's record. Cells lie in the node
/// container's space, columns rightwards and rows downwards from the top of the content.
class UpgradeGraphDisplay : public NodeMap<UpgradeGridNode> {
public:
    static void Describe(Engine::TypeBuilder<UpgradeGraphDisplay>& type);

    /// Content height added for each level of depth beyond two.
    static constexpr float ExtraHeightPerConnection = 300;
    /// How far below its entity parent's node a bought upgrade's node is placed.
    static constexpr float ChildDropDistance = 210;

    const std::vector<Engine::Ref<UpgradeNode>>& UpgradeNodes() const { return upgradeNodes_; }

    /// Rebuilds the whole graph from the current tree; nothing without one.
    void InitializeUpgradeGraph();
    /// Removes every node and line, releasing their subscriptions first.
    void ClearGraph();
    /// Adds the node of an upgrade just bought for the current tree.
    void OnUpgradeSelected(TreeUpgrade& upgrade);
    /// Lines the roots up under the nutrient buttons two frames from now, once layouts have settled.
    void UpdateRootNodePositions();
    /// Makes the content taller for a deeper graph, then lays the grid out again.
    void UpdateContentSize();
    /// 0 for an upgrade without production parents, else one more than its deepest parent.
    static int NumberOfConnectionToRoot(const TreeUpgrade& upgrade);
    /// Moves a node, snaps it (a root stays where it is moved), and moves its entity subtree along.
    void ShiftNode(UpgradeNode& node, Engine::Vector2 shift);

    /// Half the width whole cells leave over, and 45 down from the top.
    Engine::Vector2 NodeOffset() const override;
    void GenerateMap() override;
    using NodeMap<UpgradeGridNode>::GetNode;
    /// The cell nearest to a position in the node container, always one inside the map (`clamp` is
    /// not needed); null before the grid exists.
    UpgradeGridNode* GetNode(Engine::Vector2 position, bool clamp) override;
    /// Marks the cell under a node container position free or taken.
    void SetOccupied(Engine::Vector3 position, bool occupied);

    Engine::Ref<UpgradeNode> upgradeNodeTemplate;
    Engine::Ref<UpgradeConnection> upgradeConnectionTemplate;
    Engine::Ref<Engine::Transform> nodeParent;
    Engine::Ref<Engine::Transform> connectionParent;
    Engine::Ref<Engine::RectTransform> scrollContent;
    std::vector<Engine::Ref<NutrientButton>> nutrientButtons;  // found in the scene when empty
    float defaultContentHeight = 0;                            // the content's height at creation

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDrawSelectedGuides(Engine::GuideDrawer& guides) override;
    UpgradeGridNode CreateNode(int x, int y, Engine::Vector2 point) override;

private:
    static Engine::Routine LineUpRootsLater(Engine::Ref<UpgradeGraphDisplay> display);
    void LineUpRoots();
    /// The mapped area from the content: its width less a cell, and its height.
    void MeasureArea();
    UpgradeNode* NodeOf(int upgradeId) const;
    UpgradeNode* MakeNode(TreeUpgrade& upgrade);
    void Connect(UpgradeNode& start, UpgradeNode& end);
    void ShiftNode(UpgradeNode& node, Engine::Vector2 shift, std::vector<const UpgradeNode*>& shifted);
    Engine::Vector2 GridStart() const;

    std::vector<Engine::Ref<UpgradeNode>> upgradeNodes_;
    std::vector<Engine::Ref<UpgradeConnection>> upgradeConnections_;
    Ostrello::HostedRoutine lineUp_;
};

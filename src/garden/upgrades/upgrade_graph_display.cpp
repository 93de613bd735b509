/*
 * Builds the graph of a tree's upgrades as nodes and lines, and keeps a grid of cells that records
 * which places are taken. InitializeUpgradeGraph rebuilds everything, while OnUpgradeSelected adds
 * one bought upgrade; both finish in UpdateContentSize, which resizes the content and regenerates
 * the grid from the nodes' positions. Lining up the roots is put off by two frames and then moves
 * whole subtrees through ShiftNode. The node list is the common source: lookups by id, depths,
 * occupancy and shifts all read it. Production parents decide lines and depth, whereas the single
 * entity parent decides placement and which nodes move together.
 */
#include "garden/upgrades/upgrade_graph_display.h"

#include <algorithm>
#include <map>

#include "base/mathf.h"
#include "engine/scene/cloner.h"
#include "engine/scene/guide_drawer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "garden/economy/nutrient_entity.h"
#include "garden/economy/nutrient_upgrade.h"
#include "garden/economy/selected_plot.h"
#include "garden/hub/nutrient_button.h"
#include "garden/model/tree_data.h"
#include "garden/upgrades/upgrade_connection.h"
#include "garden/upgrades/upgrade_node.h"

void UpgradeGraphDisplay::Describe(Engine::TypeBuilder<UpgradeGraphDisplay>& type) {
    type.Field("upgradeNodeTemplate", &UpgradeGraphDisplay::upgradeNodeTemplate)
        .Field("upgradeConnectionTemplate", &UpgradeGraphDisplay::upgradeConnectionTemplate)
        .Field("nodeParent", &UpgradeGraphDisplay::nodeParent)
        .Field("connectionParent", &UpgradeGraphDisplay::connectionParent)
        .Field("scrollContent", &UpgradeGraphDisplay::scrollContent)
        .Field("nutrientButtons", &UpgradeGraphDisplay::nutrientButtons)
        .Method("InitializeUpgradeGraph", &UpgradeGraphDisplay::InitializeUpgradeGraph)
        .Method("ClearGraph", &UpgradeGraphDisplay::ClearGraph)
        .Method("UpdateRootNodePositions", &UpgradeGraphDisplay::UpdateRootNodePositions)
        .Method("UpdateContentSize", &UpgradeGraphDisplay::UpdateContentSize);
}

void UpgradeGraphDisplay::OnCreated() {
    NodeMap::OnCreated();
    TreeUpgrade::onUpgradeSelected().Subscribe(this, &UpgradeGraphDisplay::OnUpgradeSelected);
    // Taken before any resize, as UpdateContentSize adds its extra height to this value.
    if (Engine::RectTransform* content = scrollContent.Get()) defaultContentHeight = content->Size().y;
    MeasureArea();
    GenerateMap();
}

void UpgradeGraphDisplay::OnDestroyed() {
    // Stops a pending line-up before the base class tears down.
    lineUp_.Stop();
    NodeMap::OnDestroyed();
}

// The grid

void UpgradeGraphDisplay::MeasureArea() {
    Engine::RectTransform* content = scrollContent.Get();
    if (!content) return;
    // The content hangs from the left edge of a centred view, so its x is minus half the view.
    dimensions = {-2 * content->LocalPosition().x - 2 * nodeRadius, content->Size().y};
}

Engine::Vector2 UpgradeGraphDisplay::NodeOffset() const {
    // An area 730 wide with seven columns of radius 50 leaves 730 - 700 = 30 over, so the offset
    // is 15 on each side.
    return {(dimensions.x - 2 * nodeRadius * static_cast<float>(sizeX)) / 2, 45};
}

Engine::Vector2 UpgradeGraphDisplay::GridStart() const {
    const Engine::Vector3 parent = nodeParent ? nodeParent->LocalPosition() : Engine::Vector3(0);
    const Engine::Vector2 offset = NodeOffset();
    return {parent.x - dimensions.x + offset.x, parent.y - offset.y};
}

void UpgradeGraphDisplay::GenerateMap() {
    // The grid is measured first because Size() and the loops below depend on the column and row
    // counts.
    MeasureGrid();
    grid.assign(static_cast<std::size_t>(Size()), UpgradeGridNode());
    const float cell = 2 * nodeRadius;
    const Engine::Vector2 start = GridStart();
    for (int i = 0; i < sizeX; ++i)
        for (int j = 0; j < sizeY; ++j)
            grid[Slot(i, j)] = CreateNode(
                i, j, {start.x + cell * static_cast<float>(i), start.y - cell * static_cast<float>(j)});
    // The cells come back empty, so the nodes are the only occupancy a new grid has.
    for (const Engine::Ref<UpgradeNode>& node : upgradeNodes_)
        if (node) SetOccupied(node->LocalPosition(), true);
}

UpgradeGridNode UpgradeGraphDisplay::CreateNode(int x, int y, Engine::Vector2 point) { return {x, y, point}; }

UpgradeGridNode* UpgradeGraphDisplay::GetNode(Engine::Vector2 position, bool /*clamp*/) {
    if (grid.empty()) return nullptr;
    const Engine::Vector2 first = grid.front().position;
    const float cell = 2 * nodeRadius;
    // Turns a distance from the first cell's centre into an index held within 0 and size - 1. With
    // cells 100 wide, 160 gives 1.6 and so index 2, a negative distance gives 0, and an exact half
    // goes to the even neighbour: 250 gives 2.
    auto along = [cell](float distance, int size) {
        const float rounded = Engine::Mathf::RoundToEven(distance / cell);
        // A position that is not a number lands on the first cell.
        if (!(rounded > 0)) return 0;
        // The limit is tested while the value is still a float, so a huge distance is never cast
        // to an int that cannot hold it.
        return rounded >= static_cast<float>(size - 1) ? size - 1 : static_cast<int>(rounded);
    };
    // The y difference is taken the other way round because rows run downwards.
    return GetNode(along(position.x - first.x, sizeX), along(first.y - position.y, sizeY));
}

// A position outside the map marks the nearest edge cell, and before the grid exists the call does
// nothing.
void UpgradeGraphDisplay::SetOccupied(Engine::Vector3 position, bool occupied) {
    if (UpgradeGridNode* cell = GetNode(Engine::Vector2(position.x, position.y), true))
        cell->occupied = occupied;
}

void UpgradeGraphDisplay::OnDrawSelectedGuides(Engine::GuideDrawer& guides) {
    if (!nodeParent) return;
    const Engine::Transform& space = *nodeParent;
    guides.SetColor({1, 1, 1, 1});
    // The area around the cells, which sit in its middle.
    const Engine::Vector2 start = GridStart();
    // The first cell's centre plus half the span between the outer centres: with seven columns of
    // radius 50 that is 300 to the right, the centre of the fourth column.
    const Engine::Vector3 centre(start.x + nodeRadius * static_cast<float>(sizeX - 1),
                                 start.y - nodeRadius * static_cast<float>(sizeY - 1), 0);
    guides.DrawBox(space.TransformPoint(centre), Engine::Vector3(dimensions, 1));
    for (const UpgradeGridNode& cell : grid) {
        guides.SetColor(cell.occupied ? Engine::Vector4(1, 0, 0, 1) : Engine::Vector4(0, 0, 1, 1));
        guides.DrawBox(space.TransformPoint(Engine::Vector3(cell.position, 0)), Engine::Vector3(nodeRadius));
    }
}

void UpgradeGraphDisplay::UpdateContentSize() {
    int depth = 0;
    for (const Engine::Ref<UpgradeNode>& node : upgradeNodes_)
        if (node && node->upgrade) depth = std::max(depth, NumberOfConnectionToRoot(*node->upgrade));
    if (Engine::RectTransform* content = scrollContent.Get())
        content->SetSizeWithCurrentAnchors(
            1, defaultContentHeight + static_cast<float>(std::max(0, depth - 2)) * ExtraHeightPerConnection);
    // The order matters: the area reads the new content height, and the grid is then laid out from
    // the area.
    MeasureArea();
    GenerateMap();
}

namespace {

// Depth first with the depths found so far; a parent still being measured is a loop in the graph
// and adds nothing.
int Depth(const TreeUpgrade& upgrade, std::map<const TreeUpgrade*, int>& known) {
    if (upgrade.parents.empty()) return 0;
    // The entry is made before the parents are visited, with -1 as the mark of a measurement under
    // way. A finished upgrade returns its stored depth, so one reached along several paths is
    // measured once.
    auto [found, added] = known.try_emplace(&upgrade, -1);
    if (!added) return found->second;
    // Starting from -1 makes an upgrade whose parents are all null or still being measured come
    // out as 0. A child with parents of depth 0 and 2 comes out as 3.
    int deepest = -1;
    for (const Engine::Ref<TreeUpgrade>& parent : upgrade.parents)
        if (parent) deepest = std::max(deepest, Depth(*parent, known));
    known[&upgrade] = deepest + 1;
    return deepest + 1;
}

}  // namespace

int UpgradeGraphDisplay::NumberOfConnectionToRoot(const TreeUpgrade& upgrade) {
    std::map<const TreeUpgrade*, int> known;
    return Depth(upgrade, known);
}

// Building

UpgradeNode* UpgradeGraphDisplay::NodeOf(int upgradeId) const {
    for (const Engine::Ref<UpgradeNode>& node : upgradeNodes_)
        if (node && node->upgrade && node->upgrade->id == upgradeId) return node.Get();
    return nullptr;
}

UpgradeNode* UpgradeGraphDisplay::MakeNode(TreeUpgrade& upgrade) {
    if (!upgradeNodeTemplate || !nodeParent) {
        Engine::Log::Error("{}: the upgrade graph needs a node template and a node container",
                           GetSceneObject().Path());
        return nullptr;
    }
    UpgradeNode& node = Engine::Instantiate(*upgradeNodeTemplate, &nodeParent->GetSceneObject());
    node.Initialize(upgrade, *this);
    // Listing the node here is what lets NodeOf find it and GenerateMap mark its cell. The
    // position is left to the caller.
    upgradeNodes_.emplace_back(&node);
    return &node;
}

void UpgradeGraphDisplay::Connect(UpgradeNode& start, UpgradeNode& end) {
    if (!upgradeConnectionTemplate || !connectionParent) {
        Engine::Log::Error("{}: the upgrade graph needs a line template and a line container",
                           GetSceneObject().Path());
        return;
    }
    UpgradeConnection& line =
        Engine::Instantiate(*upgradeConnectionTemplate, &connectionParent->GetSceneObject());
    // The line subscribes to both nodes here, so later moves reach it without further work from
    // the graph.
    line.Initialize(start, end);
    upgradeConnections_.emplace_back(&line);
}

// Subscriptions are released while the nodes and lines can still be reached through the lists; the
// objects themselves go last, with everything else under the two containers. Occupied flags are
// not touched, so the old ones last until the grid is next generated.
void UpgradeGraphDisplay::ClearGraph() {
    for (const Engine::Ref<UpgradeNode>& node : upgradeNodes_)
        if (node) node->DeInitialize();
    upgradeNodes_.clear();
    for (const Engine::Ref<UpgradeConnection>& line : upgradeConnections_)
        if (line) line->DeInitialize();
    upgradeConnections_.clear();
    if (nodeParent) Ostrello::ExtensionMethods::DestroyChildren(nodeParent->GetSceneObject());
    if (connectionParent) Ostrello::ExtensionMethods::DestroyChildren(connectionParent->GetSceneObject());
}

void UpgradeGraphDisplay::InitializeUpgradeGraph() {
    TreeData* tree = SelectedPlot::Tree();
    // Without a tree the graph already on show is left as it is, since this comes before
    // ClearGraph.
    if (!tree) return;
    ClearGraph();
    std::vector<TreeUpgrade*> shown;
    for (const std::unique_ptr<TreeUpgrade>& owned : tree->GetUpgrades())
        if (owned->showInTree) shown.push_back(owned.get());
    std::vector<UpgradeNode*> nodes;
    nodes.reserve(shown.size());
    for (TreeUpgrade* upgrade : shown) {
        UpgradeNode* node = MakeNode(*upgrade);
        // Leaving here keeps nodes and shown the same length, which the pairing by index below
        // relies on.
        if (!node) return;
        node->SetLocalPosition(upgrade->UpgradeNodePosition());
        SetOccupied(node->LocalPosition(), true);
        nodes.push_back(node);
    }
    // Lines wait until every node exists, because a parent may come after its child in the tree's
    // list. Parents that are not shown have no node and get no line.
    for (std::size_t k = 0; k < shown.size(); ++k)
        for (const Engine::Ref<TreeUpgrade>& parent : shown[k]->parents)
            if (UpgradeNode* from = parent ? NodeOf(parent->id) : nullptr) Connect(*from, *nodes[k]);
    UpdateRootNodePositions();
    // Regenerating the grid drops flags left by the previous graph and marks the nodes just
    // placed.
    UpdateContentSize();
}

void UpgradeGraphDisplay::OnUpgradeSelected(TreeUpgrade& upgrade) {
    TreeData* tree = SelectedPlot::Tree();
    // The signal may carry an upgrade other than the tree's own copy, so the node is built on the
    // owned one found by id. An upgrade the current tree does not own is ignored.
    TreeUpgrade* owned = tree ? tree->GetOwnedUpgrade(upgrade.id) : nullptr;
    if (!owned) return;
    UpgradeNode* node = MakeNode(*owned);
    if (!node) return;
    if (owned->IsRoot()) {
        UpdateRootNodePositions();
    } else {
        for (const Engine::Ref<TreeUpgrade>& parent : owned->parents) {
            UpgradeNode* from = parent ? NodeOf(parent->id) : nullptr;
            if (!from) continue;
            // Several production parents can each get a line, but only the entity parent places
            // the node: from a parent at (100, -200) it drops to (100, -410) and is then fitted to
            // the grid.
            if (owned->parent && owned->parent->id == parent->id) {
                Engine::Vector3 below = from->LocalPosition() - Engine::Vector3(0, ChildDropDistance, 0);
                below.z = 0;
                node->SetLocalPosition(below);
                node->CheckAndFixPosition();
            }
            Connect(*from, *node);
        }
    }
    UpdateContentSize();
}

// Roots and shifts

void UpgradeGraphDisplay::UpdateRootNodePositions() { lineUp_.Start(LineUpRootsLater(this)); }

// Static, with the Ref passed by value, so the waiting routine keeps its own handle and does
// nothing if the display is gone after the two frames.
Engine::Routine UpgradeGraphDisplay::LineUpRootsLater(Engine::Ref<UpgradeGraphDisplay> display) {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (UpgradeGraphDisplay* live = display.Get()) live->LineUpRoots();
}

void UpgradeGraphDisplay::LineUpRoots() {
    // The search runs only while the list is empty; buttons set beforehand or found earlier are
    // used again.
    if (nutrientButtons.empty()) {
        // Inactive ones too: a button shows only once its nutrient is unlocked.
        std::vector<NutrientButton*> found;
        for (const auto& scene : Engine::World::Current().Scenes())
            for (const auto& root : scene->Roots()) root->GetComponentsInChildren(found, true);
        nutrientButtons.assign(found.begin(), found.end());
    }
    for (const Engine::Ref<NutrientButton>& button : nutrientButtons) {
        if (!button || !button->key) continue;
        const int nutrientId = button->key->id;
        // A button's root is an upgrade of the nutrient kind, without a parent, whose nutrient has
        // the button's id. The first match is taken, and a button without one is passed over.
        auto matches = [nutrientId](const Engine::Ref<UpgradeNode>& node) {
            auto* root = node ? dynamic_cast<NutrientUpgrade*>(node->upgrade.Get()) : nullptr;
            return root && root->IsRoot() && root->nutrient && root->nutrient->id == nutrientId;
        };
        auto found = std::ranges::find_if(upgradeNodes_, matches);
        if (found == upgradeNodes_.end()) continue;
        UpgradeNode& node = **found;
        // The height is set before the shift because ShiftNode stores the root's final position. A
        // node 90 high ends up at y = -45.
        if (auto* rect = node.GetSceneObject().GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -rect->Size().y / 2});
        const float buttonX = button->GetTransform().LocalPosition().x;
        // The shift is the remaining horizontal distance: a button at 320 and a root at 200 move
        // the root and its subtree by 120. A root already in line gives 0.
        ShiftNode(node, {buttonX - node.LocalPosition().x, 0});
    }
}

void UpgradeGraphDisplay::ShiftNode(UpgradeNode& node, Engine::Vector2 shift) {
    std::vector<const UpgradeNode*> shifted;
    ShiftNode(node, shift, shifted);
}

void UpgradeGraphDisplay::ShiftNode(UpgradeNode& node, Engine::Vector2 shift,
                                    std::vector<const UpgradeNode*>& shifted) {
    // Entity parents that go round in a loop would shift for ever; each node moves once.
    if (std::ranges::find(shifted, &node) != shifted.end()) return;
    shifted.push_back(&node);
    // The old cell is freed before the move, while the node's position still leads to it;
    // otherwise it would stay taken by a node that has left.
    SetOccupied(node.LocalPosition(), false);
    node.SetLocalPosition(node.LocalPosition() + Engine::Vector3(shift, 0));
    TreeUpgrade* upgrade = node.upgrade.Get();
    if (!upgrade) return;
    if (upgrade->IsRoot()) {
        SetOccupied(node.LocalPosition(), true);
        // Tells the lines attached to this root to lay themselves out again.
        node.InvokePositionUpdate();
        // Kept, so that the next build starts the root here and shifts its subtree by nothing.
        upgrade->SetUpgradeNodePosition(node.LocalPosition());
    } else {
        node.CheckAndFixPosition();
    }
    const int upgradeId = upgrade->id;
    // Children are found through their entity parent and get the same shift the parent was given,
    // not the distance it moved after snapping, so rounding does not build up down the subtree.
    for (std::size_t i = 0; i < upgradeNodes_.size(); ++i) {
        UpgradeNode* child = upgradeNodes_[i].Get();
        if (child && child->upgrade && child->upgrade->parent && child->upgrade->parent->id == upgradeId)
            ShiftNode(*child, shift, shifted);
    }
}

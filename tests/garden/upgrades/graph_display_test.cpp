/*
 * Drives the upgrade graph through builds, purchases, drags and frames, and checks where its nodes
 * and lines end up and what they show. `Select` on an upgrade asset gives the tree its own copy,
 * which `Own` returns; a build makes nodes for those copies and lines between them, and `NodeOf`
 * finds a node again. A node's place is also written to the tree's copy, which lets a rebuild put
 * it back. Positions snap to a grid whose `occupied` flags are shared by drops and shifts, so a
 * node placed by hand is followed by `GenerateMap` before it is dragged or shifted.
 */
#include <string>
#include <vector>

#include "upgrade_screen_fixture.h"

#include "base/rotation.h"
#include "engine/ui/events/pointer_event_data.h"
#include "garden/hub/nutrient_button.h"
#include "garden/tree/energy_effect.h"
#include "services/pooling/poolable.h"

namespace {

using Testing::GraphTest;

TEST_F(GraphTest, TheGraphHasANodeForEachShownUpgradeAndALineForEachParentWithANode) {
    tannins_->Select();
    humus_->Select();
    roots_[1]->Select();
    Own(*humus_).showInTree = false;  // hidden: no node, and no line to or from it
    graph_->InitializeUpgradeGraph();
    Step();  // the nodes the purchases added are gone

    std::vector<std::string> shown;
    for (const Engine::Ref<UpgradeNode>& node : graph_->UpgradeNodes()) shown.push_back(node->upgrade->name);
    EXPECT_EQ(shown, (std::vector<std::string>{"Light Root", "Tannins", "Water Root"}));
    // Light Root and Water Root have no parent, and hiding Humus drops its line to Tannins, which
    // leaves the one from Light Root to Tannins.
    EXPECT_EQ(graph_->connectionParent->GetSceneObject().ChildCount(), 1u);
    const UpgradeConnection& line =
        *graph_->connectionParent->GetSceneObject().Child(0).GetComponent<UpgradeConnection>();
    EXPECT_EQ(line.StartNode(), NodeOf(*roots_[0]));
    EXPECT_EQ(line.EndNode(), NodeOf(*tannins_));
    // The node shows the tree's own copy, sized down for an upgrade with an entity parent.
    EXPECT_EQ(NodeOf(*tannins_)->upgrade.Get(), &Own(*tannins_));
    EXPECT_EQ(NodeOf(*tannins_)->GetSceneObject().GetComponent<Engine::RectTransform>()->Size(),
              Engine::Vector2(70, 70));

    // A rebuild replaces everything; without a tree there is nothing to build.
    graph_->InitializeUpgradeGraph();
    EXPECT_EQ(graph_->UpgradeNodes().size(), 3u);
    levelContext_->Clear();
    graph_->InitializeUpgradeGraph();
    // The count stays at 3 because a build without a tree leaves the earlier graph in place.
    EXPECT_EQ(graph_->UpgradeNodes().size(), 3u);
}

TEST_F(GraphTest, TheContentGrowsForEachLevelOfDepthBeyondTwo) {
    EXPECT_FLOAT_EQ(graph_->defaultContentHeight, 1200);
    EXPECT_EQ(graph_->SizeX(), 8);
    EXPECT_EQ(graph_->SizeY(), 10);
    // Cells are 120 apart both ways and rows count downwards: Cell(x, y) is (-420 + 120x, -45 -
    // 120y), so Cell(7, 9) is (420, -1125).
    EXPECT_EQ(Cell(0, 0), Engine::Vector2(-420, -45));
    EXPECT_EQ(Cell(7, 9), Engine::Vector2(420, -1125));

    struct Case {
        TreeUpgrade* bought;
        int depth;
        float height;
    };
    // The height is 1200 up to a depth of 2 and 300 more for the level after, so Loam at depth 3
    // gives 1500, which holds twelve whole rows of 120. The purchases add up over the cases, each
    // building on the one before, so their order matters.
    const std::vector<Case> cases = {{tannins_, 1, 1200}, {humus_, 2, 1200}, {loam_, 3, 1500}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.bought->name);
        each.bought->Select();
        EXPECT_EQ(UpgradeGraphDisplay::NumberOfConnectionToRoot(Own(*each.bought)), each.depth);
        EXPECT_FLOAT_EQ(content_->Size().y, each.height);
    }
    EXPECT_EQ(graph_->SizeY(), 12);
}

// A root lines up under its nutrient's button two frames after a build; the place is kept, so
// rebuilding shifts nothing and the player's layout stays where it was left.
TEST_F(GraphTest, RootsLineUpUnderTheirButtonsAndRebuildsKeepTheLayout) {
    Engine::SceneObject& buttons = Create("Buttons");
    for (std::size_t i = 0; i < 2; ++i) {
        Engine::SceneObject& object = buttons.CreateChild(nutrients_[i]->name);
        object.GetTransform().SetLocalPosition({-300 + 200 * static_cast<float>(i), 0, 0});
        object.AddComponent<NutrientButton>().key = nutrients_[i];
    }
    graph_->InitializeUpgradeGraph();
    Step();
    EXPECT_EQ(At(*NodeOf(*roots_[0])), Engine::Vector2(0, 0));
    Step();
    EXPECT_EQ(At(*NodeOf(*roots_[0])), Engine::Vector2(-300, -50));
    EXPECT_EQ(graph_->nutrientButtons.size(), 2u);  // Water's is hidden, but found

    // A bought child goes 210 below its entity parent's node, snapped to the cell there.
    tannins_->Select();
    // From (-300, -50), 210 down is (-300, -260). That is column 1 and row 1.79, which rounds to
    // row 2, so the node lands at (-300, -285).
    EXPECT_EQ(At(*NodeOf(*tannins_)), Cell(1, 2));
    EXPECT_EQ(Own(*tannins_).UpgradeNodePosition(), Engine::Vector3(Cell(1, 2), 0));
    roots_[1]->Select();
    Step(2);
    // A root keeps its button's exact x instead of snapping: -100 lies between the columns at -180
    // and -60.
    EXPECT_EQ(At(*NodeOf(*roots_[1])), Engine::Vector2(-100, -50));

    for (int build = 0; build < 3; ++build) {
        graph_->InitializeUpgradeGraph();
        // Three frames are one more than lining up takes. A root shifted again would take Tannins
        // along with it, so both places are checked after each build.
        Step(3);
        EXPECT_EQ(At(*NodeOf(*roots_[0])), Engine::Vector2(-300, -50));
        EXPECT_EQ(At(*NodeOf(*tannins_)), Cell(1, 2));
        EXPECT_EQ(Own(*tannins_).UpgradeNodePosition(), Engine::Vector3(Cell(1, 2), 0));
    }
}

TEST_F(GraphTest, ADroppedNodeWalksDiagonallyToAFreeCell) {
    tannins_->Select();
    graph_->InitializeUpgradeGraph();
    UpgradeNode& node = *NodeOf(*tannins_);

    struct Case {
        const char* what;
        Engine::Vector2 dropped;
        std::vector<Engine::Vector2Int> taken;
        Engine::Vector2Int landed;
    };
    // The point (-180, -300) is nearest to Cell(2, 2). From a taken cell the walk goes one column
    // right and one row up, and turns at an edge: from (2, 0) it goes left and down to (1, 1),
    // from (7, 3) left and up to (6, 2).
    const std::vector<Case> cases = {
        {"a free cell", {-180, -300}, {}, {2, 2}},
        {"one column right and one row up", {-180, -300}, {{2, 2}}, {3, 1}},
        {"on until a free cell", {-180, -300}, {{2, 2}, {3, 1}}, {4, 0}},
        {"down from the top edge", {-180, -45}, {{2, 0}}, {1, 1}},
        {"left from the right edge", {420, -405}, {{7, 3}}, {6, 2}},
        {"outside the map, the nearest edge cell", {5000, 5000}, {}, {7, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        graph_->GenerateMap();
        // Frees the whole grid, whatever the map or the previous case marked, so that just the
        // cells in `taken` block the walk.
        for (const UpgradeGridNode& cell : graph_->grid) graph_->GetNode(cell.x, cell.y)->occupied = false;
        for (Engine::Vector2Int cell : each.taken) graph_->GetNode(cell.x, cell.y)->occupied = true;
        node.SetLocalPosition(Engine::Vector3(each.dropped, 0));
        node.CheckAndFixPosition();
        EXPECT_EQ(At(node), Cell(each.landed.x, each.landed.y));
        EXPECT_TRUE(graph_->GetNode(each.landed.x, each.landed.y)->occupied);
        EXPECT_EQ(Own(*tannins_).UpgradeNodePosition(), node.LocalPosition());
    }

    // With every cell taken the walk ends, and the node stays where it was dropped.
    for (const UpgradeGridNode& cell : graph_->grid) graph_->GetNode(cell.x, cell.y)->occupied = true;
    // Off any cell centre, the nearest being (-180, -285), so a node that snapped would not pass
    // for one that stayed.
    node.SetLocalPosition({-170, -290, 0});
    node.CheckAndFixPosition();
    EXPECT_EQ(At(node), Engine::Vector2(-170, -290));
}

TEST_F(GraphTest, ShiftingARootMovesItsEntitySubtreeWhichSnapsAndIsKept) {
    tannins_->Select();
    humus_->Select();
    graph_->InitializeUpgradeGraph();
    UpgradeNode& root = *NodeOf(*roots_[0]);
    UpgradeNode& tannins = *NodeOf(*tannins_);
    UpgradeNode& humus = *NodeOf(*humus_);
    tannins.SetLocalPosition(Engine::Vector3(Cell(3, 2), 0));
    humus.SetLocalPosition(Engine::Vector3(Cell(3, 4), 0));
    // Generated after the nodes are placed, so the map knows which cells they hold before the
    // shift.
    graph_->GenerateMap();

    // 240 is two columns, so Tannins and Humus go from column 3 to 5 and keep their rows. The root
    // itself is not snapped: 240 lies between the columns at 180 and 300.
    graph_->ShiftNode(root, {240, 0});
    EXPECT_EQ(At(root), Engine::Vector2(240, 0));
    EXPECT_EQ(Own(*roots_[0]).UpgradeNodePosition(), Engine::Vector3(240, 0, 0));
    EXPECT_EQ(At(tannins), Cell(5, 2));
    EXPECT_EQ(At(humus), Cell(5, 4));
    EXPECT_EQ(Own(*humus_).UpgradeNodePosition(), Engine::Vector3(Cell(5, 4), 0));
    EXPECT_FALSE(graph_->GetNode(3, 2)->occupied);
    EXPECT_TRUE(graph_->GetNode(5, 2)->occupied);
}

TEST_F(GraphTest, ANodeIsDraggedAndDroppedAndATapOpensIt) {
    tannins_->Select();
    graph_->InitializeUpgradeGraph();
    UpgradeNode& node = *NodeOf(*tannins_);
    UpgradeNode& root = *NodeOf(*roots_[0]);
    node.SetLocalPosition(Engine::Vector3(Cell(2, 2), 0));
    graph_->GenerateMap();
    node.GetTransform().SetLocalScale({2, 2, 1});  // pointer pixels are halved into its units
    int moves = 0;
    node.onPositionUpdated.Subscribe(nullptr, [&moves] { ++moves; });

    Engine::PointerEventData event;
    event.delta = {100, 60};
    node.OnBeginDrag(event);
    // Picking a node up frees its cell, so it can be dropped where it came from.
    EXPECT_FALSE(graph_->GetNode(2, 2)->occupied);
    EXPECT_EQ(moves, 0);
    node.OnDrag(event);
    EXPECT_EQ(At(node), Cell(2, 2) + Engine::Vector2(100, 60));
    EXPECT_EQ(moves, 1);
    node.OnPointerClick(event);  // the click of a drop comes before its end
    EXPECT_EQ(context_->GetContext<TreeUpgrade>(), nullptr);
    node.OnEndDrag(event);
    // The drop is at (-80, -225), which is column 2.83 and row 1.5; the node lands in column 3 and
    // row 2.
    EXPECT_EQ(At(node), Cell(3, 2));
    EXPECT_FALSE(node.dragging);

    node.OnPointerClick(event);
    EXPECT_EQ(context_->GetContext<TreeUpgrade>(), &Own(*tannins_));
    // A root is tapped but not dragged; a node that is not clickable does neither.
    root.OnBeginDrag(event);
    root.OnDrag(event);
    EXPECT_EQ(At(root), Engine::Vector2(0, 0));
    // This tap also shows that the attempted drag did not leave the root dragging, since a click
    // during a drag opens nothing.
    root.OnPointerClick(event);
    EXPECT_EQ(context_->GetContext<TreeUpgrade>(), &Own(*roots_[0]));
    // Emptied first, or the root set by the last tap would still be there when the null check
    // below runs.
    context_->Clear();
    node.SetClickable(false);
    node.OnBeginDrag(event);
    node.OnPointerClick(event);
    EXPECT_EQ(At(node), Cell(3, 2));
    EXPECT_EQ(context_->GetContext<TreeUpgrade>(), nullptr);
}

TEST_F(GraphTest, ALineKeepsBetweenItsNodesAndShowsTheirStates) {
    tannins_->Select();
    humus_->Select();
    graph_->InitializeUpgradeGraph();
    UpgradeNode& tannins = *NodeOf(*tannins_);
    UpgradeNode& humus = *NodeOf(*humus_);
    UpgradeConnection* line = nullptr;
    // The line is found by its end node, so the test does not rely on the order of the children.
    for (std::size_t i = 0; i < graph_->connectionParent->GetSceneObject().ChildCount(); ++i) {
        auto* each = graph_->connectionParent->GetSceneObject().Child(i).GetComponent<UpgradeConnection>();
        if (each->EndNode() == &humus) line = each;
    }
    ASSERT_NE(line, nullptr);

    // 300 apart, straight down: the line starts past the gap and half the start node's width.
    tannins.SetLocalPosition({0, -100, 0});
    humus.SetLocalPosition({0, -400, 0});
    // The line moves on this event. Raising it from one end is enough, as the line then takes both
    // nodes' positions into account.
    tannins.InvokePositionUpdate();
    const auto& rect = *line->rectTransform;
    // From -100, the gap of 10 and half of the 70 wide node lead to -145. The same comes off at
    // the far end, so the length is 300 - 20 - 70 = 210.
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(0, -145));
    EXPECT_FLOAT_EQ(rect.Size().x, 300 - 2 * UpgradeConnection::Gap - 70);
    // Turning the x axis by the line's rotation gives the line's direction, here straight down.
    const Engine::Vector3 along = rect.LocalRotation() * Engine::Vector3(1, 0, 0);
    EXPECT_NEAR(along.x, 0, 1e-5f);
    EXPECT_NEAR(along.y, -1, 1e-5f);

    // Starved at both ends: the warning colour; at one end only: the usual one. The tree stands
    // still, so that its runs keep the warnings set here.
    hub_->CurrentTree()->StopSimulation();
    Own(*tannins_).hasRunWarning = true;
    Step();
    EXPECT_EQ(line->lineImage->color, line->defaultColor);
    Own(*humus_).hasRunWarning = true;
    Own(*tannins_).hasRunWarning = true;
    Step();
    EXPECT_EQ(line->lineImage->color, line->warningColor);

    // Switching off an upgrade hides every line below it.
    Own(*roots_[0]).SetEnabled(false);
    // The line from Tannins to Humus hides too, though neither of its ends was switched off
    // itself.
    for (std::size_t i = 0; i < graph_->connectionParent->GetSceneObject().ChildCount(); ++i)
        EXPECT_FALSE(graph_->connectionParent->GetSceneObject().Child(i).ActiveSelf());
    Own(*roots_[0]).SetEnabled(true);
    EXPECT_TRUE(line->GetSceneObject().ActiveSelf());

    // Cleared, the lines no longer follow their nodes.
    graph_->ClearGraph();
    tannins.SetLocalPosition({0, 0, 0});
    tannins.InvokePositionUpdate();
    // No frame may run between the clearing and this check: `rect` belongs to a cleared line, and
    // cleared objects are gone after the next frame.
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(0, -145));
}

TEST_F(GraphTest, ANodeShowsItsRunItsWarningItsAffordableLevelAndItsEnergy) {
    Engine::SceneObject& pop = Create("Energy Pop");
    pop.SetActive(false);
    pop.AddComponent<Ostrello::Poolable>();
    auto& effect = pop.AddComponent<EnergyEffect>();
    effect.text = &pop.AddComponent<Engine::Text>();
    // Set on the template before a purchase or a build makes nodes, since the nodes get their
    // effect from there.
    graph_->upgradeNodeTemplate->energyEffectTemplate = &effect;
    tannins_->Select();
    graph_->InitializeUpgradeGraph();
    UpgradeNode& node = *NodeOf(*tannins_);
    TreeUpgrade& owned = Own(*tannins_);

    hub_->CurrentTree()->StopSimulation();
    owned.timer = 0.25f;
    owned.hasRunWarning = true;
    // Exactly the cost is enough for the level to count as affordable.
    score_.SetPoints(owned.LevelUpCost());
    Step();
    EXPECT_FLOAT_EQ(node.timerDisplay->fillAmount, 0.25f);
    EXPECT_TRUE(node.warningDisplay->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(node.levelUpDisplay->GetSceneObject().ActiveSelf());
    owned.SetLevel(owned.maxLevel);
    humus_->Select();  // a child passes the product on, so a starved Tannins says nothing
    owned.hasRunWarning = true;
    // Energy is plentiful here, so the level-up sign is hidden because of the level and not the
    // price.
    score_.SetPoints(1000000);
    Step();
    EXPECT_FALSE(node.warningDisplay->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(node.levelUpDisplay->GetSceneObject().ActiveSelf());

    owned.onEnergyAdded.Raise(12);
    Engine::SceneObject& container = graph_->nodeParent->GetSceneObject();
    // The effect is expected as the newest child of the node container, hence the last index.
    EnergyEffect* shown = container.Child(container.ChildCount() - 1).GetComponent<EnergyEffect>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text->text, "+12");
}

}  // namespace

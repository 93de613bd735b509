/*
 * Builds the state that upgrade screen tests start from. The base fixture creates three chained
 * converters, opens and starts a game, and keeps the tree being played; the derived one lays out a
 * view and switches on a graph display inside it. Construction order carries the dependencies: the
 * node template takes a pointer to the context, which the base constructor has already made.
 * Helpers then lead from an upgrade to its entry in the tree, its node or a position in the graph.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../hub/hub_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/contexts/context_manager.h"
#include "garden/upgrades/upgrade_connection.h"
#include "garden/upgrades/upgrade_graph_display.h"
#include "garden/upgrades/upgrade_node.h"

namespace Testing {

/// A planted plot being played, its upgrade context, and a chain of converters below Light's root:
/// Tannins, then Humus, then Loam, each the entity parent of the next.
class UpgradeScreenTest : public HubTest {
protected:
    UpgradeScreenTest() {
        // The last tally of one converter equals the first tally of the next: four of nutrient 2
        // link Tannins to Humus, and four of nutrient 1 link Humus to Loam. Changing one side
        // alone breaks the chain. Each call also needs the previous pointer, so the order is
        // fixed.
        tannins_ = &Converter("Tannins", 401, {roots_[0]}, {Tally(0, 2)}, {Tally(2, 4)});
        humus_ = &Converter("Humus", 402, {tannins_}, {Tally(2, 4)}, {Tally(1, 4)});
        loam_ = &Converter("Loam", 403, {humus_}, {Tally(1, 4)}, {Tally(3, 4)});
        RegisterKeys();
        Open({0});
        hub_->StartGame();
        tree_ = hub_->CurrentSeed();
        context_ = std::make_unique<Ostrello::ContextManager>();
    }
    NutrientTally Tally(int nutrient, int amount) { return economy_->Tally(nutrient, amount); }
    /// An inactive object with a layout rectangle, under `parent` when given.
    Engine::RectTransform& Rect(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = parent ? parent->CreateChild(name) : Create(name);
        return object.AddComponent<Engine::RectTransform>();
    }
    // Finds the current tree's own entry by the asset's id. The result is dereferenced unchecked,
    // so the tree must already own the upgrade.
    TreeUpgrade& Own(const TreeUpgrade& asset) { return *tree_->GetOwnedUpgrade(asset.id); }

    TreeData* tree_ = nullptr;
    OutputUpgrade* tannins_ = nullptr;
    OutputUpgrade* humus_ = nullptr;
    OutputUpgrade* loam_ = nullptr;
    std::unique_ptr<Ostrello::ContextManager> context_;
};

/// The graph over a 1080 x 1200 view: cells 120 wide, eight columns centred on the node container
/// (x from -420 to 420) and ten rows from 45 below its top (y = -45, -165...).
class GraphTest : public UpgradeScreenTest {
protected:
    GraphTest() {
        Engine::RectTransform& view = Rect("View");
        view.SetSizeDelta({1080, 1200});
        content_ = &Rect("Content", &view.GetSceneObject());
        // Anchors and pivot share the top left corner and the size equals the view's, so the
        // content starts out covering the view exactly.
        content_->SetAnchorMin({0, 1});
        content_->SetAnchorMax({0, 1});
        content_->SetPivot({0, 1});
        content_->SetSizeDelta({1080, 1200});
        Engine::RectTransform& lines = Container("Lines");
        Engine::RectTransform& nodes = Container("Nodes");

        Engine::SceneObject& display = Create("Graph");
        // The object is off while the component is added and wired, so it becomes active with its
        // containers and templates already set.
        display.SetActive(false);
        graph_ = &display.AddComponent<UpgradeGraphDisplay>();
        // A radius of 60 makes a cell 120 wide. Eight columns span 960, so the first centre lies
        // at -480 + 60 = -420.
        graph_->nodeRadius = 60;
        graph_->scrollContent = content_;
        graph_->nodeParent = &nodes;
        graph_->connectionParent = &lines;
        graph_->upgradeNodeTemplate = &NodeTemplate();
        graph_->upgradeConnectionTemplate = &LineTemplate();
        display.SetActive(true);
    }
    // A container has no size and hangs from the top centre of the content, so x = 0 is the middle
    // column line and nodes below the top have a negative y.
    Engine::RectTransform& Container(const std::string& name) {
        Engine::RectTransform& container = Rect(name, &content_->GetSceneObject());
        container.SetAnchorMin({0.5f, 1});
        container.SetAnchorMax({0.5f, 1});
        container.SetPivot({0.5f, 1});
        container.SetSizeDelta({0, 0});
        return container;
    }
    UpgradeNode& NodeTemplate() {
        Engine::RectTransform& rect = Rect("Node Template");
        Engine::SceneObject& object = rect.GetSceneObject();
        object.SetActive(false);
        auto& node = object.AddComponent<UpgradeNode>();
        node.hideOnCreated = false;
        node.showWithAnimation = false;
        object.AddComponent<Engine::Selectable>();
        // Each image sits on a child of its own, so one can be hidden without hiding the node.
        auto image = [&](const std::string& name) {
            return &Rect(name, &object).GetSceneObject().AddComponent<Engine::UiImage>();
        };
        node.background = image("Background");
        node.timerDisplay = image("Timer");
        node.warningDisplay = image("Warning");
        node.levelUpDisplay = image("Level Up");
        node.upgradeContext = context_.get();
        node.energyScore = &score_;
        return node;
    }
    UpgradeConnection& LineTemplate() {
        Engine::RectTransform& rect = Rect("Line Template");
        // With the pivot at the middle of the left edge, turning or stretching a line leaves its
        // start in place.
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({100, 12});
        Engine::SceneObject& object = rect.GetSceneObject();
        object.SetActive(false);
        auto& line = object.AddComponent<UpgradeConnection>();
        line.lineImage = &object.AddComponent<Engine::UiImage>();
        line.conversionImage = &Rect("Icon", &object).GetSceneObject().AddComponent<Engine::UiImage>();
        line.defaultColor = {0.2f, 0.2f, 0.2f, 1};
        return line;
    }
    // Compares ids and not addresses, so an asset and the tree's own entry for it lead to the same
    // node. Gives null when no node shows the upgrade.
    UpgradeNode* NodeOf(const TreeUpgrade& upgrade) {
        for (const Engine::Ref<UpgradeNode>& node : graph_->UpgradeNodes())
            if (node && node->upgrade && node->upgrade->id == upgrade.id) return node.Get();
        return nullptr;
    }
    // Gives the grid's position for a cell, to compare with what At reads from a node. The cell
    // must exist, as the result is dereferenced.
    Engine::Vector2 Cell(int x, int y) { return graph_->GetNode(x, y)->position; }
    Engine::Vector2 At(const UpgradeNode& node) {
        const Engine::Vector3 position = node.LocalPosition();
        return {position.x, position.y};
    }

    Engine::RectTransform* content_ = nullptr;
    UpgradeGraphDisplay* graph_ = nullptr;
};

}  // namespace Testing

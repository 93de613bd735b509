/*
 * Reads and drives a running garden for playtests: reports its plots, plants and grows them, feeds
 * the trees, marks tutorials done and tests whether a visitor is well in view. The functions keep
 * no state of their own; each call starts from the current hub, world, main camera or list of
 * animals. Growing goes through the hub in a fixed order for each plot: select it, set a seed if
 * it is empty, start play, then pay for and save one level at a time until the tree is complete.
 * Callbacks may run frames that change the scene, so the hub and the tree are looked up again
 * after them. Operations that can fail return false and put the reason in `why`.
 */
#include "playtest/garden_tools.h"

#include <algorithm>

#include "animals/visitors/animal_controller.h"
#include "engine/content/content_library.h"
#include "engine/graphics/camera.h"
#include "engine/object/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "extras/onboarding/tutorial_event.h"
#include "extras/tutorials/screen_tutorials.h"
#include "extras/tutorials/tree_tutorials.h"
#include "extras/tutorials/tutorial_button.h"
#include "foundation/application/persistent_data.h"
#include "foundation/contexts/context_manager.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/model/grow_operation.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"
#include "services/scoring/score.h"

namespace Playtest {
namespace {

// More energy additions than any level needs; a level that still cannot be paid for is a fault.
constexpr int MaxEnergyAdditions = 10000;

// Null stands for "nothing planted" to the callers. The node's flag alone is not enough: the tree
// reference must be set too before its data is read.
TreeData* TreeOn(const LevelNode& node) {
    return node.HasTree() && node.Tree ? node.Tree->data.Get() : nullptr;
}

// Brings in energy until the next level can be paid for, then grows it; false when it cannot be.
bool GrowOneLevel(TreeData& tree, std::string& why) {
    // `next` is used without a null check, so call this only for a tree that is not complete, as
    // the loop in CompleteGarden does.
    const GrowOperation* next = tree.NextGrowthOp();
    for (int i = 0;
         i < MaxEnergyAdditions && tree.energyScore && tree.energyScore->Value() < next->energyCost; ++i)
        tree.AddEnergy(next->energyCost);
    // The loop can end because the level is affordable, because the additions ran out or because
    // there is no score at all, so the outcome is tested again before growing.
    if (!tree.energyScore || tree.energyScore->Value() < next->energyCost) {
        // Levels count from 0 in the data and from 1 in messages, and this is the level after the
        // current one: at growthLevel 3, shown as 4, the message names level 5.
        why = tree.name + " cannot earn the energy of level " + std::to_string(tree.growthLevel + 2);
        return false;
    }
    tree.GrowToNextOperation();
    return true;
}

}  // namespace

std::vector<PlotState> Plots() {
    std::vector<PlotState> plots;
    HubController* hub = HubController::Existing();
    if (!hub) return plots;
    plots.reserve(hub->Nodes.size());
    for (const Engine::Ref<LevelNode>& node : hub->Nodes) {
        // Unset nodes are left out, so a position in the result can differ from the hub's;
        // identify a plot by its `index`.
        if (!node) continue;
        PlotState plot;
        plot.index = node->Index();
        if (TreeData* tree = TreeOn(*node)) {
            plot.planted = true;
            plot.seed = tree->name;
            plot.level = tree->growthLevel;
            plot.levels = static_cast<int>(tree->growthOperations.size());
            plot.charges = tree->timeResource;
        }
        plots.push_back(plot);
    }
    return plots;
}

std::string Describe(const PlotState& plot) {
    std::string line = "plot " + std::to_string(plot.index) + ": ";
    if (!plot.planted) return line + "empty";
    // The level is shifted to count from 1: level 3 of 7 prints as "4/7".
    return line + plot.seed + ' ' + std::to_string(plot.level + 1) + '/' + std::to_string(plot.levels);
}

bool CompleteGarden(const Engine::ContentLibrary& content, const std::function<void()>& betweenLevels,
                    std::string& why) {
    HubController* hub = HubController::Existing();
    if (!hub || !HubController::Loaded() || !hub->seedContext) {
        why = "there is no loaded garden with a seed choice";
        return false;
    }
    std::vector<TreeData*> seeds = content.All<TreeData>();
    // Sorting by name makes the choice of seed for each plot independent of the order in which the
    // library lists its content.
    std::ranges::sort(seeds, {}, [](const TreeData* seed) { return seed->name; });
    if (seeds.empty()) {
        why = "the content has no seeds";
        return false;
    }
    for (std::size_t i = 0; i < hub->scrollNodes.size(); ++i) {
        // The hub may go away between levels, when the frames run change the scene.
        hub = HubController::Existing();
        if (!hub || i >= hub->scrollNodes.size()) {
            why = "the garden went away";
            return false;
        }
        Engine::Ref<LevelNode> node = hub->scrollNodes[i];
        hub->SelectLevel(static_cast<int>(i));
        // The seed follows the plot's position, not the number planted so far. With 3 seeds,
        // positions 0 to 4 map to seeds 0, 1, 2, 0, 1, and a plot that already has a tree still
        // uses up its turn. The seed must be set before StartGame, after which the tree is
        // expected to exist.
        if (!node->HasTree()) hub->seedContext->SetObject(seeds[i % seeds.size()]);
        hub->StartGame();
        const std::string plot = "plot " + std::to_string(node->Index());
        TreeData* tree = TreeOn(*node);
        if (!tree) {
            why = plot + " could not be planted";
            return false;
        }
        // A tree that was complete beforehand skips the loop and goes straight to ExitGame.
        while (!tree->IsComplete()) {
            if (!GrowOneLevel(*tree, why)) return false;
            // Saved before the callback, so that the frames it runs already have the new level to
            // commit.
            tree->Save();
            if (betweenLevels) betweenLevels();
            // The callback may have removed the node or its tree, so the old pointer must not be
            // used again until it has been fetched anew.
            tree = node ? TreeOn(*node) : nullptr;
            if (!tree) {
                why = "the tree on " + plot + " went away while growing";
                return false;
            }
        }
        if (HubController* current = HubController::Existing()) current->ExitGame();
    }
    // Growing moved the selection from plot to plot; this ends the run on the first one.
    if (HubController* after = HubController::Existing()) after->SelectLevel(0);
    return true;
}

// Trees are fed one after another and nothing is rolled back. If a later tree refuses a nutrient,
// the earlier trees stay fed and saved, while the refusing tree keeps any nutrients added before
// the refusal without being saved here. A garden with no trees counts as success.
bool FeedGarden(const std::vector<std::string>& nutrients, int taps, std::string& why) {
    const HubController* hub = HubController::Existing();
    if (!hub || !HubController::Loaded()) {
        why = "there is no loaded garden";
        return false;
    }
    for (const Engine::Ref<LevelNode>& node : hub->Nodes) {
        TreeData* tree = node ? TreeOn(*node) : nullptr;
        if (!tree) continue;
        for (const std::string& nutrient : nutrients) {
            if (!tree->GetNutrient(nutrient)) {
                why = tree->name + " takes no " + nutrient;
                return false;
            }
            tree->AddNutrient(nutrient, taps, false);
        }
        tree->Save();
    }
    return true;
}

namespace {

/// The stored keys of the tutorial parts on one object.
void TutorialKeys(const Engine::SceneObject& object, std::vector<std::string>& keys) {
    // The first matching branch wins. A tutorial derived from BaseTutorial that has extra keys
    // must therefore be handled inside that branch, since a later `else if` would never be reached
    // for it.
    for (const auto& component : object.Components()) {
        if (const auto* step = dynamic_cast<const TutorialButton*>(component.get())) {
            keys.push_back(step->tutorialKey);
            keys.push_back(step->tutorialSeriesPrefsKey);
        } else if (const auto* moment = dynamic_cast<const Ostrello::TutorialEvent*>(component.get())) {
            keys.push_back(moment->prefsKey);
        } else if (const auto* scenario = dynamic_cast<const BaseTutorial*>(component.get())) {
            keys.push_back(scenario->tutorialPrefsKey);
            if (const auto* upgrades = dynamic_cast<const UpgradeScreenTutorial*>(scenario)) {
                keys.push_back(upgrades->purchaseTanninsTutorialKey);
                keys.push_back(upgrades->nutrientsFlowTutorialKey);
            } else if (const auto* compendium = dynamic_cast<const CompendiumTutorial*>(scenario)) {
                keys.push_back(compendium->captureButtonTutorialKey);
                keys.push_back(compendium->compendiumScreenTutorialKey);
            }
        } else if (const auto* nutrients = dynamic_cast<const NutrientTutorial*>(component.get())) {
            keys.insert(keys.end(), {nutrients->waterTutorialKey, nutrients->fertilizerTutorialKey,
                                     nutrients->loveTutorialKey});
        } else if (const auto* introduction =
                       dynamic_cast<const GardenIntroductionTutorial*>(component.get())) {
            keys.push_back(introduction->gardenTutorialPrefsKey);
        } else if (const auto* complete = dynamic_cast<const TreeCompleteTutorial*>(component.get())) {
            // One flag for each plot of the garden.
            const HubController* hub = HubController::Existing();
            // The position in the hub's list is appended to the key, so a garden of 3 nodes gives
            // the key with 0, 1 and 2 at its end. Without a hub the loop adds nothing.
            for (std::size_t plot = 0; hub && plot < hub->Nodes.size(); ++plot)
                keys.push_back(complete->tutorialPrefsKey + std::to_string(plot));
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) TutorialKeys(object.Child(i), keys);
}

}  // namespace

std::vector<std::string> TutorialKeysInScenes() {
    std::vector<std::string> keys;
    const Engine::World& world = Engine::World::Current();
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots()) TutorialKeys(*root, keys);
    // A component whose key field was left blank contributes an empty string, which is no usable
    // key. Duplicates stay in the list.
    std::erase(keys, std::string());
    return keys;
}

// A key shared by several components is written once for each of them, which changes nothing in
// the store but does raise the returned count.
int MarkTutorialsDone() {
    std::vector<std::string> keys = TutorialKeysInScenes();
    for (const std::string& key : keys) Ostrello::PersistentData::SetInt(key, 1);
    return static_cast<int>(keys.size());
}

void CatchUpWithTrees() {
    for (TreeController* tree : Engine::World::Current().FindObjectsOfType<TreeController>())
        tree->CatchUpSimulation();
}

// Only the animal's transform position is tested, not the extent of its body. The margin is a
// tenth of the screen on each side, with the borders excluded: on 1000 by 500 pixels, x must lie
// between 100 and 900 and y between 50 and 450, so a visitor at (950, 250) does not count. Without
// a main camera the answer is false.
bool VisitorInView(Engine::Vector2 screenSize) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    for (const Engine::Ref<AnimalController>& animal : AnimalController::SceneAnimals()) {
        if (!animal || !animal->IsActiveAndEnabled() || animal->Hiding) continue;
        const Engine::Vector3 at = camera->WorldToScreenPoint(animal->GetTransform().Position());
        if (at.z <= 0) continue;  // behind the camera
        if (at.x > screenSize.x * 0.1f && at.x < screenSize.x * 0.9f && at.y > screenSize.y * 0.1f &&
            at.y < screenSize.y * 0.9f)
            return true;
    }
    return false;
}

}  // namespace Playtest

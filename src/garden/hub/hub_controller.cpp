/*
 * Keeps the garden's plots and passes play, stop, save and recycle on to the selected one. The
 * selection itself is held by `levelContext`; `Nodes` keeps hierarchy order, which the stored
 * index refers to, and `scrollNodes` the order by x, which stepping uses. `OnCreated` gathers the
 * plots, then `Initialize` waits for the assets, restores the plots, sets the selection and
 * releases the callbacks waiting in `HubState`. Once a cloud save has replaced the records,
 * `replaced_` keeps the old garden from saving while the scene restarts.
 */
#include "garden/hub/hub_controller.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "backend/firebase_player_data_manager.h"
#include "base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/application/callback_list.h"
#include "foundation/application/persistent_data.h"
#include "foundation/content/asset_manager.h"
#include "foundation/contexts/context_manager.h"
#include "garden/hub/level_node.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"
#include "services/events/global_event.h"
#include "services/scenes/scene_controls.h"

namespace {

// Held outside the hub, so callers can ask or register before a hub exists.
struct HubState {
    bool loaded = false;
    Ostrello::CallbackList onTreesLoaded;
};
HubState& Garden() { return Engine::World::Current().RunStatic<HubState>(); }

}  // namespace

void HubController::Describe(Engine::TypeBuilder<HubController>& type) {
    type.Field("defaultTree", &HubController::defaultTree)
        .Field("levelContext", &HubController::levelContext)
        .Field("seedContext", &HubController::seedContext)
        .Field("startGameEvent", &HubController::startGameEvent)
        .Method("SelectLevel", &HubController::SelectLevel)
        .Method("NextLevel", &HubController::NextLevel)
        .Method("PreviousLevel", &HubController::PreviousLevel)
        .Method("SnapToLevel", &HubController::SnapToLevel)
        .Method("StartGame", &HubController::StartGame)
        .Method("ExitGame", &HubController::ExitGame)
        .Method("KillTree", &HubController::KillTree);
}

bool HubController::Loaded() { return Garden().loaded; }

void HubController::SetLoaded(bool loaded) { Garden().loaded = loaded; }

void HubController::InvokeOnTreesLoaded(std::function<void()> callback) {
    if (!callback) {
        Engine::Log::Error("Can't invoke an empty action");
        return;
    }
    if (Loaded()) {
        callback();
        return;
    }
    // Runs once at most, since `Initialize` clears the list after raising it.
    Garden().onTreesLoaded.Subscribe(nullptr, std::move(callback));
}

Engine::Vector3 HubController::PositionOffset() {
    HubController* hub = Existing();
    LevelNode* level = hub ? hub->SelectedLevel() : nullptr;
    return level ? level->GetTransform().Position() : Engine::Vector3{0, 0, 0};
}

void HubController::OnCreated() {
    Singleton::OnCreated();
    Engine::SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        LevelNode* node = object.Child(i).GetComponent<LevelNode>();
        if (!node) Engine::Log::Error("{}: every child of the garden must be a plot", object.Child(i).Path());
        // A child without a plot still gets an empty entry, so that places in `Nodes` match the
        // child order and a stored index keeps its meaning.
        Nodes.emplace_back(node);
    }
    scrollNodes = Nodes;
    // The row must hold no empty entries: the sort below and `SelectLevel` use its nodes without a
    // check.
    std::erase_if(scrollNodes, [](const Engine::Ref<LevelNode>& node) { return !node; });
    // Stable, so plots at the same x stay in hierarchy order.
    std::ranges::stable_sort(scrollNodes, {}, [](const Engine::Ref<LevelNode>& node) {
        return node->GetTransform().Position().x;
    });
    // The callbacks may run after this hub has gone, so they hold a reference that they can test
    // instead of a bare `this`.
    Engine::Ref<HubController> self = this;
    Ostrello::AssetManager::InvokeOnAssetsLoaded([self] {
        if (HubController* hub = self.Get()) hub->Initialize();
    });
    Ostrello::FirebasePlayerDataManager::OnPlayerDataLoaded().Subscribe(this, [self] {
        if (HubController* hub = self.Get()) hub->ReplaceBySave();
    });
}

void HubController::ReplaceBySave() {
    // The live trees are those of the garden that was replaced: from now on they store nothing, and
    // the scene is made anew from the records just restored.
    replaced_ = true;
    Ostrello::SceneControls::SceneRestart();
}

// The plots come first, so whoever reacts to the selection or waits in `onTreesLoaded` finds the
// stored trees already restored.
void HubController::Initialize() {
    for (const Engine::Ref<LevelNode>& node : Nodes)
        if (LevelNode* level = node.Get()) level->Initialize();
    if (!levelContext) {
        Engine::Log::Error("{}: the garden has no level context", GetSceneObject().Path());
    } else if (!Nodes.empty()) {
        // The index counts places in `Nodes`, not in the row. With five plots, 0 to 4 are accepted
        // if the entry holds a plot; -1 or 5 falls back to 0.
        int stored = Ostrello::PersistentData::GetInt(SELECTED_KEY, 0);
        if (stored < 0 || stored >= static_cast<int>(Nodes.size()) ||
            !Nodes[static_cast<std::size_t>(stored)]) {
            Engine::Log::Warning("{}: the stored plot {} does not exist; the first is selected",
                                 GetSceneObject().Path(), stored);
            stored = 0;
        }
        levelContext->SetObject(Nodes[static_cast<std::size_t>(stored)].Get());
    }
    HubState& state = Garden();
    // Set before the callbacks are raised: one that calls `InvokeOnTreesLoaded` in turn then runs
    // at once, instead of joining a list that is about to be cleared.
    state.loaded = true;
    state.onTreesLoaded.Raise();
    state.onTreesLoaded.Clear();
}

LevelNode* HubController::SelectedLevel() const {
    return levelContext ? levelContext->GetContext<LevelNode>() : nullptr;
}

// A tree already marked for destruction counts as none, so just after `KillTree` this is null.
TreeController* HubController::CurrentTree() const {
    LevelNode* level = SelectedLevel();
    return level && level->HasTree() ? level->Tree.Get() : nullptr;
}

TreeData* HubController::CurrentSeed() const {
    TreeController* tree = CurrentTree();
    return tree ? tree->data.Get() : nullptr;
}

int HubController::PlayingTreeCount() const {
    return static_cast<int>(std::ranges::count_if(
        Nodes, [](const Engine::Ref<LevelNode>& node) { return node && node->HasTree(); }));
}

int HubController::FinishedTreeCount() const {
    int count = 0;
    for (const Engine::Ref<LevelNode>& node : Nodes) {
        if (!node) continue;
        if (node->HasTree() && node->Tree->data && node->Tree->data->IsComplete()) ++count;
        // The multiplier starts at 1 and `KillTree` raises it for complete trees only. A plot
        // recycled twice with a third complete tree standing adds 1 + (3 - 1) = 3.
        count += node->RecycleMultiplier() - 1;
    }
    return count;
}

void HubController::SelectLevel(int index) {
    if (scrollNodes.empty() || !levelContext) return;
    // Stepping past either end stays on the last plot there: with five plots, index 5 becomes 4
    // and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(scrollNodes.size()) - 1);
    LevelNode& node = *scrollNodes[static_cast<std::size_t>(index)];
    levelContext->SetObject(&node);
    // Turns the place in the row into the place in `Nodes`, which `Initialize` reads back. If the
    // first child stands at x 10 and the second at x 0, index 0 selects the second child and
    // stores 1.
    auto place =
        std::ranges::find(Nodes, &node, [](const Engine::Ref<LevelNode>& each) { return each.Get(); });
    Ostrello::PersistentData::SetInt(SELECTED_KEY, static_cast<int>(place - Nodes.begin()));
}

// Without a selection the scroll index is -1, so this selects the first plot.
void HubController::NextLevel() { SelectLevel(GetScrollIndex(SelectedLevel()) + 1); }

void HubController::PreviousLevel() { SelectLevel(GetScrollIndex(SelectedLevel()) - 1); }

// The argument is not read; the answer is about the selected plot, and is also -1 when that plot
// is not in the row.
int HubController::GetScrollIndex(LevelNode* /*node*/) const {
    LevelNode* selected = SelectedLevel();
    if (!selected) return -1;
    auto place = std::ranges::find(scrollNodes, selected,
                                   [](const Engine::Ref<LevelNode>& each) { return each.Get(); });
    return place == scrollNodes.end() ? -1 : static_cast<int>(place - scrollNodes.begin());
}

// The distance is measured from the root of the camera's hierarchy, not from the camera itself. Of
// two plots equally near, the earlier in `Nodes` wins.
void HubController::SnapToLevel() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !levelContext) return;
    Engine::Vector3 rig = camera->GetSceneObject().Root().GetTransform().Position();
    LevelNode* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<LevelNode>& node : Nodes) {
        if (!node) continue;
        float distance = glm::distance(node->GetTransform().Position(), rig);
        if (distance < best) {
            best = distance;
            nearest = node.Get();
        }
    }
    if (nearest) levelContext->SetObject(nearest);
}

void HubController::StartGame() {
    LevelNode* level = SelectedLevel();
    if (!level) {
        Engine::Log::Error("{}: no plot is selected to play", GetSceneObject().Path());
        return;
    }
    if (!level->HasTree()) {
        // The chosen seed matters only for an empty plot; a standing tree is played as it is.
        TreeData* seed = seedContext ? seedContext->GetContext<TreeData>() : nullptr;
        if (!seed) {
            Engine::Log::Error("{}: no seed is chosen for the empty plot", GetSceneObject().Path());
            return;
        }
        level->AddTree(seed);
    }
    level->PlayLevel();
}

void HubController::ExitGame() {
    // After a cloud save the old tree must not be stopped through here, as its state no longer
    // belongs to the stored garden.
    if (replaced_) return;
    if (LevelNode* level = SelectedLevel()) level->StopLevel();
    GetTransform().SetPosition({0, 0, 0});
}

void HubController::KillTree() {
    if (LevelNode* level = SelectedLevel()) level->KillTree();
}

// Of five plots, a selection at 2 gives 1 and 3, while 0 gives only 1 and 4 gives only 3.
std::vector<LevelNode*> HubController::GetNeighbors(LevelNode* /*node*/) const {
    std::vector<LevelNode*> neighbours;
    int i = GetScrollIndex(nullptr);
    if (i >= 1) neighbours.push_back(scrollNodes[static_cast<std::size_t>(i) - 1].Get());
    // The size is made signed before subtracting: for an empty row the bound is then -1, where an
    // unsigned size would wrap to a huge number.
    if (i < static_cast<int>(scrollNodes.size()) - 1)
        neighbours.push_back(scrollNodes[static_cast<std::size_t>(i) + 1].Get());
    return neighbours;
}

// Gaining focus is coming back, while a pause is leaving, hence the negation here only.
void HubController::OnFocusChanged(bool hasFocus) { Background(!hasFocus); }

void HubController::OnPauseChanged(bool paused) { Background(paused); }

// Skipped once the garden is replaced, or the old tree would be written over the records just
// restored.
void HubController::Background(bool leaving) {
    LevelNode* level = SelectedLevel();
    if (!level || replaced_) return;
    if (leaving) {
        level->Save();
    } else if (level->HasTree()) {
        if (TreeData* data = level->Tree->data.Get()) data->LoadTimeResource();
    }
}

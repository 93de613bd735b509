/*
 * Runs one plot: restores or plants its tree, starts, stops and saves it, and records how far it
 * has grown. A tree comes from stored text through `Restore` or from a seed through `AddTree`;
 * both make a copy of the seed and hand it to `Place`, which keeps the copy in `planted_` and puts
 * the tree's object under the plot. `PlayLevel` gathers the neighbours' bonuses, which the
 * multipliers sum when asked. Completion and the recycle factor have stored keys of their own,
 * apart from the tree's record.
 */
#include "garden/hub/level_node.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "base/log.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "foundation/application/persistent_data.h"
#include "foundation/keys/key.h"
#include "foundation/serialization/serialize.h"
#include "garden/hub/hub_controller.h"
#include "garden/model/tree_data.h"
#include "garden/screens/reveal_controller.h"
#include "garden/tree/growth_controller.h"
#include "garden/tree/tree_controller.h"

namespace PersistentData = Ostrello::PersistentData;

void LevelNode::Describe(Engine::TypeBuilder<LevelNode>& type) {
    type.Field("revealController", &LevelNode::revealController)
        .Method("Initialize", &LevelNode::Initialize)
        .Method("AddTree", &LevelNode::AddTree)
        .Method("PlayLevel", &LevelNode::PlayLevel)
        .Method("StopLevel", &LevelNode::StopLevel)
        .Method("Save", &LevelNode::Save)
        .Method("KillTree", &LevelNode::KillTree)
        .Method("CheckCompletion", &LevelNode::CheckCompletion)
        .Method("FindBonuses", &LevelNode::FindBonuses);
}

// A destroyed object may still be reachable for a while, so the mark is tested too. The plot thus
// counts as empty as soon as `KillTree` has run.
bool LevelNode::HasTree() const { return Tree && !Tree->GetSceneObject().IsMarkedForDestruction(); }

float LevelNode::Completion() const { return HasTree() ? Tree->growth : 0; }

// A plot with nothing stored has the factor 1.
int LevelNode::RecycleMultiplier() const { return PersistentData::GetInt(StoredKey(MULTIPLIER_KEY), 1); }

// A bonus whose entity has gone is skipped, and one without the row adds 0.
template <class T>
T LevelNode::SumOfBonuses(const std::string& row) {
    T sum = 0;
    for (const Engine::Ref<Ostrello::Entity>& bonus : bonuses)
        if (Ostrello::Entity* entity = bonus.Get()) sum += entity->GetData<T>(row, T{0});
    return sum;
}

int LevelNode::EnergyMultiplier() { return SumOfBonuses<int>("Energy"); }

// The sum is itself the factor and never slows a run: 0.25 + 0.5 still gives 1, while 1.5 + 1
// gives 2.5.
float LevelNode::SpeedMultiplier() { return std::max(1.0f, SumOfBonuses<float>("Speed")); }

int LevelNode::TimeMultiplier() { return SumOfBonuses<int>("Time"); }

// The tree and the reveal must be ready before `CheckCompletion`, which reads the growth of one
// and sets the other.
void LevelNode::Initialize() {
    if (std::unique_ptr<TreeData> restored = Restore()) Place(std::move(restored));
    if (RevealController* reveal = revealController.Get()) reveal->Initialize();
    CheckCompletion();
}

std::unique_ptr<TreeData> LevelNode::Restore() {
    const std::string key = StoredKey(TREE_KEY);
    // Empty text is no record: the plot was never planted or its tree was recycled.
    const std::string text = PersistentData::GetString(key);
    if (text.empty()) return nullptr;
    // A record that cannot be used costs this plot alone; it stays stored, for a later version
    // of the game that may read it.
    auto unusable = [&](const std::string& why) {
        Engine::Log::Error("{}: the tree stored under {} {}; the plot stays empty", GetSceneObject().Path(),
                           key, why);
        unreadableRecord_ = true;
        return nullptr;
    };
    SerializableTreeData record;
    try {
        record = std::any_cast<SerializableTreeData>(
            Ostrello::Serialization::Serialize::DeserializeObject(text, typeid(SerializableTreeData)));
    } catch (const std::exception& error) {
        return unusable(std::string("cannot be read: ") + error.what());
    }
    TreeData* seed = Ostrello::Key::GetKey<TreeData>(record.id);
    if (!seed) return unusable("names the seed " + std::to_string(record.id) + ", which does not exist");
    if (seed->growthOperations.empty()) return unusable("is of a seed without levels");
    // The plot plays a copy, so levels and energy gained here do not change the seed asset that
    // other plots may share.
    std::unique_ptr<TreeData> copy = seed->Clone<TreeData>();
    try {
        copy->Load(key, record);
    } catch (const std::exception& error) {
        return unusable(std::string("cannot be restored: ") + error.what());
    }
    // The seed was found to have levels above, so `last` is normally 0 or more and the clamp has a
    // valid range. With five levels, a stored 7 becomes 4 and a stored -1 becomes 0.
    const int last = static_cast<int>(copy->growthOperations.size()) - 1;
    if (copy->growthLevel < 0 || copy->growthLevel > last) {
        Engine::Log::Warning("{}: the tree stored under {} is at level {} of {}; it goes on from the nearest",
                             GetSceneObject().Path(), key, copy->growthLevel, last + 1);
        copy->growthLevel = std::clamp(copy->growthLevel, 0, last);
    }
    return copy;
}

void LevelNode::Place(std::unique_ptr<TreeData> data) {
    TreeData& seed = *data;
    seed.onLevelChanged.Subscribe(this, &LevelNode::CheckCompletion);
    // Copies whose tree has gone (recycled in an earlier frame) are no longer read.
    std::erase_if(planted_, [](const Planted& each) { return !each.tree; });
    // On this return nothing has taken `data`, so the copy is deleted and the plot gets no tree;
    // `AddTree` tests for that afterwards.
    if (!seed.seedTemplate) {
        Engine::Log::Error("{}: the seed {} has no tree template", GetSceneObject().Path(), seed.name);
        return;
    }
    TreeController& tree = Engine::Instantiate(*seed.seedTemplate, &GetSceneObject());
    tree.data = &seed;
    Tree = &tree;
    // Moving the pointer does not move the tree data, so the reference given to `tree.data` stays
    // valid. `planted_` must own the copy for as long as the tree exists.
    planted_.push_back({std::move(data), &tree});
}

void LevelNode::AddTree(TreeData* seed) {
    if (!seed) {
        Engine::Log::Error("{}: no seed to plant", GetSceneObject().Path());
        return;
    }
    // A plot holds one tree; planting on a taken plot changes nothing.
    if (HasTree()) return;
    const std::string key = StoredKey(TREE_KEY);
    // The new tree is saved under the same key, so the text that could not be read is first set
    // aside under a key of its own.
    if (unreadableRecord_) {
        PersistentData::SetString(StoredKey(UNREADABLE_KEY), PersistentData::GetString(key));
        unreadableRecord_ = false;
    }
    std::unique_ptr<TreeData> copy = seed->Clone<TreeData>();
    // The key must be set and the tree initialised before `Save`, so that the first record is
    // complete and lands under this plot.
    copy->saveKey = key;
    copy->InitializeTree();
    copy->Save();
    Place(std::move(copy));
    if (!HasTree()) return;
    // A planted seed grows from nothing; a restored tree takes its size at once.
    if (auto* growth = Tree->GetSceneObject().GetComponentInChildren<GrowthController>(true))
        growth->newSeed = true;
    PlayLevel();
    Invoke("CheckCompletion", COMPLETION_CHECK_DELAY);
}

void LevelNode::PlayLevel() {
    if (!HasTree()) return;
    // Gathered before play starts, so the first runs already have the neighbours' bonuses.
    FindBonuses();
    if (TreeData* data = Tree->data.Get()) data->Play();
    Tree->StartSimulation();
}

void LevelNode::StopLevel() {
    if (!HasTree()) return;
    if (TreeData* data = Tree->data.Get()) data->Stop();
    Tree->StopSimulation();
}

void LevelNode::Save() {
    if (!HasTree()) return;
    if (TreeData* data = Tree->data.Get()) data->Save();
}

void LevelNode::KillTree() {
    if (!HasTree()) return;
    TreeData* data = Tree->data.Get();
    // Read before the record is cleared and the tree destroyed, because the reward below depends
    // on it.
    bool complete = data && data->IsComplete();
    if (data) data->ClearSave();
    Engine::World::Current().Destroy(Tree->GetSceneObject());
    // A complete tree raises the factor by one, say from 2 to 3; an unfinished one is removed
    // without a reward.
    if (complete) PersistentData::SetInt(StoredKey(MULTIPLIER_KEY), RecycleMultiplier() + 1);
}

// Keeps the best growth the plot has reached. With 0.6 stored, a new tree at 0.1 or an empty plot
// leaves 0.6, and a tree at 0.8 moves the reveal from 0.6 to 0.8.
void LevelNode::CheckCompletion() {
    float growth = 0;
    if (HasTree())
        if (TreeData* data = Tree->data.Get()) growth = data->Growth();
    const std::string key = StoredKey(COMPLETION_KEY);
    float from = PersistentData::GetFloat(key, 0);
    float to = std::max(growth, from);
    PersistentData::SetFloat(key, to);
    if (RevealController* reveal = revealController.Get()) reveal->SetRevealAmountAnimated(from, to);
}

void LevelNode::FindBonuses() {
    if (!HasTree()) return;
    // Emptied first, since this runs at every `PlayLevel` and would otherwise count the same
    // bonuses again.
    bonuses.clear();
    HubController* hub = HubController::Existing();
    if (!hub) return;
    for (LevelNode* neighbour : hub->GetNeighbors(this)) {
        if (!neighbour->HasTree()) continue;
        // Only references are kept; the bonuses are not owned by this plot, which is why
        // `SumOfBonuses` tests each one.
        if (TreeData* data = neighbour->Tree->data.Get())
            for (Ostrello::Entity* bonus : data->ActiveBonuses()) bonuses.emplace_back(bonus);
    }
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/entities/entity.h"

class RevealController;
class TreeController;
class TreeData;

/// One plot of the garden: the tree planted on it (a child object), its stored record under
/// "Tree" and its index, the highest growth it ever reached, its recycle multiplier, and the
/// bonuses that complete neighbours give it while it is played.
class LevelNode : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelNode>& type);
    static constexpr std::string_view TREE_KEY = "Tree";
    static constexpr std::string_view COMPLETION_KEY = "LevelCompletion";
    static constexpr std::string_view MULTIPLIER_KEY = "LevelMultiplier";
    /// Where an unreadable record is kept when a new tree takes the plot.
    static constexpr std::string_view UNREADABLE_KEY = "UnreadableTree";
    static constexpr float COMPLETION_CHECK_DELAY = 5;

    /// A recycled tree no longer counts, though its object lasts until the end of the frame.
    bool HasTree() const;
    int Index() const { return GetSceneObject().SiblingIndex(); }
    float Completion() const;
    int RecycleMultiplier() const;
    int EnergyMultiplier();
    float SpeedMultiplier();
    int TimeMultiplier();

    /// Restores the stored tree, if there is one that can be used.
    void Initialize();
    /// Plants a copy of `seed`, stores it at once and plays it; nothing on a planted plot.
    void AddTree(TreeData* seed);
    void PlayLevel();
    void StopLevel();
    void Save();
    void KillTree();
    /// Keeps the highest growth ever reached on the plot, and reveals the landscape up to it.
    void CheckCompletion();
    void FindBonuses();

    Engine::Ref<TreeController> Tree;
    Engine::Ref<RevealController> revealController;  // the plot's landscape, revealed as it grows
    std::vector<Engine::Ref<Ostrello::Entity>> bonuses;

private:
    std::string StoredKey(std::string_view prefix) const {
        return std::string(prefix) + std::to_string(Index());
    }
    /// The record under "Tree" and the index, read into a copy of the seed it names; null when
    /// there is none or it cannot be used.
    std::unique_ptr<TreeData> Restore();
    void Place(std::unique_ptr<TreeData> data);
    template <class T>
    T SumOfBonuses(const std::string& row);

    // Each tree's copy of its seed lives as long as the tree's object, which outlasts a recycle
    // until the end of the frame.
    struct Planted {
        std::unique_ptr<TreeData> data;
        Engine::Ref<TreeController> tree;
    };
    std::vector<Planted> planted_;
    bool unreadableRecord_ = false;
};

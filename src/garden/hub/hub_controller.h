#pragma once

#include <functional>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "foundation/application/singleton.h"

namespace Ostrello {
class ContextManager;
class GlobalEvent;
}  // namespace Ostrello

class LevelNode;
class TreeController;
class TreeData;

/// The garden: its row of plots (the hub object's children), which of them is selected, and the
/// road to the tree being played. It restores every plot's tree once the assets are loaded, plants
/// and plays the selected plot's tree, and saves it when the game goes to the background.
class HubController : public Ostrello::Singleton<HubController> {
public:
    static void Describe(Engine::TypeBuilder<HubController>& type);
    static constexpr std::string_view SELECTED_KEY = "SelectedTree";

    /// Whether every plot has been initialised, in this run.
    static bool Loaded();
    static void SetLoaded(bool loaded);
    /// Runs `callback` now when the plots are loaded, else when they are.
    static void InvokeOnTreesLoaded(std::function<void()> callback);
    /// The selected plot's world position; zero without a hub or a selection.
    static Engine::Vector3 PositionOffset();

    LevelNode* SelectedLevel() const;
    TreeController* CurrentTree() const;
    TreeData* CurrentSeed() const;
    int PlayingTreeCount() const;
    /// Complete trees standing, plus every tree recycled so far.
    int FinishedTreeCount() const;

    /// Selects the plot at `index` (clamped) of the row from left to right, and stores it.
    void SelectLevel(int index);
    void NextLevel();
    void PreviousLevel();
    /// The selected plot's place in the row, -1 without one (callers pass the selected plot).
    int GetScrollIndex(LevelNode* node) const;
    /// Selects the plot nearest to the main camera's rig.
    void SnapToLevel();
    /// Plants the chosen seed on the selected plot when it is empty, then plays it.
    void StartGame();
    void ExitGame();
    /// Recycles the selected plot's tree.
    void KillTree();
    /// The plots beside the selected one in the row, the left one first.
    std::vector<LevelNode*> GetNeighbors(LevelNode* node) const;

    std::vector<Engine::Ref<LevelNode>> Nodes;  // in hierarchy order
    Engine::Ref<TreeController> defaultTree;
    Engine::Ref<Ostrello::ContextManager> levelContext;
    Engine::Ref<Ostrello::ContextManager> seedContext;
    Engine::Ref<Ostrello::GlobalEvent> startGameEvent;
    std::vector<Engine::Ref<LevelNode>> scrollNodes;  // by world x, left to right

protected:
    void OnCreated() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool paused) override;

private:
    void Initialize();
    /// Saves the selected plot on leaving, re-reads its charges on coming back.
    void Background(bool leaving);
    /// After a cloud save has been applied: the garden shows it, and its old trees are never stored.
    void ReplaceBySave();

    bool replaced_ = false;
};

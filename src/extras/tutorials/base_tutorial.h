#pragma once

#include <string>

#include "engine/scene/component.h"

/// The common ground of the tutorial scenarios: a done-flag in the preference store, and the gate
/// that resumes a scenario once both the tree's first growth and the game's start have finished.
/// A scenario that is done at its first frame never starts.
class BaseTutorial : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseTutorial>& type);

    /// The integer under `tutorialPrefsKey` is not 0.
    bool TutorialCompleted() const;
    /// Stores 1 or 0 under `tutorialPrefsKey`.
    void SetTutorialCompleted(bool completed);

    void OnInitialGrowthComplete();
    void OnStartGameComplete();
    /// Resumes the scenario unless it is done.
    void OnTreeGrowthComplete();

    std::string tutorialPrefsKey;
    bool growthCompleted = false;
    bool startGameCompleted = false;

protected:
    void OnStarted() override;

    virtual void OnStart() {}
    virtual void OnTutorialDisabled() {}
    virtual void ResumeTutorial() {}

    /// The stored flag of `key` is 1.
    static bool KeyDone(const std::string& key);
    /// Shows `key` on the tutorial overlay, when there is one.
    static void Show(const std::string& key);
};

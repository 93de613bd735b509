/*
 * Keeps a scenario's done-flag in the preference store and decides when the scenario starts or
 * resumes. OnStarted lets OnStart run only while the flag is 0; later the growth and game-start
 * callbacks each set half of a gate, and whichever comes second leads to ResumeTutorial.
 * Subclasses fill in the two hooks.
 */
#include "extras/tutorials/base_tutorial.h"

#include "extras/tutorials/guided_tutorial_manager.h"
#include "foundation/application/persistent_data.h"

void BaseTutorial::Describe(Engine::TypeBuilder<BaseTutorial>& type) {
    type.Field("tutorialPrefsKey", &BaseTutorial::tutorialPrefsKey)
        .Method("SetTutorialCompleted", &BaseTutorial::SetTutorialCompleted)
        .Method("OnInitialGrowthComplete", &BaseTutorial::OnInitialGrowthComplete)
        .Method("OnStartGameComplete", &BaseTutorial::OnStartGameComplete)
        .Method("OnTreeGrowthComplete", &BaseTutorial::OnTreeGrowthComplete);
}

bool BaseTutorial::TutorialCompleted() const {
    return Ostrello::PersistentData::GetInt(tutorialPrefsKey, 0) != 0;
}

void BaseTutorial::SetTutorialCompleted(bool completed) {
    Ostrello::PersistentData::SetInt(tutorialPrefsKey, completed ? 1 : 0);
}

void BaseTutorial::OnStarted() {
    Component::OnStarted();
    if (Ostrello::PersistentData::GetInt(tutorialPrefsKey, 0) == 0) OnStart();
}

// Either event may come first. The flags are not cleared, so a repeated event resumes again.
void BaseTutorial::OnInitialGrowthComplete() {
    growthCompleted = true;
    if (startGameCompleted) OnTreeGrowthComplete();
}

void BaseTutorial::OnStartGameComplete() {
    startGameCompleted = true;
    if (growthCompleted) OnTreeGrowthComplete();
}

void BaseTutorial::OnTreeGrowthComplete() {
    if (!TutorialCompleted()) ResumeTutorial();
}

// Stricter than TutorialCompleted: a stored 2 is done there but not here.
bool BaseTutorial::KeyDone(const std::string& key) { return Ostrello::PersistentData::GetInt(key, 0) == 1; }

void BaseTutorial::Show(const std::string& key) {
    if (GuidedTutorialManager* manager = GuidedTutorialManager::Instance()) manager->ShowTutorial(key);
}

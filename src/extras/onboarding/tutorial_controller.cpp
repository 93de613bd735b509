/*
 * Decides whether a tutorial object shows, from values in the persistent data. Creation, start or
 * enabling, as `playMethod` selects, calls `Initialize`, which leads through `TryPlay` to the
 * `Play` of the derived class. There the decision is made, flipped by `inverseEnable`, applied to
 * the target and published. Objects with the same key share one stored value.
 */
#include "extras/onboarding/tutorial_controller.h"

#include <any>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "foundation/application/persistent_data.h"

namespace Ostrello {

void TutorialController::Describe(Engine::TypeBuilder<TutorialController>& type) {
    type.Field("target", &TutorialController::target)
        .Field("inverseEnable", &TutorialController::inverseEnable)
        .Field("playMethod", &TutorialController::playMethod)
        .Method("Initialize", static_cast<void (TutorialController::*)()>(&TutorialController::Initialize))
        .Method("TryPlay", &TutorialController::TryPlay);
}

void TutorialController::OnCreated() {
    BaseDisplayListener::OnCreated();
    // Filled in before `Initialize`, which may play at once; `ShowTarget` does nothing without a
    // target.
    if (!target) target = &GetSceneObject();
    if (playMethod == InitializeMethod::Created) Initialize();
}

void TutorialController::OnStarted() {
    BaseDisplayListener::OnStarted();
    if (playMethod == InitializeMethod::Started) Initialize();
}

void TutorialController::OnEnabled() {
    BaseDisplayListener::OnEnabled();
    // Enabling can happen repeatedly: the first time subscribes, later times play directly.
    if (playMethod == InitializeMethod::Enabled) Initialize();
}

void TutorialController::Initialize() {
    if (initialized) {
        TryPlay(true);
        return;
    }
    // Set before subscribing, which can call back at once, so a nested call takes the branch above
    // and does not subscribe twice.
    initialized = true;
    // The subscription to the parent display ends with this component.
    Initialize([this](bool play) { TryPlay(play); }, true);
}

void TutorialController::TryPlay(bool play) {
    OriginalValue(play);
    // On false nothing is hidden; the target stays as it is.
    if (play) Play(false);
}

void TutorialController::ShowTarget(bool show, bool forcePlay) {
    // `forcePlay` affects the target alone; callers publish the unforced decision.
    if (target) target->SetActive(show || forcePlay);
}

void TutorialEnableController::Describe(Engine::TypeBuilder<TutorialEnableController>& type) {
    type.Field("showAmount", &TutorialEnableController::showAmount)
        .Field("prefsKey", &TutorialEnableController::prefsKey);
}

void TutorialEnableController::Play(bool forcePlay) {
    const int plays = PersistentData::GetInt(prefsKey, 0);
    // With `showAmount` 2, counters 0 and 1 show the target and 2 hides it; `inverseEnable` swaps
    // this.
    const bool show = (plays < showAmount) != inverseEnable;
    // Counts hidden plays too, and comes after the read so that this play is judged by the earlier
    // ones.
    PersistentData::SetInt(prefsKey, plays + 1);
    ShowTarget(show, forcePlay);
    InvokeOnSetDisplay(show);
}

void TutorialPrompt::Describe(Engine::TypeBuilder<TutorialPrompt>& type) {
    type.Field("prefsKey", &TutorialPrompt::prefsKey)
        .Field("showOnlyOnce", &TutorialPrompt::showOnlyOnce)
        .Method("TriggerPrompt", &TutorialPrompt::TriggerPrompt);
}

void TutorialPrompt::Play(bool forcePlay) {
    // Read before the flag is set below, so the first play with `showOnlyOnce` still finds 0.
    const bool show = (PersistentData::GetInt(prefsKey, 0) == 0) != inverseEnable;
    if (showOnlyOnce) PersistentData::SetInt(prefsKey, 1);
    ShowTarget(show, forcePlay);
    InvokeOnSetDisplay(show);
}

void TutorialPrompt::TriggerPrompt() {
    PersistentData::SetInt(prefsKey, 1);
    // Acts on the object itself even when `target` is another one, and publishes nothing.
    GetSceneObject().SetActive(inverseEnable);
}

void TutorialConditionalController::Describe(Engine::TypeBuilder<TutorialConditionalController>& type) {
    type.Field("conditions", &TutorialConditionalController::conditions);
}

void TutorialConditionalController::Play(bool forcePlay) {
    const bool show = ConditionsHold() != inverseEnable;
    ShowTarget(show, forcePlay);
    // A negative decision hides the target but is not published.
    if (show) InvokeOnSetDisplay(true);
}

// Stops at the first condition that fails, so an unsupported type after it is not reached. An
// empty list holds.
bool TutorialConditionalController::ConditionsHold() const {
    for (const Condition& condition : conditions) {
        const RuntimeType type = condition.ValueType();
        const std::string& key = condition.key;
        // Stays empty for a text whose key is absent, while an absent number reads as 0 and an
        // absent bool as false.
        std::any stored;
        if (type == RuntimeType::Of<bool>())
            stored = PersistentData::GetInt(key, 0) == 1;
        else if (type == RuntimeType::Of<int>())
            stored = static_cast<int>(PersistentData::GetInt(key, 0));
        else if (type == RuntimeType::Of<float>())
            stored = PersistentData::GetFloat(key, 0);
        else if (type == RuntimeType::Of<std::string>())
            stored = PersistentData::HasKey(key) ? std::any(PersistentData::GetString(key)) : std::any();
        else
            throw std::invalid_argument("Type not supported");
        if (!condition.Compare(stored)) return false;
    }
    return true;
}

}  // namespace Ostrello

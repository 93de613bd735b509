#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "foundation/application/initializable.h"
#include "foundation/ui/display_listener.h"
#include "foundation/values/condition.h"

namespace Engine {
class SceneObject;
}

namespace Ostrello {

/// Shows or hides `target` (its own object unless set) by what the preference store holds, once
/// at the moment `playMethod` names, or each time a parent display publishes when it waits for
/// one; it publishes its own decision to the listeners below it.
class TutorialController : public BaseDisplayListener<bool> {
public:
    static void Describe(Engine::TypeBuilder<TutorialController>& type);

    using BaseDisplayListener<bool>::Initialize;
    /// The first call plays now, or with every publication of the parent display when it waits
    /// for one (at once when the parent has published); every later call plays now.
    void Initialize();
    /// Remembers `play` as the value first published to it and plays when it is true.
    void TryPlay(bool play);

    Engine::Ref<Engine::SceneObject> target;
    bool inverseEnable = false;
    InitializeMethod playMethod = InitializeMethod::Enabled;
    bool initialized = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    /// Shows the target when its decision says so or when forced, and publishes.
    virtual void Play(bool forcePlay) = 0;
    /// Sets the target active when `show` or `forcePlay`.
    void ShowTarget(bool show, bool forcePlay);
};

/// Shows its target for the first `showAmount` plays, counting every play under `prefsKey`.
class TutorialEnableController : public TutorialController {
public:
    static void Describe(Engine::TypeBuilder<TutorialEnableController>& type);

    int showAmount = 1;
    std::string prefsKey = "Tutorial";

protected:
    void Play(bool forcePlay) override;
};

/// Shows its target while the flag under `prefsKey` is 0; `TriggerPrompt` sets the flag.
class TutorialPrompt : public TutorialController {
public:
    static void Describe(Engine::TypeBuilder<TutorialPrompt>& type);

    /// Sets the flag and hides its own object (shows it when inverted).
    void TriggerPrompt();

    std::string prefsKey = "Tutorial";
    bool showOnlyOnce = false;

protected:
    void Play(bool forcePlay) override;
};

/// Shows its target while every condition holds for the value stored under its key, read as
/// the type of the condition's value: bool (stored 1), int, float or text.
class TutorialConditionalController : public TutorialController {
public:
    static void Describe(Engine::TypeBuilder<TutorialConditionalController>& type);

    std::vector<Condition> conditions;

protected:
    /// Throws `std::invalid_argument` "Type not supported" for a condition of any other type.
    void Play(bool forcePlay) override;

private:
    bool ConditionsHold() const;
};

}  // namespace Ostrello

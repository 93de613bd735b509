#pragma once

#include <string>

#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/ui/ui_display.h"

namespace Engine {
class Animator;
}

namespace Ostrello {

class ComboScoring;

/// Shows a combo's count as text, and sets animator triggers as it grows, times out or is
/// cancelled. The last count stays in the text after the combo ends, for the animator to hide.
class ComboDisplay : public UIDisplay {
public:
    static void Describe(Engine::TypeBuilder<ComboDisplay>& type);

    void OnComboChanged();
    void OnComboCancel();
    void OnComboTimeout();

    Engine::Ref<ComboScoring> combo;
    bool animate = false;
    Engine::Ref<Engine::Animator> animator;
    std::string animationAddTrigger = "AddCombo";
    std::string animationTimeoutTrigger = "Timeout";
    std::string animationCancelTrigger = "Cancel";

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// Animating without an animator, logs an error instead and sets nothing.
    void Trigger(const std::string& trigger);
};

/// Keeps its object active exactly while the combo is at its maximum.
class ComboActivate : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ComboActivate>& type);

    void CheckActivate();

    Engine::Ref<ComboScoring> combo;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// Raises `onComboMaxed` when the combo reaches its maximum and `onComboReset` when it is
/// cancelled.
class ComboEvents : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ComboEvents>& type);

    void CheckActivate();
    void TriggerReset();

    Engine::Ref<ComboScoring> combo;
    Engine::Event<> onComboMaxed;
    Engine::Event<> onComboReset;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    int current = 0;  // the last count seen
};

}  // namespace Ostrello

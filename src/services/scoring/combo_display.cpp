/*
 * Lets three kinds of component react to a ComboScoring they refer to, by showing it, switching an
 * object or raising events. Each subscribes to the combo's callback lists under its own pointer
 * and drops everything on destruction through the shared Unfollow. The callbacks carry no count,
 * so the handlers that need it read it back from the combo.
 */
#include "services/scoring/combo_display.h"

#include <string_view>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "services/scoring/combo_scoring.h"
#include "services/scoring/required.h"

namespace Ostrello {
namespace {

constexpr std::string_view Followed = "combo to follow";

// A missing combo is accepted here, because it may have gone before its follower. All three lists
// are covered, although ComboActivate joins only one and ComboEvents two.
void Unfollow(const Engine::Ref<ComboScoring>& combo, const Engine::Component& display) {
    ComboScoring* held = combo.Get();
    if (!held) return;
    held->onComboUpdated().Unsubscribe(&display);
    held->onComboCancel().Unsubscribe(&display);
    held->onComboTimeout().Unsubscribe(&display);
}

}  // namespace

void ComboDisplay::Describe(Engine::TypeBuilder<ComboDisplay>& type) {
    type.Field("combo", &ComboDisplay::combo)
        .Field("animate", &ComboDisplay::animate)
        .Field("animator", &ComboDisplay::animator)
        .Field("animationAddTrigger", &ComboDisplay::animationAddTrigger)
        .Field("animationTimeoutTrigger", &ComboDisplay::animationTimeoutTrigger)
        .Field("animationCancelTrigger", &ComboDisplay::animationCancelTrigger)
        .Method("OnComboChanged", &ComboDisplay::OnComboChanged)
        .Method("OnComboCancel", &ComboDisplay::OnComboCancel)
        .Method("OnComboTimeout", &ComboDisplay::OnComboTimeout);
}

void ComboDisplay::OnStarted() {
    ComboScoring& source = Required(combo, *this, Followed);
    source.onComboUpdated().Subscribe(this, [this] { OnComboChanged(); });
    source.onComboCancel().Subscribe(this, [this] { OnComboCancel(); });
    source.onComboTimeout().Subscribe(this, [this] { OnComboTimeout(); });
    SetDisplayText(std::string_view());
}

void ComboDisplay::OnDestroyed() { Unfollow(combo, *this); }

void ComboDisplay::Trigger(const std::string& trigger) {
    if (!animate) return;
    Engine::Animator* target = animator.Get();
    if (!target) {
        // Reported and skipped here, so that the combo whose change this is goes on unharmed.
        Engine::Log::Error("{}: an animated combo display needs its animator", GetSceneObject().Path());
        return;
    }
    target->SetTrigger(trigger);
}

void ComboDisplay::OnComboChanged() {
    const int count = Required(combo, *this, Followed).CurrentCombo();
    // The reset at the end of a combo also arrives as an update, with count 0; skipping it keeps
    // the last count in the text and sets no add trigger.
    if (count == 0) return;
    Trigger(animationAddTrigger);
    SetDisplayText(count);
}

void ComboDisplay::OnComboCancel() { Trigger(animationCancelTrigger); }

void ComboDisplay::OnComboTimeout() { Trigger(animationTimeoutTrigger); }

void ComboActivate::Describe(Engine::TypeBuilder<ComboActivate>& type) {
    type.Field("combo", &ComboActivate::combo).Method("CheckActivate", &ComboActivate::CheckActivate);
}

// Subscribed from creation to destruction, not by enabling, because CheckActivate deactivates this
// very object and must still hear the update that reactivates it.
void ComboActivate::OnCreated() {
    Required(combo, *this, Followed).onComboUpdated().Subscribe(this, [this] { CheckActivate(); });
}

void ComboActivate::OnDestroyed() { Unfollow(combo, *this); }

void ComboActivate::CheckActivate() {
    const ComboScoring& source = Required(combo, *this, Followed);
    // With a maximum of 5, count 5 activates the object, and 4 or the 0 of a reset deactivates it.
    GetSceneObject().SetActive(source.CurrentCombo() == source.MaxCombo());
}

void ComboEvents::Describe(Engine::TypeBuilder<ComboEvents>& type) {
    type.Field("combo", &ComboEvents::combo)
        .Field("onComboMaxed", &ComboEvents::onComboMaxed)
        .Field("onComboReset", &ComboEvents::onComboReset)
        .Method("CheckActivate", &ComboEvents::CheckActivate)
        .Method("TriggerReset", &ComboEvents::TriggerReset);
}

void ComboEvents::OnCreated() {
    ComboScoring& source = Required(combo, *this, Followed);
    source.onComboUpdated().Subscribe(this, [this] { CheckActivate(); });
    // Only a cancel leads to onComboReset; a combo that times out shows here just as an update to
    // 0.
    source.onComboCancel().Subscribe(this, [this] { TriggerReset(); });
}

void ComboEvents::OnDestroyed() { Unfollow(combo, *this); }

void ComboEvents::CheckActivate() {
    const ComboScoring& source = Required(combo, *this, Followed);
    // A repeated count is ignored: with a maximum of 5, the updates 4, 5, 5 raise onComboMaxed at
    // the first 5 only.
    if (source.CurrentCombo() == current) return;
    if (source.CurrentCombo() == source.MaxCombo()) onComboMaxed.Invoke();
    current = source.CurrentCombo();
}

void ComboEvents::TriggerReset() {
    // Every cancel resets: its update has already brought the count seen to 0.
    onComboReset.Invoke();
    current = 0;
}

}  // namespace Ostrello

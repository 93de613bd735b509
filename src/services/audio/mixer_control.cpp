/*
 * Carries one mixer parameter between the preference store, the UI controls and the mixer.
 * Enabling builds the store key, finds the controls and calls `Revert`; later input arrives
 * through `SetValue` and `Toggle`, which write through `SetMixerValue`. Only `Save` writes to the
 * store.
 */
#include "services/audio/mixer_control.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/audio/audio_mixer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/application/persistent_data.h"

namespace Ostrello {
namespace {
constexpr float Silence = -80;  // dB
constexpr float Loudest = 20;   // dB
}  // namespace

void MixerControl::Describe(Engine::TypeBuilder<MixerControl>& type) {
    type.Field("audioMixer", &MixerControl::audioMixer)
        .Field("parameterName", &MixerControl::parameterName)
        .Field("value", &MixerControl::value)
        .Field("onValue", &MixerControl::onValue)
        .Field("offValue", &MixerControl::offValue)
        .Field("inverseToggle", &MixerControl::inverseToggle)
        .Method("SetValue", &MixerControl::SetValue)
        .Method("Toggle", &MixerControl::Toggle)
        .Method("Revert", &MixerControl::Revert)
        .Method("Save", &MixerControl::Save);
}

void MixerControl::OnEnabled() {
    Component::OnEnabled();
    // Must be set before `Revert`, which reads the store under this key.
    prefsKey = std::string(PREFS_KEY) + parameterName;
    slider = GetComponent<Engine::Slider>();
    toggle = GetComponent<Engine::Toggle>();
    float current = 0;
    if (!Configured() || !audioMixer->GetFloat(parameterName, current))
        Engine::Log::Error("The mixer control on {} has no exposed mixer parameter \"{}\"",
                           GetSceneObject().Path(), parameterName);
    Revert();
}

void MixerControl::OnFrame() {
    // `value` is a public field: a write that bypasses `SetMixerValue` reaches the mixer here.
    if (value != lastValue) SetMixerValue(value);
    lastValue = value;
}

float MixerControl::Value() {
    if (Configured()) audioMixer->GetFloat(parameterName, value);
    return value;
}

void MixerControl::SetMixerValue(float decibels) {
    value = decibels;
    if (Configured()) audioMixer->SetFloat(parameterName, decibels);
}

// The comparison is exact and made against `offValue` only: with -80 as the off value, a level of
// -12 counts as on even if `onValue` is 0.
bool MixerControl::IsOn() { return inverseToggle ? Value() == offValue : Value() != offValue; }

// An input of 1 gives 0 dB and 0.1 gives -20 dB; 10 and above stay at 20 dB, 0.0001 and below at
// -80 dB.
void MixerControl::SetValue(float linear) {
    if (!Configured()) return;
    // log10 of 0 is minus infinity, and of a negative number not a number at all: both are silence.
    const float decibels = linear > 0 ? std::clamp(20 * std::log10(linear), Silence, Loudest) : Silence;
    SetMixerValue(decibels);
}

void MixerControl::Toggle(bool on) {
    if (!Configured()) return;
    const float target = on != inverseToggle ? onValue : offValue;
    if (target == offValue && Value() == offValue) return;
    SetMixerValue(target);
}

void MixerControl::Revert() {
    // The toggle below follows the rule of `IsOn` but tests `value` directly, because `IsOn` would
    // read the mixer, which does not have the stored level yet.
    value = PersistentData::GetFloat(prefsKey, Value());
    // The controls notify their listeners, which are usually `SetValue` and `Toggle`: they may
    // write `value` again before it goes to the mixer.
    if (Engine::Toggle* control = toggle.Get()) control->SetIsOn((value == offValue) != !inverseToggle);
    // Inverts the conversion of `SetValue`: -20 dB puts the slider at 0.1.
    if (Engine::Slider* control = slider.Get()) control->SetValue(std::pow(10.0f, value / 20));
    SetMixerValue(value);
}

void MixerControl::Save() { PersistentData::SetFloat(prefsKey, value); }

}  // namespace Ostrello

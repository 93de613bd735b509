#pragma once

#include <string>
#include <string_view>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioMixer;
class Slider;
class Toggle;
}  // namespace Engine

namespace Ostrello {

/// Binds an exposed mixer parameter, in decibels, to a slider or toggle on the same object, and
/// keeps it in the preference store under "MixerControl" + the parameter's name.
class MixerControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MixerControl>& type);

    static constexpr std::string_view PREFS_KEY = "MixerControl";

    /// Reads the parameter from the mixer into `value` (which it keeps when there is none).
    float Value();
    /// Whether the toggle's "on" value is in effect.
    bool IsOn();
    /// For a slider: the level of a linear value, 20 log10 of it within -80..20 dB.
    void SetValue(float linear);
    /// For a toggle: `onValue` or `offValue`, swapped by `inverseToggle`.
    void Toggle(bool on);
    /// Takes the stored value (else the mixer's), puts it on the controls and the mixer.
    void Revert();
    void Save();

    Engine::Ref<Engine::AudioMixer> audioMixer;
    std::string parameterName;
    float value = 0;  // dB
    float onValue = 0;
    float offValue = 0;
    bool inverseToggle = false;
    std::string prefsKey;
    float lastValue = 0;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Toggle> toggle;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    bool Configured() const { return audioMixer && !parameterName.empty(); }
    void SetMixerValue(float decibels);
};

}  // namespace Ostrello

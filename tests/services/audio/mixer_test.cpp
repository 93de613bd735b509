/*
 * Checks how slider, toggle and stored values become mixer decibels, how snapshot controls give
 * way to one another and how several pauses add up. `Place` builds a control on an inactive object
 * and activates it once its settings are in, since enabling it is what reads the stored level.
 * `mixer_` exposes one parameter, backed by `music_`, and `Music()` reads it back, so results are
 * judged at the mixer and not just at the control.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/application/persistent_data.h"
#include "services/audio/audio_fixture.h"
#include "services/audio/audio_pause.h"
#include "services/audio/mixer_control.h"
#include "services/audio/mixer_snapshot_control.h"

namespace {

using Engine::Log::Level;
using Ostrello::MixerControl;
using Ostrello::MixerSnapshotControl;
namespace PersistentData = Ostrello::PersistentData;

class MixerTest : public Testing::AudioServicesTest {
protected:
    MixerTest() { mixer_.parameters = {{"MusicVolume", &music_}}; }

    float Music() {
        // 999 lies outside the range of -80 to 20 decibels, so a read that left it untouched
        // cannot pass for a level.
        float decibels = 999;
        EXPECT_TRUE(mixer_.GetFloat("MusicVolume", decibels));
        return decibels;
    }

    /// A control placed as a scene places it, with a slider or a toggle beside it.
    template <class Control = Engine::Slider>
    MixerControl& Place(const std::function<void(MixerControl&)>& settings = {}) {
        Engine::SceneObject& object = Create("Volume");
        object.SetActive(false);
        auto& control = object.AddComponent<Control>();
        // Room for levels above 0 decibels: a stored 6 puts the slider at 1.995, past a limit of
        // 1.
        if constexpr (std::is_same_v<Control, Engine::Slider>) control.maxValue = 2;
        auto& mixerControl = object.AddComponent<MixerControl>();
        mixerControl.audioMixer = &mixer_;
        mixerControl.parameterName = "MusicVolume";
        if (settings) settings(mixerControl);
        object.SetActive(true);
        return mixerControl;
    }

    Engine::AudioMixerGroup music_;
    Engine::AudioMixer mixer_;
};

TEST_F(MixerTest, ASliderValueBecomesDecibelsWithinTheirRange) {
    struct Case {
        float linear, decibels;
    };
    // Decibels are 20 * log10(linear), held between -80 and 20: 0.5 gives -6.0206, 100 would give
    // 40 and is cut to 20, 1e-9 would give -180 and is raised to -80. Zero and negative values
    // have no usable logarithm and count as -80.
    const Case cases[] = {{0, -80}, {1, 0}, {0.5f, -6.0206f}, {100, 20}, {-1, -80}, {1e-9f, -80}};
    MixerControl& control = Place();
    for (const Case& each : cases) {
        control.SetValue(each.linear);
        EXPECT_NEAR(Music(), each.decibels, 1e-3) << each.linear;
        EXPECT_NEAR(control.value, each.decibels, 1e-3) << each.linear;
    }
}

TEST_F(MixerTest, AStoredLevelIsRestoredOnTheSliderAndTheMixerWhenEnabled) {
    // The key is "MixerControl" followed by the parameter name, and what is stored is decibels.
    // The slider shows the linear value, 10^(6/20) = 1.995. It must be stored before the control
    // is placed, which is when it is read.
    PersistentData::SetFloat("MixerControlMusicVolume", 6);
    MixerControl& control = Place();
    EXPECT_EQ(control.prefsKey, "MixerControlMusicVolume");
    EXPECT_NEAR(control.slider->Value(), 1.995f, 1e-3);
    EXPECT_NEAR(Music(), 6, 1e-3);

    // A value written by code reaches the mixer in the next frame; `Save` keeps it.
    control.value = -12;
    Step();
    EXPECT_EQ(Music(), -12);
    control.Save();
    EXPECT_EQ(PersistentData::GetFloat("MixerControlMusicVolume"), -12);
}

TEST_F(MixerTest, WithNothingStoredTheMixersOwnLevelIsKept) {
    music_.volume = -9;
    MixerControl& control = Place();
    EXPECT_EQ(control.value, -9);
    EXPECT_EQ(Music(), -9);
    // Taking over the mixer's level does not store it; a key appears when something is saved.
    EXPECT_FALSE(PersistentData::HasKey("MixerControlMusicVolume"));
}

TEST_F(MixerTest, AToggleSwitchesBetweenItsValuesAndCanBeInverted) {
    for (bool inverse : {false, true}) {
        MixerControl& control = Place<Engine::Toggle>([&](MixerControl& each) {
            each.onValue = 0;
            each.offValue = -80;
            each.inverseToggle = inverse;
        });
        control.Toggle(false);
        // Inverting swaps the two levels but not the meaning of `IsOn`, which follows the toggle
        // and not the decibels.
        EXPECT_EQ(Music(), inverse ? 0 : -80) << inverse;
        EXPECT_FALSE(control.IsOn()) << inverse;
        control.Toggle(true);
        EXPECT_EQ(Music(), inverse ? -80 : 0) << inverse;
        EXPECT_TRUE(control.IsOn()) << inverse;

        control.Save();
        // Reads the saved level back. In the inverted round "on" was -80, so the state has to be
        // worked out with the inversion in mind for toggle and control to agree.
        control.Revert();
        EXPECT_EQ(control.toggle->IsOn(), control.IsOn()) << inverse;
        world_->Destroy(control.GetSceneObject());
        Step();
    }
}

TEST_F(MixerTest, AControlWithoutAMixerSaysSoAndIgnoresItsControls) {
    MixerControl& control = Place([](MixerControl& each) { each.audioMixer = nullptr; });
    EXPECT_TRUE(log_.Contains(Level::Error, "no exposed mixer parameter \"MusicVolume\""));
    // Neither call may change the value, which stays 0 although 0.5 would otherwise become about
    // -6 decibels.
    control.SetValue(0.5f);
    control.Toggle(false);
    EXPECT_EQ(control.value, 0);
}

TEST_F(MixerTest, SnapshotControlsFormAStackAndTheLastOneLeftIsReturnedTo) {
    Engine::AudioMixerSnapshot low, lower;
    low.mixer = lower.mixer = &mixer_;
    low.values = {{"MusicVolume", -20}};
    lower.values = {{"MusicVolume", -40}};
    auto place = [&](Engine::AudioMixerSnapshot& snapshot, float seconds) -> MixerSnapshotControl& {
        Engine::SceneObject& object = Create("Snapshot");
        object.SetActive(false);
        auto& control = object.AddComponent<MixerSnapshotControl>();
        control.snapshot = &snapshot;
        control.transitionTime = seconds;
        object.SetActive(true);
        return control;
    };

    MixerSnapshotControl& a = place(low, 0);
    EXPECT_EQ(Music(), -20);
    MixerSnapshotControl& b = place(lower, 1);
    // 31 frames are just enough to complete a transition of one second.
    Step(31);
    EXPECT_EQ(Music(), -40);

    b.SetEnabled(false);  // back to a's snapshot, over b's time
    // About half of b's second, so the level is midway between -40 and -20. With a's own time of 0
    // it would have jumped to -20 at once.
    Step(15);
    EXPECT_NEAR(Music(), -30, 0.5);
    Step(16);
    EXPECT_EQ(Music(), -20);

    a.SetEnabled(false);  // none left: the mix stays
    Step(31);
    EXPECT_EQ(Music(), -20);
}

// The pauses are counted, so sound returns when the last one is disabled and not the first.
// Enabling one again holds it anew.
TEST_F(MixerTest, SoundIsHeldWhileAnyAudioPauseIsEnabled) {
    auto& first = Create("Menu").AddComponent<Ostrello::AudioPause>();
    auto& second = Create("Popup").AddComponent<Ostrello::AudioPause>();
    EXPECT_TRUE(Engine::AudioListener::Paused());
    EXPECT_EQ(Ostrello::AudioPause::PauseCount(), 2);
    first.SetEnabled(false);
    EXPECT_TRUE(Engine::AudioListener::Paused());
    second.SetEnabled(false);
    EXPECT_FALSE(Engine::AudioListener::Paused());
    first.SetEnabled(true);
    EXPECT_TRUE(Engine::AudioListener::Paused());
}

}  // namespace

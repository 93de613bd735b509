/*
 * Checks mixer volumes, which are set in decibels by parameter name, and the snapshots that move
 * them over time. Two groups form a chain, and the mixer's parameters point straight at them, so a
 * value written by name shows in a group's gain. Steps last 1/30 s, which makes 30 of them a
 * transition of one second.
 */
#include "engine/audio/audio_fixture.h"

#include "engine/audio/audio_mixer.h"
#include "engine/scene/time.h"

namespace {

// A master group with music under it, both exposed, and a quiet snapshot.
class Mixers : public Testing::WorldTest {
protected:
    Mixers() {
        music_.parent = &master_;
        mixer_.parameters = {{"MasterVolume", &master_}, {"MusicVolume", &music_}};
        quiet_.mixer = &mixer_;
        quiet_.values = {{"MusicVolume", -20}, {"MasterVolume", -6}};
    }

    // 999 is no volume used here, so a read that left the value alone would show in the caller's
    // comparison.
    float Get(const char* parameter) {
        float decibels = 999;
        EXPECT_TRUE(mixer_.GetFloat(parameter, decibels));
        return decibels;
    }

    // The groups come before the mixer and snapshot that point to them, so they are destroyed
    // after them.
    Engine::AudioMixerGroup master_;
    Engine::AudioMixerGroup music_;
    Engine::AudioMixer mixer_;
    Engine::AudioMixerSnapshot quiet_;
};

TEST_F(Mixers, ExposedParametersAreReadAndWrittenByNameInDecibels) {
    EXPECT_TRUE(mixer_.SetFloat("MusicVolume", -80));
    EXPECT_EQ(Get("MusicVolume"), -80);
    // Exactly zero, although the formula would give 0.0001 for -80 dB.
    EXPECT_EQ(music_.Gain(), 0);
    EXPECT_TRUE(mixer_.SetFloat("MusicVolume", -6));
    master_.volume = -6;
    // Decibels add along the chain: -6 and -6 make -12 dB, a gain of about 0.251.
    EXPECT_NEAR(music_.Gain(), std::pow(10.0, -12.0 / 20), 1e-6);

    float untouched = 5;
    EXPECT_FALSE(mixer_.GetFloat("Nothing", untouched));
    EXPECT_FALSE(mixer_.SetFloat("Nothing", 0));
    EXPECT_EQ(untouched, 5);
}

TEST_F(Mixers, ASnapshotTransitionMovesSmoothlyInRealTimeAndReachesItsValuesInTime) {
    mixer_.SetFloat("MusicVolume", -80);
    Engine::Time::SetTimeScale(0);  // game time stands still; the transition goes on
    quiet_.TransitionTo(1.0f);
    Step(15);
    // Halfway in decibels, not in gain: from -80 to -20 the middle is -50.
    EXPECT_NEAR(Get("MusicVolume"), -50, 0.01);
    EXPECT_NEAR(Get("MasterVolume"), -3, 0.01);
    Step(14);
    EXPECT_TRUE(mixer_.InTransition());
    Step();
    EXPECT_EQ(Get("MusicVolume"), -20);
    EXPECT_EQ(Get("MasterVolume"), -6);
    EXPECT_FALSE(mixer_.InTransition());
}

TEST_F(Mixers, SettingAParameterTakesItOutOfTheTransitionAndZeroSecondsIsAtOnce) {
    quiet_.TransitionTo(1.0f);
    Step(3);
    mixer_.SetFloat("MusicVolume", 0);
    Step(30);
    EXPECT_EQ(Get("MusicVolume"), 0);
    EXPECT_EQ(Get("MasterVolume"), -6);

    mixer_.SetFloat("MasterVolume", 0);
    // No step follows, so the call itself has to write both values.
    quiet_.TransitionTo(0);
    EXPECT_EQ(Get("MusicVolume"), -20);
    EXPECT_EQ(Get("MasterVolume"), -6);
}

}  // namespace

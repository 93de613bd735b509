/*
 * Plays generated sines through audio sources and measures the mix that comes back from the
 * loopback device. A test sets up sources, steps the world to render sound and takes the mix,
 * which also empties it; a take whose result is dropped removes sound that the next measurement
 * must not include. A step is 1/30 s, or 1600 frames at the test rate. Levels are compared as RMS,
 * clocks through Time and IsPlaying.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/audio/audio_fixture.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "support/allocation_counter.h"

namespace {

using Testing::Channel;
using Testing::Rms;
using Testing::Tone;

constexpr double Amplitude = 0.5;
constexpr double Hertz = 480;  // 100 frames a period at the test rate
// A mono clip heard in 2D plays at its own level in both channels: the RMS of the sine.
const double CentreLevel = Amplitude / std::numbers::sqrt2;

class Sources : public Testing::AudioTest {};

// Four steps give 6400 frames, of which HeardLevel skips the first 800. The 5600 left are 56 whole
// periods, so the RMS is not distorted by a partial wave.
TEST_F(Sources, ASineIsHeardAtItsLevelScaledByVolumeMuteAndTheGroupChain) {
    auto& clip = Clip(Tone(Hertz, 1.0, Amplitude, Rate));
    struct Case {
        const char* what;
        float volume;
        bool mute;
        float musicDb;
        float masterDb;
        double gain;
    };
    const Case cases[] = {
        {"full volume", 1, false, 0, 0, 1},
        {"half volume", 0.5f, false, 0, 0, 0.5},
        {"volume above one is clamped", 3, false, 0, 0, 1},
        {"muted", 1, true, 0, 0, 0},
        {"group at -6 dB", 1, false, -6, 0, std::pow(10, -6.0 / 20)},
        {"the chain multiplies", 1, false, -6, -6, std::pow(10, -12.0 / 20)},
        {"a group may lift a quiet source", 0.25f, false, 0, 6, 0.25 * std::pow(10, 6.0 / 20)},
        {"-80 dB is silence", 1, false, -80, 0, 0},
    };
    Engine::AudioMixerGroup master;
    Engine::AudioMixerGroup music;
    // Sources play into music and music into master, so both volumes apply to every case.
    music.parent = &master;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& source = Source(clip);
        source.SetVolume(c.volume);
        source.mute = c.mute;
        source.outputAudioMixerGroup = &music;
        music.volume = c.musicDb;
        master.volume = c.masterDb;
        source.Play();
        Step(4);
        auto [left, right] = HeardLevel();
        EXPECT_NEAR(left, CentreLevel * c.gain, 0.01 * CentreLevel);
        EXPECT_NEAR(right, left, 1e-4);
        EXPECT_TRUE(source.IsPlaying());
        source.Stop();
        // Lets the stopped sound run out and drops it, so that the next case measures its own
        // source only.
        Step();
        device_->TakeMix();
    }
}

TEST_F(Sources, AChangeOfVolumeIsHeardFromTheNextFrameAndAPlacedSourceFromItsSide) {
    auto& source = Source(Clip(Tone(Hertz, 1.0, Amplitude, Rate)));
    source.Play();
    Step(2);
    device_->TakeMix();
    source.SetVolume(0.25f);
    Step();  // the output glides to a new gain over one frame's mix, so that it does not click
    device_->TakeMix();
    Step(2);
    EXPECT_NEAR(HeardLevel().first, CentreLevel * 0.25, 0.01 * CentreLevel);

    source.SetVolume(1);
    source.spatialBlend = 1;
    source.GetTransform().SetPosition({3, 0, 0});
    source.Play();
    Step(2);
    auto [left, right] = HeardLevel();
    // A source at positive x is to the right, so the right channel must be clearly the louder one.
    EXPECT_GT(right, 2 * left);
}

TEST_F(Sources, ALoopWrapsWithoutAClick) {
    // Whole periods starting at the peak: any gap or jump at the seam shows as a large step.
    auto& source = Source(Clip(Tone(Hertz, 0.1, Amplitude, Rate, std::numbers::pi / 2)));
    source.loop = true;
    source.Play();
    Step(12);  // four seams
    EXPECT_TRUE(source.IsPlaying());
    // The tone starts at its peak, so its beginning is itself a jump from silence. Skipping 256
    // frames keeps that out of the search for clicks.
    std::vector<float> left = Channel(device_->TakeMix(), 0, 256);
    ASSERT_GT(left.size(), static_cast<std::size_t>(Rate / 3));
    float peak = 0;
    float largestStep = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        peak = std::max(peak, std::abs(left[i]));
        if (i > 0) largestStep = std::max(largestStep, std::abs(left[i] - left[i - 1]));
    }
    // The largest step between neighbouring samples of a sine is 2 * peak * sin(pi * hertz /
    // rate): about 0.031 for a peak of 0.5. A gap at the seam would fall from the peak to zero, a
    // step of 0.5.
    double ownStep = peak * 2 * std::sin(std::numbers::pi * Hertz / Rate);
    EXPECT_NEAR(peak, CentreLevel * std::numbers::sqrt2, 0.01);
    EXPECT_LE(largestStep, ownStep * 1.02);
}

TEST_F(Sources, PlayingEndsWithTheClipAndTheMixFallsSilent) {
    auto& source = Source(Clip(Tone(Hertz, 0.25, Amplitude, Rate)));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Step(6);
    EXPECT_NEAR(source.Time(), 0.2, 0.002);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);  // 0.267 s
    EXPECT_FALSE(source.IsPlaying());
    // Drops the mix that still holds the tone, so the next step's must be exactly silent.
    device_->TakeMix();
    Step();
    EXPECT_EQ(Rms(device_->TakeMix()), 0);
}

// The mix keeps its last half minute, oldest first, however long it ran before being taken.
TEST_F(Sources, TheMixKeepsItsLastSecondsInOrder) {
    auto& source = Source(Clip(Tone(Hertz, 0.25, Amplitude, Rate)));
    Step(30 * (Engine::AudioDevice::MaxKeptMixSeconds + 1));  // silence past the kept length
    // Counted only once the mix is full, because until then it may still grow.
    const std::uint64_t before = Testing::Allocations();
    Step(30);
    EXPECT_EQ(Testing::Allocations(), before) << "a full mix neither moves nor allocates";
    source.Play();
    Step(6);
    std::vector<float> mix = device_->TakeMix();
    // Turns seconds into a number of values in the mix; the 2 is for the interleaved left and
    // right.
    const auto seconds = [](double s) { return static_cast<std::size_t>(s * Rate) * 2; };
    ASSERT_EQ(mix.size(), seconds(Engine::AudioDevice::MaxKeptMixSeconds));
    const std::span<const float> all(mix);
    // The tone is 0.2 s long and came last, so everything before the last 0.25 s must be silence.
    // A mix returned from the wrong starting point would have the tone elsewhere.
    EXPECT_EQ(Rms(all.first(mix.size() - seconds(0.25))), 0) << "the tone is not at the start";
    EXPECT_NEAR(Rms(all.last(seconds(0.1))), CentreLevel, 0.01 * CentreLevel) << "the tone ends the mix";
    Step();
    EXPECT_EQ(device_->TakeMix().size(), seconds(1.0 / 30)) << "a take starts the mix again";
}

// A source started during the pause counts as playing but stays at zero. After nine further steps
// the early one is at 0.1 + 0.3 = 0.4 s and the late one at 0.3 s. Four more take the early one
// past its 0.5 s while the late one is at 0.433 s.
TEST_F(Sources, TheGlobalPauseKeepsSourcesBusyAndTheyGoOnWhereTheyWere) {
    auto& clip = Clip(Tone(Hertz, 0.5, Amplitude, Rate));
    auto& early = Source(clip, "Early");
    early.Play();
    Step(3);
    Engine::AudioListener::SetPaused(true);
    auto& late = Source(clip, "Late");
    late.Play();
    device_->TakeMix();
    Step(30);
    EXPECT_TRUE(early.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_NEAR(early.Time(), 0.1, 0.002);
    EXPECT_EQ(Rms(device_->TakeMix()), 0);

    Engine::AudioListener::SetPaused(false);
    Step(9);
    EXPECT_NEAR(early.Time(), 0.4, 0.002);
    EXPECT_NEAR(late.Time(), 0.3, 0.002);
    Step(4);
    EXPECT_FALSE(early.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());
}

TEST_F(Sources, APausedSourceIsNotPlayingAndUnPauseGoesOnFromThere) {
    auto& source = Source(Clip(Tone(Hertz, 0.5, Amplitude, Rate)));
    source.Play();
    Step(3);
    source.Pause();
    Step(10);
    // Unlike the global pause, a source's own pause makes IsPlaying false, while its time is kept.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.1, 0.002);
    source.UnPause();
    Step(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2, 0.002);
    // From 0.45 s two steps lead to 0.517 s, past the end of the clip.
    source.SetTime(0.45f);
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sources, AOneShotPlaysBesideTheClipAtItsScale) {
    auto& source = Source(Clip(Tone(Hertz, 1.0, Amplitude, Rate)));
    // The source's own clip is never started, so the level heard and IsPlaying come from the
    // one-shot alone. It lasts 0.2 s: still sounding after three steps, over after seven.
    source.PlayOneShot(&Clip(Tone(Hertz, 0.2, Amplitude, Rate)), 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    Step(3);
    EXPECT_NEAR(HeardLevel().first, CentreLevel * 0.5, 0.01 * CentreLevel);
    Step(4);
    EXPECT_FALSE(source.IsPlaying());
}

class FewVoices : public Testing::AudioTest {
protected:
    // Two voices in all, so that a third source finds none free.
    FewVoices() : AudioTest(2) {}
};

TEST_F(FewVoices, APlayBeyondTheVoicesIsUnheardButKeepsItsTime) {
    auto& clip = Clip(Tone(Hertz, 0.2, Amplitude, Rate));
    auto& a = Source(clip, "A");
    auto& b = Source(clip, "B");
    auto& c = Source(clip, "C");
    a.Play();
    b.Play();
    c.Play();
    EXPECT_EQ(log_.Count(Engine::Log::Level::Warning), 1);
    Step(3);
    EXPECT_TRUE(c.IsPlaying());
    // Two equal tones started together add up to twice the level. A third one would make it three
    // times.
    EXPECT_NEAR(HeardLevel().first, 2 * CentreLevel, 0.02 * CentreLevel);
    Step(4);
    EXPECT_FALSE(c.IsPlaying());
    EXPECT_FALSE(a.IsPlaying());
}

}  // namespace

namespace {

TEST_F(Sources, AButtonPlaysItsPressSoundThroughTheNearestSourceAboveIt) {
    auto& clip = Clip(Tone(Hertz, 1.0, Amplitude, Rate));
    // This source has no clip of its own, so whatever is heard through it was given by the button.
    Engine::AudioSource& screen = Create("Screen").AddComponent<Engine::AudioSource>();
    screen.playOnStart = false;
    Engine::SceneObject& object = Create("Button");
    object.SetParent(&screen.GetSceneObject());
    auto& button = object.AddComponent<Engine::Button>();
    Step(1);
    device_->TakeMix();
    button.Press();
    Step(4);
    EXPECT_NEAR(HeardLevel().first, 0, 1e-6) << "a button without a press sound is silent";
    button.pressSound = &clip;
    button.Press();
    Step(4);
    EXPECT_NEAR(HeardLevel().first, CentreLevel, 0.01 * CentreLevel);
    object.SetParent(nullptr);  // no source above it: silent, and nothing fails
    // The press sound lasts 1 s and only four steps of it have passed. 40 steps are 1.33 s, enough
    // for it to end before the mix is dropped.
    Step(40);
    device_->TakeMix();
    button.Press();
    Step(4);
    EXPECT_NEAR(HeardLevel().first, 0, 1e-6);
}

}  // namespace

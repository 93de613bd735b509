/*
 * Opens a sound device that does not exist and checks that the world goes on with a silent one.
 * Nothing can be heard, so the test follows the sources' clocks instead: they must advance, pause,
 * end and loop as if the sound were played.
 */
#include "engine/audio/audio_fixture.h"

#include "engine/audio/audio_listener.h"

namespace {

// A world whose sound card is missing.
class NoSoundDevice : public Testing::WorldTest {
protected:
    NoSoundDevice() {
        Engine::AudioDeviceOptions options;
        options.deviceName = "no such sound card";
        device_ = &Engine::AudioDevice::Open(*world_, options);
    }
    Engine::AudioDevice* device_;
};

TEST_F(NoSoundDevice, OneWarningAndASilentStandInWhoseSourcesKeepTime) {
    EXPECT_EQ(device_->Output(), Engine::AudioOutput::Silent);
    EXPECT_EQ(log_.Count(Engine::Log::Level::Warning), 1);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Warning, "no such sound card"));

    auto clip = Engine::AudioClip::FromSamples("tone", Testing::Tone(440, 0.25, 0.5, 8000), 1, 8000);
    auto& source = Create("Source").AddComponent<Engine::AudioSource>();
    source.clip = clip.get();
    Step();  // plays on start
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 1.0 / 30, 1e-4);
    Engine::AudioListener::SetPaused(true);
    Step(30);
    EXPECT_TRUE(source.IsPlaying());
    Engine::AudioListener::SetPaused(false);
    // One step before the pause and six after it make 7/30 = 0.233 s, just short of the clip's
    // 0.25 s. Two more reach 0.3 s. Had the paused steps counted, the source would have ended
    // already.
    Step(6);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Step(30);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(device_->TakeMix().empty());
    EXPECT_EQ(log_.Count(Engine::Log::Level::Warning), 1);
}

}  // namespace

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_fixture.h"
#include "engine/audio/audio_source.h"
#include "services/audio/audio_manager.h"
#include "services/services_fixture.h"

namespace Testing {

/// A services world whose sound goes to the loopback device, with an audio manager placed as a
/// scene places it: its default setting is a template source.
class AudioServicesTest : public ServicesTest {
protected:
    static constexpr int Rate = 48000;

    AudioServicesTest() {
        Engine::AudioDeviceOptions options;
        options.output = Engine::AudioOutput::Loopback;
        options.sampleRate = Rate;
        device_ = &Engine::AudioDevice::Open(*world_, options);
        defaultSetting_ = &Setting("Default");
    }

    /// A template source holding play settings.
    Engine::AudioSource& Setting(const std::string& name, float volume = 1) {
        auto& source = Template(name).AddComponent<Engine::AudioSource>();
        source.playOnStart = false;
        source.SetVolume(volume);
        return source;
    }

    Ostrello::AudioManager& PlaceManager(int poolSize = 10) {
        Engine::SceneObject& object = Create("Audio");
        object.SetActive(false);
        auto& manager = object.AddComponent<Ostrello::AudioManager>();
        manager.defaultSetting = defaultSetting_;
        manager.poolSize = poolSize;
        object.SetActive(true);
        return manager;
    }

    /// A tone of `seconds`, loud enough to hear.
    Engine::AudioClip& Clip(double seconds) {
        clips_.push_back(Engine::AudioClip::FromSamples("tone", Tone(440, seconds, 0.5, Rate), 1, Rate));
        return *clips_.back();
    }

    /// The RMS level of the left channel of what was mixed since the last take.
    double Heard() { return Rms(Channel(device_->TakeMix(), 0)); }

    Engine::AudioDevice* device_;
    Engine::AudioSource* defaultSetting_;
    std::vector<std::unique_ptr<Engine::AudioClip>> clips_;
};

}  // namespace Testing

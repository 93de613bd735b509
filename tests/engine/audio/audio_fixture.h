#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/world_fixture.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace Testing {

/// `seconds` of a sine at `hertz` starting at `phase`, with peak `amplitude` of full scale.
inline std::vector<std::int16_t> Tone(double hertz, double seconds, double amplitude, int rate,
                                      double phase = 0) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            std::lround(32767 * amplitude *
                        std::sin(phase + 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate)));
    return samples;
}

/// The bytes of a WAV file holding `samples`; the header's fields can be set to what a reader refuses.
inline std::vector<std::byte> Wav(const std::vector<std::int16_t>& samples, int channels, int rate,
                                  std::uint16_t format = 1, std::uint16_t bits = 16) {
    std::vector<std::byte> bytes;
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    };
    auto tag = [&](const char* text) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::byte>(text[i]));
    };
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(bits, 2);
    tag("data");
    put(dataBytes, 4);
    for (std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

/// One channel (0: left, 1: right) of an interleaved stereo mix, from frame `from` on.
inline std::vector<float> Channel(const std::vector<float>& mix, int channel, std::size_t from = 0) {
    std::vector<float> out;
    for (std::size_t i = 2 * from + static_cast<std::size_t>(channel); i < mix.size(); i += 2)
        out.push_back(mix[i]);
    return out;
}

inline double Rms(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

/// A world whose sound goes to the loopback device, so that tests hear the mix.
class AudioTest : public WorldTest {
protected:
    static constexpr int Rate = 48000;

    explicit AudioTest(int maxVoices = 32) {
        Engine::AudioDeviceOptions options;
        options.output = Engine::AudioOutput::Loopback;
        options.sampleRate = Rate;
        options.maxVoices = maxVoices;
        device_ = &Engine::AudioDevice::Open(*world_, options);
    }

    void SetUp() override {
        std::string why;
        for (const std::string& message : log_.Messages(Engine::Log::Level::Warning)) why += message;
        ASSERT_EQ(device_->Output(), Engine::AudioOutput::Loopback) << "the mix cannot be heard: " << why;
    }

    /// A clip read from WAV bytes, as content is.
    Engine::AudioClip& Clip(const std::vector<std::int16_t>& samples, int channels = 1, int rate = Rate) {
        clips_.push_back(Engine::AudioClip::FromBytes("test.wav", Wav(samples, channels, rate)));
        return *clips_.back();
    }

    Engine::AudioSource& Source(Engine::AudioClip& clip, const std::string& name = "Source") {
        auto& source = Create(name).AddComponent<Engine::AudioSource>();
        source.clip = &clip;
        source.playOnStart = false;
        return source;
    }

    /// The RMS level of each channel of the mix rendered since the last take, after its first eighth.
    std::pair<double, double> HeardLevel() {
        std::vector<float> mix = device_->TakeMix();
        std::size_t skip = mix.size() / 16;
        return {Rms(Channel(mix, 0, skip)), Rms(Channel(mix, 1, skip))};
    }

    Engine::AudioDevice* device_;
    std::vector<std::unique_ptr<Engine::AudioClip>> clips_;
};

}  // namespace Testing

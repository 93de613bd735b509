#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/world.h"

namespace Engine {

class AudioClip;
class AudioListener;
class AudioMixer;
class AudioSource;

/// Where the mix goes.
enum class AudioOutput : std::uint8_t {
    Speakers,  // the default output device, or the one named
    Loopback,  // rendered with each frame into a buffer that `TakeMix` hands out, without a sound card
    Silent,    // nothing is heard; voices still play and end on time, by the frame's real time
};

/// How the run's device is opened.
struct AudioDeviceOptions {
    AudioOutput output = AudioOutput::Speakers;
    std::string deviceName;  // empty: the system's default
    int sampleRate = 48000;  // of the loopback mix, in frames per second
    /// Voices that are mixed; a play beyond them is kept by the clock alone, unheard.
    int maxVoices = 32;
};

/// The run's sound output: a fixed pool of voices mixed by OpenAL Soft, and the frame work that keeps
/// them in step with their sources, the listener and the mixers. It belongs to the world it was
/// opened in (through `World::RunStatic`), so it closes after the world's scenes have unloaded. When
/// the output cannot be opened it logs one warning and stands in silently: its voices report playing
/// and end on time, driven by the clock, so callers cannot tell the difference.
class AudioDevice final : public FrameSystem {
public:
    using VoiceId = std::uint32_t;  // 0: none

    /// What a source asks of a voice each frame.
    struct VoiceSettings {
        float gain = 1;  // linear, after volume, mute and the mixer
        float pitch = 1;
        bool loop = false;
        Vector3 position{0, 0, 0};  // world position of the source
        /// 0: heard at the listener (2D), a mono clip at its own level in both channels; 1: at
        /// `position`. Whether a mono clip is placed at all is settled when the voice starts.
        float spatialBlend = 0;
    };

    /// Opens the device of `world` and hooks it into the frame. Called again, it keeps the device
    /// that is already open and warns.
    static AudioDevice& Open(World& world, const AudioDeviceOptions& options = {});
    /// The device of `world`, opening a silent one when none was asked for.
    static AudioDevice& Of(World& world);
    static AudioDevice& Current() { return Of(World::Current()); }

    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// What was opened: `Silent` when the output asked for could not be.
    AudioOutput Output() const { return output_; }
    int SampleRate() const { return sampleRate_; }
    /// Interleaved stereo samples (left, right) rendered since the last call; loopback only. At most
    /// the last `MaxKeptMixSeconds` are kept.
    std::vector<float> TakeMix();
    static constexpr int MaxKeptMixSeconds = 30;

    /// The listener's global volume (linear, 0..1) and pause; paused voices stay busy.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    /// While the application is paused (minimised) the speakers' device stops mixing altogether, so
    /// that it costs nothing; every voice goes on from where it was.
    void SuspendOutput(bool suspended);

    // Voices, for sources. A voice stays the caller's until `Release`, even after it has ended.
    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings, double offsetSeconds, bool held);
    void Update(VoiceId voice, const VoiceSettings& settings);
    /// Holds a voice where it is, or lets it go on; the global pause holds every voice as well.
    void Hold(VoiceId voice, bool held);
    void Seek(VoiceId voice, double seconds);
    /// Seconds into the clip; 0 once it has ended.
    double Offset(VoiceId voice) const;
    /// Playing or held; false once a voice that does not loop has reached its clip's end.
    bool IsActive(VoiceId voice) const;
    void Release(VoiceId voice);

    void AddSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void AddTransition(AudioMixer& mixer);

    /// Moves mixer transitions, pushes sources' settings to their voices, retires ended voices,
    /// and renders the loopback mix for the frame's real time.
    void OnDraw() override;

private:
    struct Backend;
    struct Voice;
    struct ClipBuffer;

    AudioDevice(World& world, const AudioDeviceOptions& options);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    VoiceId Acquire();
    std::uint32_t BufferFor(const AudioClip& clip, bool centred);
    void Apply(Voice& voice, const VoiceSettings& settings);
    void ApplyRun(Voice& voice);
    void DropDeadClips();
    void AdvanceSilentVoices(double seconds);
    void Render(double seconds);
    Vector3 ListenerPosition() const;

    World& world_;
    AudioOutput output_;
    int sampleRate_;
    std::unique_ptr<Backend> backend_;
    std::vector<Voice> voices_;
    std::vector<ClipBuffer> buffers_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<Ref<AudioMixer>> transitions_;
    // The loopback mix: a ring of the last `MaxKeptMixSeconds`, made at the first render, so that
    // a frame neither moves nor allocates what it keeps.
    std::unique_ptr<float[]> mix_;
    std::size_t mixCapacity_ = 0;  // samples
    std::size_t mixStart_ = 0;     // the oldest kept sample
    std::size_t mixSize_ = 0;      // samples kept
    double renderCarry_ = 0;       // frames owed to the loopback mix from earlier frames
    float volume_ = 1;
    bool paused_ = false;
    bool warnedFull_ = false;
};

}  // namespace Engine

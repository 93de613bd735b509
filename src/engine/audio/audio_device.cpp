/*
 * Plays clips through a pool of voices, each backed by an OpenAL source or, where it has none,
 * moved along by the clock. Start takes a free voice, finds or uploads the clip's buffer and
 * returns an id, which later calls resolve through Find, so that an id whose voice was released
 * does nothing. Apply carries a source's settings to the voice, while ApplyRun starts or pauses it
 * from its own hold and the global pause. OnDraw ties these together once a frame: mixers first,
 * then dead clips, sources, the loopback mix and the clock-kept voices.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// OpenAL takes no pitch of zero or below; these bound what a designer's curve can ask for.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 10.0f;
// A group may lift a source above its own volume, up to +20 dB.
constexpr float MaxVoiceGain = 10.0f;
// A voice id packs the generation in the high 16 bits and the index plus one in the low 16.
// Generation 3 at index 4 gives (3 << 16) | 5 = 196613. The plus one keeps 0 free to mean no
// voice.
constexpr std::uint32_t IndexBits = 16;
constexpr std::uint32_t IndexMask = (1u << IndexBits) - 1;

// Who owns the device of a run.
struct AudioDeviceSlot {
    // Null until Open fills it; Open and Of both look here, which keeps a run to one device.
    std::unique_ptr<AudioDevice> device;
};

float ClampPitch(float pitch) { return std::clamp(pitch, MinPitch, MaxPitch); }

}  // namespace

// Owns the OpenAL handles. AudioDevice holds none in a silent run, so a null backend_ is the test
// for having no OpenAL to call.
struct AudioDevice::Backend {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  // loopback only
    LPALCDEVICEPAUSESOFT pause = nullptr;     // ALC_SOFT_pause_device, speakers only
    LPALCDEVICERESUMESOFT resume = nullptr;
    bool directChannels = false;  // AL_SOFT_direct_channels

    // The order matters: a context must stop being current before it is destroyed, and a device
    // cannot be closed while it still has a context. Either handle may be null after a failed
    // opening.
    ~Backend() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

// One slot of the pool, reused after Release. Slots are never removed, so an index stays valid,
// but growing the pool can move them, so a Voice pointer must not be kept across Acquire.
struct AudioDevice::Voice {
    // Raised each time the slot is taken, so that ids of earlier uses no longer match.
    std::uint32_t generation = 0;
    bool inUse = false;
    ALuint source = 0;  // 0: kept by the clock alone
    Ref<AudioClip> clip;
    double length = 0;    // seconds
    double position = 0;  // seconds; the truth for clock-kept voices, the pending offset for others
    float pitch = 1;
    bool loop = false;
    bool held = false;
    // Set where OpenAL cannot tell the end: clock-kept voices, empty or refused clips, and clips
    // that died while playing.
    bool ended = false;
};

// A clip's samples as uploaded to OpenAL, shared by the voices that play it. A mono clip can have
// two entries, one centred and one placed in space.
struct AudioDevice::ClipBuffer {
    Ref<AudioClip> clip;
    bool centred = false;  // a mono clip copied to both channels, heard in 2D at its own level
    ALuint buffer = 0;
};

namespace {

// Opens the output asked for, or explains in `problem` why it cannot be.
bool OpenBackend(const AudioDeviceOptions& options, int maxVoices, ALCdevice*& device, ALCcontext*& context,
                 LPALCRENDERSAMPLESSOFT& render, std::string& problem) {
    // Pairs of attribute and value; the 0 pushed before the context is created ends the list.
    std::vector<ALCint> attributes = {ALC_MONO_SOURCES, maxVoices, ALC_STEREO_SOURCES, maxVoices};
    if (options.output == AudioOutput::Loopback) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            problem = "this OpenAL has no loopback device (ALC_SOFT_loopback)";
            return false;
        }
        // These functions are looked up without a device, since the first of them is what opens
        // it.
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoopback || !supported || !render) {
            problem = "the loopback functions are missing";
            return false;
        }
        device = openLoopback(nullptr);
        if (!device) {
            problem = "the loopback device did not open";
            return false;
        }
        if (!supported(device, options.sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
            problem =
                "the loopback device cannot render stereo floats at " + std::to_string(options.sampleRate);
            return false;
        }
        // The mix is measured by tests, so nothing may reshape it: no limiter, no head filter.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, options.sampleRate, ALC_HRTF_SOFT,
                                             ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    } else {
        // A null name asks OpenAL for the default device; an empty string is turned into null for
        // that reason.
        device = alcOpenDevice(options.deviceName.empty() ? nullptr : options.deviceName.c_str());
        if (!device) {
            problem = options.deviceName.empty() ? "there is no sound device"
                                                 : "there is no sound device '" + options.deviceName + "'";
            return false;
        }
    }
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    // A failure here leaves the device, and perhaps a context, in the caller's variables. The
    // constructor passes the Backend's own fields, so resetting the Backend releases them.
    if (!context || !alcMakeContextCurrent(context)) {
        problem = "the sound device refused a context";
        return false;
    }
    return true;
}

}  // namespace

// The first opening settles the output for the whole run. Because Of opens a silent device on
// first use, a run that wants speakers must call Open before anything asks for the device.
AudioDevice& AudioDevice::Open(World& world, const AudioDeviceOptions& options) {
    auto& slot = world.RunStatic<AudioDeviceSlot>();
    if (slot.device) {
        Log::Warning("The sound device is already open; it stays as it is");
        return *slot.device;
    }
    // The constructor is private, so std::make_unique could not call it.
    slot.device.reset(new AudioDevice(world, options));
    world.AddSystem(*slot.device);
    return *slot.device;
}

AudioDevice& AudioDevice::Of(World& world) {
    auto& slot = world.RunStatic<AudioDeviceSlot>();
    if (slot.device) return *slot.device;
    AudioDeviceOptions options;
    options.output = AudioOutput::Silent;
    return Open(world, options);
}

AudioDevice::AudioDevice(World& world, const AudioDeviceOptions& options)
    : world_(world), output_(options.output), sampleRate_(options.sampleRate) {
    // The upper bound of 65535 keeps index plus one within the low 16 bits of an id.
    int maxVoices = std::clamp(options.maxVoices, 1, static_cast<int>(IndexMask));
    // A silent device starts with no voices at all; Acquire adds clock-kept ones as they are
    // needed.
    if (output_ == AudioOutput::Silent) return;
    backend_ = std::make_unique<Backend>();
    std::string problem;
    if (!OpenBackend(options, maxVoices, backend_->device, backend_->context, backend_->render, problem)) {
        Log::Warning("Sound is silent: {}", problem);
        backend_.reset();
        output_ = AudioOutput::Silent;
        return;
    }
    // AL extensions belong to the current context, so this has to follow OpenBackend.
    backend_->directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
    if (!backend_->render && alcIsExtensionPresent(backend_->device, "ALC_SOFT_pause_device")) {
        backend_->pause =
            reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(backend_->device, "alcDevicePauseSOFT"));
        backend_->resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(
            alcGetProcAddress(backend_->device, "alcDeviceResumeSOFT"));
    }
    // Clears any earlier error, so that the checks in the loop see only what alGenSources reports.
    alGetError();
    for (int i = 0; i < maxVoices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A device may grant fewer sources than asked for. Those already made are kept, and plays
        // beyond them fall to the clock.
        if (alGetError() != AL_NO_ERROR) break;
        // Every source is placed relative to the listener, which stays at the origin of OpenAL's space.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // OpenAL caps a source's gain at 1 by default, which would swallow the lift that Apply
        // lets through.
        alSourcef(source, AL_MAX_GAIN, MaxVoiceGain);
        voices_.emplace_back().source = source;
    }
    if (static_cast<int>(voices_.size()) < maxVoices)
        Log::Info("The sound device mixes {} voices of the {} asked for", voices_.size(), maxVoices);
}

// Runs while the context still exists, as backend_ is destroyed only after this body. Sources go
// before buffers, because OpenAL refuses to delete a buffer that is still attached to a source.
AudioDevice::~AudioDevice() {
    if (!backend_) return;
    for (Voice& voice : voices_) {
        if (!voice.source) continue;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
    }
    for (ClipBuffer& entry : buffers_) alDeleteBuffers(1, &entry.buffer);
}

// Unrolls the ring into time order and empties it. With a capacity of 10, a start of 4 and 10
// samples kept, it copies 6 from index 4 and then 4 from the front. Before the first render all
// the sizes are 0 and the result is empty.
std::vector<float> AudioDevice::TakeMix() {
    std::vector<float> mix(mixSize_);
    const std::size_t first = std::min(mixSize_, mixCapacity_ - mixStart_);
    std::copy_n(mix_.get() + mixStart_, first, mix.begin());
    std::copy_n(mix_.get(), mixSize_ - first, mix.begin() + static_cast<std::ptrdiff_t>(first));
    mixStart_ = 0;
    mixSize_ = 0;
    return mix;
}

void AudioDevice::SetVolume(float volume) {
    // Kept even without a backend, so that Volume reads back what was set.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_) alListenerf(AL_GAIN, volume_);
}

void AudioDevice::SuspendOutput(bool suspended) {
    // Does nothing unless both functions were found, so the output is not paused without a way to
    // resume it. Loopback never looks them up.
    if (!backend_ || !backend_->pause || !backend_->resume) return;
    (suspended ? backend_->pause : backend_->resume)(backend_->device);
}

// Voices keep their own hold flag, so lifting the pause restarts only those that nobody holds.
// Clock-kept voices need no call here: AdvanceSilentVoices checks the pause itself.
void AudioDevice::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (Voice& voice : voices_)
        if (voice.inUse) ApplyRun(voice);
}

AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
    // Low bits of 0 wrap round to a huge index, which the range check below turns away.
    std::uint32_t index = (id & IndexMask) - 1;
    if (id == 0 || index >= voices_.size()) return nullptr;
    Voice& voice = voices_[index];
    return voice.inUse && voice.generation == id >> IndexBits ? &voice : nullptr;
}

const AudioDevice::Voice* AudioDevice::Find(VoiceId id) const {
    return const_cast<AudioDevice*>(this)->Find(id);
}

// Prefers a free voice with an OpenAL source, then a free one without, and grows the pool last.
// Returns 0 only when the pool has reached 65535 voices and all are in use.
AudioDevice::VoiceId AudioDevice::Acquire() {
    auto isFree = [](const Voice& voice) { return !voice.inUse; };
    auto found = std::find_if(voices_.begin(), voices_.end(),
                              [&](const Voice& voice) { return isFree(voice) && voice.source; });
    if (found == voices_.end()) {
        // Warned once per device, and not for a silent one, where no voice has a source.
        if (backend_ && !warnedFull_) {
            Log::Warning("All sound voices are busy; further sounds play unheard");
            warnedFull_ = true;
        }
        found = std::find_if(voices_.begin(), voices_.end(), isFree);
    }
    if (found == voices_.end()) {
        if (voices_.size() >= IndexMask) return 0;
        voices_.emplace_back();
        found = voices_.end() - 1;
    }
    found->inUse = true;
    // Kept to 16 bits to match what Find reads back from an id; after 65535 it goes on from 0.
    found->generation = (found->generation + 1) & 0xFFFF;
    auto index = static_cast<std::uint32_t>(found - voices_.begin());
    return (found->generation << IndexBits) | (index + 1);
}

// Gives the buffer for a clip, uploading it on first use, or 0 when OpenAL refuses it. A refusal
// is not remembered, so the next Start tries again.
std::uint32_t AudioDevice::BufferFor(const AudioClip& clip, bool centred) {
    // A stereo clip is never centred, which keeps it to one buffer whatever the blend.
    centred = centred && clip.Channels() == 1;
    for (const ClipBuffer& entry : buffers_)
        if (entry.clip.Get() == &clip && entry.centred == centred) return entry.buffer;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    auto samples = clip.Samples();
    if (centred) {
        std::vector<std::int16_t> both(2 * samples.size());
        // Each sample is written to left and right: {5, -7} becomes {5, 5, -7, -7}. OpenAL does
        // not place stereo buffers in space, so the clip keeps its own level.
        for (std::size_t i = 0; i < samples.size(); ++i) both[2 * i] = both[2 * i + 1] = samples[i];
        alBufferData(buffer, AL_FORMAT_STEREO16, both.data(), static_cast<ALsizei>(both.size() * 2),
                     clip.Frequency());
    } else {
        alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip.Frequency());
    }
    bool refused = alGetError() != AL_NO_ERROR;
    // Comes after alBufferData, which copies the samples; the span must not be read past this
    // call.
    clip.Uploaded();
    if (refused) {
        Log::Error("{}: the sound device refused the clip", clip.name);
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.push_back({const_cast<AudioClip*>(&clip), centred, buffer});
    return buffer;
}

// Returns an id even when the clip is empty, refused or already past its end. Such a voice is busy
// but ended, so the caller must release it like any other. Only a pool with no room gives 0.
AudioDevice::VoiceId AudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings,
                                        double offsetSeconds, bool held) {
    VoiceId id = Acquire();
    Voice* voice = Find(id);
    if (!voice) return 0;
    voice->clip = const_cast<AudioClip*>(&clip);
    voice->length = clip.Length();
    voice->position = std::clamp(offsetSeconds, 0.0, voice->length);
    voice->held = held;
    voice->ended = clip.Frames() == 0 || (voice->position >= voice->length && !settings.loop);
    voice->loop = settings.loop;
    voice->pitch = ClampPitch(settings.pitch);
    if (!voice->source || voice->ended) return id;
    // The choice between centred and placed is made here once; Update changes the position and
    // gain but never the buffer.
    ALuint buffer = BufferFor(clip, settings.spatialBlend <= 0);
    if (!buffer) {
        voice->ended = true;
        return id;
    }
    // Brings a reused source from stopped back to its initial state. ApplyRun does not play a
    // stopped source, so without this the voice would stay silent and count as ended.
    alSourceRewind(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(*voice, settings);
    // Set before playing, so the first sound heard is already at the offset. It needs the buffer
    // attached, since OpenAL measures the offset against it.
    alSourcef(voice->source, AL_SEC_OFFSET, static_cast<ALfloat>(voice->position));
    ApplyRun(*voice);
    return id;
}

void AudioDevice::Update(VoiceId id, const VoiceSettings& settings) {
    if (Voice* voice = Find(id)) Apply(*voice, settings);
}

void AudioDevice::Apply(Voice& voice, const VoiceSettings& settings) {
    // Loop and pitch are stored for voices without a source too, as AdvanceSilentVoices works from
    // them.
    voice.loop = settings.loop;
    voice.pitch = ClampPitch(settings.pitch);
    if (!voice.source) return;
    ALuint source = voice.source;
    alSourcef(source, AL_GAIN, std::clamp(settings.gain, 0.0f, MaxVoiceGain));
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    float blend = std::clamp(settings.spatialBlend, 0.0f, 1.0f);
    // The blend shrinks the distance to the listener. A source 10 units ahead at blend 0.5 is
    // placed 5 ahead, which is z = -5 for OpenAL; at 0 it sits on the listener.
    Vector3 offset = (settings.position - ListenerPosition()) * blend;
    // The engine's z points forward; OpenAL's forward is -z.
    alSource3f(source, AL_POSITION, offset.x, offset.y, -offset.z);
    // Stereo buffers (stereo clips, and mono ones heard in 2D) keep their channels rather than being placed.
    if (backend_->directChannels) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

// Brings the source in line with the hold and the pause. A stopped source is left alone, so a
// sound that has finished does not start over when a pause is lifted.
void AudioDevice::ApplyRun(Voice& voice) {
    if (!voice.source || voice.ended) return;
    bool run = !voice.held && !paused_;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (run && (state == AL_INITIAL || state == AL_PAUSED))
        alSourcePlay(voice.source);
    else if (!run && state == AL_PLAYING)
        alSourcePause(voice.source);
}

void AudioDevice::Hold(VoiceId id, bool held) {
    Voice* voice = Find(id);
    if (!voice || voice->held == held) return;
    voice->held = held;
    ApplyRun(*voice);
}

// Ignored once the voice has ended. Seconds outside the clip are brought to its nearest end.
void AudioDevice::Seek(VoiceId id, double seconds) {
    Voice* voice = Find(id);
    if (!voice || !IsActive(id)) return;
    voice->position = std::clamp(seconds, 0.0, voice->length);
    if (voice->source) alSourcef(voice->source, AL_SEC_OFFSET, static_cast<ALfloat>(voice->position));
}

double AudioDevice::Offset(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || !IsActive(id)) return 0;
    if (!voice->source) return voice->position;
    ALint state = AL_STOPPED;
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    // A source that has not played yet, such as one started on hold, answers with the offset it
    // will start from.
    if (state == AL_INITIAL) return voice->position;
    ALint frame = 0;
    alGetSourcei(voice->source, AL_SAMPLE_OFFSET, &frame);
    const AudioClip* clip = voice->clip.Get();
    // OpenAL counts in the clip's own frames, so pitch does not enter: frame 22050 of a 44100 Hz
    // clip is 0.5 seconds.
    return clip ? static_cast<double>(frame) / clip->Frequency() : 0;
}

bool AudioDevice::IsActive(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || voice->ended) return false;
    if (!voice->source) return true;
    ALint state = AL_STOPPED;
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    // OpenAL stops a source by itself at the end of a clip that does not loop. Initial and paused
    // both count as active, which keeps held voices alive.
    return state != AL_STOPPED;
}

void AudioDevice::Release(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    if (voice->source) {
        alSourceStop(voice->source);
        // Detaches the buffer, so that DropDeadClips can delete it later without looking at free
        // voices.
        alSourcei(voice->source, AL_BUFFER, 0);
    }
    voice->inUse = false;
    voice->clip.Reset();
}

void AudioDevice::AddSource(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.emplace_back(source);
}

void AudioDevice::AddListener(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.emplace_back(listener);
}

void AudioDevice::RemoveListener(AudioListener& listener) {
    // Also sweeps out listeners that have been destroyed.
    std::erase_if(listeners_, [&](const Ref<AudioListener>& each) { return !each || each == &listener; });
}

void AudioDevice::AddTransition(AudioMixer& mixer) {
    // Listed once, so a mixer is not advanced twice in a frame.
    if (std::find(transitions_.begin(), transitions_.end(), &mixer) == transitions_.end())
        transitions_.emplace_back(mixer);
}

// The earliest added listener still alive wins. With none, sounds are heard from the world's
// origin.
Vector3 AudioDevice::ListenerPosition() const {
    for (const Ref<AudioListener>& listener : listeners_)
        if (listener) return listener->GetTransform().Position();
    return {0, 0, 0};
}

// Frees the buffers of destroyed clips. Voices playing them are stopped and detached first, as
// OpenAL would refuse to delete a buffer in use. They are marked ended but stay taken until their
// owner releases them.
void AudioDevice::DropDeadClips() {
    auto dead = [](const ClipBuffer& entry) { return !entry.clip; };
    if (std::none_of(buffers_.begin(), buffers_.end(), dead)) return;
    for (Voice& voice : voices_) {
        if (!voice.inUse || voice.clip) continue;
        voice.ended = true;
        if (voice.source) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
        }
    }
    for (ClipBuffer& entry : buffers_)
        if (dead(entry)) alDeleteBuffers(1, &entry.buffer);
    std::erase_if(buffers_, dead);
}

// Moves every voice without a source, including those beyond the mixed ones on a device that is
// heard.
void AudioDevice::AdvanceSilentVoices(double seconds) {
    if (paused_) return;
    for (Voice& voice : voices_) {
        if (!voice.inUse || voice.source || voice.ended || voice.held) continue;
        voice.position += seconds * voice.pitch;
        if (voice.position < voice.length) continue;
        if (voice.loop && voice.length > 0) {
            // Keeps the overshoot, so loops stay in time: position 1.9 in a 2 second clip, moved
            // by 0.1 at pitch 2, gives 2.1 and wraps to 0.1.
            voice.position = std::fmod(voice.position, voice.length);
        } else {
            voice.ended = true;
            voice.position = 0;
        }
    }
}

void AudioDevice::Render(double seconds) {
    if (!backend_ || !backend_->render) return;
    // Fractions of a frame are carried over, so the mix does not drift from real time. At 48000
    // Hz, 0.0167 seconds asks for 801.6 frames: 801 are rendered and 0.6 waits for the next call.
    double wanted = seconds * sampleRate_ + renderCarry_;
    auto frames = static_cast<std::size_t>(wanted);
    renderCarry_ = wanted - static_cast<double>(frames);
    if (frames == 0) return;
    const auto kept = static_cast<std::size_t>(MaxKeptMixSeconds) * static_cast<std::size_t>(sampleRate_) * 2;
    if (kept == 0) return;
    if (mixCapacity_ != kept) {
        // Left uninitialised: the pages are only taken up as the mix reaches them.
        mix_.reset(new float[kept]);  // NOLINT(cppcoreguidelines-owning-memory)
        mixCapacity_ = kept;
        mixStart_ = 0;
        mixSize_ = 0;
    }
    // Written after the newest sample, in two parts where the ring wraps; once it is full, the
    // newest overwrite the oldest.
    while (frames > 0) {
        const std::size_t end = (mixStart_ + mixSize_) % mixCapacity_;
        // Halved because a stereo frame takes two samples. The capacity and each step are even, so
        // a frame is never split at the wrap.
        const std::size_t part = std::min(frames, (mixCapacity_ - end) / 2);
        backend_->render(backend_->device, mix_.get() + end, static_cast<ALCsizei>(part));
        mixSize_ += 2 * part;
        if (mixSize_ > mixCapacity_) {
            // Moves the start past what was overwritten. With a capacity of 10, a start of 0 and 8
            // samples kept, 3 new frames fill the last 2 places and then the first 4, so the
            // oldest sample is now at 4.
            mixStart_ = (mixStart_ + mixSize_ - mixCapacity_) % mixCapacity_;
            mixSize_ = mixCapacity_;
        }
        frames -= part;
    }
}

// The order counts: mixers advance before the sources refresh, voices of dead clips have ended by
// then, and the mix is rendered with this frame's settings. A mixer or source leaves its list when
// it is gone or its call returns false.
void AudioDevice::OnDraw() {
    const TimeState& time = world_.GetTime();
    std::erase_if(transitions_,
                  [&](const Ref<AudioMixer>& mixer) { return !mixer || !mixer->Advance(time.unscaledTime); });
    DropDeadClips();
    std::erase_if(sources_,
                  [&](const Ref<AudioSource>& source) { return !source || !source->Refresh(*this); });
    Render(time.unscaledDeltaTime);
    AdvanceSilentVoices(time.unscaledDeltaTime);
}

}  // namespace Engine

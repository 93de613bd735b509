/*
 * Turns a tree of volume groups into linear gains, and changes those volumes by name, at once or
 * over time. A parameter name leads through Find to a group; SetFloat writes the group's volume
 * directly, while TransitionTo records a Move for each snapshot value and leaves Advance to write
 * the volumes as time passes. Levels live only in the groups, so Gain reflects a change as soon as
 * it is written.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float SilenceDecibels = -80;
// A parent chain longer than this is taken for a loop in hand-written content.
constexpr int MaxGroupDepth = 32;
// Frame times add up in doubles; a transition this close to its end is at its end.
constexpr double EndTolerance = 1e-6;

}  // namespace

float DecibelsToGain(float decibels) {
    // The formula alone never reaches silence: -80 dB would still give 0.0001.
    return decibels <= SilenceDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Field("parent", &AudioMixerGroup::parent).Field("volume", &AudioMixerGroup::volume);
}

float AudioMixerGroup::Gain() const {
    float gain = 1;
    const AudioMixerGroup* group = this;
    // Gains multiply along the chain: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01. The
    // depth limit ends the walk when parents form a loop.
    for (int depth = 0; group && depth < MaxGroupDepth; ++depth) {
        gain *= DecibelsToGain(group->volume);
        group = group->parent.Get();
    }
    return gain;
}

void AudioMixerParameter::Describe(TypeBuilder<AudioMixerParameter>& type) {
    type.Field("name", &AudioMixerParameter::name).Field("group", &AudioMixerParameter::group);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("parameters", &AudioMixer::parameters);
}

AudioMixerGroup* AudioMixer::Find(std::string_view parameter) const {
    for (const AudioMixerParameter& each : parameters)
        if (each.name == parameter) return each.group.Get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Find(parameter);
    if (!group) {
        Log::Warning("{}: no exposed parameter '{}'", name, parameter);
        return false;
    }
    // Moves are matched by group, so one begun under another name for the same group goes too.
    // Left in, it would overwrite the new volume at the next Advance.
    std::erase_if(moves_, [&](const Move& move) { return move.group.Get() == group; });
    group->volume = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    AudioMixerGroup* group = Find(parameter);
    if (!group) return false;
    decibels = group->volume;
    return true;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    // An interrupted transition leaves its groups where they are, and the new one starts from
    // there.
    moves_.clear();
    for (const AudioMixerSnapshotValue& value : snapshot.values) {
        AudioMixerGroup* group = Find(value.parameter);
        if (!group) {
            Log::Warning("{}: snapshot {} names no exposed parameter '{}'", name, snapshot.name,
                         value.parameter);
            continue;
        }
        moves_.push_back({group, group->volume, value.value});
    }
    World& world = World::Current();
    start_ = world.GetTime().unscaledTime;
    duration_ = std::max(0.0f, seconds);
    // With no duration this first Advance already finishes, and the device is not asked to carry
    // it on.
    if (Advance(start_)) AudioDevice::Of(world).AddTransition(*this);
}

bool AudioMixer::Advance(double now) {
    // A move from 0 to -20 dB over 2 seconds stands at -10 dB after 1 second. Once done, t is
    // exactly 1, so the tolerance leaves no remainder.
    bool done = now - start_ >= duration_ - EndTolerance;
    float t = done ? 1.0f : static_cast<float>(std::max(0.0, (now - start_) / duration_));
    for (const Move& move : moves_)
        if (AudioMixerGroup* group = move.group.Get()) group->volume = move.from + (move.to - move.from) * t;
    if (done) moves_.clear();
    return !done;
}

void AudioMixerSnapshotValue::Describe(TypeBuilder<AudioMixerSnapshotValue>& type) {
    type.Field("parameter", &AudioMixerSnapshotValue::parameter)
        .Field("value", &AudioMixerSnapshotValue::value);
}

void AudioMixerSnapshot::Describe(TypeBuilder<AudioMixerSnapshot>& type) {
    type.Field("mixer", &AudioMixerSnapshot::mixer)
        .Field("values", &AudioMixerSnapshot::values)
        .Method("TransitionTo", &AudioMixerSnapshot::TransitionTo);
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (!mixer) {
        Log::Warning("Snapshot {} has no mixer", name);
        return;
    }
    mixer->TransitionTo(*this, seconds);
}

}  // namespace Engine

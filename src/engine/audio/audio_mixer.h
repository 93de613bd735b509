#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/object/ref.h"

namespace Engine {

class AudioDevice;
class AudioMixerSnapshot;

/// Linear gain of a level in decibels: 10^(dB/20), and exactly 0 at -80 dB and below.
float DecibelsToGain(float decibels);

/// A bus of the mix: sources routed here are scaled by its volume and by those of the groups above it.
class AudioMixerGroup : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    Ref<AudioMixerGroup> parent;  // none for the master group
    float volume = 0;             // dB

    /// The product of the linear gains from this group up to the root.
    float Gain() const;
};

/// A group's volume made reachable by name, for settings screens and snapshots.
struct AudioMixerParameter {
    static void Describe(TypeBuilder<AudioMixerParameter>& type);

    std::string name;
    Ref<AudioMixerGroup> group;
};

/// How a mix is routed: the parameters it exposes and the snapshot transition under way.
class AudioMixer : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixer>& type);

    std::vector<AudioMixerParameter> parameters;

    /// Sets the exposed parameter to `decibels`, ending any transition of it; false when there is none.
    bool SetFloat(std::string_view parameter, float decibels);
    /// The exposed parameter's value in decibels; false when there is none.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    /// Moves the parameters that `snapshot` names to its values, linearly in decibels over `seconds`
    /// of real time, as frames pass; at once when `seconds` is not positive.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    bool InTransition() const { return !moves_.empty(); }

private:
    friend class AudioDevice;
    struct Move {
        Ref<AudioMixerGroup> group;
        float from;
        float to;
    };

    AudioMixerGroup* Find(std::string_view parameter) const;
    /// Applies the transition at real time `now` (seconds since the run began); false once it is over.
    bool Advance(double now);

    std::vector<Move> moves_;
    double start_ = 0;
    double duration_ = 0;
};

/// One value of a snapshot: an exposed parameter's level in decibels.
struct AudioMixerSnapshotValue {
    static void Describe(TypeBuilder<AudioMixerSnapshotValue>& type);

    std::string parameter;
    float value = 0;  // dB
};

/// A named set of parameter values of one mixer, to move the mix to.
class AudioMixerSnapshot : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixerSnapshot>& type);

    Ref<AudioMixer> mixer;
    std::vector<AudioMixerSnapshotValue> values;

    void TransitionTo(float seconds);
};

}  // namespace Engine

#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/animation_curve.h"
#include "base/maths.h"
#include "engine/content/asset.h"

namespace Engine {

class SceneObject;

/// One animated value: a described field or property of a component on the animated object or on
/// one of its descendants.
struct AnimationBinding {
    static void Describe(TypeBuilder<AnimationBinding>& type);

    std::string path;       // names down from the animated object, "Body/Head"; empty: the object itself
    std::string component;  // the component's class: "Transform", "SpriteRenderer"
    /// The field or property; a vector's or colour's part is named after a dot: "localPosition.x",
    /// "color.a". A whole value is keyed only for a number or a yes/no.
    std::string property;
    AnimationCurve curve;
};

/// A call at a moment of a clip to an operation of the components of the animated object.
struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float time = 0;  // seconds into the clip
    std::string call;
    /// Given to an operation that takes an argument, read as its parameter's type (a number, true or
    /// false, or text); without one, only operations without an argument are called.
    std::string argument;

    /// Calls the operation on every component of `target` that has it; false when none has.
    bool Send(SceneObject& target) const;
};

/// How the animated object itself moves: position in its own space (units) and turn about its own
/// axes (degrees), applied as the change from one frame to the next.
struct RootMotionCurves {
    static void Describe(TypeBuilder<RootMotionCurves>& type);

    AnimationCurve positionX, positionY, positionZ;
    AnimationCurve rotationX, rotationY, rotationZ;

    bool IsEmpty() const;
};

/// Curves that key properties of an object tree over time, with calls at moments and the movement
/// of the object itself.
class AnimationClip : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float length = 0;  // seconds; 0: up to the last key or event
    bool loop = false;
    std::vector<AnimationBinding> curves;
    std::vector<AnimationEvent> events;
    RootMotionCurves rootMotion;

    float Length() const;
    /// The time within the clip that `stateTime` seconds of playing reach: wrapped for a looping
    /// clip, held at the end for another.
    float ClipTime(float stateTime) const;
    /// Sends the events whose moments lie in (from, to] of playing time, every pass when `looping`;
    /// from the very start (`from` 0), an event at 0 too. Stops early when `stillPlaying` turns false
    /// after a call.
    template <class F>
    void SendEvents(float from, float to, bool looping, SceneObject& target, F&& stillPlaying) const;
    /// The root's movement from playing time `from` to `to`, in its own space.
    void RootMotionBetween(float from, float to, Vector3& position, Vector3& degrees) const;

private:
    static bool Within(float at, float from, float to) {
        return (at > from || (at == 0 && from == 0)) && at <= to;
    }
    Vector3 RootAt(float stateTime, const AnimationCurve& x, const AnimationCurve& y,
                   const AnimationCurve& z) const;
};

template <class F>
void AnimationClip::SendEvents(float from, float to, bool looping, SceneObject& target,
                               F&& stillPlaying) const {
    if (events.empty() || !(to > from)) return;
    float clipLength = Length();
    if (!looping || clipLength <= 0) {
        for (const AnimationEvent& event : events) {
            if (!Within(event.time, from, to)) continue;
            event.Send(target);
            if (!stillPlaying()) return;
        }
        return;
    }
    // A few passes at most: a frame longer than many loops of a clip sends each event a few times.
    constexpr int MaxPasses = 16;
    auto first = static_cast<long>(std::floor(from / clipLength));
    auto last = std::min(static_cast<long>(std::floor(to / clipLength)), first + MaxPasses);
    for (long pass = first; pass <= last; ++pass) {
        for (const AnimationEvent& event : events) {
            float at = static_cast<float>(pass) * clipLength + event.time;
            if (!Within(at, from, to)) continue;
            event.Send(target);
            if (!stillPlaying()) return;
        }
    }
}

}  // namespace Engine

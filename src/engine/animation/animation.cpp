/*
 * Plays a single clip by advancing a clock, sending the events passed on the way and then posing
 * the object. Starting a clip only records it and resets the clock; the pose changes at the next
 * Animate. The clock is not wrapped for loops, so it goes on rising across passes.
 */
#include "engine/animation/animation.h"

#include "engine/scene/world.h"

namespace Engine {

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
}

Animation::Animation() : pose_(*this) {}

bool Animation::Start(AnimationClip* chosen) {
    if (!chosen) return false;
    playing_ = chosen;
    time_ = 0;
    return true;
}

bool Animation::Play() { return Start(clip.Get()); }

bool Animation::Play(std::string_view clipName) {
    // The default clip wins over a list entry of the same name, and a failed search leaves the
    // current clip playing.
    if (clip && clip->name == clipName) return Start(clip.Get());
    for (const Ref<AnimationClip>& each : clips)
        if (each && each->name == clipName) return Start(each.Get());
    return false;
}

void Animation::Stop() { playing_ = nullptr; }

bool Animation::IsPlaying(std::string_view clipName) const {
    AnimationClip* playing = playing_.Get();
    return playing && playing->name == clipName;
}

void Animation::Animate(float seconds) {
    AnimationClip* playing = playing_.Get();
    if (!playing) {
        playing_ = nullptr;
        return;
    }
    AnimationWrap wrap = wrapMode;
    if (wrap == AnimationWrap::Default) wrap = playing->loop ? AnimationWrap::Loop : AnimationWrap::Once;
    const float length = playing->Length();
    const float before = time_;
    time_ += seconds;
    playing->SendEvents(before, time_, wrap == AnimationWrap::Loop, GetSceneObject(),
                        [&] { return playing_ == playing && IsActiveAndEnabled(); });
    // An event's receiver may have stopped or switched the clip, or disabled this component, so
    // the old pose must not be applied.
    if (playing_ != playing || !IsActiveAndEnabled()) return;
    // Reads the clock after the events, since replaying the same clip from one resets it to 0.
    bool ended = wrap == AnimationWrap::Once && time_ >= length;
    float at = time_;
    // At 2.1 seconds a 2-second clip poses at 0.1 when looping, otherwise at 2. Zero length must
    // avoid fmod, which would give NaN.
    if (wrap == AnimationWrap::Loop && length > 0) {
        at = std::fmod(time_, length);
    } else {
        at = std::min(time_, length);
    }
    pose_.BeginLayer();
    pose_.Add(*playing, at, 1);
    pose_.EndLayer(1);
    pose_.Apply(false, false);
    // Cleared only after posing, so the last frame is shown.
    if (ended) playing_ = nullptr;
}

void Animation::OnEnabled() {
    AnimatedComponent::OnEnabled();
    if (playAutomatically && !playing_) Play();
}

}  // namespace Engine

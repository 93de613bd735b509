#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_pose.h"
#include "engine/animation/animation_system.h"

namespace Engine {

/// What a clip player does at the end of a clip. Default follows the clip's loop flag; Once stops
/// on the last frame; ClampForever holds the last frame and goes on playing.
enum class AnimationWrap : std::uint8_t { Default, Once, Loop, ClampForever };

/// Plays one clip at a time on its object, chosen by name, without a state machine.
class Animation : public AnimatedComponent {
public:
    static void Describe(TypeBuilder<Animation>& type);

    Animation();

    Ref<AnimationClip> clip;  // the default clip
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;
    AnimationWrap wrapMode = AnimationWrap::Default;

    /// Plays the default clip from its start.
    bool Play();
    /// Plays the clip of that name (among `clips` and the default clip) from its start; false when
    /// there is none.
    bool Play(std::string_view clipName);
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view clipName) const;
    /// Seconds into the clip that plays.
    float Time() const { return time_; }

    void Animate(float seconds) override;

protected:
    void OnEnabled() override;

private:
    bool Start(AnimationClip* chosen);

    Ref<AnimationClip> playing_;
    float time_ = 0;
    AnimationPose pose_;
};

}  // namespace Engine

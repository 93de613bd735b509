#pragma once

#include "base/animation_curve.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
}
class TimeOfDay;

/// Lights the garden for the hour: every frame it gives its animator the time of day, through
/// `timeCurve`, as the parameter "NormalizedTime", and the animator's states colour the world.
class LightingAnimator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LightingAnimator>& type);
    static constexpr std::string_view PARAMETER = "NormalizedTime";

    Engine::Ref<TimeOfDay> time;
    Engine::AnimationCurve timeCurve;

protected:
    void OnFrame() override;

private:
    Engine::Animator* Animator();

    Engine::Ref<Engine::Animator> animator_;
};

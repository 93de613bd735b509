#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/routine.h"
#include "foundation/gameplay/points.h"
#include "foundation/ui/ui_display.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Ostrello {

/// Shows a points source (a score asset, or an object with an `IPoints` component) as a number,
/// counting from the number shown to the new value when `animate` is on. It starts from the last
/// saved value of a saving score, so the first frame counts up to the live value.
class ScoreDisplay : public UIDisplay {
public:
    static void Describe(Engine::TypeBuilder<ScoreDisplay>& type);

    IPoints* Score() const { return score.Get(); }
    /// Follows `source` from now on and shows its value at once.
    void SetScore(IPoints* source);
    /// The number now shown.
    int DisplayScore() const { return displayScore; }
    /// Redraws after a change: counts when animating and active, else writes the value.
    virtual void UpdateScore();

    Engine::Ref<Engine::Object> scoreObject;
    bool emptyStringWhenZero = true;
    bool animate = false;
    Engine::Ref<Engine::Animator> animator;
    std::string animationTrigger = "Bump";
    float animationTime = 2;  // seconds
    Engine::Ref<Engine::AudioSource> scoreAudio;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Follow(IPoints* source);
    void ShowNumber(int number);
    Engine::Routine AnimateScore();

    Engine::Ref<IPoints> score;
    int displayScore = 0;
    Engine::RoutineHandle countAnimation;
};

}  // namespace Ostrello

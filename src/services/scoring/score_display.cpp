/*
 * Shows the value of a points source as text, either at once or by counting toward it. `Follow`
 * moves the subscription, and each change callback runs `UpdateScore`, which sets the number or
 * restarts the count. `displayScore` is the number last shown and the start of the next count, so
 * an interrupted count goes on from where it stood.
 */
#include "services/scoring/score_display.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "foundation/application/yielder.h"
#include "foundation/extensions/interface_extensions.h"
#include "services/scoring/score.h"

namespace Ostrello {

void ScoreDisplay::Describe(Engine::TypeBuilder<ScoreDisplay>& type) {
    type.Field("scoreObject", &ScoreDisplay::scoreObject)
        .Field("emptyStringWhenZero", &ScoreDisplay::emptyStringWhenZero)
        .Field("animate", &ScoreDisplay::animate)
        .Field("animator", &ScoreDisplay::animator)
        .Field("animationTrigger", &ScoreDisplay::animationTrigger)
        .Field("animationTime", &ScoreDisplay::animationTime)
        .Field("scoreAudio", &ScoreDisplay::scoreAudio)
        .Method("UpdateScore", &ScoreDisplay::UpdateScore);
}

void ScoreDisplay::OnStarted() {
    IPoints* source = ExtensionMethods::Validate<IPoints>(scoreObject, scoreObject);
    Follow(source);
    if (!source) return;
    auto* saved = dynamic_cast<Ostrello::Score*>(source);
    // A score that saves starts from its stored value, so an animated display first counts from
    // there to the live value.
    displayScore = saved && saved->saveOnChange ? saved->SavedValue() : source->Value();
    UpdateScore();
}

void ScoreDisplay::OnDestroyed() { Follow(nullptr); }

void ScoreDisplay::Follow(IPoints* source) {
    // The old source must be released before `score` is overwritten, or this display could no
    // longer reach it to unsubscribe. Null only unsubscribes.
    if (IPoints* old = score.Get()) old->onPointsChanged().Unsubscribe(this);
    score = source;
    if (source) source->onPointsChanged().Subscribe(this, [this] { UpdateScore(); });
}

void ScoreDisplay::SetScore(IPoints* source) {
    // The subscription moves with the source, so the old one no longer calls this display.
    Follow(source);
    scoreObject = Engine::Detail::AsObject(source);
    // With no source the last number stays on display, and a running count ends itself after its
    // current wait.
    if (!source) return;
    StopRoutine(countAnimation);
    displayScore = source->Value();
    ShowNumber(displayScore);
}

void ScoreDisplay::ShowNumber(int number) {
    if (emptyStringWhenZero && number == 0)
        SetDisplayText(std::string_view());
    else
        SetDisplayText(number);
}

void ScoreDisplay::UpdateScore() {
    IPoints* source = score.Get();
    if (!source) return;
    if (animate && GetSceneObject().ActiveInHierarchy()) {
        // Only one count may run, since both would write `displayScore`.
        StopRoutine(countAnimation);
        countAnimation = StartRoutine(AnimateScore());
        return;
    }
    displayScore = source->Value();
    ShowNumber(displayScore);
}

Engine::Routine ScoreDisplay::AnimateScore() {
    Engine::Animator* bump = animator.Get();
    if (!bump)
        throw std::runtime_error(GetSceneObject().Path() + ": a counting score display needs its animator");
    bump->SetTrigger(animationTrigger);
    if (Engine::AudioSource* audio = scoreAudio.Get()) {
        audio->loop = true;
        audio->Play();
    }
    const double start = displayScore;
    // The direction is fixed at the start and picks the rounding below, so the number moves at
    // once: from 10 to 20, 10.1 shows as 11; from 20 to 10, 19.9 shows as 19.
    const bool up = start < score->Value();
    for (float t = 0;;) {
        IPoints* source = score.Get();
        if (!source) co_return;
        t += Engine::Time::DeltaTime();
        // The target is read on every frame, so a score that changes during the count is still
        // met.
        const double target = source->Value();
        // A time of 0 or less jumps straight to the end and avoids the division.
        const double progress = animationTime > 0 ? std::clamp(t / animationTime, 0.0f, 1.0f) : 1.0;
        // At the end the value itself, which a float would miss above 2^24.
        const double shown = progress >= 1 ? target : start + (target - start) * progress;
        displayScore = static_cast<int>(up ? std::ceil(shown) : std::floor(shown));
        ShowNumber(displayScore);
        co_await Yielder::NullYield();
        // Rounding can reach the target early: from 10 to 20, 19.1 already shows as 20 and ends
        // the count. If the value has moved during the wait, the loop goes on.
        if (IPoints* now = score.Get(); !now || displayScore == now->Value()) break;
    }
    if (Engine::AudioSource* audio = scoreAudio.Get()) audio->loop = false;  // it plays out
}

}  // namespace Ostrello

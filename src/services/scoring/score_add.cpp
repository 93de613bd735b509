/*
 * Scales a fixed number of points and hands the whole part to a score, at the start or on a bound
 * call, leaving clamping, callbacks and saving to `Score::AddPoints`.
 */
#include "services/scoring/score_add.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "services/scoring/whole_points.h"

namespace Ostrello {

void ScoreAdd::Describe(Engine::TypeBuilder<ScoreAdd>& type) {
    type.Field("addOnStart", &ScoreAdd::addOnStart)
        .Field("score", &ScoreAdd::score)
        .Field("points", &ScoreAdd::points)
        .Field("multiplier", &ScoreAdd::multiplier)
        .Method("Add", &ScoreAdd::Add);
}

void ScoreAdd::OnStarted() {
    if (addOnStart) Add();
}

void ScoreAdd::Add() {
    Score* target = score.Get();
    if (!target) throw std::runtime_error(GetSceneObject().Path() + " has no score to add to");
    // 25 points at 1.5 make 37.5 and add 37; at -1.5 they take 37 away.
    const float product = multiplier * static_cast<float>(points);
    target->AddPoints(TruncatePoints(product));
}

}  // namespace Ostrello

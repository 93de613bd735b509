/*
 * Runs a combo as a count, a points total and a deadline in game time. The methods that add to it
 * funnel into SetCombo and SetPoints, which push the deadline back and start the watching routine
 * unless it is already running. That routine calls EndCombo once the deadline has passed. EndCombo
 * and Cancel both go through Reset, which returns the combo to idle.
 */
#include "services/scoring/combo_scoring.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/time.h"
#include "foundation/application/yielder.h"
#include "foundation/entities/entity.h"
#include "foundation/values/value_errors.h"
#include "services/scoring/score.h"
#include "services/scoring/whole_points.h"

namespace Ostrello {

void ComboScoring::Describe(Engine::TypeBuilder<ComboScoring>& type) {
    type.Field("score", &ComboScoring::score)
        .Field("pointsKey", &ComboScoring::pointsKey)
        .Field("maxCombo", &ComboScoring::maxCombo)
        .Field("timeout", &ComboScoring::timeout)
        .Field("addPointsOnComboEnd", &ComboScoring::addPointsOnComboEnd)
        .Method("SetCombo", &ComboScoring::SetCombo)
        .Method("IncrementCombo", &ComboScoring::IncrementCombo)
        .Method("AddPoints", &ComboScoring::AddPoints)
        .Method("SetPoints", &ComboScoring::SetPoints)
        .Method("AddComboPoints", &ComboScoring::AddComboPoints)
        .Method("AddComboPointsWithCheck", &ComboScoring::AddComboPointsWithCheck)
        .Method("EndCombo", &ComboScoring::EndCombo)
        .Method("Cancel", &ComboScoring::Cancel)
        .Method("Reset", &ComboScoring::Reset);
}

void ComboScoring::Initialize() {
    Key::Initialize();
    currentCombo = 0;
}

// Moving the deadline is enough, as the running routine rereads it: with a timeout of 3, changes
// at 10 and 12 end the combo at 15, not 13.
void ComboScoring::PushTimeout() { timeoutTime = Engine::Time::GameTime() + timeout; }

void ComboScoring::SetCombo(std::int32_t amount) {
    PushTimeout();
    currentCombo = std::max(0, std::min(amount, maxCombo));
    onComboUpdated_.Raise();
    if (!timeoutRoutine.Running()) timeoutRoutine.Start(Timeout(this));
}

void ComboScoring::IncrementCombo(std::int32_t amount) {
    SetCombo(ClampPoints(std::int64_t{currentCombo} + amount));
}

// An uncounted combo still multiplies by 1, so points added without any count are not lost.
std::int64_t ComboScoring::Multiplier() const { return std::max(1, std::min(currentCombo, maxCombo)); }

void ComboScoring::AddPoints(std::int32_t points) {
    // At value 50 and count 3, 10 points make 60 when points wait for the end, otherwise 80.
    const std::int64_t gain = addPointsOnComboEnd ? std::int64_t{points} : points * Multiplier();
    SetPoints(ClampPoints(value + gain));
}

void ComboScoring::SetPoints(std::int32_t points) {
    value = points;
    PushTimeout();
    onPointsChanged_.Raise();
    if (!timeoutRoutine.Running()) timeoutRoutine.Start(Timeout(this));
    // The score follows the running total: each combo starts again from its own first points.
    if (!addPointsOnComboEnd) Target().SetPoints(points);
}

void ComboScoring::AddComboPoints(Entity* data) { AddCombo(data, false); }

void ComboScoring::AddComboPointsWithCheck(Entity* data) { AddCombo(data, true); }

void ComboScoring::AddCombo(Entity* data, bool check) {
    if (!data) throw std::invalid_argument(name + ": a combo counts entities, and there is none");
    const Engine::Ref<Entity> entity = data;
    // The count goes up before the points are added, so an entity's points already use the raised
    // multiplier. A repeat under check skips the count but still pushes the deadline back through
    // SetPoints.
    if (!check || std::find(tricks.begin(), tricks.end(), entity) == tricks.end()) {
        SetCombo(ClampPoints(std::int64_t{currentCombo} + 1));
        tricks.push_back(entity);
    }
    AddPoints(data->GetData<std::int32_t>(pointsKey, 0));
}

void ComboScoring::EndCombo() {
    // Paid and announced before Reset clears value and count: 60 waiting points at count 3 add
    // 180, and timeout listeners can still read the count.
    if (addPointsOnComboEnd) Target().AddPoints(ClampPoints(value * Multiplier()));
    onComboTimeout_.Raise();
    Reset();
}

void ComboScoring::Reset() {
    timeoutRoutine.Stop();
    currentCombo = 0;
    value = 0;
    tricks.clear();
    onComboUpdated_.Raise();
}

void ComboScoring::Cancel() {
    if (value == 0 && currentCombo == 0) return;
    // Listeners see the update to 0 before the cancel. Points already set in the score stay there.
    Reset();
    onComboCancel_.Raise();
}

Score& ComboScoring::Target() const {
    Score* target = score.Get();
    if (!target) throw std::runtime_error(name + " has no score to pass its points to");
    return *target;
}

// Static, with a reference resolved again after each yield, so a combo destroyed meanwhile just
// ends the loop.
Engine::Routine ComboScoring::Timeout(Engine::Ref<ComboScoring> self) {
    for (ComboScoring* combo = self.Get(); combo; combo = self.Get()) {
        if (Engine::Time::GameTime() >= combo->timeoutTime) {
            combo->EndCombo();
            co_return;
        }
        co_await Yielder::NullYield();
    }
}

float ComboScoring::TimeValue() { throw NotImplementedError("A combo has no time value"); }
void ComboScoring::StartTimer() { throw NotImplementedError("A combo cannot be started as a timer"); }
void ComboScoring::PauseTimer() { throw NotImplementedError("A combo cannot be paused as a timer"); }
void ComboScoring::StopTimer() { throw NotImplementedError("A combo cannot be stopped as a timer"); }

}  // namespace Ostrello

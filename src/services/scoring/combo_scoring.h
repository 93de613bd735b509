#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "foundation/application/callback_list.h"
#include "foundation/gameplay/points.h"
#include "foundation/keys/key.h"
#include "services/hosted_routine.h"
#include "services/timing/timer_contract.h"

namespace Ostrello {

class Entity;
class Score;

/// A combo of quick successive actions: each counts one up and brings the points its entity is
/// worth; the combo ends by itself `timeout` seconds of game time after the last change, passing
/// its points, times the count, into `score`. With `addPointsOnComboEnd` off the score is set to
/// the combo's running total at once instead. Nothing of it is stored.
class ComboScoring : public Key, public IPoints, public ITimer {
public:
    static void Describe(Engine::TypeBuilder<ComboScoring>& type);

    /// The key's initialisation, then an idle combo.
    void Initialize() override;

    int CurrentCombo() const { return currentCombo; }
    int MaxCombo() const { return maxCombo; }
    /// Sets the count within [0, `maxCombo`], pushes the time-out back and starts it if idle.
    void SetCombo(std::int32_t amount);
    void IncrementCombo(std::int32_t amount);

    /// The points collected in this combo.
    std::int32_t Value() final { return value; }
    CallbackList& onPointsChanged() final { return onPointsChanged_; }
    /// Collects `points`, times the count at once when points do not wait for the combo's end.
    void AddPoints(std::int32_t points) final;
    void SetPoints(std::int32_t points) final;

    /// Counts the entity into the combo and adds its points; both throw `std::invalid_argument`
    /// without an entity.
    void AddComboPoints(Entity* data);
    /// The same, but an entity already counted in this combo only adds its points.
    void AddComboPointsWithCheck(Entity* data);

    /// Passes the points on (when they wait for the end), raises `onComboTimeout` and resets.
    void EndCombo();
    /// Drops the points and raises `onComboCancel`; nothing for an idle combo.
    void Cancel();
    /// Back to idle, raising `onComboUpdated`.
    void Reset();

    CallbackList& onComboUpdated() { return onComboUpdated_; }
    CallbackList& onComboCancel() { return onComboCancel_; }
    CallbackList& onComboTimeout() { return onComboTimeout_; }

    /// A combo is no timer: these throw `NotImplementedError`.
    float TimeValue() final;
    void StartTimer() final;
    void PauseTimer() final;
    void StopTimer() final;

    Engine::Ref<Score> score;
    std::string pointsKey = "Points";
    std::int32_t maxCombo = 99;
    float timeout = 3;  // seconds of game time
    bool addPointsOnComboEnd = true;

private:
    void AddCombo(Entity* data, bool check);
    /// The count as a multiplier: within [1, `maxCombo`].
    std::int64_t Multiplier() const;
    void PushTimeout();
    Score& Target() const;
    static Engine::Routine Timeout(Engine::Ref<ComboScoring> self);

    std::int32_t currentCombo = 0;
    std::int32_t value = 0;
    std::vector<Engine::Ref<Entity>> tricks;
    double timeoutTime = 0;  // game time
    HostedRoutine timeoutRoutine;
    CallbackList onPointsChanged_, onComboUpdated_, onComboCancel_, onComboTimeout_;
};

}  // namespace Ostrello

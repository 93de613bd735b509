#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "engine/content/asset.h"
#include "services/timing/timer_contract.h"

namespace Ostrello {

/// A countdown of `timeInSeconds` on the wall clock from a start time kept in the preference store
/// under `preferenceKey`, so it goes on while the game is closed. Every value is worked out when read.
class DateTimeTimer : public Engine::Asset, public ITimer {
public:
    static void Describe(Engine::TypeBuilder<DateTimeTimer>& type);

    /// The start time, read from the store once and then cached. With none stored (or a text that
    /// cannot be read, which is reported) it becomes now or the earliest date-time, as
    /// `defaultTimeIsNow` says, and is stored.
    Engine::DateTime StoredTime();
    /// Caches and stores the start time at once.
    void SetStoredTime(Engine::DateTime start);

    /// The remaining seconds, not below 0.
    float TimeValue() override;
    /// Starts the countdown now.
    void StartTimer() override;
    /// Both throw `NotImplementedError`: a wall-clock countdown cannot be held.
    void PauseTimer() override;
    void StopTimer() override;
    /// Moves the start back by `value` seconds (within the calendar), so the remaining time falls
    /// by `value`; a negative value adds time.
    void PunchTimer(float value);

    bool defaultTimeIsNow = false;
    std::string preferenceKey;
    float timeInSeconds = 0;

private:
    std::optional<Engine::DateTime> storedTime;
};

}  // namespace Ostrello

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "services/hosted_routine.h"
#include "services/scoring/score.h"

namespace Ostrello {

/// A score that recharges by `rechargeValue` every `rechargeTime` seconds of the wall clock until it
/// reaches `rechargeLimit` (from below, or from above for a negative `rechargeValue`), also while the
/// game is closed. The start of the step in progress is a UTC stamp stored under "ScoreUpdateTime"
/// and the id, which exists while the score recharges.
class EnergyScore : public Score {
public:
    static void Describe(Engine::TypeBuilder<EnergyScore>& type);

    static constexpr std::string_view PREFS_PREFIX = "ScoreUpdateTime";

    /// Credits the steps that have fallen due, then reads.
    std::int32_t Value() override;
    /// Credits every step that has fallen due since the stamp and waits for the next one.
    void UpdateValue();
    /// "ScoreUpdateTime" followed by the id; made on first use.
    const std::string& UpdateTimePrefsKey();
    /// The stored value first, then the steps that fell due while the game was closed.
    void Load() override;

    /// Also the stamp, while one is stored.
    void GetSaveData(SaveDataMap& data) override;
    /// The score, then the stamp of the save (a text), or no stamp when the save has none.
    void SetSaveData(const SaveDataMap& data) override;

    std::int32_t rechargeLimit = 0;
    std::int32_t rechargeTime = 0;  // seconds
    std::int32_t rechargeValue = 0;

protected:
    void SetValue(std::int32_t value) override;

private:
    /// The recharge step; true when it credited a step (and so ran the change step).
    bool Recharge();
    bool Recharges() const;
    /// The stored stamp; none when there is none or it cannot be read (which is reported).
    std::optional<Engine::DateTime> StoredStamp();
    void StoreStamp(Engine::DateTime stamp);
    static Engine::Routine DelayUpdateValue(Engine::Ref<EnergyScore> score, std::int64_t delayTime);

    std::int32_t currentValue = 0;
    HostedRoutine pendingWait;
    std::string stampKey_;
    bool reportedSetting_ = false;
    bool reportedFuture_ = false;
};

}  // namespace Ostrello

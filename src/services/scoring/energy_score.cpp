/*
 * Computes a recharging score from a stored time stamp instead of counting while it runs. Reading,
 * assigning, loading and the delayed routine all go through Recharge, which turns the whole steps
 * since the stamp into value, moves the stamp on and schedules the next wait. Value and stamp
 * belong together: Recharge removes the stamp once the limit is reached and starts a new one when
 * the value has moved away from it.
 */
#include "services/scoring/energy_score.h"

#include <cstdlib>
#include <stdexcept>
#include <variant>

#include "base/log.h"
#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "platform/clock.h"

namespace Ostrello {
namespace {

Engine::DateTime Now() { return Engine::World::Current().GetClock().UtcNow(); }

}  // namespace

void EnergyScore::Describe(Engine::TypeBuilder<EnergyScore>& type) {
    type.Field("rechargeLimit", &EnergyScore::rechargeLimit)
        .Field("rechargeTime", &EnergyScore::rechargeTime)
        .Field("rechargeValue", &EnergyScore::rechargeValue)
        .Method("UpdateValue", &EnergyScore::UpdateValue);
}

std::int32_t EnergyScore::Value() {
    UpdateValue();
    return currentValue;
}

void EnergyScore::SetValue(std::int32_t value) {
    // Settles the old value first: a score at its limit drops any stamp it still has, so time
    // spent full does not count towards the new value.
    UpdateValue();
    currentValue = value;
}

void EnergyScore::Load() {
    // Assigning before the update credits the time away to the stored value, not to the one held
    // before loading; and a full or decayed score read before its value would lose its stamp.
    currentValue = Clamp(SavedValue());
    if (!Recharge()) ScoreChanged();
}

void EnergyScore::UpdateValue() { Recharge(); }

bool EnergyScore::Recharges() const {
    // The sign gives the direction: with a limit of 10, +2 recharges a value of 9 and -2 one of
    // 11; 0 never recharges.
    if (rechargeValue > 0) return currentValue < rechargeLimit;
    if (rechargeValue < 0) return currentValue > rechargeLimit;
    return false;
}

bool EnergyScore::Recharge() {
    if (!Recharges()) {
        // Time spent at the limit is not credited later: the next spend starts a fresh step.
        pendingWait.Stop();
        if (PersistentData::HasKey(UpdateTimePrefsKey())) PersistentData::DeleteKey(UpdateTimePrefsKey());
        return false;
    }
    // Also keeps a zero divisor out of the division below; reported once, because each read comes
    // through here.
    if (rechargeTime <= 0) {
        if (!reportedSetting_)
            Engine::Log::Error("{}: a recharge time of {} seconds cannot recharge", name, rechargeTime);
        reportedSetting_ = true;
        return false;
    }
    const Engine::DateTime now = Now();
    const std::optional<Engine::DateTime> stored = StoredStamp();
    const Engine::DateTime stamp = stored.value_or(now);
    const std::int64_t elapsed = (now - stamp).ticks / Engine::TimeSpan::TicksPerSecond;
    if (elapsed < 0 && !reportedFuture_) {
        Engine::Log::Error(
            "{}: the recharge stamp lies {} seconds ahead of the clock, which was set back; "
            "the next step comes {} seconds after the stamp",
            name, -elapsed, rechargeTime);
        reportedFuture_ = true;
    }
    const std::int64_t steps = elapsed / rechargeTime;
    pendingWait.Stop();
    // With a rechargeTime of 60 and 150 seconds elapsed, steps is 2 and the wait 60 * 3 - 150 = 30
    // seconds.
    pendingWait.Start(DelayUpdateValue(this, rechargeTime * (steps + 1) - elapsed));
    if (steps <= 0) {
        if (!stored) StoreStamp(stamp);
        return false;
    }
    // Compared before multiplying, so that years of steps cannot overflow.
    const std::int64_t distance = std::abs(std::int64_t{rechargeLimit} - currentValue);
    const std::int64_t stepSize = std::abs(std::int64_t{rechargeValue});
    // The right side is the number of steps to the limit, rounded up: from 3 to 10 by 3 takes (7 +
    // 3 - 1) / 3 = 3, so two steps give 9 and three stop at 10.
    if (steps < (distance + stepSize - 1) / stepSize) {
        currentValue = static_cast<std::int32_t>(currentValue + steps * rechargeValue);
        // Moved by whole steps, not to the present, so the part of a step already elapsed still
        // counts towards the next one.
        StoreStamp(stamp.AddSeconds(static_cast<double>(steps * rechargeTime)));
    } else {
        currentValue = rechargeLimit;
        PersistentData::DeleteKey(UpdateTimePrefsKey());
    }
    ScoreChanged();
    return true;
}

std::optional<Engine::DateTime> EnergyScore::StoredStamp() {
    const std::string& key = UpdateTimePrefsKey();
    if (!PersistentData::HasKey(key)) return std::nullopt;
    const std::string text = PersistentData::GetString(key);
    std::optional<Engine::DateTime> stamp = Engine::ParseGeneral(text, Engine::DateTimeKind::Utc);
    if (!stamp)
        Engine::Log::Error("{}: the recharge stamp \"{}\" cannot be read; the step starts now", name, text);
    return stamp;
}

void EnergyScore::StoreStamp(Engine::DateTime stamp) {
    PersistentData::SetString(UpdateTimePrefsKey(), Engine::FormatGeneral(stamp));
}

const std::string& EnergyScore::UpdateTimePrefsKey() {
    if (stampKey_.empty()) stampKey_ = std::string(PREFS_PREFIX) + std::to_string(id);
    return stampKey_;
}

Engine::Routine EnergyScore::DelayUpdateValue(Engine::Ref<EnergyScore> score, std::int64_t delayTime) {
    co_await Engine::Seconds{static_cast<float>(delayTime)};
    // The wait only prompts a check; Recharge measures by the clock, so waking early credits
    // nothing and waits again.
    if (EnergyScore* energy = score.Get()) energy->UpdateValue();
}

void EnergyScore::GetSaveData(SaveDataMap& data) {
    Score::GetSaveData(data);
    const std::string& key = UpdateTimePrefsKey();
    if (PersistentData::HasKey(key)) data.Set(key, {Name(), PersistentData::GetString(key)});
}

void EnergyScore::SetSaveData(const SaveDataMap& data) {
    // The stamp follows the score's own restore, so the saved one replaces whatever is stored by
    // then, and a save without one clears it.
    Score::SetSaveData(data);
    const SaveDataKeyValuePair* entry = data.Find(UpdateTimePrefsKey());
    if (!entry) {
        PersistentData::DeleteKey(UpdateTimePrefsKey());
        return;
    }
    const auto* text = std::get_if<std::string>(&entry->value);
    if (!text) throw std::invalid_argument("The saved recharge stamp of " + name + " is not a text");
    PersistentData::SetString(UpdateTimePrefsKey(), *text);
}

}  // namespace Ostrello

/*
 * Holds a bounded integer and moves it between memory, the preference store and the cloud save.
 * Loading, resetting and cloud data all go through `SetPoints`, which clamps, assigns through the
 * virtual `SetValue` and then runs the change step. `AddPoints` takes the same steps from the
 * current `Value`, so variants that keep their number elsewhere override both virtuals. The cloud
 * save exchanges the stored value, which can differ from the live one while `saveOnChange` is off.
 */
#include "services/scoring/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "foundation/application/persistent_data.h"
#include "foundation/application/yielder.h"
#include "services/hosted_routine.h"

namespace Ostrello {
namespace {

constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();

std::int32_t WithinRange(std::int64_t value) {
    if (value < Lowest || value > Highest)
        throw std::invalid_argument("The saved score " + std::to_string(value) + " does not fit 32 bits");
    return static_cast<std::int32_t>(value);
}

/// A cloud value as a 32-bit integer: none is 0, a fraction rounds to the nearest (halves to even),
/// and a text must be a decimal whole number.
std::int32_t ToInt32(const SaveDataValue& value) {
    return std::visit(
        [](const auto& held) -> std::int32_t {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return WithinRange(held);
            } else if constexpr (std::is_same_v<T, double>) {
                // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
                const double rounded = std::nearbyint(held);
                // The test is negated so that NaN fails it too; it must come before the cast,
                // which is undefined for values out of range.
                if (!(rounded >= static_cast<double>(Lowest) && rounded <= static_cast<double>(Highest)))
                    throw std::invalid_argument("The saved score " + std::to_string(held) +
                                                " does not fit 32 bits");
                return static_cast<std::int32_t>(rounded);
            } else {
                std::int64_t parsed = 0;
                const char* end = held.data() + held.size();
                const auto [stop, error] = std::from_chars(held.data(), end, parsed);
                // `from_chars` stops at the first character it cannot use, so "12abc" parses as 12
                // and only `stop != end` rejects it. A leading space or plus sign is an error as
                // well.
                if (error != std::errc() || stop != end || held.empty())
                    throw std::invalid_argument("The saved score \"" + held + "\" is not a whole number");
                return WithinRange(parsed);
            }
        },
        value);
}

}  // namespace

void Score::Describe(Engine::TypeBuilder<Score>& type) {
    type.Field("saveOnChange", &Score::saveOnChange)
        .Field("defaultValue", &Score::defaultValue)
        .Field("minValue", &Score::minValue)
        .Field("maxValue", &Score::maxValue)
        .Method("SetPoints", &Score::SetPoints)
        .Method("AddPoints", &Score::AddPoints)
        .Method("AddPointsAfterSeconds", &Score::AddPointsAfterSeconds)
        .Method("Reset", &Score::Reset)
        .Method("Load", &Score::Load)
        .Method("Save", &Score::Save);
}

// The upper bound is applied last and wins if the two are reversed: a minimum of 10 and a maximum
// of 5 give 5, where `std::clamp` would be undefined.
std::int32_t Score::Clamp(std::int64_t value) const {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::max<std::int64_t>(value, minValue), maxValue));
}

void Score::SetPoints(std::int32_t points) {
    SetValue(Clamp(points));
    ScoreChanged();
}

// Spending more than is held is not refused: 20 plus -30 with a minimum of 0 leaves 0.
void Score::AddPoints(std::int32_t points) {
    SetValue(Clamp(std::int64_t{Value()} + points));  // cannot overflow in 64 bits
    ScoreChanged();
}

void Score::AddPointsAfterSeconds(std::int32_t points, float seconds) {
    HostedRoutine().Start(AddAfter(this, points, seconds));
}

Engine::Routine Score::AddAfter(Engine::Ref<Score> score, std::int32_t points, float seconds) {
    co_await Yielder::Get(seconds);
    // Looked up only after the wait; if the score is gone by then, the points are dropped.
    if (Score* target = score.Get()) target->AddPoints(points);
}

void Score::Reset() { SetPoints(defaultValue); }

void Score::Load() { SetPoints(SavedValue()); }

void Score::Save() { PersistentData::SetInt(PrefsKey(), Value()); }

// The result is not clamped here; `Load` does that through `SetPoints`.
std::int32_t Score::SavedValue() { return PersistentData::GetInt(PrefsKey(), defaultValue); }

const std::string& Score::PrefsKey() {
    // The key is cached, so a later change of `id` would not reach it. An id of 7 gives "Score7".
    if (prefsKey_.empty()) prefsKey_ = std::string(PREFS_PREFIX) + std::to_string(id);
    return prefsKey_;
}

void Score::ScoreChanged() {
    // Callbacks come before the save, so if one changes the score again, the outer `Save` still
    // writes the latest `Value`.
    if (onPointsChanged_.Count() > 0) onPointsChanged_.Raise();
    if (saveOnChange) Save();
}

void Score::OnEnabled() {
    // With `saveOnChange` on, this also writes the default over the stored value.
    if (!autoLoad) SetPoints(defaultValue);
}

// Only settings are copied: the registered score keeps its value, which meets the new bounds at
// its next `SetPoints` or `AddPoints`. A false result means that none of these settings were
// copied.
bool Score::ApplyPatch() {
    if (!StateKey::ApplyPatch()) return false;
    auto* registered = PatchTarget<Score>("a score");
    if (!registered) return false;
    registered->saveOnChange = saveOnChange;
    registered->defaultValue = defaultValue;
    registered->maxValue = maxValue;
    registered->minValue = minValue;
    return true;
}

void Score::GetSaveData(SaveDataMap& data) { data.Set(PrefsKey(), {Name(), std::int64_t{SavedValue()}}); }

void Score::SetSaveData(const SaveDataMap& data) {
    const SaveDataKeyValuePair* entry = data.Find(PrefsKey());
    // A missing entry resets the score to its default instead of keeping the local value.
    // Conversion comes before `SetPoints`, so a throw leaves the score as it was.
    SetPoints(entry ? ToInt32(entry->value) : defaultValue);
}

}  // namespace Ostrello

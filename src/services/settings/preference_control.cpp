/*
 * Writes, counts and shows one integer in the preference store under the asset's name. Nothing is
 * cached here, so each call works on the store's present value. Both counting methods go through
 * Add, which does the limiting.
 */
#include "services/settings/preference_control.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/ui/controls/toggle.h"
#include "foundation/application/persistent_data.h"

namespace Ostrello {

void PreferenceControl::Describe(Engine::TypeBuilder<PreferenceControl>& type) {
    type.Method("SetBool", &PreferenceControl::SetBool)
        .Method("SetInt", &PreferenceControl::SetInt)
        .Method("Increment", &PreferenceControl::Increment)
        .Method("Deccrement", &PreferenceControl::Deccrement)
        .Method("ApplyToToggle", &PreferenceControl::ApplyToToggle)
        .Method("DeleteAll", &PreferenceControl::DeleteAll);
}

void PreferenceControl::SetBool(bool value) { PersistentData::SetInt(PreferenceKey(), value ? 1 : 0); }

void PreferenceControl::SetInt(int value) { PersistentData::SetInt(PreferenceKey(), value); }

void PreferenceControl::Increment(int amount) { Add(amount); }

// Widened before the sign changes, because negating the lowest int would overflow.
void PreferenceControl::Deccrement(int amount) { Add(-static_cast<std::int64_t>(amount)); }

void PreferenceControl::Add(std::int64_t amount) {
    // The 64-bit amount makes the whole sum 64-bit: 2147483640 plus 10 gives 2147483650, which is
    // then held at 2147483647 instead of wrapping.
    const std::int64_t sum = PersistentData::GetInt(PreferenceKey()) + amount;
    PersistentData::SetInt(PreferenceKey(), static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                                sum, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max())));
}

void PreferenceControl::ApplyToToggle(Engine::Toggle* toggle) {
    if (!toggle) throw std::invalid_argument("No toggle to apply " + PreferenceKey() + " to");
    // The toggle's own state serves as the fallback for a missing key. Any stored number other
    // than 1, such as 2, turns it off.
    toggle->SetIsOn(PersistentData::GetInt(PreferenceKey(), toggle->IsOn() ? 1 : 0) == 1);
}

void PreferenceControl::DeleteAll() { PersistentData::DeleteAll(); }

}  // namespace Ostrello

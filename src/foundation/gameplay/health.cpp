/*
 * Keeps hit points within 0 and the maximum and announces changes. Both Hurt overloads go through
 * HurtBy, and damage and loads end in CheckHealth, which alone raises the events; regeneration and
 * SetMaxHealth change the health silently.
 */
#include "foundation/gameplay/health.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/keys/key.h"

namespace Ostrello {

void Health::Describe(Engine::TypeBuilder<Health>& type) {
    type.Field("health", &Health::health)
        .Field("regenerate", &Health::regenerate)
        .Method("Hurt", static_cast<void (Health::*)(float)>(&Health::Hurt));
}

float Health::HealthPercent() const {
    return fullHealth_ == 0 ? 1.0f : static_cast<float>(health) / static_cast<float>(fullHealth_);
}

void Health::IntervalUpdate() {
    if (dead_ || !regenerate) return;
    health = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{health} + 1, 0, std::max(fullHealth_, 0)));
}

void Health::HurtBy(std::int64_t damage) {
    const std::int64_t left = std::int64_t{health} - damage;
    health = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    CheckHealth();
}

void Health::Hurt(std::int32_t damage) { HurtBy(damage); }

void Health::Hurt(float damage) {
    // A float beyond the integers (or not a number) is no damage that a count can take.
    if (!std::isfinite(damage)) return;
    // The bounds keep the cast, and the subtraction in HurtBy, within 64 bits. Damage of 7.9
    // counts as 7.
    HurtBy(static_cast<std::int64_t>(std::clamp(std::trunc(damage), -4.0e18f, 4.0e18f)));
}

void Health::CheckHealth() {
    // Depletion is tested before the clamp, and dead_ is set before the event so that a listener
    // causing more damage cannot raise it again. With health 10 and damage 30, depletion listeners
    // read -20 and change listeners then read 0.
    if (!dead_ && health <= 0) {
        dead_ = true;
        onHealthDepleted_.Raise();
    }
    health = std::clamp(health, 0, std::max(fullHealth_, 0));
    onHealthChanged_.Raise();
}

void Health::SetMaxHealth(std::int32_t newMaximum, bool heal) {
    fullHealth_ = newMaximum;
    if (heal) health = newMaximum;
}

void Health::Save(Key& key) { key.Save(PREFS_KEY, health); }

void Health::Load(Key& key) {
    health = key.Load(PREFS_KEY, fullHealth_);
    // A loaded value of 0 or less depletes, and one above the maximum is cut down to it; loading
    // does not clear dead_.
    CheckHealth();
}

void Health::Clear(Key& key) { key.Clear(PREFS_KEY); }

}  // namespace Ostrello

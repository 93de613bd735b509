/*
 * Counts taps against a moving deadline in game time and derives the multiplier and the progress
 * from that one counter, so neither is stored.
 */
#include "garden/economy/nutrient_combo.h"

#include "engine/scene/time.h"

void NutrientCombo::Describe(Engine::TypeBuilder<NutrientCombo>& type) {
    type.Field("timeout", &NutrientCombo::timeout)
        .Field("countUntilMultiplier", &NutrientCombo::countUntilMultiplier)
        .Field("maxCombo", &NutrientCombo::maxCombo)
        .Method("Increment", &NutrientCombo::Increment)
        .Method("Reset", &NutrientCombo::Reset);
}

int NutrientCombo::Increment() {
    double now = Engine::Time::GameTime();
    // A tap exactly at the deadline still goes on with the combo.
    counter = timeoutTime < now ? 1 : counter + 1;
    timeoutTime = now + timeout;
    // Raised once counter and deadline are both updated, so listeners read the new state.
    onComboChanged.Raise();
    return Multiplier();
}

// A step of zero taps or fewer would divide by zero: such a combo never rises.
int NutrientCombo::Multiplier() const {
    // With a step of 4, 3 taps give 1, 4 give 2 and 8 give 3.
    return countUntilMultiplier > 0 ? counter / countUntilMultiplier + 1 : 1;
}

float NutrientCombo::CounterPercent() const {
    if (countUntilMultiplier <= 0) return 0;
    // With a step of 4, 6 taps leave a remainder of 2, so 0.5.
    return static_cast<float>(counter % countUntilMultiplier) / static_cast<float>(countUntilMultiplier);
}

void NutrientCombo::Reset() {
    counter = 0;
    timeoutTime = 0;
}

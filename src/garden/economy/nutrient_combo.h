#pragma once

#include "engine/content/asset.h"
#include "engine/object/signal.h"

/// The tap combo, one asset shared by the nutrient buttons, the upgrades and the trees: quick taps
/// raise a multiplier that speeds every run and adds to the energy factor. The multiplier keeps its
/// value after the taps stop, until a tap after the time-out starts a new combo or a tree is played.
class NutrientCombo : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<NutrientCombo>& type);

    /// One tap: the combo goes on within `timeout` seconds of game time, else starts again at 1.
    /// The new multiplier.
    int Increment();
    /// One step for every `countUntilMultiplier` taps, from 1.
    int Multiplier() const;
    /// How far the combo is toward its next step, in [0, 1).
    float CounterPercent() const;
    /// Back to no combo, silently.
    void Reset();

    Engine::Signal<> onComboChanged;
    float timeout = 1;  // seconds within which the next tap goes on with the combo
    int countUntilMultiplier = 4;
    int maxCombo = 99;
    int counter = 0;
    double timeoutTime = 0;  // game time at which the combo lapses
};

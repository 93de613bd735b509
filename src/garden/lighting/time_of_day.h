#pragma once

#include "base/date_time.h"
#include "engine/content/asset.h"

/// The game's clock of day and night: the device's local time of day, sped up, as a fraction of a
/// game day in [0, 1). Lighting, visitors and tutorials read it; a tutorial may freeze it.
class TimeOfDay : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<TimeOfDay>& type);

    /// The time now when `automatic` (and kept in `time`), else the frozen `time`.
    float NormalizedTime();
    /// Whole seconds since midnight, as a fraction of the day, times `speed`, modulo 1.
    float GetNormalizedTimeAtDateTime(const Engine::DateTime& moment) const;

    bool automatic = true;
    float speed = 100;  // game days a real day
    float time = 0;
};

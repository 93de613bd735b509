#include "garden/lighting/time_of_day.h"

#include <cmath>

#include "engine/scene/world.h"
#include "platform/clock.h"

void TimeOfDay::Describe(Engine::TypeBuilder<TimeOfDay>& type) {
    type.Field("automatic", &TimeOfDay::automatic)
        .Field("speed", &TimeOfDay::speed)
        .Field("time", &TimeOfDay::time);
}

float TimeOfDay::NormalizedTime() {
    if (automatic) time = GetNormalizedTimeAtDateTime(Engine::World::Current().GetClock().LocalNow());
    return time;
}

float TimeOfDay::GetNormalizedTimeAtDateTime(const Engine::DateTime& moment) const {
    int seconds = moment.Hour() * 3600 + moment.Minute() * 60 + moment.Second();
    // The day's fraction in double, then the rest in single precision, as the stored speeds expect.
    auto fraction = static_cast<float>(seconds / 86400.0);
    return std::fmod(speed * fraction, 1.0f);
}

/*
 * Writes the time of day to a text from a routine started at each enabling, which then waits and
 * repeats.
 */
#include "garden/lighting/time_display.h"

#include <cmath>
#include <string>

#include "base/text_format.h"
#include "engine/ui/graphics/text.h"
#include "garden/lighting/time_of_day.h"

void TimeDisplay::Describe(Engine::TypeBuilder<TimeDisplay>& type) {
    type.Field("time", &TimeDisplay::time)
        .Field("updateDelay", &TimeDisplay::updateDelay)
        .Field("display", &TimeDisplay::display);
}

std::string TimeDisplay::ClockText(float normalizedTime) {
    // A time of 0.51 makes 12.24 hours; the remaining 0.24 * 60 = 14.4 is rounded down, giving
    // "12:14".
    float dayHours = normalizedTime * 24;
    auto hours = static_cast<int>(std::floor(dayHours));
    auto minutes = static_cast<int>(std::floor((dayHours - std::floor(dayHours)) * 60));
    return Engine::Format("{0:00}:{1:00}", hours, minutes).text;
}

void TimeDisplay::OnEnabled() { StartRoutine(Refresh()); }

Engine::Routine TimeDisplay::Refresh() {
    while (true) {
        if (TimeOfDay* clock = time.Get())
            if (Engine::Text* text = display.Get()) text->text = ClockText(clock->NormalizedTime());
        // Built anew on each pass, so a changed updateDelay counts from the next wait.
        Engine::Seconds wait{updateDelay};
        co_await wait;
    }
}

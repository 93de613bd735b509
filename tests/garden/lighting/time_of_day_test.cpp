/*
 * Checks how the local clock becomes a fraction of a game day, and how that fraction reaches a
 * clock label and the lights' animator. The fixture holds one TimeOfDay on a controlled clock that
 * starts at local midnight, so advancing the clock by hours gives known fractions. The label and
 * lights tests freeze the day and set the fraction by hand, which keeps their results independent
 * of the clock.
 */
#include <memory>
#include <string>
#include <vector>

#include "services/services_fixture.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/graphics/text.h"
#include "garden/lighting/lighting_animator.h"
#include "garden/lighting/time_display.h"
#include "garden/lighting/time_of_day.h"
#include "garden/registration.h"

namespace {

Engine::DateTime At(int hour, int minute, int second) {
    return Engine::DateTime::Create(2026, 6, 1, hour, minute, second, 0, Engine::DateTimeKind::Local);
}

class DayAndNight : public Testing::ServicesTest {
protected:
    DayAndNight() {
        RegisterGardenTypes();
        time_ = std::make_unique<TimeOfDay>();
        // Midnight, local time two hours ahead of the calendar.
        clock_.SetLocalOffsetMinutes(120);
        // 22:00 UTC plus the 120 minute offset is 00:00 local time on the next day, so the
        // fraction starts at 0.
        clock_.SetCalendar(Engine::DateTime::Create(2026, 6, 1, 22, 0, 0, 0, Engine::DateTimeKind::Utc));
    }
    std::unique_ptr<TimeOfDay> time_;
};

TEST_F(DayAndNight, TheDayIsTheLocalTimeSpedUp) {
    struct Case {
        Engine::DateTime at;
        float speed;
        float expected;
    };
    // The expected value is the elapsed part of the day times the speed, without its whole days.
    // 00:07:12 is 432 of 86400 seconds, or 0.005, and times 100 that gives 0.5. A negative speed
    // keeps its sign: 06:00 gives -0.25, not 0.75.
    const std::vector<Case> cases = {
        {At(12, 0, 0), 1, 0.5f},   {At(12, 0, 0), 100, 0},  // fifty whole game days
        {At(0, 7, 12), 100, 0.5f}, {At(18, 0, 0), 1, 0.75f}, {At(6, 0, 0), -1, -0.25f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.at.Hour() * 3600 + row.at.Minute() * 60 + row.at.Second());
        time_->speed = row.speed;
        EXPECT_NEAR(time_->GetNormalizedTimeAtDateTime(row.at), row.expected, 1e-6f);
    }
}

TEST_F(DayAndNight, AFrozenDayKeepsItsTimeAndTheClockShowsIt) {
    time_->speed = 1;
    clock_.Advance(6 * 3600);
    EXPECT_NEAR(time_->NormalizedTime(), 0.25f, 1e-6f);
    EXPECT_NEAR(time_->time, 0.25f, 1e-6f);  // kept
    time_->automatic = false;
    time_->time = 0.5f;
    // Still automatic, the day would now read 7/24, about 0.29.
    clock_.Advance(3600);
    EXPECT_FLOAT_EQ(time_->NormalizedTime(), 0.5f);

    struct Case {
        float normalized;
        std::string shown;
    };
    // Hours and minutes are cut off, not rounded: 0.999 of a day is 23 hours and 58.56 minutes.
    const std::vector<Case> cases = {
        {0.5f, "12:00"}, {0.999f, "23:58"}, {5.9999f / 24, "05:59"}, {0, "00:00"}};
    for (const Case& row : cases) EXPECT_EQ(TimeDisplay::ClockText(row.normalized), row.shown);

    auto& object = Create("Clock");
    // Inactive while its fields are set, the display first runs with both pointers in place; its
    // text is right on activation, before any step.
    object.SetActive(false);
    auto& text = object.AddComponent<Engine::Text>();
    auto& display = object.AddComponent<TimeDisplay>();
    display.time = time_.get();
    display.display = &text;
    object.SetActive(true);
    EXPECT_EQ(text.text, "12:00");
    time_->time = 0.75f;
    Step(4);  // a tenth of a second
    EXPECT_EQ(text.text, "18:00");
}

TEST_F(DayAndNight, TheLightsFollowTheHour) {
    Engine::AnimatorController controller;
    Engine::AnimatorParameter parameter;
    parameter.name = "NormalizedTime";
    controller.parameters.push_back(parameter);
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.emplace_back().name = "Day";
    controller.layers.push_back(layer);
    auto& object = Create("Lights");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(&controller);
    auto& lights = object.AddComponent<LightingAnimator>();
    lights.time = time_.get();
    // The animator gets the curve's value, not the raw fraction: 0.75 on a line from 0 to 4 gives
    // 3.
    lights.timeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 4);  // four phases of the day
    time_->automatic = false;
    time_->time = 0.75f;
    Step();
    EXPECT_FLOAT_EQ(animator.GetFloat("NormalizedTime"), 3);
}

}  // namespace

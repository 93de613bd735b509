/*
 * Tests a countdown, a stopwatch, a wall-clock countdown, a delayed event and the components that
 * show a timer or react to it. Most tests advance game time by hand in quarter-second frames, then
 * compare the reading and the number of callbacks with what those frames add up to. The wall-clock
 * test moves the fixture's calendar instead, and follows one stored start through several timer
 * objects that share a key. Components that act on being enabled are set up on an inactive object,
 * which is then switched on.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/date_time.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/application/persistent_data.h"
#include "foundation/values/value_errors.h"
#include "services/services_fixture.h"
#include "services/timing/date_time_timer.h"
#include "services/timing/stopwatch.h"
#include "services/timing/timed_object.h"
#include "services/timing/timer.h"
#include "services/timing/timer_display.h"
#include "services/timing/timer_event.h"
#include "services/timing/timer_slider_display.h"

namespace {

using Engine::Log::Level;
using Ostrello::DateTimeTimer;
using Ostrello::TimerEvent;

class TimerTest : public Testing::ServicesTest {
protected:
    TimerTest() {
        // A fixed date keeps the wall-clock readings exact: they change only by the seconds a test
        // adds to the calendar.
        clock_.SetCalendar(Engine::DateTime::Create(2026, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    }

    /// Seconds of game time in frames of a quarter second.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 4), 0.25); }

    /// A timer event on an object of its own, not yet enabled when `startOnEnable`.
    TimerEvent& Event(float delay, bool startOnEnable = false) {
        Engine::SceneObject& object = Create("Event");
        // Inactive until the delay, the flag and the listener are in place, so that enabling the
        // component, which may start it at once, already sees them.
        object.SetActive(false);
        auto& event = object.AddComponent<TimerEvent>();
        event.delay = delay;
        event.startOnEnable = startOnEnable;
        event.onComplete.AddListener([this] { ++completed_; });
        object.SetActive(true);
        return event;
    }

    // Shared by all events made through Event in one test, so the expected counts run on from one
    // event to the next.
    int completed_ = 0;
};

TEST_F(TimerTest, ACountdownRunsInGameTimeAndPausesWhereItIs) {
    Ostrello::Timer timer;
    int ends = 0;
    timer.onEnd().Subscribe(nullptr, [&] { ++ends; });
    timer.StartTimer();  // a fresh timer is at 0: it ends at once
    EXPECT_EQ(ends, 1);

    timer.ResetTimer();
    timer.StartTimer();
    Seconds(4);
    EXPECT_NEAR(timer.TimeValue(), 6, 1e-4);
    timer.PauseTimer();
    Seconds(2);
    EXPECT_NEAR(timer.TimeValue(), 6, 1e-4);
    timer.StartTimer();
    // With 6 left, 23 frames leave 0.25, so the end must not have come yet; the two frames after
    // that cross 0 and raise it once.
    Seconds(5.75);
    EXPECT_EQ(ends, 1);
    Seconds(0.5);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(timer.TimeValue(), 0);

    timer.StopTimer();
    EXPECT_EQ(timer.TimeValue(), 10);
    Seconds(1);
    EXPECT_EQ(timer.TimeValue(), 10);  // nothing runs

    timer.StartTimer();
    // Takes off more than the 10 that are left: the reading stops at 0 instead of going negative,
    // and the end has been raised once after the next frame.
    timer.PunchTimer(100);
    EXPECT_EQ(timer.TimeValue(), 0);
    Step();
    EXPECT_EQ(ends, 3);

    // A listener that restarts the countdown gets one that counts.
    timer.onEnd().Subscribe(nullptr, [&] {
        // The limit ends the chain. Starting at 0 raises end 4 within the call, the listener
        // resets to 10 and starts again, and end 5 comes within 10.5 seconds and restarts nothing.
        if (ends < 5) {
            timer.ResetTimer();
            timer.StartTimer();
        }
    });
    timer.PunchTimer(20);
    timer.StartTimer();
    EXPECT_EQ(ends, 4);
    Seconds(10.5);
    EXPECT_EQ(ends, 5);
    timer.PauseTimer();
}

TEST_F(TimerTest, AStopwatchCountsUpFromWhereItStopped) {
    Ostrello::Stopwatch watch;
    Step();
    watch.StartTimer();
    Seconds(3);
    watch.PauseTimer();
    const float paused = watch.TimeValue();
    // The tolerance is just over one frame of 0.25, so the reading may be a frame off.
    EXPECT_NEAR(paused, 3, 0.26);
    Seconds(2);
    EXPECT_EQ(watch.TimeValue(), paused);
    // On a stopwatch a punch adds to the reading, where on a countdown it takes away.
    watch.PunchTimer(5);
    EXPECT_EQ(watch.TimeValue(), paused + 5);
    watch.StartTimer();
    Seconds(1);
    EXPECT_NEAR(watch.TimeValue(), paused + 6, 0.26);
    EXPECT_TRUE(watch.timing);
    watch.StopTimer();
    EXPECT_EQ(watch.TimeValue(), 0);
    EXPECT_FALSE(watch.timing);
}

TEST_F(TimerTest, AWallClockCountdownKeepsItsStartAcrossARestart) {
    {
        DateTimeTimer never;
        never.preferenceKey = "Chest";
        // Reading the value is also what writes the default start under the key, as the next check
        // shows.
        EXPECT_EQ(never.TimeValue(), 0);  // started at the earliest date-time
        EXPECT_EQ(Ostrello::PersistentData::GetString("Chest"), "1/1/0001 12:00:00 AM");
        // A punch moves the stored start back in time; from the earliest date there is no room, so
        // it stays at tick 0.
        never.PunchTimer(600);  // stays in the calendar
        EXPECT_EQ(never.StoredTime().ticks, 0);
        EXPECT_THROW(never.PauseTimer(), Ostrello::NotImplementedError);
        EXPECT_THROW(never.StopTimer(), Ostrello::NotImplementedError);
    }
    {
        DateTimeTimer fresh;
        fresh.preferenceKey = "Gift";
        fresh.defaultTimeIsNow = true;
        fresh.timeInSeconds = 3600;
        EXPECT_EQ(fresh.TimeValue(), 3600);
    }
    clock_.SetCalendar(clock_.UtcNow().AddSeconds(1000));
    // Does not set defaultTimeIsNow, so the 2600 can only come from the start stored by the timer
    // before it: 3600 less the 1000 seconds that passed.
    DateTimeTimer gift;
    gift.preferenceKey = "Gift";
    gift.timeInSeconds = 3600;
    EXPECT_EQ(gift.TimeValue(), 2600);
    gift.PunchTimer(600);
    EXPECT_EQ(gift.TimeValue(), 2000);
    ReopenStore();  // the next run reads the start back from the disk
    clock_.SetCalendar(clock_.UtcNow().AddSeconds(100));
    DateTimeTimer restarted;
    restarted.preferenceKey = "Gift";
    restarted.timeInSeconds = 3600;
    // 3600 less 1000 and 100 seconds of calendar and the punch of 600, which therefore was stored
    // too.
    EXPECT_EQ(restarted.TimeValue(), 1900);
    // Starting stores the present moment as the new start, which gives back the full hour.
    restarted.StartTimer();
    EXPECT_EQ(restarted.TimeValue(), 3600);

    // Text that cannot be read counts as none stored.
    Ostrello::PersistentData::SetString("Odd", "2026-06-01 12:00");
    DateTimeTimer odd;
    odd.preferenceKey = "Odd";
    odd.defaultTimeIsNow = true;
    odd.timeInSeconds = 60;
    EXPECT_EQ(odd.TimeValue(), 60);
    EXPECT_TRUE(log_.Contains(Level::Error, "cannot be read"));
    // The unreadable text has been replaced by the default start, here the current time.
    EXPECT_EQ(Ostrello::PersistentData::GetString("Odd"), Engine::FormatGeneral(clock_.UtcNow()));
}

TEST_F(TimerTest, ATimerEventRaisesAfterItsDelayOnceAndStopsQuietly) {
    TimerEvent& event = Event(2, true);
    EXPECT_TRUE(event.running);
    Seconds(1);
    EXPECT_NEAR(event.TimeValue(), 1, 1e-4);
    Seconds(1.25);
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(event.running);

    TimerEvent& now = Event(0);
    now.StartTimer();  // no delay: within the call
    EXPECT_EQ(completed_, 2);

    // Paused, it waits for ever; a start counts anew from the full delay.
    event.StartTimer();
    event.PauseTimer();
    Seconds(5);
    EXPECT_EQ(completed_, 2);
    event.StartTimer();
    Seconds(1.75);
    EXPECT_EQ(completed_, 2);
    Seconds(0.5);
    EXPECT_EQ(completed_, 3);

    event.StartTimer();
    event.StopTimer();
    Seconds(3);
    EXPECT_EQ(completed_, 3);

    // A listener that restarts it gets a countdown that counts.
    event.onComplete.AddListener([&] {
        if (completed_ < 5) event.StartTimer();
    });
    // The new delay of 1 replaces the 2 and also holds for the listener's restart: completion 4
    // comes within 1.25 seconds and completion 5 within another 1.25.
    event.InvokeAfter(1);
    Seconds(1.25);
    EXPECT_EQ(completed_, 4);
    EXPECT_TRUE(event.running);
    Seconds(1.25);
    EXPECT_EQ(completed_, 5);
}

TEST_F(TimerTest, ATimerEventInRealTimeIgnoresAStoppedGame) {
    Engine::Time::SetTimeScale(0);
    TimerEvent& event = Event(2);
    event.useUnscaledTime = true;
    event.StartTimer();
    Seconds(2.25);
    EXPECT_EQ(completed_, 1);
    // Scaled time stood still, so the reading is still the full delay although the event has been
    // raised.
    EXPECT_EQ(event.TimeValue(), 2);  // it follows scaled time
    // The scale is set through a static call, not on an object of this test, so it is put back by
    // hand.
    Engine::Time::SetTimeScale(1);
}

TEST_F(TimerTest, DisplaysShowTheTimeAsTextFillAndObjectState) {
    Ostrello::Timer timer;
    timer.time = 75;
    timer.ResetTimer();
    Engine::SceneObject& label = Create("Label");
    label.AddComponent<Engine::RectTransform>();
    auto& text = label.AddComponent<Engine::Text>();
    auto& display = label.AddComponent<Ostrello::TimerDisplay>();
    // The colon is escaped because a custom time span format takes no bare one; the doubled
    // backslash is C++ spelling for a single one.
    display.format = "{0:m\\:ss}";
    display.timer = &timer;
    Step();
    EXPECT_EQ(text.text.substr(0, 4), "1:15");
    // Leaves 4.5 seconds on a timer that was never started. The text cuts the half second off
    // rather than rounding up, while the span keeps it.
    timer.PunchTimer(70.5f);
    Step();
    EXPECT_EQ(text.text.substr(0, 4), "0:04");
    EXPECT_EQ(display.span, Engine::TimeSpan::FromSeconds(4.5));

    Engine::SceneObject& bar = Create("Bar");
    bar.SetActive(false);
    bar.AddComponent<Engine::RectTransform>();
    auto& image = bar.AddComponent<Engine::UiImage>();
    auto& slider = bar.AddComponent<Engine::Slider>();
    auto& fill = bar.AddComponent<Ostrello::TimerSliderDisplay>();
    fill.timerObject = &timer;
    // 4.5 left of 18 gives the fill of 0.25, which goes to both the image and the slider on the
    // same object.
    fill.maxTime = 18;
    bar.SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);

    // A reference that is not a timer is reported and dropped.
    Engine::SceneObject& wrong = Create("Wrong");
    wrong.SetActive(false);
    auto& lost = wrong.AddComponent<Ostrello::TimerSliderDisplay>();
    lost.timerObject = &label;
    wrong.SetActive(true);
    EXPECT_TRUE(log_.Contains(Level::Error, "Cannot convert"));
    EXPECT_FALSE(lost.timerObject);
    Step(3);
    // One error for the conversion and one for the missing timer; three more frames do not repeat
    // the second.
    EXPECT_EQ(log_.Count(Level::Error), 2);  // and the missing timer once
}

TEST_F(TimerTest, ATimedObjectIsOnWhileItsTimerIsInRange) {
    struct Case {
        float remaining;
        bool active, ended;
    };
    // The ranges are the component's defaults: 700 is too far off, 300 is inside, and 0 is still
    // inside but counts as ended.
    for (const Case c : {Case{700, false, false}, Case{300, true, false}, Case{0, true, true}}) {
        Ostrello::Timer timer;
        timer.time = c.remaining;
        timer.ResetTimer();
        Engine::SceneObject& object = Create("Offer");
        object.SetActive(false);
        auto& timed = object.AddComponent<Ostrello::TimedObject>();
        timed.timerObject = &timer;
        std::vector<bool> told;
        timed.OnAvailbility.AddListener([&](bool ended) { told.push_back(ended); });
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), c.active) << c.remaining;
        EXPECT_EQ(timed.timerEnd, c.ended) << c.remaining;
        EXPECT_EQ(told, std::vector<bool>{c.ended}) << c.remaining;
        // The component refers to a timer that lives only for this round of the loop, so its
        // object has to go first.
        world_->DestroyImmediate(object);
    }

    // Checked again while on, until the timer leaves the range and switches it off.
    Ostrello::Timer timer;
    timer.time = 2;
    timer.ResetTimer();
    Engine::SceneObject& object = Create("Sale");
    object.SetActive(false);
    auto& timed = object.AddComponent<Ostrello::TimedObject>();
    timed.timerObject = &timer;
    timed.timeActiveRange = {1, 600};
    timed.loopCheckTimer = true;
    timed.loopCheckDelay = 0.5f;
    object.SetActive(true);
    timer.StartTimer();
    // Leaves 1.25 seconds, still inside the range from 1 to 600. One more second leaves 0.25, so
    // the object goes off by leaving the range, before the countdown ends.
    Seconds(0.75);
    EXPECT_TRUE(object.ActiveSelf());
    Seconds(1.0);
    EXPECT_FALSE(object.ActiveSelf());
    timer.PauseTimer();
}

}  // namespace

/*
 * Checks events that decide when or whether other events are raised: counters, condition machines,
 * wall-clock timelines, and clips played by a director. Each event made by the fixture gets a
 * handler that writes its name, and an integer or boolean value if it has one, to one shared list.
 * Tests clear that list, raise or increment something, step the world by known amounts, and
 * compare the list. Since delays end only while frames run, the step sizes decide which side of a
 * deadline each check falls on.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/content/content_library.h"
#include "engine/registration.h"
#include "foundation/application/application_manager.h"
#include "foundation/values/value_errors.h"
#include "services/events/event_handler_basic.h"
#include "services/events/sequencing/counter_event.h"
#include "services/events/sequencing/event_machine.h"
#include "services/events/sequencing/event_timeline.h"
#include "services/events/sequencing/timeline_tracks.h"
#include "services/services_fixture.h"

namespace {

using Ostrello::ComparisonMode;
using Ostrello::CounterEvent;
using Ostrello::EventHandlerBasic;
using Ostrello::EventMachine;
using Ostrello::EventMachineControl;
using Ostrello::EventTimeline;
using Ostrello::GlobalEvent;

// Owns the events and the handlers that listen to them, so that a test can hold plain references
// to what it creates.
class EventSequencingTest : public Testing::ServicesTest {
protected:
    EventSequencingTest() { owner_ = &Create("Owner"); }

    /// An event of its own name whose raises are noted in `heard_` as the name, with "=" and an
    /// integer or boolean value when there is one.
    template <class E = GlobalEvent>
    E& Event(const std::string& name) {
        auto event = std::make_unique<E>();
        event->name = name;
        // The reference is taken before the pointer moves into the vector. The event itself stays
        // where it is on the heap, so the reference holds even when the vector grows.
        E& made = *event;
        events_.push_back(std::move(event));
        auto handler = std::make_unique<EventHandlerBasic>(made);
        // The name is captured by value because the parameter is gone once the helper returns,
        // while the callback runs at later raises.
        handler->Initialize(*owner_, {[this, name](const std::any& value) {
            std::string note = name;
            // The pointer form of any_cast gives null on another type instead of throwing. A raise
            // with 1 is noted as "Above=1", one with true as "Lit=true", and one without a value
            // as the bare name.
            if (const int* number = std::any_cast<int>(&value)) note += "=" + std::to_string(*number);
            if (const bool* yes = std::any_cast<bool>(&value)) note += *yes ? "=true" : "=false";
            heard_.push_back(note);
        }});
        handlers_.push_back(std::move(handler));
        return made;
    }
    static Ostrello::Condition IntCondition(const std::string& key, ComparisonMode mode, int value) {
        Ostrello::Condition condition;
        condition.key = key;
        condition.mode = mode;
        condition.value.SetValue(value);
        return condition;
    }

    Engine::SceneObject* owner_;
    std::vector<std::unique_ptr<GlobalEvent>> events_;
    // Declared after the events, so destroyed before them: no handler outlives the event it was
    // made from.
    std::vector<std::unique_ptr<EventHandlerBasic>> handlers_;
    std::vector<std::string> heard_;
};

TEST_F(EventSequencingTest, ACounterRaisesFromItsCountOnAndAgainAfterEachReset) {
    struct Case {
        bool resetOnComplete;
        std::vector<int> raisingIncrements;
    };
    // With a count of 3 the third increment raises in both cases. Without the reset the count
    // stays reached, so 4, 5 and 6 raise as well. With it counting starts over, and the next raise
    // is at 6.
    for (const Case& each : {Case{false, {3, 4, 5, 6}}, Case{true, {3, 6}}}) {
        SCOPED_TRACE(each.resetOnComplete);
        CounterEvent& counter = Event<CounterEvent>(each.resetOnComplete ? "Reset" : "Kept");
        counter.eventCount = 3;
        counter.resetOnComplete = each.resetOnComplete;
        std::vector<int> raised;
        for (int increment = 1; increment <= 6; ++increment) {
            heard_.clear();
            counter.Increment();
            if (!heard_.empty()) raised.push_back(increment);
        }
        EXPECT_EQ(raised, each.raisingIncrements);
    }

    CounterEvent& counter = Event<CounterEvent>("Direct");
    counter.InvokeGlobal();  // a direct raise reaches the receivers and counts nothing
    EXPECT_EQ(counter.TriggerCount(), 0);
    counter.ResetEventCount();
    heard_.clear();
    // After the reset of the event count a single increment is enough to raise.
    counter.Increment();
    EXPECT_EQ(heard_, (std::vector<std::string>{"Direct"}));
    counter.debug = true;
    counter.ResetAll();
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Reseting counter on Direct"));
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Reseting event count on Direct"));
    EXPECT_EQ(counter.TriggerCount(), 0);
}

TEST_F(EventSequencingTest, ADelayedIncrementCountsAfterItsGameTime) {
    CounterEvent& counter = Event<CounterEvent>("Later");
    counter.eventCount = 1;
    counter.IncrementDelayed(0.5f);
    Step(10);  // a third of a second
    EXPECT_TRUE(heard_.empty());
    // Ten frames came to a third of a second, so six more bring the total to 16/30, about 0.53 s,
    // just past the delay of 0.5.
    Step(6);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Later"}));
    EXPECT_EQ(counter.TriggerCount(), 1);
}

TEST_F(EventSequencingTest, AMachineRaisesTheEventsWhoseConditionsHoldForItsMemory) {
    auto& machine = Event<EventMachine>("Machine");
    // The flag in the middle decides whether the stored value is passed on when the raise brings
    // none: here it is false and the note is the bare name, while "Above" below has true and is
    // noted with the value 1.
    machine.machineEvents.push_back(
        {&Event("Equal"), false, IntCondition("Stage", ComparisonMode::Equal, 1)});
    machine.machineEvents.push_back(
        {&Event("Above"), true, IntCondition("Stage", ComparisonMode::GreaterThan, 0)});
    heard_.clear();
    machine.InvokeGlobal();       // nothing stored: the default 0 passes neither, and the machine's own
    EXPECT_TRUE(heard_.empty());  // receivers are never called
    machine.SetMemory("Stage", 1);
    machine.InvokeGlobal();
    EXPECT_EQ(heard_, (std::vector<std::string>{"Equal", "Above=1"}));  // the second passes its value
    heard_.clear();
    machine.InvokeGlobal(7);  // a raise's own value goes on
    EXPECT_EQ(heard_, (std::vector<std::string>{"Equal=7", "Above=7"}));
}

TEST_F(EventSequencingTest, AControlWritesOneKeyAndRaisesTheMachine) {
    auto& machine = Event<EventMachine>("Machine");
    Ostrello::Condition lit;
    lit.key = "Lit";
    lit.value.SetValue(true);
    machine.machineEvents.push_back({&Event("Lit"), true, lit});
    auto& control = Create("Switch").AddComponent<EventMachineControl>();
    control.machine = &machine;
    control.key = "Lit";
    heard_.clear();
    control.ToggleBool();  // a missing key toggles from false
    EXPECT_EQ(heard_, (std::vector<std::string>{"Lit=true"}));
    EXPECT_EQ(std::any_cast<bool>(machine.GetMemory("Lit", Ostrello::RuntimeType::Of<bool>())), true);

    control.key = "Count";
    // With triggering off the memory is written but the machine is not raised. The missing key
    // counts from 0, so 2 and 3 give 5.
    control.triggerEvent = false;
    control.IncrementInt(2);
    control.IncrementInt(3);
    EXPECT_EQ(std::any_cast<int>(machine.GetMemory("Count", Ostrello::RuntimeType::Of<int>())), 5);
    control.triggerEvent = true;
    heard_.clear();
    // The key already holds an int, so a float increment throws. Neither the memory nor the
    // receivers may be touched by then, which the next two checks confirm.
    EXPECT_THROW(control.IncrementFloat(1), Ostrello::InvalidConversionError);
    EXPECT_EQ(std::any_cast<int>(machine.GetMemory("Count", Ostrello::RuntimeType::Of<int>())), 5);
    EXPECT_TRUE(heard_.empty());  // nothing raised
}

// Adds a timeline of three events due at 0, 0.5 and 2 seconds.
class EventTimelineTest : public EventSequencingTest {
protected:
    EventTimelineTest() {
        timeline_ = &Event<EventTimeline>("Timeline");
        for (const auto& [name, time] : {std::pair{"Now", 0.0f}, {"Half", 0.5f}, {"Two", 2.0f}})
            timeline_->events.emplace_back(&Event(name), time);
        heard_.clear();
    }
    /// Moves the wall clock by `seconds` in frames of a tenth of a second.
    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * 10)), 0.1); }

    EventTimeline* timeline_;
};

TEST_F(EventTimelineTest, EachEventIsRaisedAfterItsOwnWallClockDelay) {
    // Game time stands still here, so a delay measured in it would never end.
    world_->GetTime().timeScale = 0;  // wall-clock time, whatever the game's
    timeline_->InvokeGlobal();
    // The event with no delay is raised inside the call itself, before a frame has run, and so it
    // no longer counts as running.
    EXPECT_EQ(heard_, (std::vector<std::string>{"Now"}));
    EXPECT_FALSE(timeline_->events[0].Running);
    EXPECT_TRUE(timeline_->events[1].Running);
    Wait(0.6);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Now", "Half"}));
    EXPECT_FALSE(timeline_->events[1].Running);
    // This makes 2.1 s in all, just past the last event's 2 s.
    Wait(1.5);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Now", "Half", "Two"}));
}

TEST_F(EventTimelineTest, ARaiseStopsTheRunBeforeIt) {
    timeline_->InvokeGlobal();
    Wait(1);
    timeline_->InvokeGlobal();  // 1 s in: the pending 2-s event of the first run never comes
    // The clock is now 2.5 s past the first raise, so the first run's "Two" would have shown if it
    // were still pending. The second run is only 1.5 s old and its own "Two" is not due yet.
    Wait(1.5);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Now", "Half", "Now", "Half"}));
    // The second run reaches 2.1 s, and its "Two" is the fifth and last note.
    Wait(0.6);
    EXPECT_EQ(heard_.back(), "Two");
    EXPECT_EQ(heard_.size(), 5u);

    heard_.clear();
    GlobalEvent& two = *timeline_->events[2].globalEvent;
    timeline_->InvokeGlobalAfter(1);  // a delayed raise of the timeline waits on the same source
    // Stopping also drops the delayed raise, so after 2 s not even "Now" has been heard.
    timeline_->Stop();
    Wait(2);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(two.name, "Two");
}

TEST_F(EventTimelineTest, ALockedTimelineIgnoresARaiseAndUnlocksWhenItsCancelledWaitsEnd) {
    timeline_->lockWhenRunning = true;
    timeline_->InvokeGlobal();
    Wait(0.2);
    timeline_->InvokeGlobal();  // cancels the run, and is itself refused while it counts as running
    EXPECT_EQ(heard_, (std::vector<std::string>{"Now"}));
    // A cancelled wait ends only when a frame runs, so the lock is still on right after the
    // refused raise and is released by this frame. From then on a raise starts a full new run.
    Wait(0.1);  // the cancelled waits end
    EXPECT_FALSE(timeline_->Locked());
    timeline_->InvokeGlobal();
    EXPECT_EQ(heard_, (std::vector<std::string>{"Now", "Now"}));
    Wait(2.1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Now", "Now", "Half", "Two"}));
}

// Sets up a director on a timeline of 3 s, with one track and one clip that starts at 0.5 s and
// lasts 0.5 s.
class TimelineClipTest : public EventSequencingTest {
protected:
    TimelineClipTest() {
        track_.clips.push_back({0.5f, 0.5f, &clip_});
        timeline_.tracks.push_back(&track_);
        timeline_.duration = 3;
        director_ = &Create("Director").AddComponent<Engine::PlayableDirector>();
        director_->asset = &timeline_;
    }

    template <class Clip>
    void PlayWith(Clip& clip) {
        // The placeholder is replaced before Play, so the clip under test is the one the director
        // starts. The track keeps only a pointer, so the clip must stay alive while it plays.
        track_.clips[0].asset = &clip;
        director_->Play();
    }

    Engine::TimelineClipAsset clip_;
    Engine::TrackAsset track_;
    Engine::TimelineAsset timeline_;
    Engine::PlayableDirector* director_;
};

TEST_F(TimelineClipTest, AnEventClipRaisesItsEventEachTimeItStarts) {
    GlobalEvent& started = Event("Started");
    Ostrello::EventAsset clip;
    Engine::PersistentCall raise;
    raise.target = &started;
    raise.method = "InvokeGlobal";
    // The method is looked up by name, so a binding that failed would leave the clip with nothing
    // to raise. The test stops here in that case.
    ASSERT_TRUE(clip.ourEvent.Bind(raise));
    EXPECT_TRUE(Ostrello::EventTrack().Accepts(clip));
    EXPECT_FALSE(Ostrello::EventTrack().Accepts(Ostrello::PauseAsset()));
    director_->wrapMode = Engine::DirectorWrap::Loop;
    PlayWith(clip);
    // The playhead is at 0.4, short of the clip's start at 0.5. The next step takes it to 0.6,
    // inside the clip.
    Step(1, 0.4);
    EXPECT_TRUE(heard_.empty());
    Step(1, 0.2);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Started"}));
    // Fifteen steps of 0.2 add 3 s, one full length of the timeline, and bring the playhead back
    // to 0.6. The start at 0.5 is crossed exactly once more.
    Step(15, 0.2);  // round the loop again
    EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(TimelineClipTest, APauseClipHoldsTheTimelineUntilItsResumeEvent) {
    GlobalEvent& paused = Event("Paused");
    GlobalEvent& resume = Event("Resume");
    Ostrello::PauseAsset clip;
    clip.SetEvents(&paused, EventHandlerBasic(resume));
    PlayWith(clip);
    // Two steps of 0.3 would reach 0.6, but the time is held at the clip's start, 0.5, and stays
    // there through another second of steps.
    Step(2, 0.3);
    EXPECT_EQ(heard_, (std::vector<std::string>{"Paused"}));
    EXPECT_EQ(director_->Speed(), 0);
    Step(5, 0.2);
    EXPECT_DOUBLE_EQ(director_->Time(), 0.5);
    resume.InvokeGlobal();
    EXPECT_EQ(director_->Speed(), 1);
    Step(1, 0.2);
    EXPECT_GT(director_->Time(), 0.5);

    // A receiver of the pause event that resumes at once does so before the clip's start returns.
    director_->Stop();
    // This handler raises the resume event from within the pause raise. A speed of 1 afterwards
    // shows that the hold is not put on after the resume has already been dealt with.
    EventHandlerBasic resumer(paused);
    resumer.Initialize(*owner_, {[&](const std::any&) { resume.InvokeGlobal(); }});
    director_->Play();
    Step(2, 0.3);
    EXPECT_EQ(director_->Speed(), 1);
    Step(1, 0.2);
    EXPECT_GT(director_->Time(), 0.5);
}

TEST_F(TimelineClipTest, AClipPlacedWithoutALengthLastsHalfASecond) {
    Engine::ContentLibrary library;
    // The importers have to be added before loading, so that the type names in the files, such as
    // EventAsset and TimelineAsset, are known.
    Engine::AddEngineImporters(library);
    library.Load(
        {{"assets/clips/raise.yaml", "EventAsset: {}"},
         {"assets/clips/hold.yaml", "PauseAsset: {}"},
         {"assets/clips/events.yaml", R"(EventTrack:
  clips: [{start: 1, asset: assets/clips/raise}, {start: 2, duration: 0.2, asset: assets/clips/raise}]
)"},
         {"assets/clips/pauses.yaml", "PauseTrack: {clips: [{start: 2.5, asset: assets/clips/hold}]}"},
         {"assets/clips/timeline.yaml",
          "TimelineAsset: {tracks: [assets/clips/events, assets/clips/pauses]}"}});
    ASSERT_EQ(library.ErrorCount(), 0);
    const auto& events = *library.Find<Engine::TrackAsset>("assets/clips/events");
    EXPECT_FLOAT_EQ(events.clips[0].duration, 0.5f);
    EXPECT_FLOAT_EQ(events.clips[1].duration, 0.2f) << "a length of its own stays";
    EXPECT_FLOAT_EQ(library.Find<Engine::TrackAsset>("assets/clips/pauses")->clips[0].duration, 0.5f);
    // The timeline has no length of its own in the file, so it comes from its clips: the pause
    // starts at 2.5 and lasts the default 0.5, ending at 3.0. The last event clip ends earlier, at
    // 2.2.
    EXPECT_FLOAT_EQ(library.Find<Engine::TimelineAsset>("assets/clips/timeline")->Duration(), 3.0f);
}

}  // namespace

/*
 * Raises an event named Bloom and checks who hears it. A raise finds its receivers in
 * EventManager's static table by the event's name, so event_ and the handlers are tied together by
 * that string; Initialize enters a handler there, and Destroy or the destructor takes it out.
 * Basic handlers run callbacks that write to heard_, while advanced ones call bound methods of a
 * Listener component. The tests compare those records with the table's counts and the log.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "foundation/application/application_manager.h"
#include "foundation/values/boxed.h"
#include "services/events/event_handler_advanced.h"
#include "services/events/event_handler_basic.h"
#include "services/events/event_manager.h"
#include "services/events/global_event.h"
#include "services/services_fixture.h"

namespace Samples {

// Takes the values that advanced handlers pass to its operations.
class Listener : public Engine::Component {
public:
    // Take stands for two overloads here, one for an integer and one for a string, so a call bound
    // by that name has to be settled by its argument type.
    static void Describe(Engine::TypeBuilder<Listener>& type) {
        type.Method("Count", &Listener::Count)
            .Method("Take", &Listener::Take)
            .Method("Take", &Listener::TakeText)
            .Method("TakeObject", &Listener::TakeObject);
    }
    void Count(int amount) { counted.push_back(amount); }
    void Take(int amount) { taken.push_back(amount); }
    void TakeText(const std::string& text) { texts.push_back(text); }
    void TakeObject(Engine::Object* object) { objects.push_back(object); }
    std::vector<int> counted, taken;
    std::vector<std::string> texts;
    std::vector<Engine::Object*> objects;
};

}  // namespace Samples

namespace {

using Engine::Log::Level;
using Ostrello::EventHandlerAdvanced;
using Ostrello::EventHandlerBasic;
using Ostrello::EventManager;
using Ostrello::GlobalEvent;
using Samples::Listener;

class GlobalEventTest : public Testing::ServicesTest {
protected:
    GlobalEventTest() {
        Engine::TypeRegistry::Add<Listener, Engine::Component>("Listener");
        event_.name = "Bloom";
        owner_ = &Create("Owner");
    }
    /// A handler that notes its label (and the value's presence) in `heard_` when called.
    std::unique_ptr<EventHandlerBasic> Handler(const std::string& label, GlobalEvent& event) {
        auto handler = std::make_unique<EventHandlerBasic>(event);
        // Registers the handler before returning it. The callback captures the fixture, so a
        // handler must not outlive the test; the label is copied into it.
        handler->Initialize(*owner_, {[this, label](const std::any& value) {
            heard_.push_back(value.has_value() ? label + "+" : label);
        }});
        return handler;
    }

    GlobalEvent event_;
    Engine::SceneObject* owner_;
    std::vector<std::string> heard_;
};

TEST_F(GlobalEventTest, ARaiseWithoutReceiversReportsOnlyANameNeverRegistered) {
    event_.InvokeGlobal();
    EXPECT_TRUE(log_.Contains(Level::Error, "Global event with key Bloom has no registered receivers"));
    EXPECT_TRUE(event_.calls.empty());
    auto handler = Handler("A", event_);
    // Before this handler the table had no entry for the name, hence the error above. Destroy
    // empties the list but leaves the name in the table, so the next raise is silent and is
    // recorded even though nobody hears it.
    handler->Destroy();
    log_.Clear();
    event_.InvokeGlobal();
    EXPECT_EQ(log_.Count(Level::Error), 0);
    ASSERT_EQ(event_.calls.size(), 1u);
    EXPECT_TRUE(event_.calls[0].name.ends_with(" Invoke"));
    EXPECT_FALSE(event_.calls[0].log.empty());
    for (int i = 0; i < 100; ++i) event_.InvokeGlobal();
    EXPECT_EQ(event_.calls.size(), GlobalEvent::MAX_CALLS);
}

TEST_F(GlobalEventTest, ReceiversRunInOrderOverTheLiveList) {
    auto a = Handler("A", event_);
    // A second Initialize without callbacks adds another entry and keeps the callback it had, so
    // one raise calls A twice. Each Destroy removes a single entry, which is why two are needed.
    a->Initialize(*owner_);  // registered twice
    EXPECT_EQ(EventManager::Count("Bloom"), 2);
    event_.InvokeGlobal();
    EXPECT_EQ(heard_, (std::vector<std::string>{"A", "A"}));
    a->Destroy();
    heard_.clear();
    event_.InvokeGlobal();
    EXPECT_EQ(heard_, (std::vector<std::string>{"A"}));
    a->Destroy();

    // A receiver that removes itself makes the next one miss that raise.
    EventHandlerBasic first(event_);
    // The raise walks the list by position. With first, B, C, the removal at position 0 moves B
    // there, and the raise goes on to position 1, now C. The next raise finds B and C.
    first.Initialize(*owner_, {[&](const std::any&) {
        heard_.push_back("first");
        first.Destroy();
    }});
    auto b = Handler("B", event_);
    auto c = Handler("C", event_);
    heard_.clear();
    event_.InvokeGlobal();
    EXPECT_EQ(heard_, (std::vector<std::string>{"first", "C"}));
    heard_.clear();
    event_.InvokeGlobal();
    EXPECT_EQ(heard_, (std::vector<std::string>{"B", "C"}));

    // One registered during a raise is called in it, after the others.
    std::unique_ptr<EventHandlerBasic> late;
    EventHandlerBasic adder(event_);
    // The list is B, C, adder when the raise starts; late goes in at the end and is still reached.
    // The check on late keeps a further raise from registering another.
    adder.Initialize(*owner_, {[&](const std::any&) {
        if (!late) late = Handler("late", event_);
    }});
    heard_.clear();
    event_.InvokeGlobal();
    EXPECT_EQ(heard_, (std::vector<std::string>{"B", "C", "late"}));
}

TEST_F(GlobalEventTest, ValuesArriveAsRaisedAndNoValueIsEmpty) {
    std::vector<std::any> values;
    EventHandlerBasic handler(event_);
    handler.Initialize(*owner_, {[&](const std::any& value) { values.push_back(value); }});
    event_.InvokeGlobal();
    // False and 0 are values like the others; the raise without an argument is the one that gives
    // an empty std::any, so receivers must test has_value.
    event_.InvokeGlobal(false);
    event_.InvokeGlobal(0);
    event_.InvokeGlobal(0.5f);
    event_.InvokeGlobal("3");
    event_.InvokeGlobal(owner_);
    ASSERT_EQ(values.size(), 6u);
    EXPECT_FALSE(values[0].has_value());
    EXPECT_EQ(std::any_cast<bool>(values[1]), false);
    EXPECT_EQ(std::any_cast<int>(values[2]), 0);
    EXPECT_EQ(std::any_cast<float>(values[3]), 0.5f);
    EXPECT_EQ(std::any_cast<std::string>(values[4]), "3");
    EXPECT_EQ(Ostrello::Boxed::ObjectOf(values[5]), owner_);
}

TEST_F(GlobalEventTest, DelayedRaisesWaitOnTheWallClock) {
    auto handler = Handler("A", event_);
    event_.InvokeGlobalAfter(0);
    event_.InvokeGlobalAfter(0.0004f);
    EXPECT_EQ(heard_.size(), 2u);

    // With scaled time stopped, just a delay on the unscaled clock can run out. At 30 steps a
    // second, 44 steps give 1.47 s, short of 1.5, and 46 give 1.53.
    world_->GetTime().timeScale = 0;
    event_.InvokeGlobalAfter(1.5f);
    Step(44);  // 1.47 s
    EXPECT_EQ(heard_.size(), 2u);
    Step(2);
    EXPECT_EQ(heard_.size(), 3u);
    Step(60);
    EXPECT_EQ(heard_.size(), 3u);

    event_.InvokeGlobalAfter(1);
    event_.cancellation.Cancel();
    Step(60);
    EXPECT_EQ(heard_.size(), 3u);
}

TEST_F(GlobalEventTest, LoadingAnEventOfTheSameNameEmptiesTheList) {
    auto handler = Handler("A", event_);
    GlobalEvent again;
    again.name = "Bloom";
    // The table goes by name, so loading another event called Bloom resets the list event_ uses
    // too. The key stays and the handler still exists, but it is no longer listed.
    Engine::AssetHooks::Loaded(again);
    EXPECT_TRUE(EventManager::HasKey("Bloom"));
    EXPECT_EQ(EventManager::Count("Bloom"), 0);
    event_.InvokeGlobal();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(GlobalEventTest, HandlersWithoutAnEventReportItAndKeepTheirCallbacks) {
    EventHandlerBasic handler;
    // Initialize stores the callback although it can't register, so InvokeEvent still runs it
    // directly.
    handler.Initialize(*owner_, {[&](const std::any&) { heard_.push_back("called"); }});
    EXPECT_TRUE(log_.Contains(Level::Error, "Handler does not have an event key set for object Owner"));
    EXPECT_EQ(handler.onInvoke.size(), 1u);
    handler.InvokeEvent();
    EXPECT_EQ(heard_.size(), 1u);
    handler.Destroy();  // nothing to withdraw

    EventHandlerAdvanced advanced;
    EXPECT_THROW(advanced.Initialize(*owner_, {}), std::runtime_error);
    world_->SetPlaying(false);
    advanced.Initialize(*owner_);
    EXPECT_FALSE(advanced.enabled);
}

TEST_F(GlobalEventTest, AHandlerThatGoesAwayLeavesTheTableAndACopyStartsUnregistered) {
    auto handler = Handler("A", event_);
    EXPECT_EQ(handler->name, "Bloom");
    // A copy takes the event reference but neither the callbacks nor the registration; the count
    // stays at 1.
    EventHandlerBasic copy = *handler;
    EXPECT_EQ(EventManager::Count("Bloom"), 1);
    EXPECT_TRUE(copy.onInvoke.empty());
    EXPECT_EQ(copy.eventKey.Get(), &event_);
    // The destructor withdraws the handler, so a later raise can't call into freed memory.
    handler.reset();
    EXPECT_EQ(EventManager::Count("Bloom"), 0);
    event_.InvokeGlobal();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(GlobalEventTest, AdvancedHandlersCallTheirBoundOperationsWithTheValue) {
    Listener& listener = owner_->AddComponent<Listener>();
    EventHandlerAdvanced handler(event_);
    handler.parameterType = Ostrello::VariableType::Int;
    Engine::PersistentCall call;
    call.target = &listener;
    call.argument = Engine::PersistentCall::Argument::Int;
    // Used when a raise brings no value; a raised integer takes its place.
    call.intValue = 7;
    for (const char* method : {"Count", "Take"}) {
        call.method = method;
        ASSERT_TRUE(handler.eventHandler.Bind(call));
    }
    call.method = "Missing";
    handler.eventHandler.calls.push_back(call);  // as content would leave it: never resolved
    handler.Initialize(*owner_);
    // There is one slot for each stored call, in the same order, so the unresolved third call
    // keeps its place as null and the two before it still run.
    ASSERT_EQ(handler.methods.size(), 3u);
    EXPECT_EQ(handler.methods[2], nullptr);

    event_.InvokeGlobal(3);
    EXPECT_EQ(listener.counted, std::vector<int>{3});
    EXPECT_EQ(listener.taken, std::vector<int>{3});  // the overload taking an integer

    EXPECT_THROW(handler.InvokeEvent(std::any(std::string("3"))), std::runtime_error);
    event_.InvokeGlobal("3");  // reported by the raise, which goes on
    EXPECT_TRUE(log_.Contains(Level::Error, "Type mismatch between selected parameter type"));
    EXPECT_TRUE(listener.texts.empty());

    event_.InvokeGlobal();  // the stored arguments
    EXPECT_EQ(listener.counted, (std::vector<int>{3, 7}));
    EXPECT_EQ(listener.taken, (std::vector<int>{3, 7}));

    handler.enabled = false;
    event_.InvokeGlobal(5);
    EXPECT_EQ(listener.counted, (std::vector<int>{3, 7}));
}

TEST_F(GlobalEventTest, AnObjectHandlerTakesAnyObject) {
    Listener& listener = owner_->AddComponent<Listener>();
    EventHandlerAdvanced handler(event_);
    handler.parameterType = Ostrello::VariableType::Object;
    Engine::PersistentCall call;
    call.target = &listener;
    call.method = "TakeObject";
    call.argument = Engine::PersistentCall::Argument::Object;
    ASSERT_TRUE(handler.eventHandler.Bind(call));
    handler.Initialize(*owner_);
    event_.InvokeGlobal(&listener);
    // A component and an event both travel as Engine::Object pointers, so the Object parameter
    // type accepts either.
    event_.InvokeGlobal(&event_);
    EXPECT_EQ(listener.objects, (std::vector<Engine::Object*>{&listener, &event_}));
}

TEST_F(GlobalEventTest, HistoryAndSequencesRaiseThroughTheSameInvoke) {
    auto handler = Handler("A", event_);
    event_.InvokeGlobalWithHistory();
    // Popping the history raises the event again, and so does StartTask: with the first raise that
    // makes three.
    Ostrello::ApplicationManager::Instance()->PopHistory();
    Engine::Routine none = event_.StartTask();
    EXPECT_FALSE(none);
    EXPECT_EQ(heard_.size(), 3u);
    EXPECT_EQ(EventManager::GetOwners("Bloom"), std::vector<Engine::Object*>{owner_});
}

}  // namespace

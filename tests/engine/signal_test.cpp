/*
 * Checks two ways of calling receivers: a signal, to which code subscribes, and an event, which
 * also holds calls bound by operation name. Receivers write what they got to a list, so a test can
 * compare order and arguments. Signal tests change the subscriptions, destroy an owner or throw in
 * the middle of a raise. Event tests bind calls to the operations that Listener describes by name,
 * then invoke the event and read the listener's list.
 */
#include <string>
#include <vector>

#include "world_fixture.h"

#include "engine/object/event.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace {

class Listener : public Engine::Component {
public:
    // The names given here are the ones bound calls look up, so a test's method string must match
    // them exactly.
    static void Describe(Engine::TypeBuilder<Listener>& type) {
        type.Method("Hear", &Listener::Hear)
            .Method("HearNumber", &Listener::HearNumber)
            .Method("HearText", &Listener::HearText)
            .Method("HearObject", &Listener::HearObject);
    }
    void Hear() { heard.push_back("hear"); }
    // Drops the fraction to keep the expected text short: 7.0 becomes "number 7".
    void HearNumber(float value) { heard.push_back("number " + std::to_string(static_cast<int>(value))); }
    void HearText(const std::string& text) { heard.push_back("text " + text); }
    void HearObject(Engine::SceneObject* object) {
        heard.push_back("object " + (object ? object->name : "none"));
    }
    std::vector<std::string> heard;
};

class Signals : public Testing::WorldTest {
protected:
    // Event binding finds operations through the type's description, so the type is registered
    // before a test binds to it.
    Signals() { Engine::TypeRegistry::Add<Listener, Engine::Component>("Listener"); }
};

TEST_F(Signals, ReceiversRunInOrderAndOnesAddedDuringARaiseWaitForTheNext) {
    Engine::Signal<int> signal;
    std::vector<std::string> calls;
    signal.Subscribe(nullptr, [&](int value) {
        calls.push_back("first " + std::to_string(value));
        // Runs on each raise, so the second raise adds one more late receiver, which again has to
        // wait.
        signal.Subscribe(nullptr, [&](int v) { calls.push_back("late " + std::to_string(v)); });
    });
    signal.Subscribe(nullptr, [&](int value) { calls.push_back("second " + std::to_string(value)); });
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    signal.Raise(2);
    // The second raise calls "first", "second" and then the receiver added during the first raise,
    // hence position 2.
    EXPECT_EQ(calls[2], "late 2");
}

TEST_F(Signals, ASubscriptionEndsWithItsOwner) {
    Engine::Signal<> signal;
    auto& object = Create("Owner");
    auto& listener = object.AddComponent<Listener>();
    // Passing the listener as owner ties the subscription to its life; the other tests pass null
    // for receivers without an owner.
    signal.Subscribe(&listener, &Listener::Hear);
    signal.Raise();
    EXPECT_EQ(listener.heard.size(), 1u);
    world_->DestroyImmediate(object);
    signal.Raise();  // the owner is gone: its receiver is dropped, not called
    EXPECT_EQ(signal.Count(), 0u);
}

TEST_F(Signals, AFailingReceiverDoesNotStopTheOthers) {
    Engine::Signal<> signal;
    int reached = 0;
    // Subscribed first, so that the failure comes before the receiver whose call is being checked.
    signal.Subscribe(nullptr, [] { throw std::runtime_error("receiver broke"); });
    signal.Subscribe(nullptr, [&] { ++reached; });
    signal.Raise();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "receiver broke"));
}

TEST_F(Signals, UnsubscribingDuringARaiseSkipsThatReceiver) {
    Engine::Signal<> signal;
    std::vector<int> calls;
    // Declared ahead and captured by reference, because the id is known only after the second
    // Subscribe, while the first receiver already needs it.
    Engine::Signal<>::Id second = 0;
    signal.Subscribe(nullptr, [&] {
        calls.push_back(1);
        signal.Unsubscribe(second);
    });
    second = signal.Subscribe(nullptr, [&] { calls.push_back(2); });
    signal.Raise();
    signal.Raise();
    // One entry for each raise from the first receiver. The second was removed before its turn in
    // the first raise, so no 2 appears.
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}

TEST_F(Signals, InspectorEventsCallBoundOperationsThenListeners) {
    auto& object = Create("Target");
    auto& listener = object.AddComponent<Listener>();
    Engine::Event<float> event;
    std::string error;
    Engine::PersistentCall dynamic;
    dynamic.target = &listener;
    dynamic.method = "HearNumber";
    // Dynamic passes on the value given to Invoke; the two calls below pass a value stored in the
    // call itself.
    dynamic.argument = Engine::PersistentCall::Argument::Dynamic;
    ASSERT_TRUE(event.Bind(dynamic, &error)) << error;
    Engine::PersistentCall stored;
    stored.target = &listener;
    stored.method = "HearText";
    stored.argument = Engine::PersistentCall::Argument::String;
    stored.stringValue = "hello";
    ASSERT_TRUE(event.Bind(stored, &error)) << error;
    Engine::PersistentCall withObject;
    withObject.target = &listener;
    withObject.method = "HearObject";
    withObject.argument = Engine::PersistentCall::Argument::Object;
    withObject.objectValue = &object;
    ASSERT_TRUE(event.Bind(withObject, &error)) << error;
    event.AddListener([&](float value) {
        listener.heard.push_back("listener " + std::to_string(static_cast<int>(value)));
    });

    event.Invoke(7);
    // Bound calls come first, in the order they were bound, and the listener last, although they
    // share one list.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"number 7", "text hello", "object Target", "listener 7"}));
    // Looks a bound call up by operation name together with argument type.
    EXPECT_NE(event.FindCall("HearNumber", &Engine::ValueTypeOf<float>()), nullptr);

    Engine::Event<float> copy = event;
    EXPECT_EQ(copy.calls.size(), 3u);
    EXPECT_EQ(copy.ListenerCount(), 0u);  // listeners stay with the original
}

TEST_F(Signals, BindingRefusesUnknownOperationsAndWrongArguments) {
    auto& listener = Create("Target").AddComponent<Listener>();
    Engine::Event<> event;
    std::string error;
    Engine::PersistentCall call;
    call.target = &listener;
    call.method = "Shout";
    EXPECT_FALSE(event.Bind(call, &error));
    EXPECT_EQ(error, "Listener has no operation Shout");
    // The operation exists now, but it takes a number and the call's argument kind is still the
    // default, so the refusal has another reason.
    call.method = "HearNumber";
    EXPECT_FALSE(event.Bind(call, &error));
    EXPECT_EQ(error, "the operation HearNumber of Listener takes another argument");
    // A refused call must leave nothing behind in the event.
    EXPECT_TRUE(event.calls.empty());
}

TEST_F(Signals, ATwoArgumentEventGivesBoundCallsTheirStoredArgumentAndListenersBoth) {
    auto& object = Create("Target");
    auto& listener = object.AddComponent<Listener>();
    Engine::Event<Engine::Component*, float> event;
    Engine::PersistentCall call;
    call.target = &listener;
    call.method = "HearNumber";
    call.argument = Engine::PersistentCall::Argument::Dynamic;
    EXPECT_FALSE(event.Bind(call));  // no single run-time argument to pass on
    call.argument = Engine::PersistentCall::Argument::Float;
    // Stored as 3 while the event is invoked with 9, so the result shows which value each side
    // received.
    call.floatValue = 3;
    ASSERT_TRUE(event.Bind(call));
    event.AddListener([&](Engine::Component* component, float value) {
        listener.heard.push_back(component->GetSceneObject().name + " " +
                                 std::to_string(static_cast<int>(value)));
    });

    event.Invoke(&listener, 9);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"number 3", "Target 9"}));
}

}  // namespace

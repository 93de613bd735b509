/*
 * Checks how named events travel: raised on one agent, raised globally, sent up or down the object
 * tree, raised by a physics overlap, or raised by lifecycle and animation moments. Most tests bind
 * handlers to a Notes component, raise an event, and compare the notes heard with an exact list,
 * so order and repeats count as much as presence. Objects are generally set up while inactive and
 * then activated, because handlers and receivers are read when the creation hook runs. Failures
 * that are reported rather than thrown are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/transform.h"
#include "services/events/activator.h"
#include "services/events/animation_state_events.h"
#include "services/events/event_agent.h"
#include "services/events/event_forwarding.h"
#include "services/events/global_event.h"
#include "services/events/lifecycle_events.h"
#include "services/events/overlap_event.h"
#include "services/pooling/pool.h"
#include "services/pooling/pool_manager.h"
#include "services/services_fixture.h"

namespace Samples {

// Notes what reaches it, by name.
class Notes : public Engine::Component {
public:
    // Bound calls name their method by string, so the names given here must match the ones the
    // tests put in a call's method field.
    static void Describe(Engine::TypeBuilder<Notes>& type) {
        type.Method("Note", &Notes::Note).Method("Jump", &Notes::Jump);
    }
    void Note(const std::string& text) { heard.push_back(text); }
    void Jump(int height) { heard.push_back("jump " + std::to_string(height)); }
    std::vector<std::string> heard;
};

}  // namespace Samples

namespace {

using Engine::Log::Level;
using Ostrello::EventAgent;
using Ostrello::EventHandlerAdvanced;
using Ostrello::GlobalEvent;
using Samples::Notes;

// Shared by the tests here. The two events are members, so the handlers made from them can refer
// to them for the whole of a test.
class EventAgentTest : public Testing::ServicesTest {
protected:
    // Registration comes first so that Notes is a known type before a test adds one. The event
    // names are the keys that a local raise such as InvokeEvent("Jump") is matched against.
    EventAgentTest() {
        Engine::TypeRegistry::Add<Notes, Engine::Component>("Notes");
        jump_.name = "Jump";
        land_.name = "Land";
    }
    /// A handler that notes `text`, or with an int parameter passes the value to `Jump`.
    EventHandlerAdvanced Handler(GlobalEvent& event, Notes& notes, const std::string& text,
                                 Ostrello::VariableType type = Ostrello::VariableType::None) {
        EventHandlerAdvanced handler(event);
        handler.parameterType = type;
        Engine::PersistentCall call;
        // The call keeps a pointer to the component, so the Notes object has to outlive the raises
        // of its handlers.
        call.target = &notes;
        // With Int the call takes its argument from the raise, so a raise carrying 2 is noted as
        // "jump 2". Otherwise the argument is the fixed text stored in the call, and the raised
        // value leaves no trace.
        if (type == Ostrello::VariableType::Int) {
            call.method = "Jump";
            call.argument = Engine::PersistentCall::Argument::Int;
        } else {
            call.method = "Note";
            call.argument = Engine::PersistentCall::Argument::String;
            call.stringValue = text;
        }
        handler.eventHandler.Bind(call);
        return handler;
    }
    /// An agent on a new object under `parent`, its handlers set before its creation hook.
    EventAgent& Agent(const std::string& name, std::vector<EventHandlerAdvanced> handlers,
                      Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = parent ? parent->CreateChild(name) : Create(name);
        // Adding a component to an active object would run its creation hook at once, with no
        // handlers yet. Switching the object off holds the hook back until the handlers are in
        // place.
        object.SetActive(false);
        EventAgent& agent = object.AddComponent<EventAgent>();
        agent.handlers = std::move(handlers);
        object.SetActive(true);
        return agent;
    }

    GlobalEvent jump_, land_;
};

TEST_F(EventAgentTest, ALocalRaiseReachesTheAgentsHandlersOfThatNameInOrder) {
    Notes& notes = Create("Notes").AddComponent<Notes>();
    EventAgent& agent = Agent("Agent", {});
    EventAgent& jumper = Agent(
        "Jumper", {Handler(jump_, notes, "stored"), Handler(jump_, notes, "", Ostrello::VariableType::Int),
                   Handler(land_, notes, "landed")});
    // Both Jump handlers get the same raise: the first notes its stored text, the second the value
    // 2. The Land handler has another name and stays silent.
    jumper.InvokeEvent("Jump", std::any(2));
    EXPECT_EQ(notes.heard, (std::vector<std::string>{"stored", "jump 2"}));

    // A global raise reaches them too; another agent's local raise does not.
    notes.heard.clear();
    land_.InvokeGlobal();
    agent.debug = true;
    // This agent has no handlers, so the name is not found among its own and an error is logged,
    // with debug switched on beforehand. The single "landed" therefore comes from the global
    // raise.
    agent.InvokeEvent("Land");
    EXPECT_EQ(notes.heard, (std::vector<std::string>{"landed"}));
    EXPECT_TRUE(
        log_.Contains(Level::Error, "Event with key Land invoked on Agent but the event does not exist"));
}

TEST_F(EventAgentTest, AnAgentRaisesAnEventGloballyForBoundCalls) {
    Notes& notes = Create("Notes").AddComponent<Notes>();
    Agent("Listener", {Handler(land_, notes, "landed")});
    EventAgent& raiser = Agent("Raiser", {});
    raiser.InvokeGlobalEvent(&land_);
    EXPECT_EQ(notes.heard, (std::vector<std::string>{"landed"}));
    EXPECT_THROW(raiser.InvokeGlobalEvent(nullptr), std::invalid_argument);
}

TEST_F(EventAgentTest, AnOverlapRaisesLocallyOnTheAgentsInsideItsRadiusAndMask) {
    for (bool is2D : {false, true}) {
        SCOPED_TRACE(is2D ? "2D" : "3D");
        Notes& notes = Create("Notes").AddComponent<Notes>();
        struct Placed {
            const char* name;
            Engine::Vector3 at;
            int layer;
        };
        // With the blast at the origin and a radius of 2, Near at distance 1 is inside and Far at
        // distance 5 is outside. Masked is also at distance 1 but on layer 3, so only the layer
        // mask can leave it out.
        for (const Placed& each :
             {Placed{"Near", {1, 0, 0}, 0}, Placed{"Far", {5, 0, 0}, 0}, Placed{"Masked", {0, 1, 0}, 3}}) {
            EventAgent& agent = Agent(each.name, {Handler(jump_, notes, each.name)});
            Engine::SceneObject& object = agent.GetSceneObject();
            object.GetTransform().SetPosition(each.at);
            object.layer = each.layer;
            if (is2D)
                object.AddComponent<Engine::CircleCollider2D>();
            else
                object.AddComponent<Engine::SphereCollider>();
        }
        auto& overlap = Create("Blast").AddComponent<Ostrello::OverlapEvent>();
        overlap.is2D = is2D;
        overlap.radius = 2;
        // Every bit is set but bit 3, so layer 0 passes and layer 3 does not.
        overlap.layerMask = ~(1 << 3);
        Step();
        overlap.InvokeOverlap(&jump_);
        EXPECT_EQ(notes.heard, (std::vector<std::string>{"Near"}));
        EXPECT_THROW(overlap.InvokeOverlap(nullptr), std::invalid_argument);
        // The second pass creates objects of the same names. The first pass's objects are
        // destroyed, and a step is run, so that they neither answer the next overlap nor get found
        // by name in place of the new ones.
        for (const char* name : {"Notes", "Near", "Far", "Masked", "Blast"})
            world_->Destroy(*scene_->Find(name));
        Step();
    }
}

TEST_F(EventAgentTest, ADisabledAgentIgnoresRaisesOnlyWhenToldTo) {
    Notes& notes = Create("Notes").AddComponent<Notes>();
    EventAgent& keeps = Agent("Keeps", {Handler(jump_, notes, "keeps")});
    // Built by hand instead of through Agent because the flag must be set before activation too.
    // The other agent keeps the default, which is to go on answering while disabled.
    Engine::SceneObject& object = Create("Stops");
    object.SetActive(false);
    EventAgent& stops = object.AddComponent<EventAgent>();
    stops.invokeEventsWhenDisabled = false;
    stops.handlers = {Handler(jump_, notes, "stops")};
    object.SetActive(true);
    keeps.SetEnabled(false);
    stops.SetEnabled(false);
    jump_.InvokeGlobal();
    EXPECT_EQ(notes.heard, std::vector<std::string>{"keeps"});
}

TEST_F(EventAgentTest, AHandlerWithoutAnEventEndsTheAgentsCreation) {
    Notes& notes = Create("Notes").AddComponent<Notes>();
    EventHandlerAdvanced keyless;
    // Handlers are bound in list order and the one without an event stops the binding. The first
    // is already bound by then and still answers, while the third never hears Land.
    Agent("Broken", {Handler(jump_, notes, "first"), keyless, Handler(land_, notes, "never")});
    EXPECT_TRUE(log_.Contains(Level::Error, "Event key is null on Broken"));
    jump_.InvokeGlobal();
    land_.InvokeGlobal();
    EXPECT_EQ(notes.heard, std::vector<std::string>{"first"});
}

TEST_F(EventAgentTest, BroadcastersPassDownAndPropagatorsUp) {
    Notes& notes = Create("Notes").AddComponent<Notes>();
    Engine::SceneObject& top = Create("Top");
    top.SetActive(false);
    // The whole tree hangs under an inactive top, so agents and propagator are all in place when
    // the one SetActive runs their hooks and the receivers are looked up.
    top.AddComponent<EventAgent>().handlers = {Handler(jump_, notes, "top")};
    Engine::SceneObject& bottom = top.CreateChild("Middle").CreateChild("Bottom");
    auto& climber = bottom.AddComponent<Ostrello::EventPropagator>();
    top.SetActive(true);
    climber.InvokeEvent("Jump");  // past the middle, which has no agent
    EXPECT_EQ(notes.heard, std::vector<std::string>{"top"});

    // A propagator below a broadcaster sends to it, and the broadcaster leaves it out rather than
    // have the two call each other for ever.
    notes.heard.clear();
    Engine::SceneObject& hub = Create("Hub");
    hub.SetActive(false);
    auto& broadcaster = hub.AddComponent<Ostrello::EventBoradcaster>();
    auto& propagator = hub.CreateChild("Up").AddComponent<Ostrello::EventPropagator>();
    hub.CreateChild("Low").AddComponent<EventAgent>().handlers = {Handler(jump_, notes, "low")};
    hub.SetActive(true);
    EXPECT_EQ(propagator.recievingAgent.Get(), &broadcaster);
    // Both raises end at Low. The first goes straight down from the hub, the second goes up from
    // Up to the hub and then down again, hence two notes of "low". Were the propagator among the
    // broadcaster's receivers, the raises would not end.
    broadcaster.InvokeEvent("Jump");
    propagator.InvokeEvent("Jump");
    EXPECT_EQ(notes.heard, (std::vector<std::string>{"low", "low"}));
    EXPECT_EQ(log_.Count(Level::Error), 0);

    // A propagator with nothing above it finds no receiver. Raising on it must simply return, with
    // the pointer still null.
    Engine::SceneObject& root = Create("Root");
    auto& alone = root.AddComponent<Ostrello::EventPropagator>();
    EXPECT_EQ(alone.recievingAgent.Get(), nullptr);
    alone.InvokeEvent("Jump");
}

TEST_F(EventAgentTest, TwoBroadcastersOnOneObjectDoNotCallEachOther) {
    Notes& notes = Create("Notes").AddComponent<Notes>();
    Engine::SceneObject& object = Create("Pair");
    object.SetActive(false);
    auto& first = object.AddComponent<Ostrello::EventBoradcaster>();
    // Each broadcaster could take the other for a receiver, as both are agents on the same object.
    // A single "child" shows that the raise neither loops nor reaches the child twice.
    object.AddComponent<Ostrello::EventBoradcaster>();
    Engine::SceneObject& child = object.CreateChild("Child");
    child.AddComponent<EventAgent>().handlers = {Handler(jump_, notes, "child")};
    object.SetActive(true);
    first.InvokeEvent("Jump");
    EXPECT_EQ(notes.heard, std::vector<std::string>{"child"});
}

TEST_F(EventAgentTest, ANamedReceiverThatIsNoAgentIsReported) {
    Engine::SceneObject& rock = Create("Rock");
    Engine::SceneObject& object = Create("Pointer");
    object.SetActive(false);
    auto& propagator = object.AddComponent<Ostrello::EventPropagator>();
    // With the automatic search off, the named object is the sole candidate. Rock carries no
    // agent, so the conversion fails, the missing receiver is reported, and the reference is left
    // empty.
    propagator.autoFindReciever = false;
    propagator.recievingAgentObject = &rock;
    object.SetActive(true);
    EXPECT_TRUE(log_.Contains(Level::Error, "Cannot convert"));
    EXPECT_TRUE(log_.Contains(Level::Error, "Pointer could not find a reciever to propagate events to"));
    EXPECT_FALSE(propagator.recievingAgentObject);

    Engine::SceneObject& lonely = Create("Lonely");
    // Lonely is already active, so the creation hook runs inside AddComponent and the error is in
    // the log by the next line.
    lonely.AddComponent<Ostrello::EventBoradcaster>();
    EXPECT_TRUE(log_.Contains(Level::Error, "Lonely could not find a reciever to broadcast events to"));
}

TEST_F(EventAgentTest, ActivatorsShowAndHideOnTheirEvents) {
    Engine::SceneObject& panel = Create("Panel");
    panel.SetActive(false);
    auto& activator = panel.AddComponent<Ostrello::Activator>();
    activator.hideOnCreated = false;
    activator.showHandlers = {Ostrello::EventHandlerBasic(jump_)};
    activator.hideHandlers = {Ostrello::EventHandlerBasic(land_)};
    panel.SetActive(true);

    struct Case {
        GlobalEvent* event;
        std::any value;
        bool shown;
    };
    // The cases run in sequence on one panel, each starting from the state the last one left. A
    // boolean false turns the event's effect round: Jump with false hides and Land with false
    // shows. Values of other types, such as 3 or "x", and no value at all, leave the usual effect.
    for (const Case& c :
         {Case{&land_, {}, false}, Case{&jump_, {}, true}, Case{&jump_, false, false},
          Case{&land_, false, true}, Case{&land_, 3, false}, Case{&jump_, std::string("x"), true}}) {
        c.event->Invoke(c.value);
        EXPECT_EQ(panel.ActiveSelf(), c.shown) << c.event->name;
    }
}

TEST_F(EventAgentTest, LifecycleEventsRaiseAtTheirMoments) {
    Notes& notes = Create("Notes").AddComponent<Notes>();
    // Pairs one moment with a bound call that notes a fixed text, so the list of notes gives the
    // order in which the moments came.
    auto entry = [&](Ostrello::LifecycleEventType type, const std::string& text) {
        Ostrello::LifecycleEvent event;
        event.eventType = type;
        Engine::PersistentCall call;
        call.target = &notes;
        call.method = "Note";
        call.argument = Engine::PersistentCall::Argument::String;
        call.stringValue = text;
        event.lifecycleEvent.Bind(call);
        return event;
    };
    Engine::SceneObject& effect = Template("Effect");
    auto& events = effect.AddComponent<Ostrello::LifecycleEvents>();
    events.events = {entry(Ostrello::LifecycleEventType::OnEnabled, "enabled"),
                     entry(Ostrello::LifecycleEventType::OnSpawn, "spawned"),
                     entry(Ostrello::LifecycleEventType::OnEnabled, "enabled again"),
                     entry(Ostrello::LifecycleEventType::OnKill, "killed")};
    Ostrello::Poolable& poolable = effect.AddComponent<Ostrello::Poolable>();
    Ostrello::PoolManager::GetPool(poolable);
    Ostrello::PoolManager::GetPool(poolable);  // the pool made before is registered and filled now
    // Filling the pool may leave notes of its own, so the list is emptied to start at the first
    // spawn.
    notes.heard.clear();
    Ostrello::Poolable* copy = Ostrello::PoolManager::Spawn(poolable);
    copy->Kill();
    // The killed copy is handed out again, and this second spawn repeats the enabled and spawned
    // notes. Both enabled entries come before "spawned" although it stands between them in the
    // list: the moment decides first, and list order only within a moment.
    EXPECT_EQ(Ostrello::PoolManager::Spawn(poolable), copy);
    EXPECT_EQ(notes.heard, (std::vector<std::string>{"enabled", "enabled again", "spawned", "killed",
                                                     "enabled", "enabled again", "spawned"}));
}

TEST_F(EventAgentTest, StateTriggersRaiseOncePerVisit) {
    Notes& notes = Create("Notes").AddComponent<Notes>();
    Engine::SceneObject& animated = Create("Animated");
    animated.SetActive(false);
    Engine::Animator& animator = animated.AddComponent<Engine::Animator>();
    animated.AddComponent<EventAgent>().handlers = {Handler(jump_, notes, "enter"),
                                                    Handler(land_, notes, "half")};
    animated.SetActive(true);

    // The state callbacks are called directly with made-up times, so the test does not depend on
    // the animator playing anything.
    Ostrello::AnimationStateEvents behaviour;
    behaviour.enterEvent = &jump_;
    Ostrello::Events::Trigger half;
    half.position = 0.5f;
    half.eventTrigger = &land_;
    behaviour.triggers = {half};
    Engine::AnimatorStateInfo state;
    behaviour.OnStateEnter(animator, state, 0);
    // The trigger sits at 0.5: 0.25 is too early, 0.5 raises it, and 0.75 is still the same visit.
    // At 1.6 and 2.7 the state has looped past the middle again, yet no new raise follows.
    for (float time : {0.25f, 0.5f, 0.75f, 1.6f, 2.7f}) {
        state.normalizedTime = time;
        behaviour.OnStateUpdate(animator, state, 0);
    }
    EXPECT_EQ(notes.heard, (std::vector<std::string>{"enter", "half"}));
    // Entering again starts a new visit. The time is still 2.7, past 0.5, so a single update is
    // enough to raise the trigger once more.
    behaviour.OnStateEnter(animator, state, 0);
    behaviour.OnStateUpdate(animator, state, 0);
    EXPECT_EQ(notes.heard, (std::vector<std::string>{"enter", "half", "enter", "half"}));
}

}  // namespace

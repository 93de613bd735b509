/*
 * Raises a named event by handing its object name to `EventManager`, and offers typed, delayed and
 * repeatable ways to do so. They all end in the virtual `Invoke`, so a derived class that
 * overrides it changes what each of them does. Raises that outlive the call hold the event through
 * a `Ref` and check it again before using it.
 */
#include "services/events/global_event.h"

#include <execinfo.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "base/log.h"
#include "engine/scene/world.h"
#include "foundation/application/application_manager.h"
#include "foundation/values/boxed.h"
#include "platform/clock.h"
#include "services/events/event_manager.h"

namespace Ostrello {
namespace {

/// The calling thread's stack, a frame a line.
std::string CallStack() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    // `backtrace_symbols` returns one allocated block that holds both the pointers and their text,
    // so a single `free` of the array releases everything.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    // Frame 0 is this function itself and is left out. If the symbols could not be allocated, the
    // text stays empty.
    for (int i = 1; symbols && i < count; ++i) text.append(symbols.get()[i]).append("\n");
    return text;
}

}  // namespace

// The bounds are tested before the cast, since converting an out-of-range double to int is
// undefined. For example, 1.5 gives 1500, 0.0004 gives 0, and 3000000 seconds, being 3000000000
// ms, is held at 2147483647.
int GlobalEvent::WholeMilliseconds(float seconds) {
    const double milliseconds = static_cast<double>(seconds) * 1000.0;
    if (!(milliseconds > 0)) return 0;  // negative, or not a number
    if (milliseconds >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(milliseconds);
}

void GlobalEvent::EventCallLog::Describe(Engine::TypeBuilder<EventCallLog>& type) {
    type.Field("showing", &EventCallLog::showing)
        .Field("log", &EventCallLog::log)
        .Field("name", &EventCallLog::name);
}

void GlobalEvent::Describe(Engine::TypeBuilder<GlobalEvent>& type) {
    // The casts each pick one overload, as the bare name would be ambiguous.
    type.Field("priority", &GlobalEvent::priority)
        .Method("InvokeGlobal", static_cast<void (GlobalEvent::*)()>(&GlobalEvent::InvokeGlobal))
        .Method("InvokeGlobal", static_cast<void (GlobalEvent::*)(bool)>(&GlobalEvent::InvokeGlobal))
        .Method("InvokeGlobal", static_cast<void (GlobalEvent::*)(int)>(&GlobalEvent::InvokeGlobal))
        .Method("InvokeGlobal", static_cast<void (GlobalEvent::*)(float)>(&GlobalEvent::InvokeGlobal))
        .Method("InvokeGlobal",
                static_cast<void (GlobalEvent::*)(const std::string&)>(&GlobalEvent::InvokeGlobal))
        .Method("InvokeGlobal",
                static_cast<void (GlobalEvent::*)(Engine::Object*)>(&GlobalEvent::InvokeGlobal))
        .Method("InvokeGlobalWithHistory", &GlobalEvent::InvokeGlobalWithHistory)
        .Method("InvokeGlobalAfter", &GlobalEvent::InvokeGlobalAfter);
}

// The list is shared by name, so this also drops receivers that registered through another event
// of the same name. Receivers must register after the event is created.
void GlobalEvent::OnCreated() {
    Key::OnCreated();
    EventManager::ClearHandlers(name);
}

void GlobalEvent::Invoke(const std::any& value) {
    if (debug) Log();
    EventManager::Invoke(name, value);
}

void GlobalEvent::Log() {
    // This asks whether the name was ever registered, so an event whose receivers have all left is
    // still logged as a call.
    if (!EventManager::HasKey(name)) {
        Engine::Log::Error("Global event with key {} has no registered receivers", name);
        return;
    }
    const Engine::DateTime now = Engine::World::Current().GetClock().LocalNow();
    if (calls.size() >= MAX_CALLS) calls.erase(calls.begin());
    // Only the milliseconds are padded, as in "9:5:3:007 Invoke".
    calls.emplace_back(
        fmt::format("{}:{}:{}:{:03} Invoke", now.Hour(), now.Minute(), now.Second(), now.Millisecond()),
        CallStack());
}

void GlobalEvent::InvokeGlobal() { Invoke({}); }
void GlobalEvent::InvokeGlobal(bool value) { Invoke(value); }
void GlobalEvent::InvokeGlobal(int value) { Invoke(value); }
void GlobalEvent::InvokeGlobal(float value) { Invoke(value); }
void GlobalEvent::InvokeGlobal(const std::string& value) { Invoke(value); }
void GlobalEvent::InvokeGlobal(Engine::Object* value) { Invoke(Boxed::Object(value)); }

void GlobalEvent::InvokeGlobalWithHistory() {
    if (ApplicationManager* manager = ApplicationManager::Instance()) {
        Engine::Ref<GlobalEvent> self = this;
        // The entry raises through `InvokeGlobal`, so replaying it adds no further history. It
        // does nothing once the event is gone, and without a manager the raise below still
        // happens.
        manager->AddHistory([self] {
            if (GlobalEvent* event = self.Get()) event->InvokeGlobal();
        });
    }
    InvokeGlobal();
}

void GlobalEvent::InvokeGlobalAfter(float seconds) {
    InvokeAfter(this, cancellation, WholeMilliseconds(seconds));
}

// The parameters are taken by value because the coroutine outlives its caller. The event may be
// destroyed during the wait, so it is looked up only afterwards.
Engine::Task GlobalEvent::InvokeAfter(Engine::Ref<GlobalEvent> event, Engine::CancellationToken token,
                                      int milliseconds) {
    const Engine::Delay wait(milliseconds, token);
    if (!co_await wait) co_return;
    if (GlobalEvent* raised = event.Get()) raised->Invoke({});
}

Engine::Routine GlobalEvent::StartTask() {
    Invoke({});
    return {};
}

}  // namespace Ostrello

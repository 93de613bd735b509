#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/object/type_builder.h"
#include "engine/scene/task.h"
#include "foundation/display/sequenced.h"
#include "foundation/keys/key.h"

namespace Ostrello {

/// A named event that anything may raise and anything may hear without knowing the other side:
/// its receivers register under its object name (two assets of one name share them) and are
/// called at once, in registration order.
class GlobalEvent : public Key, public ISequenced {
public:
    /// A record of one raise, kept while `debug` is on.
    struct EventCallLog {
        static void Describe(Engine::TypeBuilder<EventCallLog>& type);
        EventCallLog() = default;
        EventCallLog(std::string callName, std::string callLog)
            : log(std::move(callLog)), name(std::move(callName)) {}

        bool showing = false;  // for inspection tools
        std::string log;       // the call stack of the raise
        std::string name;      // "H:m:s:fff Invoke", in local time
    };
    /// The call log keeps the most recent raises only.
    static constexpr std::size_t MAX_CALLS = 64;

    static void Describe(Engine::TypeBuilder<GlobalEvent>& type);

    /// The raise; an empty value is no value.
    virtual void Invoke(const std::any& value);

    void InvokeGlobal();
    void InvokeGlobal(bool value);
    void InvokeGlobal(int value);
    void InvokeGlobal(float value);
    void InvokeGlobal(const std::string& value);
    /// Text, not the yes/no that a literal would otherwise become.
    void InvokeGlobal(const char* value) { InvokeGlobal(std::string(value)); }
    void InvokeGlobal(Engine::Object* value);
    /// Raises now, and puts raising again on the application's back-navigation history.
    void InvokeGlobalWithHistory();
    /// Raises after `seconds` of wall-clock time, whatever the game's time scale; at once for a
    /// wait under a millisecond. A cancellation of `cancellation` ends the wait silently.
    void InvokeGlobalAfter(float seconds);

    int Priority() const override { return priority; }
    bool Complete() const override { return false; }
    void BeforeTask() override {}
    void SkipTask() override {}
    /// Raises without a value; there is nothing to wait for.
    Engine::Routine StartTask() override;

    int priority = 0;
    std::vector<EventCallLog> calls;
    Engine::CancellationSource cancellation;

protected:
    /// Creating or loading an event empties the receiver list of its name.
    void OnCreated() override;
    /// `seconds` in whole milliseconds, truncated toward zero, held within what a wait can take.
    static int WholeMilliseconds(float seconds);

private:
    void Log();
    static Engine::Task InvokeAfter(Engine::Ref<GlobalEvent> event, Engine::CancellationToken token,
                                    int milliseconds);
};

}  // namespace Ostrello

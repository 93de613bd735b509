/*
 * Matches designer-bound calls to methods of their targets and runs them when an event is raised.
 * Resolve looks a method up by name and argument kinds and stores it in the call; InvokeBound
 * later uses that stored pointer without searching, so a call that has not been resolved is
 * skipped. Arguments travel as untyped addresses, which makes the kind checks done while resolving
 * the only guard that a method reads the type it expects.
 */
#include "engine/object/event.h"

#include <array>

#include "base/log.h"
#include "engine/object/signal.h"

namespace Engine {
namespace {

// Covers the plain kinds that a two-argument call can store. None, Dynamic and Object fall to the
// default and never fit.
bool StoredKindFits(PersistentCall::Argument argument, const ValueType* parameter) {
    using Argument = PersistentCall::Argument;
    if (!parameter) return false;
    switch (argument) {
        case Argument::Bool:
            return parameter->kind == ValueKind::Bool;
        case Argument::Int:
            return parameter->kind == ValueKind::Int;
        case Argument::Float:
            return parameter->kind == ValueKind::Float;
        case Argument::String:
            return parameter->kind == ValueKind::String;
        default:
            return false;
    }
}

// Decides whether a call's arguments suit one overload. A call storing an Int and a String fits
// only a method taking (Int, String); a call with a single Int is refused by that method because
// parameter2 is set, and goes on to the one-argument test below.
bool Accepts(const PersistentCall& call, const MethodInfo& method, const ValueType* eventArgument) {
    using Argument = PersistentCall::Argument;
    // Overloads are told apart by their count of arguments: a second stored one picks the overload
    // with two, and both must be stored values of its parameters' kinds.
    if (call.secondArgument != Argument::None || method.parameter2)
        return call.secondArgument != Argument::None && method.parameter2 &&
               StoredKindFits(call.argument, method.parameter) &&
               StoredKindFits(call.secondArgument, method.parameter2);
    const ValueType* parameter = method.parameter;
    switch (call.argument) {
        case Argument::None:
            return parameter == nullptr;
        case Argument::Dynamic:
            if (!parameter || !eventArgument) return false;
            // For references only the kind is compared, not the class. Other types must be the
            // same ValueType object, compared by address.
            if (parameter->kind == ValueKind::Reference) return eventArgument->kind == ValueKind::Reference;
            return parameter == eventArgument;
        case Argument::Bool:
            return parameter && parameter->kind == ValueKind::Bool;
        case Argument::Int:
            return parameter && parameter->kind == ValueKind::Int;
        case Argument::Float:
            return parameter && parameter->kind == ValueKind::Float;
        case Argument::String:
            return parameter && parameter->kind == ValueKind::String;
        case Argument::Object:
            return parameter && parameter->kind == ValueKind::Reference;
    }
    return false;
}

std::string TargetName(const PersistentCall& call) {
    Object* target = call.target.Get();
    return target ? target->name : std::string("(none)");
}

}  // namespace

namespace Detail {

// Must be called from inside a catch handler: the bare throw re-raises the exception being handled
// to learn its type, and with none active it would end the program.
void ReportReceiverFailure(const Object* owner) {
    std::string who = owner ? owner->name : std::string("a receiver");
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{} failed: {}", who, error.what());
    } catch (...) {
        Log::Error("{} failed", who);
    }
}

}  // namespace Detail

// The call is appended first because Resolve works on the whole list, and taken off again on
// failure. A false can thus also stem from an earlier call in the list. A call with an unset
// target binds successfully but stays unresolved.
bool EventBase::Bind(PersistentCall call, std::string* error) {
    calls.push_back(std::move(call));
    std::string reason;
    if (!Resolve(&reason)) {
        calls.pop_back();
        if (error) *error = reason;
        return false;
    }
    return true;
}

bool EventBase::Resolve(std::string* error) {
    for (PersistentCall& call : calls) {
        Object* target = call.target.Get();
        if (!target) continue;  // an unset target is skipped when raised, as an empty slot
        const MethodInfo* method = nullptr;
        // Searches from the target's own class up to its bases, so a derived class's method wins
        // over a base's of the same name. If the derived one takes other arguments, the search
        // goes on and may still settle on the base's.
        for (const TypeInfo* type = &target->GetType(); type && !method; type = type->base)
            for (const MethodInfo& candidate : type->methods)
                if (candidate.name == call.method && Accepts(call, candidate, argumentType_)) {
                    method = &candidate;
                    break;
                }
        if (!method) {
            // Tells a known name with unsuitable arguments apart from a name the class does not
            // have, as the designer must mend different things.
            if (error) {
                *error =
                    target->GetType().FindMethod(call.method) || target->GetType().FindMethod(call.method, 2)
                        ? "the operation " + call.method + " of " + target->GetType().name +
                              " takes another argument"
                        : target->GetType().name + " has no operation " + call.method;
            }
            return false;
        }
        // Calls before a failing one keep their new result, since the function returns at the
        // first failure.
        call.resolved = method;
    }
    return true;
}

// Types are compared by address, and a null parameter finds a call to a method without one.
// Unresolved calls and two-argument methods are passed over.
const PersistentCall* EventBase::FindCall(std::string_view method, const ValueType* parameter) const {
    for (const PersistentCall& call : calls)
        if (call.method == method && call.resolved && !call.resolved->parameter2 &&
            call.resolved->parameter == parameter)
            return &call;
    return nullptr;
}

// Runs the calls in list order. dynamicArgument must point to a value of the event's argument
// type, or to an Object* when that is a reference; it is null for events that do not carry exactly
// one argument.
void EventBase::InvokeBound(const void* dynamicArgument) const {
    using Argument = PersistentCall::Argument;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const PersistentCall& call = calls[i];
        Object* target = call.target.Get();
        if (!target || !call.resolved) continue;
        // A reference is handed over as the address of an Object*, so the pointer needs a local
        // that lasts until Invoke returns. When Get gives null, the method receives the address of
        // a null pointer, not a null address.
        Object* objectArgument = call.objectValue.Get();
        const void* argument = nullptr;
        switch (call.argument) {
            case Argument::None:
                break;
            case Argument::Dynamic:
                argument = dynamicArgument;
                break;
            case Argument::Bool:
                argument = &call.boolValue;
                break;
            case Argument::Int:
                argument = &call.intValue;
                break;
            case Argument::Float:
                argument = &call.floatValue;
                break;
            case Argument::String:
                argument = &call.stringValue;
                break;
            case Argument::Object:
                argument = &objectArgument;
                break;
        }
        const void* second = nullptr;
        switch (call.secondArgument) {
            case Argument::Bool:
                second = &call.secondBoolValue;
                break;
            case Argument::Int:
                second = &call.secondIntValue;
                break;
            case Argument::Float:
                second = &call.secondFloatValue;
                break;
            case Argument::String:
                second = &call.secondStringValue;
                break;
            default:
                break;
        }
        // A two-argument method gets the address of this pair, a shorter one the argument's own
        // address. For a stored Int and String the pair holds the addresses of intValue and
        // secondStringValue, in parameter order.
        const std::array<const void*, 2> both{argument, second};
        // Each call has its own try, so a receiver that throws a std::exception is logged by
        // target and operation and the remaining calls still run.
        try {
            call.resolved->Invoke(
                *target, call.resolved->parameter2 ? static_cast<const void*>(both.data()) : argument);
        } catch (const std::exception& error) {
            Log::Error("{}.{} failed: {}", TargetName(call), call.method, error.what());
        }
    }
}

}  // namespace Engine

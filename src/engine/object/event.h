#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/object/ref.h"
#include "engine/object/type_builder.h"
#include "engine/object/type_info.h"

namespace Engine {

/// One designer-bound call of an inspector event: a target, an operation by name and its argument,
/// or its two stored arguments for an operation that takes two.
struct PersistentCall {
    enum class Argument : std::uint8_t { None, Dynamic, Bool, Int, Float, String, Object };

    Ref<Object> target;
    std::string method;
    Argument argument = Argument::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Ref<Object> objectValue;
    /// The second argument: none, or a stored plain value (never `Dynamic` or `Object`).
    Argument secondArgument = Argument::None;
    bool secondBoolValue = false;
    int secondIntValue = 0;
    float secondFloatValue = 0;
    std::string secondStringValue;
    /// Resolved against the target's class when loaded or bound.
    const MethodInfo* resolved = nullptr;
};

/// The untyped part of an inspector event: its bound calls. Copying an event copies the bound
/// calls and leaves the run-time listeners behind.
class EventBase {
public:
    explicit EventBase(const ValueType* argumentType) : argumentType_(argumentType) {}
    virtual ~EventBase() = default;
    EventBase(const EventBase& other) = default;
    EventBase& operator=(const EventBase& other) {
        if (this != &other) calls = other.calls;
        return *this;
    }

    /// The type of the run-time argument, or null for an event without one.
    const ValueType* ArgumentType() const { return argumentType_; }

    /// Binds a call; false, with the reason in `error`, when the target has no such operation or it
    /// takes another argument.
    bool Bind(PersistentCall call, std::string* error = nullptr);
    /// The first bound call to `method` whose parameter is of `parameter`'s type (null: none).
    const PersistentCall* FindCall(std::string_view method, const ValueType* parameter) const;
    /// Fills in `resolved` for every call; false, with the reason, for the first that fails.
    bool Resolve(std::string* error);

    std::vector<PersistentCall> calls;

protected:
    void InvokeBound(const void* dynamicArgument) const;

private:
    const ValueType* argumentType_;
};

/// A designer-bound event with up to two arguments: bound calls first, then run-time listeners.
/// A bound operation takes one argument at most, so those of a two-argument event take a stored
/// argument or none; its listeners receive both.
template <class... Args>
class Event : public EventBase {
    static_assert(sizeof...(Args) <= 2, "an inspector event carries at most two arguments");

public:
    using Listener = std::function<void(Args...)>;

    Event() : EventBase(ArgumentValueType()) {}
    Event(const Event& other) : EventBase(other) {}
    Event& operator=(const Event& other) {
        EventBase::operator=(other);
        return *this;
    }

    int AddListener(Listener listener) {
        listeners_.emplace_back(nextListener_, std::move(listener));
        return nextListener_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        if constexpr (sizeof...(Args) == 1) {
            InvokeWith(args...);
        } else {
            InvokeBound(nullptr);
        }
        for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(args...);
    }

private:
    static const ValueType* ArgumentValueType() {
        if constexpr (sizeof...(Args) != 1) {
            return nullptr;
        } else {
            using A = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            if constexpr (std::is_pointer_v<A>)
                return &ValueTypeOf<Ref<std::remove_pointer_t<A>>>();
            else
                return &ValueTypeOf<A>();
        }
    }
    template <class A>
    void InvokeWith(const A& argument) const {
        if constexpr (Detail::IsRef<std::remove_cvref_t<A>>::value) {
            Object* object = ArgumentValueType()->getReference(&argument);
            InvokeBound(&object);
        } else if constexpr (std::is_pointer_v<std::remove_cvref_t<A>>) {
            Object* object = argument ? Detail::AsObject(argument) : nullptr;
            InvokeBound(&object);
        } else {
            InvokeBound(&argument);
        }
    }

    std::deque<std::pair<int, Listener>> listeners_;  // stays put while a listener adds another
    int nextListener_ = 1;
};

}  // namespace Engine

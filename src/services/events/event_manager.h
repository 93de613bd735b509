#pragma once

#include <any>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

namespace Ostrello {

/// A receiver of global events: called with the raised value, or without one.
class IOstrelloEvent {
public:
    virtual ~IOstrelloEvent() = default;
    /// The object that initialised the receiver.
    virtual Engine::Object* Owner() const = 0;
    virtual void InvokeEvent() = 0;
    virtual void InvokeEvent(const std::any& value) = 0;
};

/// The run's table of global event receivers by event name. A raise walks a name's live list by
/// index: a receiver added meanwhile is called in the same raise, and one that removes itself makes
/// the receiver after it miss that raise. Names, once known, stay known.
class EventManager {
public:
    /// A receiver may stand in a list more than once.
    static void RegisterHandler(IOstrelloEvent& receiver, std::string_view name);
    /// Removes the receiver's first listing under the name.
    static void DeregisterHandler(IOstrelloEvent& receiver, std::string_view name);
    static void ClearHandlers(std::string_view name);
    /// Whether anything was ever registered under the name.
    static bool HasKey(std::string_view name);
    static int Count(std::string_view name);
    static std::vector<Engine::Object*> GetOwners(std::string_view name);
    /// Calls the name's receivers with the value; an empty value is no value. A receiver that fails
    /// is reported and the others are still called.
    static void Invoke(std::string_view name, const std::any& value);
};

}  // namespace Ostrello

/*
 * Keeps a list of receiver pointers for each event name, in a table that belongs to the current
 * world's run, and walks that list to raise an event. Registering creates a name's list on first
 * use; the other calls look the name up and treat an unknown one as having no receivers. The table
 * does not own the receivers, so one must be deregistered as often as it was registered before it
 * goes away.
 */
#include "services/events/event_manager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>

#include "engine/scene/world.h"

namespace Ostrello {
namespace {

// Together with `std::equal_to<>` this lets `find` take a string_view without building a string.
// It relies on equal text hashing alike as string and as string_view, which the standard
// guarantees.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Table {
    // Lists are never removed, so a raise may hold on to its list while receivers change the table.
    std::unordered_map<std::string, std::vector<IOstrelloEvent*>, NameHash, std::equal_to<>> eventHandlers;
};

Table& State() { return Engine::World::Current().RunStatic<Table>(); }

// Null means the name was never registered. A list that has been emptied is still returned, which
// is what `HasKey` builds on.
std::vector<IOstrelloEvent*>* Find(std::string_view name) {
    auto& handlers = State().eventHandlers;
    auto found = handlers.find(name);
    return found == handlers.end() ? nullptr : &found->second;
}

void Report(IOstrelloEvent& receiver, std::string_view name, const char* what) {
    Engine::World::Current().ReportFailure(receiver.Owner(),
                                           "global event " + std::string(name) + ": " + what);
}

}  // namespace

void EventManager::RegisterHandler(IOstrelloEvent& receiver, std::string_view name) {
    auto& handlers = State().eventHandlers;
    auto found = handlers.find(name);
    if (found == handlers.end())
        found = handlers.emplace(std::string(name), std::vector<IOstrelloEvent*>{}).first;
    found->second.push_back(&receiver);
}

void EventManager::DeregisterHandler(IOstrelloEvent& receiver, std::string_view name) {
    // A handler held by content may outlive the run's world, and with it the table.
    if (!Engine::World::CurrentOrNull()) return;
    std::vector<IOstrelloEvent*>* list = Find(name);
    if (!list) return;
    // One listing goes per call: with A, B, A registered, deregistering A leaves B, A.
    auto first = std::ranges::find(*list, &receiver);
    if (first != list->end()) list->erase(first);
}

void EventManager::ClearHandlers(std::string_view name) {
    if (std::vector<IOstrelloEvent*>* list = Find(name)) list->clear();
}

bool EventManager::HasKey(std::string_view name) { return Find(name) != nullptr; }

int EventManager::Count(std::string_view name) {
    const std::vector<IOstrelloEvent*>* list = Find(name);
    return list ? static_cast<int>(list->size()) : 0;
}

std::vector<Engine::Object*> EventManager::GetOwners(std::string_view name) {
    std::vector<Engine::Object*> owners;
    if (const std::vector<IOstrelloEvent*>* list = Find(name))
        for (const IOstrelloEvent* receiver : *list) owners.push_back(receiver->Owner());
    return owners;
}

void EventManager::Invoke(std::string_view name, const std::any& value) {
    std::vector<IOstrelloEvent*>* list = Find(name);
    if (!list) return;
    const bool hasValue = value.has_value();
    // The size and the element are read afresh at each step, because a receiver may register
    // another and make the vector reallocate, which would invalidate iterators.
    for (std::size_t i = 0; i < list->size(); ++i) {
        IOstrelloEvent& receiver = *(*list)[i];
        try {
            if (hasValue)
                receiver.InvokeEvent(value);
            else
                receiver.InvokeEvent();
        } catch (const std::exception& error) {
            Report(receiver, name, error.what());
        } catch (...) {
            Report(receiver, name, "failed");
        }
    }
}

}  // namespace Ostrello

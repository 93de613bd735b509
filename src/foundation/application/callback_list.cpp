/*
 * Keeps callbacks in subscription order, each tagged with an id and, when it has an owner, the
 * owner's slot and generation. Raise first drops the entries whose owner is gone, then calls the
 * rest from a copy.
 */
#include "foundation/application/callback_list.h"

#include <algorithm>
#include <utility>

namespace Ostrello {

CallbackList::Id CallbackList::Subscribe(const Engine::Object* owner, std::function<void()> callback) {
    Entry entry{nextId_++, owner != nullptr, owner ? owner->Slot() : 0, owner ? owner->Generation() : 0,
                std::move(callback)};
    entries_.push_back(std::move(entry));
    return entries_.back().id;
}

void CallbackList::Unsubscribe(Id id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

void CallbackList::Unsubscribe(const Engine::Object* owner) {
    if (!owner) return;
    std::erase_if(entries_, [owner](const Entry& entry) {
        return entry.owned && entry.slot == owner->Slot() && entry.generation == owner->Generation();
    });
}

void CallbackList::Raise() {
    std::erase_if(entries_, [](const Entry& entry) {
        return entry.owned && !Engine::ObjectTable::IsAlive(entry.slot, entry.generation);
    });
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
        // An earlier callback in this raise may have destroyed this owner after the erase above
        // had passed it.
        if (entry.owned && !Engine::ObjectTable::IsAlive(entry.slot, entry.generation)) continue;
        entry.callback();
    }
}

}  // namespace Ostrello

#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/object/object.h"

namespace Ostrello {

/// A static notification of the backend's managers, which outlive scenes: subscribers are ended by the
/// id they were given or with the object that owns them. A raise calls a snapshot of the list, so a
/// subscriber may subscribe or unsubscribe others meanwhile; a subscriber that throws ends the raise.
template <class... Args>
class Notification {
public:
    using Id = std::uint32_t;

    /// `owner` may be null for a subscription that only `Unsubscribe(id)` ends. An empty callback is
    /// refused with the id 0.
    Id Subscribe(std::function<void(Args...)> callback, const Engine::Object* owner = nullptr) {
        if (!callback) return 0;
        entries_.push_back({nextId_, owner != nullptr, owner ? owner->Slot() : 0,
                            owner ? owner->Generation() : 0, std::move(callback)});
        return nextId_++;
    }
    void Unsubscribe(Id id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Unsubscribe(const Engine::Object* owner) {
        if (!owner) return;
        std::erase_if(entries_, [owner](const Entry& entry) {
            return entry.owned && entry.slot == owner->Slot() && entry.generation == owner->Generation();
        });
    }
    bool HasSubscribers() {
        DropEnded();
        return !entries_.empty();
    }

    void Raise(Args... args) {
        DropEnded();
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!entry.Ended()) entry.callback(args...);
        }
    }

private:
    struct Entry {
        Id id;
        bool owned;
        std::uint32_t slot;
        std::uint32_t generation;
        std::function<void(Args...)> callback;

        bool Ended() const { return owned && !Engine::ObjectTable::IsAlive(slot, generation); }
    };
    void DropEnded() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.Ended(); });
    }

    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace Ostrello

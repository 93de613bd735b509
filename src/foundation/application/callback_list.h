#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/object/object.h"

namespace Ostrello {

/// A list of callbacks taking `Args` that code subscribes to and unsubscribes from by the id it was
/// given or by its owner, for notifications that outlive scenes or have subscribers of any lifetime.
/// A raise walks a copy of the list, so a callback may change it; callbacks of destroyed owners are
/// skipped, and a callback that fails ends that raise.
template <class... Args>
class CallbackListOf {
public:
    using Id = std::uint32_t;

    /// `owner` may be null for a callback that only `Unsubscribe(id)` ends. An empty callback is
    /// refused with the id 0, which unsubscribes nothing.
    Id Subscribe(const Engine::Object* owner, std::function<void(Args...)> callback) {
        if (!callback) return 0;
        entries_.push_back({nextId_, owner != nullptr, owner ? owner->Slot() : 0,
                            owner ? owner->Generation() : 0, std::move(callback)});
        return nextId_++;
    }
    /// Subscribes `callback` and, when `holds`, calls it at once with `args`: how a late subscriber
    /// hears of a state that has already come about.
    Id SubscribeAndCallIf(bool holds, const Engine::Object* owner,
                          const std::function<void(Args...)>& callback, Args... args) {
        Id id = Subscribe(owner, callback);
        if (id != 0 && holds) callback(args...);
        return id;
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
    void Clear() { entries_.clear(); }
    /// The callbacks whose owners still exist.
    std::size_t Count() {
        DropEnded();
        return entries_.size();
    }

    /// Throws what a callback throws; the callbacks after it are not called.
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

/// The common case: callbacks without arguments.
using CallbackList = CallbackListOf<>;

}  // namespace Ostrello

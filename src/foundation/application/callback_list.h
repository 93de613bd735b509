#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/object.h"

namespace Ostrello {

/// A list of no-argument callbacks that code subscribes to and unsubscribes from by the id it was
/// given or by its owner. A raise walks a copy of the list, so a callback may change it; callbacks
/// of destroyed owners are skipped, and a callback that fails ends that raise.
class CallbackList {
public:
    using Id = std::uint32_t;

    /// `owner` may be null for a callback that only `Unsubscribe(id)` ends.
    Id Subscribe(const Engine::Object* owner, std::function<void()> callback);
    void Unsubscribe(Id id);
    void Unsubscribe(const Engine::Object* owner);
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }

    /// Throws what a callback throws; the callbacks after it are not called.
    void Raise();

private:
    struct Entry {
        Id id;
        bool owned;
        std::uint32_t slot;
        std::uint32_t generation;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace Ostrello

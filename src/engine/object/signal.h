#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/object/object.h"

namespace Engine {

namespace Detail {
/// Logs a receiver's failure with its owner's name; the raise goes on with the next receiver.
void ReportReceiverFailure(const Object* owner);
}  // namespace Detail

/// A change notification that C++ code subscribes to. Receivers are called in subscription order;
/// one subscribed during a raise waits for the next raise. A subscription names its owner and ends
/// with it, so no class needs a destructor just to unsubscribe. Raising allocates nothing.
template <class... Args>
class Signal {
public:
    using Id = std::uint32_t;

    template <class Owner>
    Id Subscribe(Owner* owner, void (Owner::*method)(Args...)) {
        return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// `owner` may be null for a subscription that only `Unsubscribe(id)` ends.
    Id Subscribe(const Object* owner, std::function<void(Args...)> call) {
        Receiver receiver;
        receiver.id = nextId_++;
        receiver.owned = owner != nullptr;
        if (owner) {
            receiver.slot = owner->Slot();
            receiver.generation = owner->Generation();
        }
        receiver.call = std::move(call);
        receivers_.push_back(std::move(receiver));
        return receivers_.back().id;
    }

    void Unsubscribe(Id id) {
        for (Receiver& receiver : receivers_)
            if (receiver.id == id) Remove(receiver);
        Compact();
    }
    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object* owner) {
        for (Receiver& receiver : receivers_)
            if (receiver.owned && receiver.slot == owner->Slot() &&
                receiver.generation == owner->Generation())
                Remove(receiver);
        Compact();
    }
    void Clear() {
        for (Receiver& receiver : receivers_) Remove(receiver);
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = receivers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Receiver& receiver = receivers_[i];  // a deque: stays put while receivers are added
            if (receiver.removed) continue;
            if (receiver.owned && !ObjectTable::IsAlive(receiver.slot, receiver.generation)) {
                Remove(receiver);
                continue;
            }
            try {
                receiver.call(args...);
            } catch (...) {
                Detail::ReportReceiverFailure(
                    receiver.owned ? ObjectTable::Find(receiver.slot, receiver.generation) : nullptr);
            }
        }
        --raising_;
        Compact();
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const Receiver& receiver : receivers_)
            if (!receiver.removed &&
                (!receiver.owned || ObjectTable::IsAlive(receiver.slot, receiver.generation)))
                ++count;
        return count;
    }

private:
    struct Receiver {
        Id id = 0;
        bool owned = false;
        bool removed = false;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        std::function<void(Args...)> call;
    };

    void Remove(Receiver& receiver) {
        if (!receiver.removed) {
            receiver.removed = true;
            dirty_ = true;
        }
    }
    void Compact() {
        if (raising_ || !dirty_) return;
        std::erase_if(receivers_, [](const Receiver& receiver) { return receiver.removed; });
        dirty_ = false;
    }

    std::deque<Receiver> receivers_;
    Id nextId_ = 1;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace Engine

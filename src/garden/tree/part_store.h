#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

/// Room for a known number of tree parts of one class, made in place and never moved, so the
/// graph's pointers between them stay valid; one allocation for the whole tree.
///
/// A tree grown again makes its parts in the places of the last tree's: a forgotten part is ended
/// only when the next one is made in its place, which then finds it in the cache, rather than in a
/// walk of its own over the whole last tree.
template <class T>
class PartStore {
public:
    PartStore() = default;
    ~PartStore() { Clear(); }
    PartStore(const PartStore&) = delete;
    PartStore& operator=(const PartStore&) = delete;

    /// Forgets the parts made so far and makes room for `count`.
    void Reset(std::size_t count) {
        Forget();
        if (count > capacity_) {
            Clear();
            storage_.reset();
            storage_ = std::make_unique_for_overwrite<Slot[]>(count);  // made in place, part by part
            live_ = std::make_unique<bool[]>(count);
            capacity_ = count;
        }
    }
    /// Makes the next part; the caller has counted it in `Reset`.
    template <class... Args>
    T& Make(Args&&... args) {
        Slot& slot = storage_[size_];
        bool& live = live_[size_];
        if (live) {
            Get(slot).~T();
            live = false;
        }
        T* part = new (slot.bytes) T(std::forward<Args>(args)...);
        live = true;
        if (++size_ > used_) used_ = size_;
        return *part;
    }
    /// The parts made since the last `Reset`, by the order they were made in.
    std::size_t size() const { return size_; }
    T& operator[](std::size_t index) { return Get(storage_[index]); }
    /// The parts made so far are no longer handed out; they end when others take their places.
    void Forget() { size_ = 0; }
    /// Ends every part.
    void Clear() {
        for (std::size_t i = 0; i < used_; ++i) {
            if (!live_[i]) continue;
            Get(storage_[i]).~T();
            live_[i] = false;
        }
        size_ = 0;
        used_ = 0;
    }

private:
    struct Slot {
        alignas(T) std::byte bytes[sizeof(T)];
    };
    static T& Get(Slot& slot) { return *std::launder(reinterpret_cast<T*>(slot.bytes)); }

    std::unique_ptr<Slot[]> storage_;
    std::unique_ptr<bool[]> live_;  // which slots hold a part, made now or before
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::size_t used_ = 0;  // slots that have ever held a part since the last `Clear`
};

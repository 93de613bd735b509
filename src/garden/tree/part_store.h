#pragma once

#include <cstddef>
#include <memory>
#include <utility>

/// Room for a known number of tree parts of one class, made in place and never moved, so the
/// graph's pointers between them stay valid; one allocation for the whole tree.
template <class T>
class PartStore {
public:
    PartStore() = default;
    ~PartStore() { Clear(); }
    PartStore(const PartStore&) = delete;
    PartStore& operator=(const PartStore&) = delete;

    /// Ends the parts made so far and makes room for `count`.
    void Reset(std::size_t count) {
        Clear();
        if (count > capacity_) {
            storage_.reset();
            storage_ = std::make_unique<Slot[]>(count);
            capacity_ = count;
        }
    }
    /// Makes the next part; the caller has counted it in `Reset`.
    template <class... Args>
    T& Make(Args&&... args) {
        T* part = new (storage_[size_].bytes) T(std::forward<Args>(args)...);
        ++size_;
        return *part;
    }
    /// The parts made so far, by the order they were made in.
    std::size_t size() const { return size_; }
    T& operator[](std::size_t index) { return *std::launder(reinterpret_cast<T*>(storage_[index].bytes)); }
    void Clear() {
        for (std::size_t i = 0; i < size_; ++i) std::launder(reinterpret_cast<T*>(storage_[i].bytes))->~T();
        size_ = 0;
    }

private:
    struct Slot {
        alignas(T) std::byte bytes[sizeof(T)];
    };
    std::unique_ptr<Slot[]> storage_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

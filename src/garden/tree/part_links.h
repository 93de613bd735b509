#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>

/// The children of a tree part. A tree that is counted before it is built reserves each part's run
/// of one block shared by the whole tree, so thousands of parts need no list each; a part made
/// without room, or given more children than its room holds, keeps them in a list of its own.
///
/// Small, as every part has one or two and a walk over a large tree reads them all.
template <class T>
class PartLinks {
public:
    PartLinks() = default;
    PartLinks(const PartLinks&) = delete;
    PartLinks& operator=(const PartLinks&) = delete;

    /// Room for the children to come; what was added before is forgotten.
    void Reserve(std::span<T*> room) {
        own_.reset();
        items_ = room.data();
        capacity_ = static_cast<std::uint32_t>(room.size());
        size_ = 0;
    }
    void Add(T* part) {
        if (size_ == capacity_) {
            // A list of its own, twice as long, with what it had so far.
            std::uint32_t capacity = std::max<std::uint32_t>(4, 2 * capacity_);
            auto own = std::make_unique<T*[]>(capacity);
            std::copy(items_, items_ + size_, own.get());
            own_ = std::move(own);
            items_ = own_.get();
            capacity_ = capacity;
        }
        items_[size_++] = part;
    }
    void Clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T*& operator[](std::size_t index) { return items_[index]; }
    T* operator[](std::size_t index) const { return items_[index]; }
    T* front() const { return items_[0]; }
    T* const* begin() const { return items_; }
    T* const* end() const { return items_ + size_; }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }

private:
    T** items_ = nullptr;  // the room, or the own list
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    std::unique_ptr<T*[]> own_;  // only without room enough
};

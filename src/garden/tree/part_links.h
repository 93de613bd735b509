#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

/// The children of a tree part. A tree that is counted before it is built reserves each part's run
/// of one block shared by the whole tree, so thousands of parts need no list each; a part made
/// without room, or given more children than its room holds, keeps them in a list of its own.
template <class T>
class PartLinks {
public:
    PartLinks() = default;
    PartLinks(const PartLinks&) = delete;
    PartLinks& operator=(const PartLinks&) = delete;

    /// Room for the children to come; what was added before is forgotten.
    void Reserve(std::span<T*> room) {
        own_.clear();
        room_ = room;
        size_ = 0;
    }
    void Add(T* part) {
        if (own_.empty() && size_ < room_.size()) {
            room_[size_++] = part;
            return;
        }
        if (own_.empty()) own_.assign(room_.begin(), room_.begin() + static_cast<std::ptrdiff_t>(size_));
        own_.push_back(part);
        room_ = own_;
        size_ = own_.size();
    }
    void Clear() {
        if (!own_.empty()) room_ = {};
        own_.clear();
        size_ = 0;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T*& operator[](std::size_t index) { return room_[index]; }
    T* operator[](std::size_t index) const { return room_[index]; }
    T* front() const { return room_[0]; }
    auto begin() const { return room_.begin(); }
    auto end() const { return room_.begin() + static_cast<std::ptrdiff_t>(size_); }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }

private:
    std::span<T*> room_;
    std::size_t size_ = 0;
    std::vector<T*> own_;  // only without room enough
};

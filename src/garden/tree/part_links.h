#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>

/// The children of a tree part: a run of a block that the whole tree's parts share, reserved when
/// the part is made (the tree is counted before it is built), so a tree of thousands of parts
/// needs no list of its own for each of them.
template <class T>
class PartLinks {
public:
    /// Room for exactly the children that will be added; what was added before is forgotten.
    void Reserve(std::span<T*> room) {
        room_ = room;
        size_ = 0;
    }
    void Add(T* part) {
        if (size_ == room_.size())
            throw std::logic_error("a tree part has more children than it had room for");
        room_[size_++] = part;
    }
    void Clear() { size_ = 0; }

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
};

#pragma once

#include <cstddef>
#include <vector>

namespace Ostrello {

/// An item of a `Heap`: it knows its own position there, and compares itself with another (a
/// positive result when it comes first).
template <class T>
class IHeapItem {
public:
    virtual ~IHeapItem() = default;
    virtual int HeapIndex() const = 0;
    virtual void SetHeapIndex(int index) = 0;
    virtual int CompareTo(const T& other) const = 0;
};

/// A binary heap of fixed capacity over items that carry their position, so that `Contains` and
/// `UpdateItem` cost no search. The item that compares greatest comes first. Adding beyond the
/// capacity or removing from an empty heap is outside its contract. It holds pointers to items
/// that its user owns.
template <class T>
class Heap {
public:
    explicit Heap(int maxHeapSize) : items_(static_cast<std::size_t>(maxHeapSize), nullptr) {}

    int Count() const { return currentItemCount_; }

    void Add(T& item) {
        item.SetHeapIndex(currentItemCount_);
        items_.at(static_cast<std::size_t>(currentItemCount_)) = &item;
        SortUp(item);
        ++currentItemCount_;
    }
    T& RemoveFirst() {
        T& first = *items_.at(0);
        --currentItemCount_;
        T& last = *items_.at(static_cast<std::size_t>(currentItemCount_));
        items_[0] = &last;
        last.SetHeapIndex(0);
        SortDown(last);
        return first;
    }
    /// After the item's priority has risen; a lowered one is not moved down.
    void UpdateItem(T& item) { SortUp(item); }
    /// Whether the item's own position, within the heap, holds it.
    bool Contains(const T& item) const {
        const int index = item.HeapIndex();
        return index >= 0 && index < currentItemCount_ && items_[static_cast<std::size_t>(index)] == &item;
    }

    void SortDown(T& item) {
        for (;;) {
            const int left = item.HeapIndex() * 2 + 1, right = left + 1;
            if (left >= currentItemCount_) return;
            T* candidate = At(left);
            if (right < currentItemCount_ && candidate->CompareTo(*At(right)) < 0) candidate = At(right);
            if (item.CompareTo(*candidate) >= 0) return;
            Swap(item, *candidate);
        }
    }
    void SortUp(T& item) {
        for (;;) {
            T& parent = *At((item.HeapIndex() - 1) / 2);
            if (item.CompareTo(parent) <= 0) return;
            Swap(item, parent);
        }
    }
    void Swap(T& a, T& b) {
        items_[static_cast<std::size_t>(a.HeapIndex())] = &b;
        items_[static_cast<std::size_t>(b.HeapIndex())] = &a;
        const int index = a.HeapIndex();
        a.SetHeapIndex(b.HeapIndex());
        b.SetHeapIndex(index);
    }

private:
    T* At(int index) const { return items_[static_cast<std::size_t>(index)]; }

    std::vector<T*> items_;
    int currentItemCount_ = 0;
};

}  // namespace Ostrello

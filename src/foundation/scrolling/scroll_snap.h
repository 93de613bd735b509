#pragma once

#include "engine/object/event.h"
#include "engine/ui/controls/scroll_rect.h"

namespace Ostrello {

/// A scroll view that comes to rest on one element: a drag that ends picks the element the view
/// moved towards, and the view glides there. Elements are the active children of the content, in
/// child order; element i of n lies at the normalized position i / (n - 1) along the scroll axis
/// (horizontal when both are set). With fewer than two elements the target is the start.
class ScrollSnap : public Engine::ScrollRect {
public:
    static void Describe(Engine::TypeBuilder<ScrollSnap>& type);

    static constexpr float SNAP_MULTIPLIER = 100;
    /// Added in the drag's direction, so that a short flick reaches the neighbouring element.
    static constexpr float SMOOTH_MULTIPLIER = 0.1f;

    int ElementCount() const;
    int CurrentIndex() const { return currentIndex; }
    /// Sets the index alone: no event, no target.
    void SetCurrentIndex(int index) { currentIndex = index; }
    /// Glides to the element (clamped); raises `onIndexChanged` when the index changes.
    void Select(int index);
    /// Selects and puts the view there at once.
    void Jump(int index);
    /// A horizontal view jumps to its first element, a vertical one to its top (last) one.
    void ResetIndex();
    void Next() { Select(currentIndex + 1); }
    void Previous() { Select(currentIndex - 1); }
    /// One step up or down; nothing at the ends.
    void TryIncrementIndex();
    void TryDecrementIndex();

    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;

    Engine::Event<int> onIndexChanged;
    float snapTarget = 0;
    bool snapping = true;
    Engine::Vector2 startDragPosition{0, 0};  // screen pixels

protected:
    void OnFrame() override;

private:
    float TargetOf(int index) const;
    float AxisPosition() const;
    void SetAxisPosition(float position);
    void MoveTo(int index);

    int currentIndex = 0;
};

}  // namespace Ostrello

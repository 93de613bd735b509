#pragma once

#include <cstdint>

#include "base/rect.h"
#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/event_handlers.h"

namespace Engine {

class RectTransform;

enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

/// Lets the player drag content larger than its viewport. Let go, the content glides on and slows
/// (inertia), and past an edge it is pulled back (elastic) or stopped there (clamped). Subclasses
/// may override the drag handlers.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static void Describe(TypeBuilder<ScrollRect>& type);

    /// 0 at the left or bottom, 1 at the right or top; meaningful where the content is larger.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    /// Canvas units a second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    /// A press stops the glide.
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this element's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds, roughly, to come back from past an edge
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of the speed left after a second
    Event<Vector2> onValueChanged;

protected:
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    RectTransform& Viewport() const;
    /// The content's bounds in the viewport's units.
    Rect ContentBounds() const;
    /// How far the content must move to be back within its limits.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    Vector2 LocalPointer(const PointerEventData& event, bool& ok) const;

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStart_{0, 0};
    Vector2 contentStart_{0, 0};
    Vector2 previousPosition_{0, 0};
    Vector2 lastNotified_{-1, -1};
};

}  // namespace Engine

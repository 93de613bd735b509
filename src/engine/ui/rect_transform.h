#pragma once

#include <array>
#include <cstdint>

#include "base/maths.h"
#include "base/rect.h"
#include "engine/scene/transform.h"

namespace Engine {

class Camera;

/// The placement of an interface element: a rectangle anchored to its parent's. The anchors are
/// fractions of the parent's rectangle; the element's own size adds `sizeDelta` to the span between
/// them, and its pivot sits `anchoredPosition` away from the anchors' pivot point. Units are the
/// canvas's (layout units on a scaled screen canvas). The rectangle is worked out when something it
/// depends on changes, never per frame.
class RectTransform : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    /// 0..1 across the rectangle: the point it rotates and scales about.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    /// The lower-left corner's distance from the lower-left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    /// The upper-right corner's distance from the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    /// The rectangle in local units, measured from the pivot.
    const Rect& GetRect() const { return rect_; }
    Vector2 Size() const { return {rect_.width, rect_.height}; }
    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Places the element along one axis (0: x, 1: y) `inset` from the parent's left (x) or top (y)
    /// edge with the given size, anchored to that edge; what layout groups do to their children.
    void PlaceAlongAxis(int axis, float inset, float size);
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Bumped whenever the rectangle's size changes.
    std::uint64_t Version() const { return version_; }
    RectTransform* ParentRect() const;

protected:
    // Layouts depend on which elements are live, where they hang and how large they are.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPlacementChanged() override;
    void OnSiblingIndexChanged() override;

private:
    void Changed();
    void Refresh();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    Vector2 pushed_{0, 0};  // the local position last derived from the anchors
    const Transform* parentSeen_ = nullptr;
    bool placed_ = false;
    std::uint64_t version_ = 1;
};

/// Screen points against interface rectangles.
namespace RectTransformUtility {
/// Whether the screen point (pixels from the bottom left) falls in the rectangle, seen through
/// `camera`, or straight along z (a screen canvas, whose units are pixels) without one.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  const Camera* camera = nullptr);
/// The point of the rectangle's plane under the screen point, in its local units; false when the
/// plane is edge-on.
bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                             Vector2& local);
}  // namespace RectTransformUtility

}  // namespace Engine

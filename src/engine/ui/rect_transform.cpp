/*
 * Derives an element's rectangle and local position from its anchors, pivot and size, and passes
 * changes down the tree. The setters store a value and call Refresh, which reads the parent's
 * rectangle, pushes the local position and, when the rectangle differs, refreshes the children. A
 * change of size also marks the layout dirty. In the other direction, OnPlacementChanged folds
 * local positions written from elsewhere back into the anchored position, with pushed_ telling the
 * two kinds of write apart.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_pass.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// Null at the top of the tree or under a plain Transform; Refresh then anchors to an empty
// rectangle at the origin, so the size is just sizeDelta.
RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == anchorMin_) return;
    anchorMin_ = anchor;
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == anchorMax_) return;
    anchorMax_ = anchor;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    Refresh();
}

// offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

Vector2 RectTransform::OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1) - pivot_); }

// Moves the lower-left corner while the upper-right one stays. With pivot 0.5, position 0 and size
// 100 the offsets are -50 and 50; setting -30 gives size 80 and position 10, and the upper offset
// is still 50. The old maximum must be read before either field is written.
void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 max = OffsetMax();
    sizeDelta_ = max - offset;
    anchoredPosition_ = offset + sizeDelta_ * pivot_;
    Refresh();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 min = OffsetMin();
    sizeDelta_ = offset - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Refresh();
}

void RectTransform::PlaceAlongAxis(int axis, float inset, float size) {
    Vector2 anchorMin = anchorMin_;
    Vector2 anchorMax = anchorMax_;
    Vector2 sizeDelta = sizeDelta_;
    Vector2 anchored = anchoredPosition_;
    // The inset is measured from the left for x but from the top for y, where y grows upwards,
    // hence anchor 1 and the negated terms. With inset 10, size 40 and pivot 0.5, x becomes 30 and
    // y becomes -30.
    float edge = axis == 0 ? 0.0f : 1.0f;
    anchorMin[axis] = anchorMax[axis] = edge;
    sizeDelta[axis] = size;
    anchored[axis] = axis == 0 ? inset + size * pivot_.x : -inset - size * (1 - pivot_.y);
    // The four values are compared together and stored before a single Refresh, so children never
    // see a half-updated placement.
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && sizeDelta == sizeDelta_ &&
        anchored == anchoredPosition_)
        return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchored;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0;
    if (const RectTransform* above = ParentRect())
        parentSize = axis == 0 ? above->rect_.width : above->rect_.height;
    Vector2 sizeDelta = sizeDelta_;
    // The anchors already span part of the parent, so only the difference is stored: a width of
    // 150 in a parent 200 wide, anchored 0 to 1, needs a sizeDelta of -50.
    sizeDelta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(sizeDelta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Vector2 min = rect_.Min();
    Vector2 max = rect_.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
            TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

void RectTransform::Refresh() {
    placed_ = true;
    parentSeen_ = Parent();
    Rect parent{0, 0, 0, 0};
    if (const RectTransform* above = ParentRect()) parent = above->rect_;
    Vector2 parentMin{parent.x, parent.y};
    Vector2 parentSize{parent.width, parent.height};
    // For a parent spanning -100 to 100, anchors 0 and 1 and a sizeDelta of -20 give a size of
    // 180; with pivot 0.5 the rectangle starts at -90 and the position is 0.
    Vector2 low = parentMin + anchorMin_ * parentSize;
    Vector2 high = parentMin + anchorMax_ * parentSize;
    Vector2 size = high - low + sizeDelta_;
    Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    Vector2 position = low + (high - low) * pivot_ + anchoredPosition_;

    // Noted before the local position is written, so that OnPlacementChanged sees no difference
    // and does not add the move to the anchored position a second time.
    pushed_ = position;
    Vector3 local = LocalPosition();
    if (local.x != position.x || local.y != position.y) SetLocalPosition({position.x, position.y, local.z});
    // Children depend on this rectangle and not on the position, so a plain move stops here. A new
    // pivot shifts the rectangle without resizing it: the children refresh, but no layout is asked
    // for.
    if (rect == rect_) return;
    bool resized = rect.width != rect_.width || rect.height != rect_.height;
    rect_ = rect;
    if (resized) {
        ++version_;
        LayoutPass::SetDirty();
    }
    Changed();
}

void RectTransform::Changed() {
    // The children's rectangles hang on this one.
    SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&object.Child(i).GetTransform())) child->Refresh();
}

void RectTransform::OnEnabled() {
    Transform::OnEnabled();
    LayoutPass::SetDirty();
}

void RectTransform::OnDisabled() {
    Transform::OnDisabled();
    LayoutPass::SetDirty();
}

void RectTransform::OnSiblingIndexChanged() {
    Transform::OnSiblingIndexChanged();
    LayoutPass::SetDirty();
}

void RectTransform::OnPlacementChanged() {
    // On first placement or under a new parent the anchored values win and the local position is
    // recomputed from them.
    if (!placed_ || Parent() != parentSeen_) {
        if (placed_) LayoutPass::SetDirty();
        Refresh();
        return;
    }
    // Something wrote the local position itself (an animation, a drag): the anchored position follows.
    Vector3 local = LocalPosition();
    if (local.x != pushed_.x || local.y != pushed_.y) {
        anchoredPosition_ += Vector2(local.x, local.y) - pushed_;
        pushed_ = {local.x, local.y};
    }
}

namespace RectTransformUtility {

bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                             Vector2& local) {
    // Without a camera the ray starts at z -1 and runs along +z.
    Vector3 origin{screenPoint, -1};
    Vector3 direction{0, 0, 1};
    if (camera) {
        Ray ray = camera->ScreenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    }
    Vector3 normal = rect.Forward();
    Vector3 centre = rect.Position();
    float facing = glm::dot(direction, normal);
    // A ray nearly parallel to the plane has no usable crossing; `local` is left as it was.
    if (std::abs(facing) < 1e-6f) return false;
    // Distance along the ray to the plane through the pivot. It may be negative, so a plane behind
    // the ray's origin still yields a point.
    float distance = glm::dot(centre - origin, normal) / facing;
    Vector3 point = rect.InverseTransformPoint(origin + direction * distance);
    local = {point.x, point.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPoint(rect, screenPoint, camera, local)) return false;
    const Rect& area = rect.GetRect();
    Vector2 min = area.Min();
    Vector2 max = area.Max();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

}  // namespace RectTransformUtility

}  // namespace Engine

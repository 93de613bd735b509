/*
 * Holds what layout groups share, and the row and column layout built on it. For each axis
 * CalculateLayout measures the children into totals_, which GetLayoutSizes reports to whoever
 * measures this element, so nested groups must be calculated before the groups around them.
 * SetLayout then divides the element's actual size among the children, reading the same totals_,
 * and so needs CalculateLayout for that axis first.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutController::OnEnabled() {
    Component::OnEnabled();
    // The call carries no identity, so each one has to be matched by a RemoveController on
    // disable.
    LayoutPass::Current().AddController();
    LayoutPass::SetDirty();
}

void LayoutController::OnDisabled() {
    Component::OnDisabled();
    LayoutPass::Current().RemoveController();
    LayoutPass::SetDirty();
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

RectTransform& LayoutGroup::Rect() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) throw std::logic_error("a layout group needs a RectTransform on " + GetSceneObject().Path());
    return *rect;
}

// Collected afresh on each call, in child order, which is also the order of placement. Inactive
// and ignored children, and those without a RectTransform, take no room and no gap.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* rect = dynamic_cast<RectTransform*>(&object.Child(i).GetTransform());
            rect && LayoutSize::Participates(*rect))
            children.push_back(rect);
    return children;
}

void LayoutGroup::GetLayoutSizes(int axis, LayoutSizes& sizes) {
    // Raises rather than assigns, since other sources on the element may already have asked for
    // more.
    sizes.min = std::max(sizes.min, totals_[axis].min);
    sizes.preferred = std::max(sizes.preferred, totals_[axis].preferred);
    sizes.flexible = std::max(sizes.flexible, totals_[axis].flexible);
}

bool LayoutGroup::TakeLayoutSettings() {
    // Both notes must be taken even when the first reports a change; otherwise the second would be
    // reported again on the next call.
    bool changed = Note(seenPadding_, padding);
    return Note(seenAlignment_, childAlignment) || changed;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    auto anchor = static_cast<int>(childAlignment);
    // The value is read as a cell of a three by three grid, row by row: 5 gives 5 % 3 = 2, so 1.0
    // across, and 5 / 3 = 1, so 0.5 down. The division must stay in integers.
    return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    float before = axis == 0 ? padding.left : padding.top;
    float after = axis == 0 ? padding.right : padding.bottom;
    Vector2 size = Rect().Size();
    // With size 300, padding of 10 on both sides and content of 200 the room is 80, so centred
    // content starts at 10 + 40 = 50. Content that is too large makes the room negative and, when
    // centred, spills over both sides equally.
    float room = size[axis] - before - after - contentSize;
    return before + room * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

bool HorizontalOrVerticalLayoutGroup::TakeLayoutSettings() {
    bool changed = LayoutGroup::TakeLayoutSettings();
    return Note(seen_, {spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                        childForceExpandHeight}) ||
           changed;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    // True when `axis` is the one the children are lined up on: width for a row, height for a
    // column. Along it sizes add up; across it the largest child decides.
    bool along = (axis == 1) == vertical_;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    LayoutSizes total;
    std::vector<RectTransform*> children = Children();
    for (RectTransform* child : children) {
        LayoutSizes sizes = LayoutSize::Of(*child, axis);
        // A child whose size the group doesn't control counts with its present size, which it can
        // neither shrink below nor grow from; its flexible share still widens its slot.
        if (!control) sizes.min = sizes.preferred = child->Size()[axis];
        // Forced expansion gives a weight of at least 1, and a larger stated weight is kept.
        if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // The check for no children matters because size() - 1 is unsigned and would wrap around.
    if (along && !children.empty()) {
        float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += pad;
    total.preferred += pad;
    totals_[axis] = total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    bool along = (axis == 1) == vertical_;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float inner = Rect().Size()[axis] - pad;
    std::vector<RectTransform*> children = Children();
    if (!along) {
        for (RectTransform* child : children) {
            LayoutSizes sizes = LayoutSize::Of(*child, axis);
            if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
            // A flexible child fills the inner size, others stop at their preferred size, and
            // neither goes below its minimum. With minimum 50 and preferred 120, an inner size of
            // 200 gives 120, or 200 if flexible, and an inner size of 30 gives 50.
            float size = control
                             ? std::clamp(inner, sizes.min,
                                          sizes.flexible > 0 ? std::max(inner, sizes.min) : sizes.preferred)
                             : child->Size()[axis];
            // Across the axis each child is aligned on its own, by its own size.
            child->PlaceAlongAxis(axis, StartOffset(axis, size), size);
        }
        return;
    }
    const LayoutSizes& total = totals_[axis];
    float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    // Takes padding and gaps back out of the totals, leaving the sums of the children alone. This
    // holds only while children, spacing and padding are as CalculateLayout saw them.
    float minSum = total.min - pad - gaps;
    float preferredSum = total.preferred - pad - gaps;
    float available = inner - gaps;
    // Below the preferred sizes, each child gives up the same part of its room above its minimum;
    // above them, the flexible children share what is left.
    float shrink =
        preferredSum > minSum ? std::clamp((available - minSum) / (preferredSum - minSum), 0.0f, 1.0f) : 1.0f;
    float surplus = std::max(0.0f, available - preferredSum);
    // A surplus of 100 over weights 1 and 3 is 25 per unit of weight, so the children gain 25 and
    // 75.
    float share = total.flexible > 0 ? surplus / total.flexible : 0;
    float used = total.flexible > 0 ? std::max(available, preferredSum) : preferredSum;
    float position = StartOffset(axis, used + gaps);
    for (RectTransform* child : children) {
        LayoutSizes sizes = LayoutSize::Of(*child, axis);
        // Sizes must be adjusted here just as in CalculateLayout, or the slots would not match the
        // totals they are derived from.
        if (!control) sizes.min = sizes.preferred = child->Size()[axis];
        if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
        float slot = available < preferredSum ? sizes.min + (sizes.preferred - sizes.min) * shrink
                                              : sizes.preferred + sizes.flexible * share;
        float size = control ? slot : child->Size()[axis];
        // An uncontrolled child keeps its size and is aligned inside its slot: 50 in a slot of 80,
        // centred, moves in by 15. The next position advances by the slot, not by the child's
        // size.
        child->PlaceAlongAxis(axis, position + (slot - size) * AlignmentOnAxis(axis), size);
        position += slot + spacing;
    }
}

}  // namespace Engine

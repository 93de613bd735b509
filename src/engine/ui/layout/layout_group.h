#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

class RectTransform;

/// Room kept inside an element's edges, in canvas units.
struct RectOffset {
    static void Describe(TypeBuilder<RectOffset>& type);
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

/// What places or sizes elements in the layout pass: groups and fitters. The pass runs for the
/// width and then for the height (which text wrapped to its width needs), first asking each
/// element for its sizes from the leaves up and then placing from the root down; setting a
/// rectangle to what it already is changes nothing, so a still interface stays as it is.
class LayoutController : public Component, public ILayoutInput {
public:
    /// Works out this element's own sizes along `axis` from its children (groups).
    virtual void CalculateLayout(int /*axis*/) {}
    /// Places and sizes along `axis`: the children (groups) or the element itself (fitters).
    virtual void SetLayout(int axis) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Arranges the children of its element, inside its padding; a switched-off group leaves them
/// where it put them.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    void GetLayoutSizes(int axis, LayoutSizes& sizes) override;
    bool TakeLayoutSettings() override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    RectTransform& Rect() const;
    /// The children that take part, in order.
    std::vector<RectTransform*> Children() const;
    /// 0..1: where along `axis` leftover room goes (0 left or top).
    float AlignmentOnAxis(int axis) const;
    /// The inset from the left (x) or top (y) at which content of `size` starts, aligned.
    float StartOffset(int axis, float contentSize) const;

    LayoutSizes totals_[2];

private:
    RectOffset seenPadding_;
    TextAnchor seenAlignment_ = TextAnchor::UpperLeft;
};

/// Lines its children up in a row (horizontal) or a column (vertical), spaced, optionally sizing
/// them from their layout sizes and spreading the room left over.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    bool TakeLayoutSettings() override;

    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Settings {
        float spacing;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        friend bool operator==(const Settings&, const Settings&) = default;
    };
    bool vertical_;
    Settings seen_{};
};

/// Children side by side, from the left.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& /*type*/) {}
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

/// Children one under another, from the top.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& /*type*/) {}
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine

#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// An element's sizes for layouts along one axis, in canvas units.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  // a share of the room left over; 0 takes none
};

/// Something on an element that has sizes for layouts (text, images, groups).
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Adds what it asks for along `axis` (0: width, 1: height) to `sizes`, taking the larger.
    virtual void GetLayoutSizes(int axis, LayoutSizes& sizes) = 0;
};

/// A component whose settings layouts read. They are plain fields that code may write at any time,
/// so the layout pass keeps the inputs it read and asks each of them, once a frame, whether they
/// changed, instead of laying everything out again.
class ILayoutInput {
public:
    virtual ~ILayoutInput() = default;
    /// Takes note of the present settings; true when they differ from those noted before.
    virtual bool TakeLayoutSettings() = 0;

protected:
    /// Notes `now` in `seen`; true when it differed.
    template <class T>
    static bool Note(T& seen, const T& now) {
        if (seen == now) return false;
        seen = now;
        return true;
    }
};

/// States an element's sizes for layouts, over what its graphics and groups would give; a
/// negative value leaves that size to them. An ignored element is not placed by its parent's group.
class LayoutElement : public Component, public ILayoutInput {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool TakeLayoutSettings() override;

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Settings {
        bool ignoreLayout;
        float minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight;
        friend bool operator==(const Settings&, const Settings&) = default;
    };
    Settings seen_{};
};

class RectTransform;

/// The sizes of elements for layouts.
namespace LayoutSize {
/// What `rect`'s element asks for along `axis`; preferred is never below min.
LayoutSizes Of(RectTransform& rect, int axis);
/// Whether the element takes part in its parent's layout.
bool Participates(const RectTransform& rect);
}  // namespace LayoutSize

}  // namespace Engine

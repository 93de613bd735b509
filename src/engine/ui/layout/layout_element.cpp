/*
 * Gathers what an element asks for in a layout and decides whether its parent's group places it.
 * Sizes start at zero, each enabled source raises them, and an enabled LayoutElement then
 * overrides single values. Groups and fitters both measure through this path, so the precedence is
 * the same for them.
 */
#include "engine/ui/layout/layout_element.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

bool LayoutElement::TakeLayoutSettings() {
    return Note(seen_, {ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                        flexibleHeight});
}

void LayoutElement::OnEnabled() {
    Component::OnEnabled();
    // The enabled state is not among the noted settings, so TakeLayoutSettings would not report
    // this change.
    LayoutPass::SetDirty();
}

void LayoutElement::OnDisabled() {
    Component::OnDisabled();
    LayoutPass::SetDirty();
}

namespace LayoutSize {

LayoutSizes Of(RectTransform& rect, int axis) {
    LayoutSizes sizes;
    const LayoutElement* stated = nullptr;
    for (const auto& component : rect.GetSceneObject().Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        // Only remembered here and applied after the loop, so the override wins whatever the
        // component order; of several enabled ones the last counts.
        if (auto* element = dynamic_cast<LayoutElement*>(component.get())) stated = element;
        if (auto* source = dynamic_cast<ILayoutSource*>(component.get())) source->GetLayoutSizes(axis, sizes);
    }
    if (stated) {
        float min = axis == 0 ? stated->minWidth : stated->minHeight;
        float preferred = axis == 0 ? stated->preferredWidth : stated->preferredHeight;
        float flexible = axis == 0 ? stated->flexibleWidth : stated->flexibleHeight;
        // Zero is a stated size too and replaces a larger one from the sources.
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // Runs after the overrides: a source's preferred 80 with a stated minimum of 100 becomes 100.
    // The clamp in the groups' SetLayout relies on this order.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool Participates(const RectTransform& rect) {
    const SceneObject& object = rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) return false;
    const auto* element = object.GetComponent<LayoutElement>();
    // A disabled LayoutElement can't exclude its element, even with ignoreLayout set.
    return !(element && element->IsActiveAndEnabled() && element->ignoreLayout);
}

}  // namespace LayoutSize

}  // namespace Engine

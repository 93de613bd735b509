/*
 * Resizes its element per axis from the sizes the element's own components report, leaving
 * unconstrained axes alone.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/rect_transform.h"

namespace Engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    // This also asks a group on the same element, which answers with its last CalculateLayout
    // totals, so that must have run for this axis.
    LayoutSizes sizes = LayoutSize::Of(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

bool ContentSizeFitter::TakeLayoutSettings() {
    bool changed = seen_[0] != horizontalFit || seen_[1] != verticalFit;
    seen_[0] = horizontalFit;
    seen_[1] = verticalFit;
    return changed;
}

}  // namespace Engine

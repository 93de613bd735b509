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
    LayoutSizes sizes = LayoutSize::Of(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

namespace LayoutPass {
namespace {

void Calculate(SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Calculate(object.Child(i), axis);
    for (const auto& component : object.Components())
        if (auto* controller = dynamic_cast<LayoutController*>(component.get());
            controller && controller->IsActiveAndEnabled())
            controller->CalculateLayout(axis);
}

void Place(SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy()) return;
    // A fitter sizes its own element before a group on it places the children inside.
    for (bool fitters : {true, false})
        for (const auto& component : object.Components())
            if (auto* controller = dynamic_cast<LayoutController*>(component.get());
                controller && controller->IsActiveAndEnabled() &&
                (dynamic_cast<ContentSizeFitter*>(controller) != nullptr) == fitters)
                controller->SetLayout(axis);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Place(object.Child(i), axis);
}

}  // namespace

void Run(SceneObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Place(root, axis);
    }
}

}  // namespace LayoutPass

}  // namespace Engine

/*
 * Keeps the interface laid out by walking the object trees twice per axis, but only on frames
 * where something changed. Update checks the dirty flag and the recorded inputs, then Run
 * calculates sizes from the leaves up and places from the roots down. The width is finished before
 * the height starts, so heights can depend on final widths.
 */
#include "engine/ui/layout/layout_pass.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {

LayoutPass& LayoutPass::Current() { return World::Current().RunStatic<LayoutPass>(); }

void LayoutPass::SetDirty() {
    if (World* world = World::CurrentOrNull()) world->RunStatic<LayoutPass>().dirty_ = true;
}

bool LayoutPass::Update(const std::vector<SceneObject*>& roots) {
    // When dirty_ is set, InputChanged is skipped, since the inputs are gathered afresh anyway.
    if (controllers_ <= 0 || !(dirty_ || InputChanged())) return false;
    inputs_.clear();
    for (SceneObject* root : roots) Run(*root);
    // What the pass itself resized is settled; the settings it read are noted as seen.
    for (const Ref<ILayoutInput>& input : inputs_)
        if (ILayoutInput* live = input.Get()) live->TakeLayoutSettings();
    // Cleared last, because resizing rectangles during Run sets the flag again and would otherwise
    // force another pass next frame.
    dirty_ = false;
    return true;
}

bool LayoutPass::InputChanged() {
    for (const Ref<ILayoutInput>& input : inputs_) {
        ILayoutInput* live = input.Get();
        // A destroyed input counts as a change.
        if (!live || live->TakeLayoutSettings()) return true;
    }
    return false;
}

void LayoutPass::Run(SceneObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Place(root, axis);
    }
}

void LayoutPass::Calculate(SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Calculate(object.Child(i), axis);
    for (const auto& component : object.Components()) {
        // Recorded on the first axis alone, so an input is listed once; disabled components on
        // active objects are listed too.
        if (axis == 0)
            if (auto* input = dynamic_cast<ILayoutInput*>(component.get())) inputs_.emplace_back(input);
        if (auto* controller = dynamic_cast<LayoutController*>(component.get());
            controller && controller->IsActiveAndEnabled())
            controller->CalculateLayout(axis);
    }
}

void LayoutPass::Place(SceneObject& object, int axis) {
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

}  // namespace Engine

/*
 * Applies one of three treatments, picked by `mode`, when the component is created: the object is
 * switched off, one component is disabled, or the material is replaced. Nothing here reverses the
 * treatment afterwards.
 */
#include "interaction/rendering/device_dependant_rendering.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace Ostrello {

void DeviceDependantRendering::Describe(Engine::TypeBuilder<DeviceDependantRendering>& type) {
    type.Field("mode", &DeviceDependantRendering::mode);
    type.Field("lowQualityMaterials", &DeviceDependantRendering::lowQualityMaterials);
    type.Field("disableComponent", &DeviceDependantRendering::disableComponent);
    type.Method("TryEnable", &DeviceDependantRendering::TryEnable);
}

void DeviceDependantRendering::OnCreated() {
    switch (mode) {
        case RenderMode::Disable:
            GetSceneObject().SetActive(false);
            return;
        case RenderMode::DisableComponent:
            // An unset reference is skipped, and this mode then changes nothing.
            if (Engine::Component* component = disableComponent.Get()) component->SetEnabled(false);
            return;
        case RenderMode::SwitchMaterial: {
            // This object's renderers hold one material: the first low-quality one.
            Engine::Material* first =
                lowQualityMaterials.empty() ? nullptr : lowQualityMaterials.front().Get();
            // An empty list and an empty first entry both end here, leaving the present material
            // in place.
            if (!first) return;
            // Renderer and graphic are looked up independently, so an object with both gets the
            // material on both.
            if (auto* renderer = GetComponent<Engine::Renderer>()) renderer->SetSharedMaterial(first);
            if (auto* graphic = GetComponent<Engine::Graphic>()) graphic->material = first;
            return;
        }
    }
}

}  // namespace Ostrello

#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Applies a low-quality treatment at creation: there is no device test, so every device gets it.
class DeviceDependantRendering : public Engine::Component {
public:
    enum class RenderMode : std::int32_t { Disable = 0, DisableComponent = 1, SwitchMaterial = 2 };

    static void Describe(Engine::TypeBuilder<DeviceDependantRendering>& type);

    static bool IsLowQuality() { return true; }
    /// There is no device test to undo, so this does nothing.
    void TryEnable() {}

    RenderMode mode = RenderMode::Disable;
    std::vector<Engine::Ref<Engine::Material>> lowQualityMaterials;
    Engine::Ref<Engine::Component> disableComponent;

protected:
    void OnCreated() override;
};

}  // namespace Ostrello

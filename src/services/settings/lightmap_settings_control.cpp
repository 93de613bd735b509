/*
 * Builds light map pairs from two texture lists and hands them to the graphics context. The
 * creation, start and enable hooks each compare initializeMethod with their own moment, so one of
 * them at most triggers the work.
 */
#include "services/settings/lightmap_settings_control.h"

#include "base/log.h"
#include "engine/graphics/texture_2d.h"

namespace Ostrello {

void LightmapSettingsControl::Describe(Engine::TypeBuilder<LightmapSettingsControl>& type) {
    type.Field("initializeMethod", &LightmapSettingsControl::initializeMethod)
        .Field("dirMaps", &LightmapSettingsControl::dirMaps)
        .Field("lightMaps", &LightmapSettingsControl::lightMaps)
        .Method("Initialize", &LightmapSettingsControl::Initialize);
}

void LightmapSettingsControl::OnCreated() {
    Component::OnCreated();
    if (initializeMethod == InitializeMethod::Created) Initialize();
}

void LightmapSettingsControl::OnStarted() {
    Component::OnStarted();
    if (initializeMethod == InitializeMethod::Started) Initialize();
}

void LightmapSettingsControl::OnEnabled() {
    Component::OnEnabled();
    // With this choice the maps are applied again at each enabling.
    if (initializeMethod == InitializeMethod::Enabled) Initialize();
}

void LightmapSettingsControl::Initialize() {
    // The loop indexes both lists by one counter, so unequal lengths are refused before anything
    // changes and the maps already in force stay.
    if (lightMaps.size() != dirMaps.size()) {
        Engine::Log::Error("Lightmaps must be of equal length");
        return;
    }
    // Emptied first, so that repeated calls do not pile up pairs. Two empty lists clear the
    // context's maps.
    maps.clear();
    for (std::size_t i = 0; i < lightMaps.size(); ++i) maps.push_back({lightMaps[i], dirMaps[i]});
    Engine::GraphicsContext::Current().lightmaps = maps;
}

}  // namespace Ostrello

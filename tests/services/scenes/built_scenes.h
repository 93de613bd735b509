/*
 * Supplies scenes from memory, so that tests can load them by name or build index. An index is a
 * position in names. Populating makes a root with a builder, lets the scene's entry in settings
 * change both, and hands the root over dormant.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "services/scenes/scene_builder.h"

namespace Testing {

/// Scenes of one root each, named "<scene> Root", holding the scene's builder.
class BuiltScenes : public Engine::SceneSource {
public:
    int BuildIndexOf(std::string_view name) const override {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    std::string NameAt(int index) const override {
        return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                    : "";
    }
    bool Populate(std::string_view name, Engine::Scene& scene) override {
        // Counts repeated loads too, and names outside the build list, as names is not consulted
        // here.
        ++built[std::string(name)];
        auto root = std::make_unique<Engine::SceneObject>();
        root->name = std::string(name) + " Root";
        auto& builder = root->AddComponent<Ostrello::SceneBuilder>();
        builder.sceneName = std::string(name);
        // Runs before the root is placed, so what it sets is there when the scene receives it.
        if (auto found = settings.find(name); found != settings.end()) found->second(builder, *root);
        scene.PlaceDormantRoot(std::move(root));
        return true;
    }

    std::vector<std::string> names{"Menu", "Garden", "Hud", "Shop", "Map"};
    std::map<std::string, std::function<void(Ostrello::SceneBuilder&, Engine::SceneObject&)>, std::less<>>
        settings;
    std::map<std::string, int> built;
};

}  // namespace Testing

#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Adds the assets that a scene lists to the registry's content when it is created.
class AssetPacker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AssetPacker>& type);

    std::vector<Engine::Ref<Engine::Object>> paths;  // for the authoring tools only
    std::vector<Engine::Ref<Engine::Asset>> assets;

protected:
    void OnCreated() override;
};

}  // namespace Ostrello

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/material.h"
#include "engine/graphics/texture_2d.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Shows a picture downloaded from `url` as its renderer's main texture, or `defaultImage` when
/// the download fails or is not a picture.
class NetworkTexture : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NetworkTexture>& type);

    std::string url;
    Engine::Ref<Engine::Texture2D> defaultImage;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    Engine::Ref<Engine::Material> material;

private:
    void Downloaded(const std::string& bytes, std::string error);

    std::uint64_t request_ = 0;
    std::unique_ptr<Engine::Texture2D> downloaded_;
};

}  // namespace Ostrello

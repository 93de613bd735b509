#pragma once

#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class UiImage;
}

namespace Ostrello {

/// An image whose picture is downloaded from `url` once, when it is created; `defaultImage` is
/// shown when the download fails. Deactivating the object first ends the download unseen.
class NetworkImage : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NetworkImage>& type);

    std::string url;
    Engine::Ref<Engine::Sprite> defaultImage;

protected:
    void OnCreated() override;

private:
    Engine::Routine LoadImage();

    Engine::Ref<Engine::UiImage> image;
    std::unique_ptr<Engine::Sprite> downloaded;
};

}  // namespace Ostrello

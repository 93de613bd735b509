/*
 * Fetches a picture over HTTP for the UiImage on the same object. OnCreated looks up that image
 * and starts LoadImage, a routine that sends the request, yields until the shared response is
 * marked done, then shows either the downloaded sprite or defaultImage.
 */
#include "foundation/ui/network_image.h"

#include "base/log.h"
#include "engine/application.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/application/yielder.h"
#include "platform/http_client.h"

namespace Ostrello {

void NetworkImage::Describe(Engine::TypeBuilder<NetworkImage>& type) {
    type.Field("url", &NetworkImage::url).Field("defaultImage", &NetworkImage::defaultImage);
}

void NetworkImage::OnCreated() {
    image = GetComponent<Engine::UiImage>();
    StartRoutine(LoadImage());
}

Engine::Routine NetworkImage::LoadImage() {
    Engine::HttpRequest request;
    request.address = url;
    // Shared with the callback, which may outlive this routine when the object is deactivated.
    auto response = std::make_shared<Engine::HttpResponse>();
    Engine::Application::Current().Http().Send(
        std::move(request), [response](const Engine::HttpResponse& done) { *response = done; });
    while (!response->done) co_await Yielder::NullYield();

    if (!response->Succeeded()) {
        image->sprite = defaultImage;
        Engine::Log::Info("Image for {} could not be downloaded. {}", GetSceneObject().name, response->error);
        co_return;
    }
    std::unique_ptr<Engine::Sprite> sprite = Engine::Sprite::FromBytes(url, response->body);
    // The whole picture, turned about the image's own pivot.
    sprite->pivot = image->GetRectTransform().Pivot();
    // The component has to own the sprite: left in the local pointer, it would be destroyed when
    // the routine ends, while the image still refers to it.
    downloaded = std::move(sprite);
    image->sprite = downloaded.get();
}

}  // namespace Ostrello

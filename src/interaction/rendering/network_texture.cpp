/*
 * Requests a picture at creation and makes it the main texture of the renderer's material when the
 * answer arrives. OnCreated sends the request, Downloaded handles success and failure alike, and
 * OnDestroyed cancels a request still pending. `downloaded_` owns the texture that the material
 * refers to.
 */
#include "interaction/rendering/network_texture.h"

#include <span>

#include "base/log.h"
#include "engine/application.h"
#include "engine/graphics/renderer.h"
#include "engine/render/image.h"
#include "platform/http_client.h"

namespace Ostrello {

void NetworkTexture::Describe(Engine::TypeBuilder<NetworkTexture>& type) {
    type.Field("url", &NetworkTexture::url);
    type.Field("defaultImage", &NetworkTexture::defaultImage);
}

void NetworkTexture::OnCreated() {
    if (auto* renderer = GetComponent<Engine::Renderer>()) material = &renderer->GetMaterial();
    Engine::Application* application = Engine::Application::CurrentOrNull();
    if (!application) {
        // Without an application the usual ending runs at once with an error, so the default image
        // is still shown.
        Downloaded({}, "there is no network in this run");
        return;
    }
    Engine::HttpRequest request;
    request.address = url;
    Engine::Ref<NetworkTexture> self = this;
    // The callback may come after this component is gone, in which case it changes nothing.
    request_ = application->Http().Send(std::move(request), [self](const Engine::HttpResponse& response) {
        if (NetworkTexture* alive = self.Get()) alive->Downloaded(response.body, response.error);
    });
}

void NetworkTexture::OnDestroyed() {
    if (Engine::Application* application = Engine::Application::CurrentOrNull(); application && request_)
        application->Http().Cancel(request_);
}

void NetworkTexture::Downloaded(const std::string& bytes, std::string error) {
    // Zero marks the request as finished, so OnDestroyed has nothing left to cancel.
    request_ = 0;
    if (error.empty()) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        // This decoding only tests the data; its result is dropped and FromBytes gets the raw
        // bytes.
        if (Engine::DecodePicture(std::span(data, bytes.size()), url))
            downloaded_ = Engine::Texture2D::FromBytes(url, bytes);
        else
            error = "the data is not a picture";
    }
    // By now `error` covers both a failed request and data that is not a picture.
    if (!error.empty())
        Engine::Log::Info("Image for {} could not be downloaded. {}", GetSceneObject().name, error);
    if (!material) return;
    material->mainTexture = downloaded_ ? downloaded_.get() : defaultImage.Get();
}

}  // namespace Ostrello

/*
 * Renders the main camera into one texture shared by the run, blurs it back into that same texture
 * and hands it to an image. Enabling tries at once; without a device the late frame keeps trying
 * until one grab succeeds, and then rests until the next enabling. Because the texture is shared,
 * a new grab also changes the picture in other images that show it.
 */
#include "extras/cameras/screen_grab.h"

#include <exception>
#include <memory>

#include "base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/window/screen.h"

namespace {

struct SharedGrab {
    std::unique_ptr<Engine::RenderTexture> texture;
};
SharedGrab& Shared() { return Engine::World::Current().RunStatic<SharedGrab>(); }

}  // namespace

void ScreenGrab::Describe(Engine::TypeBuilder<ScreenGrab>& type) {
    type.Field("image", &ScreenGrab::image)
        .Field("blurMaterial", &ScreenGrab::blurMaterial)
        .Field("blendMaterial", &ScreenGrab::blendMaterial)
        .Field("passes", &ScreenGrab::passes);
}

Engine::RenderTexture* ScreenGrab::SharedTexture() { return Shared().texture.get(); }

void ScreenGrab::OnEnabled() { grabbed_ = Grab(); }

void ScreenGrab::OnLateFrame() {
    if (!grabbed_) grabbed_ = Grab();
}

bool ScreenGrab::Grab() {
    // Without a device nothing is drawn, and the picture would show what lies under it.
    if (!Engine::GraphicsContext::Current().device) return false;
    SharedGrab& shared = Shared();
    if (!shared.texture) {
        shared.texture = std::make_unique<Engine::RenderTexture>();
        shared.texture->width = Engine::Screen::Width();
        shared.texture->height = Engine::Screen::Height();
    }
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera) {
        // The camera's own target is put back after the render; otherwise it would go on drawing
        // into the shared texture.
        Engine::Ref<Engine::RenderTexture> previous = camera->targetTexture;
        camera->targetTexture = shared.texture.get();
        camera->Render();
        camera->targetTexture = previous;
    }
    captureCamera = camera;
    // Source and result are the same texture here. That works because the blur runs between two
    // temporaries and writes the result only in its last step.
    Engine::RenderTexture* blurred = BlurTexture(*shared.texture);
    if (Engine::RawImage* shown = image.Get()) shown->texture = blurred;
    return true;
}

Engine::RenderTexture* ScreenGrab::BlurTexture(Engine::RenderTexture& sourceTexture) {
    SharedGrab& shared = Shared();
    if (!shared.texture) return nullptr;
    Engine::RenderTexture& result = *shared.texture;
    Engine::RenderTexture* a = nullptr;
    Engine::RenderTexture* b = nullptr;
    // Failures are caught here so that the temporaries below are released and the caller still
    // gets a texture.
    try {
        if (passes < 1) {
            // Nothing to blur: the source as it is.
            if (&sourceTexture != &result) Engine::RenderTexture::Blit(sourceTexture, result);
        } else {
            a = Engine::RenderTexture::GetTemporary(sourceTexture.width, sourceTexture.height);
            b = Engine::RenderTexture::GetTemporary(sourceTexture.width, sourceTexture.height);
            // Each pass goes through the blur material twice, ending in b, which feeds the next
            // pass. Two passes run source to a, a to b, b to a, a to b; the blend then copies b to
            // the result.
            for (int pass = 0; pass < passes; ++pass) {
                Engine::RenderTexture::Blit(pass == 0 ? sourceTexture : *b, *a, blurMaterial.Get());
                Engine::RenderTexture::Blit(*a, *b, blurMaterial.Get());
            }
            Engine::RenderTexture::Blit(*b, result, blendMaterial.Get());
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("{}: the backdrop could not be blurred: {}", GetSceneObject().Path(),
                           error.what());
    }
    // Null means the temporary was never obtained, as when the first request itself failed.
    if (a) Engine::RenderTexture::ReleaseTemporary(a);
    if (b) Engine::RenderTexture::ReleaseTemporary(b);
    return &result;
}

#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
class Material;
class RawImage;
class RenderTexture;
}  // namespace Engine

/// A blurred picture of the world as an interface backdrop: when enabled it draws the main camera
/// once into a texture that every grab shares, blurs it and shows it on `image`.
class ScreenGrab : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScreenGrab>& type);

    /// The texture every grab draws into, made at the screen's size on first use and kept for the
    /// run; null before.
    static Engine::RenderTexture* SharedTexture();

    /// Blurs `sourceTexture` into the shared texture over `passes` passes and returns the shared
    /// texture. With no pass, the source is shown unblurred.
    Engine::RenderTexture* BlurTexture(Engine::RenderTexture& sourceTexture);

    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::Material> blurMaterial;
    Engine::Ref<Engine::Material> blendMaterial;
    int passes = 8;
    Engine::Ref<Engine::Camera> captureCamera;

protected:
    void OnEnabled() override;
    /// Takes the picture that could not be taken when it was enabled, once there is a device to
    /// draw it with.
    void OnLateFrame() override;

private:
    /// Draws the main camera into the shared texture, blurs it and shows it; false without a device.
    bool Grab();

    bool grabbed_ = false;
};

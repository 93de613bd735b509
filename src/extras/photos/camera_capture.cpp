/*
 * Renders the object's camera on demand and can write its target texture to a PNG file. `Capture`
 * wakes the object, and a routine waits, renders and puts the former active state back.
 * `SaveScreenShot` starts no capture: it reads what the target holds at that moment, so call it
 * once a capture has finished.
 */
#include "extras/photos/camera_capture.h"

#include "base/log.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"

namespace Ostrello {

void CameraCapture::Describe(Engine::TypeBuilder<CameraCapture>& type) {
    type.Field("debug", &CameraCapture::debug)
        .Field("filename", &CameraCapture::filename)
        .Field("frameDelay", &CameraCapture::frameDelay)
        .Method("Capture", &CameraCapture::Capture)
        .Method("SaveScreenShot", &CameraCapture::SaveScreenShot);
}

void CameraCapture::OnCreated() {
    screenshotCamera = GetComponent<Engine::Camera>();
    // Without an application the path stays empty, which `SaveScreenShot` checks before writing.
    if (Engine::Application* app = Engine::Application::CurrentOrNull())
        filePath = (app->GetFolders().PersistentData() / filename).string();
}

void CameraCapture::Capture() {
    Engine::SceneObject& object = GetSceneObject();
    originalActiveState = object.ActiveSelf();
    object.SetActive(true);
    // The object's own flag was just set, so a false answer here comes from a parent.
    if (!object.ActiveInHierarchy()) {
        // Under an inactive parent the camera cannot draw.
        Engine::Log::Warning("{}: cannot capture while a parent is inactive", object.Path());
        // The routine does not start on this path, so the state is put back here.
        object.SetActive(originalActiveState);
        return;
    }
    StartRoutine(CaptureAfterDelay());
}

Engine::Routine CameraCapture::CaptureAfterDelay() {
    // A delay of 0 skips the wait, and the render happens inside the `StartRoutine` call.
    for (int count = 0; count < frameDelay; ++count) co_await Engine::NextFrame{};
    if (Engine::Camera* camera = screenshotCamera.Get()) camera->Render();
    GetSceneObject().SetActive(originalActiveState);
}

void CameraCapture::SaveScreenShot() {
    Engine::Camera* camera = screenshotCamera.Get();
    Engine::RenderTexture* target = camera ? camera->targetTexture.Get() : nullptr;
    if (!target) {
        Engine::Log::Warning("{}: no camera target to take a screenshot of", GetSceneObject().Path());
        return;
    }
    // A fresh read-back, so the picture always has the target's present size.
    screenShot = target->ReadPixels();
    // Checked after the read-back, so `screenShot` is up to date even when no file can be written.
    if (filePath.empty()) {
        Engine::Log::Warning("{}: no data folder to keep the screenshot in", GetSceneObject().Path());
        return;
    }
    if (!Engine::WritePngFile(screenShot, filePath)) return;
    if (debug) Engine::Log::Info("Took screenshot to: {}", filePath);
}

}  // namespace Ostrello

/*
 * Runs the photo screen. `TakePicture` starts a routine that waits for the end of the frame, has
 * the capture camera draw, hands the preview's pixels to the album, records the animals in the
 * frame and plays the highlight one frame later. Saving finishes on its own and reports back
 * later, so the routine does not wait for it. Taps, turning, closing and opening the album stand
 * apart from that sequence.
 */
#include "extras/photos/camera_capture_control.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "animals/spawning/animal_entity.h"
#include "animals/visitors/animal_controller.h"
#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/input/input_state.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "extras/photos/camera_capture.h"
#include "foundation/contexts/context_manager.h"
#include "garden/hub/hub_controller.h"
#include "garden/hub/level_node.h"
#include "garden/tree/tree_controller.h"
#include "platform/gallery.h"
#include "services/events/global_event.h"

void CameraCaptureControl::Describe(Engine::TypeBuilder<CameraCaptureControl>& type) {
    type.Field("trackingContext", &CameraCaptureControl::trackingContext)
        .Field("preview", &CameraCaptureControl::preview)
        .Field("highlight", &CameraCaptureControl::highlight)
        .Field("captureRect", &CameraCaptureControl::captureRect)
        .Field("showGameUIEvent", &CameraCaptureControl::showGameUIEvent)
        .Field("showHubUIEvent", &CameraCaptureControl::showHubUIEvent)
        .Field("onSaveFailed", &CameraCaptureControl::onSaveFailed)
        .Method("TakePicture", &CameraCaptureControl::TakePicture)
        .Method("OnTap", &CameraCaptureControl::OnTap)
        .Method("CloseDynamic", &CameraCaptureControl::CloseDynamic)
        .Method("OnClose", &CameraCaptureControl::OnClose)
        .Method("Rotate", &CameraCaptureControl::Rotate)
        .Method("OpenImageGallery", &CameraCaptureControl::OpenImageGallery);
}

// Looks at the first child of the main camera alone. A failed search is not remembered, so the
// next call looks again, as it does once the found component is gone.
Ostrello::CameraCapture* CameraCaptureControl::Capture() {
    if (capture) return capture.Get();
    Engine::Camera* main = Engine::Camera::Main();
    if (!main || main->GetSceneObject().ChildCount() == 0) return nullptr;
    capture = main->GetSceneObject().Child(0).GetComponent<Ostrello::CameraCapture>();
    return capture.Get();
}

void CameraCaptureControl::TakePicture() { StartRoutine(TakePictureAtFrameEnd()); }

Engine::Routine CameraCaptureControl::TakePictureAtFrameEnd() {
    co_await Engine::EndOfFrame{};
    // `SavePreview` reads the texture right after this, so the photo shows the new render only if
    // the capture has a `frameDelay` of 0. A missing camera is logged and the steps below still
    // run.
    if (Ostrello::CameraCapture* camera = Capture())
        camera->Capture();
    else
        Engine::Log::Warning("{}: no capture camera under the main camera", GetSceneObject().Path());
    SavePreview();
    RecordAnimalsInFrame();
    co_await Engine::NextFrame{};
    if (highlight) highlight->Play();
}

void CameraCaptureControl::SavePreview() {
    // Only a render texture can be read back here; any other kind of texture counts as a failure.
    auto* texture = preview ? dynamic_cast<Engine::RenderTexture*>(preview->texture.Get()) : nullptr;
    Engine::Application* app = Engine::Application::CurrentOrNull();
    if (!texture || !app) {
        // When both are missing, the preview is the reason given.
        ReportSaveFailure(texture ? "the game has no album" : "the preview shows no render");
        return;
    }
    // Read here, on the main thread; encoding and writing happen on the album's worker.
    Engine::Image pixels = texture->ReadPixels();
    // The encoder owns the pixels, so the worker touches neither the texture nor this component.
    auto encode = [pixels = std::move(pixels)] {
        std::vector<std::uint8_t> png = Engine::EncodePng(pixels);
        return std::string(png.begin(), png.end());
    };
    // The outcome comes in a later frame, when this screen may be gone.
    auto report = [self = Engine::Ref<CameraCaptureControl>(this)](const Engine::GallerySaveResult& result) {
        if (result.Succeeded()) return;
        // Once the component is gone there is no event left to raise, so the failure is just
        // logged.
        if (CameraCaptureControl* control = self.Get())
            control->ReportSaveFailure(result.error);
        else
            Engine::Log::Warning("The photo could not be saved: {}", result.error);
    };
    app->GetGallery().Save(std::string(ALBUM), std::string(PHOTO_NAME),
                           Engine::Gallery::Encoder(std::move(encode)), report);
}

// Both the checks before saving and the album's late result end here, so listeners hear of either
// in the same way.
void CameraCaptureControl::ReportSaveFailure(const std::string& why) {
    Engine::Log::Warning("{}: the photo could not be saved: {}", GetSceneObject().Path(), why);
    onSaveFailed.Invoke();
}

void CameraCaptureControl::RecordAnimalsInFrame() {
    Engine::Camera* main = Engine::Camera::Main();
    // Without a frame rectangle no animal is recorded.
    if (!main || !captureRect) return;
    // A copy: recording an animal tells others, who may add visitors.
    const std::vector<Engine::Ref<AnimalController>> animals = AnimalController::SceneAnimals();
    for (const Engine::Ref<AnimalController>& animal : animals) {
        if (!animal || animal->Hiding) continue;
        AnimalEntity* species = animal->ID();
        // Asked anew for each animal, so a species unlocked earlier in this loop is passed over
        // from then on.
        if (!species || species->IsUnlocked()) continue;
        Engine::Vector3 screen = main->WorldToScreenPoint(animal->GetTransform().Position());
        if (screen.z <= 0) continue;  // behind the camera
        // Tests the animal's position, not its outline: one that reaches into the frame with its
        // position outside is not recorded.
        if (Engine::RectTransformUtility::RectangleContainsScreenPoint(*captureRect, {screen.x, screen.y}))
            animal->Captured();
    }
}

// Follows the first animal in list order that lies within reach, which need not be the nearest. A
// tap near none leaves the followed object as it was.
void CameraCaptureControl::OnTap() {
    Engine::Camera* main = Engine::Camera::Main();
    if (!main || !trackingContext) return;
    Engine::Vector2 pointer = Engine::Input::MousePosition();
    // The distance from the camera to the plane z = 0, for a camera looking along z: at z = -10
    // the depth is 10.
    float depth = -main->GetTransform().Position().z;
    Engine::Vector3 tapped = main->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    for (const Engine::Ref<AnimalController>& animal : AnimalController::SceneAnimals()) {
        if (!animal) continue;
        Engine::Vector3 at = animal->GetTransform().Position();
        // For a tap at (2, 1), an animal at (2.4, 0.7) is 0.4 and 0.3 away and is followed; one at
        // (2.5, 1) is not, as 0.5 is not below the reach.
        if (std::abs(at.x - tapped.x) < TAP_REACH && std::abs(at.y - tapped.y) < TAP_REACH) {
            // Stored as a transform, the type `PhotoCamera` asks its tracking context for. The
            // loop ends here, so it needs no copy of the list.
            trackingContext->SetObject(&animal->GetTransform());
            return;
        }
    }
}

void CameraCaptureControl::CloseDynamic() {
    HubController* hub = HubController::Existing();
    LevelNode* level = hub ? hub->SelectedLevel() : nullptr;
    // A level can only come from a hub, so `hub` is set whenever this reaches `CurrentTree`.
    TreeController* tree = level && level->HasTree() ? hub->CurrentTree() : nullptr;
    // No hub, level or tree leads to the hub event, as does a tree that is not simulating.
    Ostrello::GlobalEvent* next = tree && tree->simulate ? showGameUIEvent.Get() : showHubUIEvent.Get();
    if (next) next->InvokeGlobal();
}

// Undoes `Rotate`, so a turned screen does not outlast the photo screen.
void CameraCaptureControl::OnClose() { Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait); }

void CameraCaptureControl::Rotate() {
    // Any orientation other than portrait turns back to portrait, not just the one set here.
    bool portrait = Engine::Screen::Orientation() == Engine::ScreenOrientation::Portrait;
    Engine::Screen::SetOrientation(portrait ? Engine::ScreenOrientation::LandscapeLeft
                                            : Engine::ScreenOrientation::Portrait);
}

// Uses the same album name as `SavePreview`, so the player lands where the photos are kept.
void CameraCaptureControl::OpenImageGallery() {
    if (Engine::Application* app = Engine::Application::CurrentOrNull())
        app->GetGallery().OpenAlbum(std::string(ALBUM));
}

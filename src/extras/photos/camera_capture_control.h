#pragma once

#include <string>
#include <string_view>

#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Animation;
class RawImage;
class RectTransform;
}  // namespace Engine
namespace Ostrello {
class CameraCapture;
class ContextManager;
class GlobalEvent;
}  // namespace Ostrello

/// The photo screen's controls: the shutter, a tap that follows an animal, turning the screen,
/// closing and opening the album. A photo is the preview camera's render, kept in the album;
/// every locked animal in view inside the frame is recorded by it.
class CameraCaptureControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraCaptureControl>& type);

    static constexpr std::string_view ALBUM = "Ambergrove Photos";
    static constexpr std::string_view PHOTO_NAME = "Capture";
    /// How near, in world units on x and y, a tap must fall to an animal to follow it.
    static constexpr float TAP_REACH = 0.5f;

    void TakePicture();
    void OnTap();
    /// Back to the tree screen while a tree plays, else to the garden.
    void CloseDynamic();
    void OnClose();
    void Rotate();
    void OpenImageGallery();

    Engine::Ref<Ostrello::ContextManager> trackingContext;
    Engine::Ref<Engine::RawImage> preview;
    Engine::Ref<Engine::Animation> highlight;
    Engine::Ref<Engine::RectTransform> captureRect;
    Engine::Ref<Ostrello::GlobalEvent> showGameUIEvent;
    Engine::Ref<Ostrello::GlobalEvent> showHubUIEvent;
    /// Raised when a photo could not be kept, so that the screen can tell the player; play goes on.
    Engine::Event<> onSaveFailed;

private:
    /// The capture on the main camera's first child, found once.
    Ostrello::CameraCapture* Capture();
    Engine::Routine TakePictureAtFrameEnd();
    /// Hands the preview's pixels to the album; a failure is logged and raises `onSaveFailed`.
    void SavePreview();
    void ReportSaveFailure(const std::string& why);
    void RecordAnimalsInFrame();

    Engine::Ref<Ostrello::CameraCapture> capture;
};

/*
 * Turns key presses and a recording flag into numbered image files. `OnFrame` reads the keys, and
 * `OnLateFrame` acts on the flag, so a recording switched on by key takes its first image in that
 * same frame. Both go through `Capture`, which shares `index` between single shots and recordings.
 */
#include "services/settings/screen_record.h"

#include <system_error>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/application.h"
#include "engine/graphics/render_system.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Ostrello {

void ScreenRecord::Describe(Engine::TypeBuilder<ScreenRecord>& type) {
    type.Property("Recording", &ScreenRecord::Recording, &ScreenRecord::SetRecording)
        .Field("path", &ScreenRecord::path)
        .Field("frameRate", &ScreenRecord::frameRate)
        .Field("overSize", &ScreenRecord::overSize)
        .Field("screenshotKey", &ScreenRecord::screenshotKey)
        .Field("screenRecordKey", &ScreenRecord::screenRecordKey)
        .Field("index", &ScreenRecord::index)
        .Method("Capture", &ScreenRecord::Capture)
        .Method("FindIndex", &ScreenRecord::FindIndex);
}

void ScreenRecord::OnFrame() {
    if (Engine::Input::GetKeyDown(screenRecordKey)) recording_ = !recording_;
    // Pressed while recording, this key adds an image to the one `OnLateFrame` takes, and each
    // gets its own number.
    if (Engine::Input::GetKeyDown(screenshotKey)) Capture();
}

// After the frame's moves and before its drawing, so that the image is of this frame.
void ScreenRecord::OnLateFrame() {
    if (recording_) {
        if (Engine::Time::CaptureFrameRate() != frameRate) Engine::Time::SetCaptureFrameRate(frameRate);
        Capture();
    } else if (Engine::Time::CaptureFrameRate() != 0) {
        // While nothing is recorded the rate is held at 0, so a capture rate set elsewhere does
        // not last beyond this call either.
        Engine::Time::SetCaptureFrameRate(0);
    }
}

void ScreenRecord::Capture() {
    std::filesystem::path folder = Folder();
    std::error_code error;
    // Creates missing parent folders too, and a folder that already exists is no error. On failure
    // the method returns with `index` unchanged, so no number is skipped.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::Log::Error("{}: cannot make the folder {}: {}", GetSceneObject().Path(), folder.string(),
                           error.message());
        return;
    }
    // The number is padded to four digits: index 7 gives "Screenshot 0007.png".
    Engine::FormattedText fileName = Engine::Format("Screenshot {0:D04}.png", index);
    Engine::RenderSystem::Current().CaptureScreenshot(folder / fileName.text, overSize);
    ++index;
}

// With files 0000 to 0011 in the folder, the count is 12 and so is the next number. Subfolders are
// not counted, and a missing folder leaves `index` as it is.
void ScreenRecord::FindIndex() {
    std::filesystem::path folder = Folder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) ++files;
    index = files;
}

std::filesystem::path ScreenRecord::Folder() const {
    std::filesystem::path folder(path);
    if (folder.is_absolute()) return folder;
    if (Engine::Application* application = Engine::Application::CurrentOrNull())
        return application->GetFolders().Data() / folder;
    // Without an application the path stays relative, and so is resolved against the working
    // directory.
    return folder;
}

}  // namespace Ostrello

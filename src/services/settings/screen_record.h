#pragma once

#include <filesystem>
#include <string>

#include "engine/input/key_code.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Saves screenshots, one on a key press or a `Capture` and one after every frame while recording,
/// numbered from `index` in the folder `path` (a relative one is kept in the game's data folder).
/// While recording, frames last exactly 1 / `frameRate` of game time, so a recording plays at speed.
class ScreenRecord : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScreenRecord>& type);

    bool Recording() const { return recording_; }
    void SetRecording(bool recording) { recording_ = recording; }
    /// One image of this frame, saved once it is drawn.
    void Capture();
    /// Goes on numbering after the files already in the folder.
    void FindIndex();

    std::string path = "Captures";
    int frameRate = 60;
    int overSize = 1;
    Engine::KeyCode screenshotKey = Engine::KeyCode::Space;
    Engine::KeyCode screenRecordKey = Engine::KeyCode::R;
    int index = 0;

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    std::filesystem::path Folder() const;

    bool recording_ = false;
};

}  // namespace Ostrello

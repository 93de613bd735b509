/*
 * Polls a list of keys each frame and loads the scene whose build index equals the pressed key's
 * position.
 */
#include "services/scenes/scene_quickload.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"

namespace Ostrello {

void SceneQuickload::Describe(Engine::TypeBuilder<SceneQuickload>& type) {
    type.Field("numberKeys", &SceneQuickload::numberKeys);
}

std::vector<Engine::KeyCode> SceneQuickload::DigitKeys() {
    std::vector<Engine::KeyCode> keys;
    // Relies on the digit key codes following one another from Alpha0: digit 3 gives Alpha0 + 3 at
    // position 3, so that key loads build index 3.
    for (int digit = 0; digit <= 9; ++digit)
        keys.push_back(static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha0) + digit));
    return keys;
}

void SceneQuickload::OnFrame() {
    Engine::World& world = Engine::World::Current();
    const Engine::SceneSource* scenes = world.GetSceneSource();
    if (!scenes) return;
    for (std::size_t i = 0; i < numberKeys.size(); ++i) {
        const int buildIndex = static_cast<int>(i);
        if (scenes->NameAt(buildIndex).empty()) break;  // past the end of the build list
        if (Engine::Input::GetKeyDown(numberKeys[i]))
            world.LoadScene(buildIndex, Engine::LoadSceneMode::Single);
    }
}

}  // namespace Ostrello

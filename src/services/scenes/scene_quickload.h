#pragma once

#include <vector>

#include "engine/input/key_code.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// A development shortcut: the key at position i of `numberKeys` loads build index i at once.
class SceneQuickload : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneQuickload>& type);

    std::vector<Engine::KeyCode> numberKeys = DigitKeys();

protected:
    void OnFrame() override;

private:
    static std::vector<Engine::KeyCode> DigitKeys();
};

}  // namespace Ostrello

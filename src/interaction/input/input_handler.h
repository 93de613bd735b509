#pragma once

#include <string>

#include "engine/object/event.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Raises `inputAction` in each frame in which the engine's button `inputKey` goes down, while the
/// input gate is open.
class InputHandler : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InputHandler>& type);

    std::string inputKey = "Fire1";
    Engine::Event<> inputAction;

protected:
    void OnFrame() override;
};

}  // namespace Ostrello

#pragma once

#include "engine/scene/component.h"

namespace Ostrello {

/// Closes the input gate while enabled; blocks nest, and input opens when the last one ends. With
/// `controlEventSystem` it also holds the UI event system off.
class InputBlock : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InputBlock>& type);

    bool controlEventSystem = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Ostrello

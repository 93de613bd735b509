#pragma once

#include "engine/scene/component.h"

namespace Ostrello {

/// Holds all sound while any enabled audio pause exists.
class AudioPause : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AudioPause>&) {}

    /// Enabled audio pauses of the run.
    static int PauseCount();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Ostrello

#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ear: sources placed in the world are heard from this object's position. It also carries the
/// run's global volume and pause.
class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    /// Linear, 0..1, over everything heard.
    static float Volume();
    static void SetVolume(float volume);
    /// Holds every source where it is; held sources stay busy and go on from there when it lifts.
    static bool Paused();
    static void SetPaused(bool paused);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine

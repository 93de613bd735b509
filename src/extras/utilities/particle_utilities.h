#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class ParticleSystem;
}
namespace Ostrello {
class AudioCollection;
}
class TimeOfDay;

/// Plays one sound from its collection in any frame in which particles of its object's system
/// died: one a frame at most, however many went.
class ParticleSystemEmitAudio : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ParticleSystemEmitAudio>& type);

    Engine::Ref<Ostrello::AudioCollection> audioCollection;
    int count = 0;  // the live particles seen last frame
    Engine::Ref<Engine::ParticleSystem> system;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

/// Lets its object's particle system emit only during a window of the game's day, checked once a
/// second of game time: while `playRange.x <= t <= playRange.y`, or outside it when `inverse`.
/// A window with x > y never matches; `inverse` is how one crosses midnight.
class ParticleSystemTimeWindow : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ParticleSystemTimeWindow>& type);

    /// Whether the system emits at the normalised time of day `t`.
    bool Emits(float t) const;

    Engine::Ref<TimeOfDay> timeOfDay;
    Engine::Vector2 playRange{0, 1};
    bool inverse = false;
    Engine::Ref<Engine::ParticleSystem> system;  // its emission is what is switched

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Routine FollowTimeOfDay();

    Engine::RoutineHandle following_;
};

/*
 * Two components that look up the particle system on their own object at creation and do nothing
 * without one. The first compares the live particle count from frame to frame to trigger sounds;
 * the second runs a routine that switches emission by the time of day.
 */
#include "extras/utilities/particle_utilities.h"

#include "engine/particles/particle_system.h"
#include "garden/lighting/time_of_day.h"
#include "services/audio/audio_collection.h"

void ParticleSystemEmitAudio::Describe(Engine::TypeBuilder<ParticleSystemEmitAudio>& type) {
    type.Field("audioCollection", &ParticleSystemEmitAudio::audioCollection);
}

void ParticleSystemEmitAudio::OnCreated() { system = GetComponent<Engine::ParticleSystem>(); }

void ParticleSystemEmitAudio::OnFrame() {
    if (!system) return;
    const int live = system->ParticleCount();
    // Only a net drop is seen: going from 10 to 7 plays one clip.
    if (live < count && audioCollection) audioCollection->PlayRandomClip();
    count = live;
}

void ParticleSystemTimeWindow::Describe(Engine::TypeBuilder<ParticleSystemTimeWindow>& type) {
    type.Field("timeOfDay", &ParticleSystemTimeWindow::timeOfDay)
        .Field("playRange", &ParticleSystemTimeWindow::playRange)
        .Field("inverse", &ParticleSystemTimeWindow::inverse);
}

bool ParticleSystemTimeWindow::Emits(float t) const {
    // Both ends belong to the window. With a range of 0.25 to 0.75 and `inverse` set, 0.75 does
    // not emit and 0.8 does.
    const bool inside = playRange.x <= t && t <= playRange.y;
    return inside != inverse;
}

void ParticleSystemTimeWindow::OnCreated() { system = GetComponent<Engine::ParticleSystem>(); }

void ParticleSystemTimeWindow::OnEnabled() {
    // Enabling the component again while its object stayed active must not start a second loop.
    StopRoutine(following_);
    following_ = StartRoutine(FollowTimeOfDay());
}

Engine::Routine ParticleSystemTimeWindow::FollowTimeOfDay() {
    while (true) {
        if (system && timeOfDay) system->emission.enabled = Emits(timeOfDay->NormalizedTime());
        co_await Engine::Seconds{1};
    }
}

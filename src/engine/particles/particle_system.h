#pragma once

#include <span>
#include <vector>

#include "base/random.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_modules.h"
#include "engine/scene/component.h"

namespace Engine {

/// Emits, moves and ends particles, which its object's `ParticleSystemRenderer` draws. Storage for
/// `main.maxParticles` is taken up front, so emitting, stepping and bulk reads and writes do not
/// allocate. Draws come from the system's own seeded generator, so a play repeats itself.
///
/// A system plays from `Play` until it has stopped emitting and its last particle has died;
/// `Emit` makes a stopped system play out the particles it adds. Particles written with
/// `SetParticles` into a system that does not play stay as written, whatever their lifetime.
/// Disabling the component stops it and clears its particles.
class ParticleSystem : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts a new cycle, or resumes a paused one.
    void Play();
    /// Ends emission; live particles play out.
    void Stop();
    void Pause();
    void Clear();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const { return emitting_; }
    bool IsPaused() const { return paused_; }
    /// Whether it still emits or has particles.
    bool IsAlive() const { return emitting_ || count_ > 0; }
    int ParticleCount() const { return count_; }
    /// Seconds into the current cycle.
    float Time() const { return time_; }

    /// Adds up to `count` particles at once, after the live ones; those past the maximum are dropped.
    void Emit(int count);
    void Emit(const ParticleEmitParams& params, int count);

    /// Copies the live particles in slot order into `buffer`, as many as fit; returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    /// Replaces the live particles with the first `count` of `buffer` (at most the maximum).
    void SetParticles(std::span<const Particle> buffer, int count);
    std::span<const Particle> Particles() const {
        return {particles_.data(), static_cast<std::size_t>(count_)};
    }

    /// Advances the system by `seconds` of game time; the particle simulation calls it every frame.
    void Simulate(float seconds);

    /// What a particle shows now, after the over-lifetime settings.
    Color CurrentColor(const Particle& particle) const;
    Vector3 CurrentSize(const Particle& particle) const;
    /// The texture sheet's frame the particle shows, 0 when the sheet is off.
    int SheetFrame(const Particle& particle) const;

    ParticleMainSettings main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleTextureSheet textureSheet;
    int randomSeed = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnSettingsChanged() override;

private:
    /// Makes room for the maximum and returns it.
    int Reserve();
    /// Adds one particle; the caller has made sure that there is room.
    void EmitOne(const ParticleEmitParams* params);
    /// Emission over [from, to) seconds of the cycle.
    void EmitBetween(float from, float to);
    /// A start point and direction of the shape in the system's own space.
    void SampleShape(Vector3& point, Vector3& direction);

    std::vector<Particle> particles_;  // sized to the maximum; the first count_ are live
    int count_ = 0;
    float time_ = 0;
    float rateDebt_ = 0;  // particles owed by the rate, below one
    Random random_{0};
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool hasStarted_ = false;
};

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "base/animation_curve.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture_2d.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/scene/component.h"

class BuildLeaf;

/// Shows one kind of leaf part of a tree ("Leaf", "Flower" or "Fruit") as placed particles of the
/// particle system beside it: particle i shows leaf i.
class LeafParticleSystem : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LeafParticleSystem>& type);

    void AddLeaf(BuildLeaf& leaf);
    /// Takes the particles of the leaves added so far, and colours them.
    void SaveSystem();
    /// Each particle's colour from the colour noise at its position, lit by its distance from the
    /// crown's centre.
    void SetColors();
    /// Places every particle at its leaf and hands them to the particle system.
    void UpdateSystem(float growth);
    /// `SaveSystem`, then `UpdateSystem` with the colours of the placed leaves: a new tree's first
    /// placement, which colours each particle once, where it stands.
    void SavePlaced(float growth);
    void SetMaterial(Engine::Material* material);
    void Clear();
    /// A point over the leaves, drawn from the run's random source.
    Engine::Vector3 RandomPosition() const;
    Engine::ParticleSystem& System();
    Engine::ParticleSystemRenderer& Renderer();

    std::string key = "Leaf";
    /// The particles' vertical pivot over the tree's growth.
    Engine::AnimationCurve pivotCurve = Engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    Engine::AnimationCurve leafLightingCurve;
    Engine::Ref<Engine::Texture2D> leafColorNoise;

protected:
    void OnEnabled() override;

private:
    /// Takes the particles of the leaves added so far.
    void TakeParticles();
    void PlaceParticles();
    void HandOver(float growth);

    Engine::Ref<Engine::ParticleSystem> system_;
    Engine::Ref<Engine::ParticleSystemRenderer> renderer_;
    std::vector<Engine::Particle> createParticles_;  // one default particle per leaf added
    std::vector<Engine::Particle> workingParticles_;
    std::vector<BuildLeaf*> buildLeaves_;
};

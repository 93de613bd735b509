/*
 * Ties the field names used in content to the members of the particle settings records. AddRecord
 * runs a record's Describe once, when its type is first registered, and the fields keep the order
 * given here. Values are stored as given; the particle system applies the limits when it uses
 * them.
 */
#include "engine/particles/particle_modules.h"

#include "engine/graphics/mesh_renderer.h"

namespace Engine {

// The strings, not the members' names, are what lookups by name match, so a member can be renamed
// freely while its string stays. A negative `maxParticles` is accepted here and counts as 0 in the
// system.
void ParticleMainSettings::Describe(TypeBuilder<ParticleMainSettings>& type) {
    type.Field("duration", &ParticleMainSettings::duration)
        .Field("looping", &ParticleMainSettings::looping)
        .Field("playOnStart", &ParticleMainSettings::playOnStart)
        .Field("startLifetime", &ParticleMainSettings::startLifetime)
        .Field("startSpeed", &ParticleMainSettings::startSpeed)
        .Field("startSize", &ParticleMainSettings::startSize)
        .Field("startRotation", &ParticleMainSettings::startRotation)
        .Field("startColor", &ParticleMainSettings::startColor)
        .Field("gravityModifier", &ParticleMainSettings::gravityModifier)
        .Field("simulationSpace", &ParticleMainSettings::simulationSpace)
        .Field("maxParticles", &ParticleMainSettings::maxParticles);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

// `bursts` is a list of records whose description is looked up on first use, so ParticleBurst may
// be registered before or after this.
void ParticleEmission::Describe(TypeBuilder<ParticleEmission>& type) {
    type.Field("enabled", &ParticleEmission::enabled)
        .Field("rateOverTime", &ParticleEmission::rateOverTime)
        .Field("rateOverTimeMultiplier", &ParticleEmission::rateOverTimeMultiplier)
        .Field("bursts", &ParticleEmission::bursts);
}

void ParticleShape::Describe(TypeBuilder<ParticleShape>& type) {
    type.Field("enabled", &ParticleShape::enabled)
        .Field("shapeType", &ParticleShape::shapeType)
        .Field("radius", &ParticleShape::radius)
        .Field("angle", &ParticleShape::angle)
        .Field("scale", &ParticleShape::scale)
        .Field("meshRenderer", &ParticleShape::meshRenderer);
}

void ParticleColorOverLifetime::Describe(TypeBuilder<ParticleColorOverLifetime>& type) {
    type.Field("enabled", &ParticleColorOverLifetime::enabled)
        .Field("color", &ParticleColorOverLifetime::color);
}

void ParticleSizeOverLifetime::Describe(TypeBuilder<ParticleSizeOverLifetime>& type) {
    type.Field("enabled", &ParticleSizeOverLifetime::enabled).Field("size", &ParticleSizeOverLifetime::size);
}

// Tile counts below 1 are taken as 1 when the frame is worked out.
void ParticleTextureSheet::Describe(TypeBuilder<ParticleTextureSheet>& type) {
    type.Field("enabled", &ParticleTextureSheet::enabled)
        .Field("numTilesX", &ParticleTextureSheet::numTilesX)
        .Field("numTilesY", &ParticleTextureSheet::numTilesY)
        .Field("frameOverTime", &ParticleTextureSheet::frameOverTime)
        .Field("startFrame", &ParticleTextureSheet::startFrame)
        .Field("startFrameMultiplier", &ParticleTextureSheet::startFrameMultiplier);
}

}  // namespace Engine

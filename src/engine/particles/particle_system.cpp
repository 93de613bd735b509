/*
 * Emits, moves and retires the particles of one component, and works out how each looks at its
 * present age. Live particles fill the first `count_` places of `particles_`; what lies beyond is
 * spare storage. Each frame Simulate ages and moves them, then walks the emission cycle through
 * EmitBetween, EmitOne and SampleShape. `emitting_` says the cycle is running, while `playing_`
 * outlasts it until the last particle dies.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/particle_simulation.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// A cycle shorter than this would wrap many times in one frame.
constexpr float ShortestCycle = 0.01f;  // seconds
constexpr float Gravity = 9.81f;        // units a second squared

// The fallback avoids dividing by a length near zero, which would give a meaningless direction.
Vector3 DirectionOf(Vector3 vector, Vector3 fallback) {
    float length = glm::length(vector);
    return length > 1e-6f ? vector / length : fallback;
}

// With 4 of 5 seconds remaining this is 0.2. A zero lifetime gives 0, which keeps a placed picture
// at its start look, and the clamp covers written particles with more time left than they started
// with.
float LifeFraction(const Particle& particle) {
    if (particle.startLifetime <= 0) return 0;
    return std::clamp(1 - particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f);
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("textureSheet", &ParticleSystem::textureSheet)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnCreated() {
    Component::OnCreated();
    random_ = Random(static_cast<std::uint64_t>(randomSeed));
    Reserve();
}

// Before the component has started, playing is left to OnStarted; this call serves a component
// enabled again later.
void ParticleSystem::OnEnabled() {
    Component::OnEnabled();
    ParticleSimulation::Current().Add(*this);
    if (hasStarted_ && main.playOnStart) Play();
}

void ParticleSystem::OnStarted() {
    Component::OnStarted();
    // Played here rather than when enabled, so that siblings may turn `playOnStart` off at creation.
    hasStarted_ = true;
    if (main.playOnStart) Play();
}

void ParticleSystem::OnDisabled() {
    Component::OnDisabled();
    ParticleSimulation::Current().Remove(*this);
    count_ = 0;
    playing_ = emitting_ = paused_ = false;
}

void ParticleSystem::OnSettingsChanged() {
    Component::OnSettingsChanged();
    Reserve();
}

// Must run before particles are written, as it makes room for the maximum. Storage grows but never
// shrinks; a lowered maximum cuts `count_` instead, so 350 live particles under a new limit of 200
// lose the last 150. Growing may move the particles, so no reference to one may be held across
// this call.
int ParticleSystem::Reserve() {
    int maximum = std::max(main.maxParticles, 0);
    if (particles_.size() < static_cast<std::size_t>(maximum))
        particles_.resize(static_cast<std::size_t>(maximum));
    count_ = std::min(count_, maximum);
    return maximum;
}

// Resumes a paused system where it was, and does nothing to one already emitting. Otherwise the
// cycle starts again from zero.
void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;
        // Stop or Clear may have ended playing during the pause; then this goes on to a fresh
        // start.
        if (playing_) return;
    }
    if (emitting_) return;
    // Reseeding makes each fresh run repeat the same random sequence. If older particles are still
    // alive after Stop, the sequence carries on instead.
    if (!playing_) random_ = Random(static_cast<std::uint64_t>(randomSeed));
    time_ = 0;
    rateDebt_ = 0;
    playing_ = emitting_ = true;
}

// Particles already out live on, and Simulate ends playing when the last is gone.
void ParticleSystem::Stop() {
    emitting_ = false;
    if (count_ == 0) playing_ = false;
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
    count_ = 0;
    if (!emitting_) playing_ = false;
}

// Whatever exceeds the maximum is dropped. Setting `playing_` without `emitting_` lets these
// particles age and move without starting the cycle.
void ParticleSystem::Emit(int count) {
    int capacity = Reserve();
    for (int i = 0; i < count && count_ < capacity; ++i) EmitOne(nullptr);
    if (count_ > 0) playing_ = true;
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    int capacity = Reserve();
    for (int i = 0; i < count && count_ < capacity; ++i) EmitOne(&params);
    if (count_ > 0) playing_ = true;
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    int copied = std::min(count_, static_cast<int>(buffer.size()));
    std::copy_n(particles_.begin(), copied, buffer.begin());
    return copied;
}

// Replaces all particles, up to the smallest of `count`, the buffer and the maximum. It does not
// start playing, so particles with zero lifetimes stay; in a playing system the next step would
// remove them.
void ParticleSystem::SetParticles(std::span<const Particle> buffer, int count) {
    int limit = std::min(static_cast<int>(buffer.size()), Reserve());
    count_ = std::clamp(count, 0, limit);
    std::copy_n(buffer.begin(), count_, particles_.begin());
}

void ParticleSystem::Simulate(float seconds) {
    if (!playing_ || paused_ || seconds <= 0) return;
    Reserve();
    Vector3 gravity(0, -Gravity * main.gravityModifier, 0);
    // Gravity points down in the world, so for particles kept in local space it is turned into the
    // system's axes.
    if (main.simulationSpace == ParticleSpace::Local && main.gravityModifier != 0)
        gravity = GetTransform().InverseTransformDirection(gravity);
    // Compacted in place, so the survivors keep their order.
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        Particle& particle = particles_[static_cast<std::size_t>(i)];
        particle.remainingLifetime -= seconds;
        if (particle.remainingLifetime <= 0) continue;
        // Velocity changes before position and so affects this same step: from rest, 0.1 seconds
        // at 9.81 gives a speed of 0.981 and a fall of 0.0981.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        if (kept != i) particles_[static_cast<std::size_t>(kept)] = particle;
        ++kept;
    }
    count_ = kept;

    float duration = std::max(main.duration, ShortestCycle);
    float left = seconds;
    // Splits the frame at the end of the cycle. With a duration of 5, `time_` at 4.9 and 0.3
    // seconds to spend, it emits for 4.9 to 5, wraps, then emits for 0 to 0.2, so bursts early in
    // the new cycle are not missed.
    while (left > 0 && emitting_) {
        if (time_ >= duration) {
            if (!main.looping) {
                emitting_ = false;
                break;
            }
            time_ = 0;
        }
        float step = std::min(left, duration - time_);
        EmitBetween(time_, time_ + step);
        time_ += step;
        left -= step;
    }
    // Ends emission in the frame that reaches the end exactly, rather than one frame later.
    if (time_ >= duration && !main.looping) emitting_ = false;
    if (!emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!emission.enabled) return;
    float duration = std::max(main.duration, ShortestCycle);
    // A random number is drawn only for the mode that needs it, so the other modes leave the
    // sequence unchanged.
    float draw = emission.rateOverTime.mode == ParticleValueMode::TwoConstants ? random_.Value() : 0;
    float rate = emission.rateOverTime.Evaluate(from / duration, draw) * emission.rateOverTimeMultiplier;
    // Carries fractions of a particle between steps: 10 a second over 0.25 seconds gives 2.5, so 2
    // are emitted and 0.5 is kept. A negative rate counts as none.
    rateDebt_ += std::max(rate, 0.0f) * (to - from);
    auto count = static_cast<int>(rateDebt_);
    rateDebt_ -= static_cast<float>(count);
    for (const ParticleBurst& burst : emission.bursts)
        if (burst.time >= from && burst.time < to) count += std::max(burst.count, 0);
    int capacity = std::max(main.maxParticles, 0);
    for (int i = 0; i < count && count_ < capacity; ++i) EmitOne(nullptr);
}

// The caller must have checked that `count_` is below the reserved maximum. Values absent from
// `params`, or all of them when it is null, come from the main settings and the shape.
void ParticleSystem::EmitOne(const ParticleEmitParams* params) {
    bool placed = params && params->position;
    Vector3 point(0);
    Vector3 direction(0, 0, 1);
    if (shape.enabled && (!placed || params->applyShapeToPosition)) SampleShape(point, direction);

    const Transform& transform = GetTransform();
    bool world = main.simulationSpace == ParticleSpace::World;
    Particle& particle = particles_[static_cast<std::size_t>(count_++)];
    // The place may still hold a dead particle's values.
    particle = {};
    if (placed) {
        // The zero fourth component leaves out the translation: the offset is turned and scaled
        // with the object, but the given position already says where it lies.
        Vector3 offset = world ? Vector3(transform.LocalToWorldMatrix() * Vector4(point, 0)) : point;
        particle.position = *params->position + offset;
    } else {
        particle.position = world ? transform.TransformPoint(point) : point;
    }
    Vector3 velocity = direction * main.startSpeed;
    if (params && params->velocity)
        particle.velocity = *params->velocity;
    else
        particle.velocity = world ? transform.TransformDirection(velocity) : velocity;
    particle.rotation = params && params->rotation ? *params->rotation : Vector3(0, 0, main.startRotation);
    float size = 0;
    if (params && params->startSize) {
        size = *params->startSize;
    } else {
        // EmitBetween runs before `time_` advances, so the size is read at the start of the step:
        // 2.5 seconds into a cycle of 5 gives 0.5.
        float cycle = time_ / std::max(main.duration, ShortestCycle);
        float draw = main.startSize.mode == ParticleValueMode::TwoConstants ? random_.Value() : 0;
        size = main.startSize.Evaluate(cycle, draw);
    }
    particle.startSize = Vector3(size);
    particle.startColor = params && params->startColor ? *params->startColor : main.startColor.ToColor32();
    particle.startLifetime = particle.remainingLifetime = main.startLifetime;
}

// Gives a start point and direction in the system's own space. The caller sets both beforehand,
// and a shape that has no answer leaves them as they are.
void ParticleSystem::SampleShape(Vector3& point, Vector3& direction) {
    switch (shape.shapeType) {
        case ParticleShapeType::Sphere: {
            Vector3 inside = random_.InsideUnitSphere();
            point = inside * shape.radius;
            direction = DirectionOf(inside, direction);
            break;
        }
        case ParticleShapeType::Circle: {
            Vector2 inside = random_.InsideUnitCircle();
            point = Vector3(inside * shape.radius, 0);
            direction = DirectionOf(Vector3(inside, 0), Vector3(0, 1, 0));
            break;
        }
        case ParticleShapeType::Box: {
            float x = random_.Range(-0.5f, 0.5f);
            float y = random_.Range(-0.5f, 0.5f);
            float z = random_.Range(-0.5f, 0.5f);
            // A unit box around the origin, which the scale below stretches: a scale of 4 in x
            // gives -2 to 2.
            point = {x, y, z};
            break;
        }
        case ParticleShapeType::Cone: {
            Vector2 inside = random_.InsideUnitCircle();
            point = Vector3(inside * shape.radius, 0);
            // The clamp stops short of 90 degrees, where the tangent has no bound. At 45 degrees
            // the spread is 1, so a particle on the rim leaves at 45 degrees and one in the middle
            // goes straight along z.
            float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)));
            direction = glm::normalize(Vector3(inside * spread, 1));
            break;
        }
        case ParticleShapeType::MeshRenderer: {
            MeshRenderer* renderer = shape.meshRenderer.Get();
            MeshFilter* filter = renderer ? renderer->GetComponent<MeshFilter>() : nullptr;
            if (!filter || filter->GetMesh().vertices.empty()) break;
            const Mesh& mesh = filter->GetMesh();
            int vertex = random_.Range(0, static_cast<int>(mesh.vertices.size()));
            const Transform& own = GetTransform();
            const Transform& source = renderer->GetTransform();
            // Goes from the mesh's space through the world into the system's own, since the
            // renderer may sit on another object.
            point = own.InverseTransformPoint(
                source.TransformPoint(mesh.vertices[static_cast<std::size_t>(vertex)]));
            Vector3 centre = own.InverseTransformPoint(source.TransformPoint(mesh.GetBounds().center));
            direction = DirectionOf(point - centre, direction);
            break;
        }
    }
    // Scaling comes after the direction is chosen, so it moves the start points without bending
    // the paths.
    point *= shape.scale;
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    Color color = particle.startColor.ToColor();
    if (colorOverLifetime.enabled) color = color * colorOverLifetime.color.Evaluate(LifeFraction(particle));
    return color;
}

Vector3 ParticleSystem::CurrentSize(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) return particle.startSize;
    return particle.startSize * sizeOverLifetime.size.Evaluate(LifeFraction(particle));
}

int ParticleSystem::SheetFrame(const Particle& particle) const {
    if (!textureSheet.enabled) return 0;
    int frames = std::max(textureSheet.numTilesX, 1) * std::max(textureSheet.numTilesY, 1);
    // A 4 by 2 sheet has 8 frames. Starting at frame 1 with a straight 0 to 1 curve, half a life
    // gives 1 + 4 = 5; the end gives 9, held at the last index, 7.
    float frame = textureSheet.startFrame * textureSheet.startFrameMultiplier +
                  textureSheet.frameOverTime.Evaluate(LifeFraction(particle)) * static_cast<float>(frames);
    return std::clamp(static_cast<int>(std::floor(frame)), 0, frames - 1);
}

}  // namespace Engine

/*
 * Steps a world with chosen frame times and reads back the particles its system holds. Particles
 * come from three sources: rate and bursts during a step, direct Emit calls, and SetParticles. The
 * fixture switches emission and shape off and gives particles no speed and a long life, so each
 * test turns on only what it examines. By default the first Step() starts the play, which is why
 * several tests step once before they emit or write particles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../world_fixture.h"

#include "base/rotation.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"

namespace {

/// A world that simulates particles, with one system whose particles never move or die unless a
/// test says so.
class Particles : public Testing::WorldTest {
protected:
    // A lifetime of 100 s is far longer than any test runs, so particles die only where a test
    // shortens it.
    Particles() {
        system_ = &Create("Effect").AddComponent<Engine::ParticleSystem>();
        system_->main.startSpeed = 0;
        system_->main.startLifetime = 100;
        system_->emission.enabled = false;
        system_->shape.enabled = false;
    }

    // GetParticles fills no more than the space it is given, so the buffer is sized to the current
    // count first.
    std::vector<Engine::Particle> Read() {
        std::vector<Engine::Particle> particles(static_cast<std::size_t>(system_->ParticleCount()));
        system_->GetParticles(particles);
        return particles;
    }

    Engine::ParticleSystem* system_;
};

// Frame times are binary fractions, so that counts are exact, and below the longest frame the
// world allows (a third of a second).
TEST_F(Particles, TheRateAndTheBurstsEmitOverTheCycle) {
    system_->emission.enabled = true;
    system_->emission.rateOverTime.constant = 4;
    system_->emission.rateOverTimeMultiplier = 2;  // 8 a second: 2 a frame
    system_->emission.bursts = {{.time = 0, .count = 5}, {.time = 0.5f, .count = 3}};
    system_->main.duration = 1;
    // Frame 1 gives 2 + 5 = 7 and frame 2 gives 9. The burst at 0.5 s falls in the third frame,
    // not the one ending at that time: 9 + 2 + 3 = 14. Frame 4 gives 16, and frame 5 repeats the
    // opening burst: 16 + 2 + 5 = 23.
    const int expected[] = {7, 9, 14, 16, 23};  // the fifth frame starts the second cycle
    for (int count : expected) {
        Step(1, 0.25);
        EXPECT_EQ(system_->ParticleCount(), count);
    }
    EXPECT_TRUE(system_->IsPlaying());
}

TEST_F(Particles, AFinishedCycleEndsEmissionAndTheLastDeathEndsThePlay) {
    system_->emission.enabled = true;
    system_->emission.rateOverTime.constant = 4;
    system_->main.duration = 1;
    system_->main.looping = false;
    system_->main.startLifetime = 0.5f;
    system_->main.maxParticles = 3;
    // Four frames fill the 1 s cycle. Emission is over by then, but the system counts as alive and
    // playing until its last particles die, two frames later.
    Step(4, 0.25);
    EXPECT_FALSE(system_->IsEmitting());
    EXPECT_EQ(system_->ParticleCount(), 2);  // one a frame, each living two frames
    EXPECT_TRUE(system_->IsAlive());
    Step(2, 0.25);
    EXPECT_EQ(system_->ParticleCount(), 0);
    EXPECT_FALSE(system_->IsAlive());
    EXPECT_FALSE(system_->IsPlaying());
}

TEST_F(Particles, PausingHoldsTheParticlesAndStoppingLetsThemPlayOut) {
    system_->main.startLifetime = 1;
    Step();
    system_->Emit(3);
    system_->Pause();
    // This is 2.5 s against a lifetime of 1 s, so the particles survive only if pausing stops
    // their ageing too.
    Step(10, 0.25);
    EXPECT_EQ(system_->ParticleCount(), 3);
    EXPECT_FLOAT_EQ(Read()[0].remainingLifetime, 1);
    // Play lifts the pause and Stop then ends emission without removing anything. The three
    // particles still have their whole second to live.
    system_->Play();
    system_->Stop();
    Step(3, 0.25);
    EXPECT_EQ(system_->ParticleCount(), 3);
    // After 0.75 s all are alive; this step brings the age to exactly 1 s, and a particle with no
    // time left is gone.
    Step(1, 0.25);
    EXPECT_EQ(system_->ParticleCount(), 0);
    EXPECT_FALSE(system_->IsPlaying());
}

TEST_F(Particles, TheSameSeedEmitsTheSameParticles) {
    auto& other = Create("Twin").AddComponent<Engine::ParticleSystem>();
    for (Engine::ParticleSystem* system : {system_, &other}) {
        system->main.playOnStart = false;
        system->shape.enabled = true;
        system->shape.shapeType = Engine::ParticleShapeType::Sphere;
        // Both systems get the same seed and settings before Play and then the same calls, so
        // their random draws must agree one by one. The positions are compared exactly, without a
        // tolerance.
        system->randomSeed = 7;
        system->Play();
        system->Emit(5);
    }
    std::vector<Engine::Particle> twin(5);
    other.GetParticles(twin);
    std::vector<Engine::Particle> own = Read();
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(own[i].position, twin[i].position);
    // Guards the comparison above, which would also pass if every particle started at the same
    // point.
    EXPECT_NE(own[0].position, own[1].position);
}

// One shape with the test that its particles must pass. The second argument receives the
// particle's velocity; only the cone looks at it.
struct ShapeCase {
    const char* name;
    Engine::ParticleShapeType type;
    std::function<bool(Engine::Vector3 position, Engine::Vector3 direction)> inside;
};

TEST_F(Particles, ShapesPlaceParticlesInsideThemselves) {
    using Engine::Vector3;
    const ShapeCase cases[] = {
        {"sphere", Engine::ParticleShapeType::Sphere,
         [](Vector3 p, Vector3) { return glm::length(p) <= 2.0001f; }},
        {"circle", Engine::ParticleShapeType::Circle,
         [](Vector3 p, Vector3) { return p.z == 0 && glm::length(p) <= 2.0001f; }},
        {"box", Engine::ParticleShapeType::Box,
         [](Vector3 p, Vector3) {
             // The box is given scale (1, 2, 3), so its half extents are 0.5, 1 and 1.5.
             return std::abs(p.x) <= 0.5f && std::abs(p.y) <= 1 && std::abs(p.z) <= 1.5f;
         }},
        {"cone", Engine::ParticleShapeType::Cone,
         [](Vector3 p, Vector3 v) {
             // The angle between the direction of flight and the z axis, in degrees. It may not
             // exceed the shape's angle of 30, apart from a little rounding.
             float angle = glm::degrees(std::acos(glm::normalize(v).z));
             return p.z == 0 && glm::length(p) <= 2.0001f && angle <= 30.01f;
         }},
    };
    // The cone check normalizes the velocity, which would not work with the fixture's speed of
    // zero.
    system_->main.startSpeed = 1;
    system_->shape.enabled = true;
    system_->shape.radius = 2;
    system_->shape.angle = 30;
    for (const ShapeCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        // Removes the previous shape's particles, which would otherwise be judged by the wrong
        // rule.
        system_->Clear();
        system_->shape.shapeType = shape.type;
        // Only the box is sized by its scale here; the others use the radius of 2 and keep a scale
        // of 1.
        system_->shape.scale = shape.type == Engine::ParticleShapeType::Box ? Vector3(1, 2, 3) : Vector3(1);
        system_->Emit(300);
        float farthest = 0;
        for (const Engine::Particle& particle : Read()) {
            EXPECT_TRUE(shape.inside(particle.position, particle.velocity)) << glm::length(particle.position);
            // Measured in x and y only, where all four shapes have some extent. The circle and the
            // cone's base are flat in z.
            farthest = std::max(farthest, glm::length(Engine::Vector2(particle.position)));
        }
        EXPECT_GT(farthest, 0.4f);  // spread over the shape, not heaped at its centre
    }
}

TEST_F(Particles, WorldSpaceParticlesStartAroundTheObjectAndStayWhenItMoves) {
    system_->main.simulationSpace = Engine::ParticleSpace::World;
    system_->shape.enabled = true;
    system_->shape.shapeType = Engine::ParticleShapeType::Sphere;
    system_->shape.radius = 0.5f;
    system_->GetTransform().SetPosition({10, 0, 0});
    system_->Emit(20);
    // Moving the object back after emission tells the spaces apart: local particles would follow
    // it, while these must stay within the radius of x = 10.
    system_->GetTransform().SetPosition({0, 0, 0});
    Step();
    for (const Engine::Particle& particle : Read())
        EXPECT_LE(glm::distance(particle.position, Engine::Vector3(10, 0, 0)), 0.5001f);
}

TEST_F(Particles, EmittingWithValuesAppendsInOrderUpToTheMaximum) {
    system_->main.maxParticles = 5;
    // Emitted without values, this one keeps the defaults and comes first, so the checks at index
    // 0 show that the later parameters did not touch it.
    system_->Emit(1);
    Engine::ParticleEmitParams params;
    params.position = Engine::Vector3(1, 2, 3);
    params.rotation = Engine::Vector3(0, 0, 45);
    params.velocity = Engine::Vector3(0, 1, 0);
    params.startSize = 0.25f;
    params.startColor = Engine::Color32{255, 0, 0, 255};
    system_->Emit(params, 2);
    params.position = Engine::Vector3(4, 5, 6);
    system_->Emit(params, 4);  // two fit
    std::vector<Engine::Particle> particles = Read();
    ASSERT_EQ(particles.size(), 5u);
    const Engine::Vector3 positions[] = {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {4, 5, 6}};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(particles[i].position, positions[i]) << i;
    EXPECT_EQ(particles[1].rotation, Engine::Vector3(0, 0, 45));
    EXPECT_EQ(particles[1].velocity, Engine::Vector3(0, 1, 0));
    EXPECT_EQ(particles[1].startSize, Engine::Vector3(0.25f));
    EXPECT_EQ(particles[1].startColor, (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(particles[0].startSize, Engine::Vector3(1));

    system_->Clear();
    system_->shape.enabled = true;
    system_->shape.shapeType = Engine::ParticleShapeType::Sphere;
    system_->shape.radius = 0.5f;
    params.applyShapeToPosition = true;
    system_->Emit(params, 5);
    for (const Engine::Particle& particle : Read()) {
        EXPECT_LE(glm::distance(particle.position, Engine::Vector3(4, 5, 6)), 0.5001f);
        // With the shape applied, the given position is the centre of the sphere and not the start
        // point, so no particle may sit exactly on it.
        EXPECT_NE(particle.position, Engine::Vector3(4, 5, 6));
    }
}

TEST_F(Particles, WrittenParticlesKeepTheirSlotsAndOutliveTheirLifetimeUntilThePlay) {
    system_->main.playOnStart = false;
    system_->main.maxParticles = 4;
    std::vector<Engine::Particle> written(6);
    for (std::size_t i = 0; i < written.size(); ++i) {
        written[i].position = {static_cast<float>(i), 0, 0};
        // Every other width is negative, to show that the sign is kept when particles are read
        // back.
        written[i].startSize = {i % 2 ? -1.0f : 1.0f, 1, 1};
    }
    system_->SetParticles(written, 6);
    Step(5);
    ASSERT_EQ(system_->ParticleCount(), 4);  // capped at the maximum
    std::vector<Engine::Particle> some(3);
    // The buffer has room for three of the four particles: the call fills it from the first slot
    // and returns the number written.
    EXPECT_EQ(system_->GetParticles(some), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(some[i].position, written[i].position);
        EXPECT_EQ(some[i].startSize, written[i].startSize);
    }
    system_->SetParticles(written, 2);
    EXPECT_EQ(system_->ParticleCount(), 2);
    system_->Play();
    Step();
    // The written particles were given no lifetime, and the steps before Play left them alone.
    // Once the system plays, a single step removes them.
    EXPECT_EQ(system_->ParticleCount(), 0);
}

TEST_F(Particles, DeathsKeepTheSurvivorsInOrder) {
    std::vector<Engine::Particle> written(4);
    // The short lives must be shorter than the default frame of Step(), so that the particles at x
    // = 1 and x = 3 die in the one step after writing.
    const float lifetimes[] = {5, 0.01f, 5, 0.01f};
    for (std::size_t i = 0; i < 4; ++i) {
        written[i].position = {static_cast<float>(i), 0, 0};
        written[i].remainingLifetime = written[i].startLifetime = lifetimes[i];
    }
    Step();  // starts playing
    system_->SetParticles(written, 4);
    Step();
    std::vector<Engine::Particle> particles = Read();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].position.x, 0);
    // Removal has to close the gaps in order. Filling a gap with the last particle would not keep
    // that order in general.
    EXPECT_EQ(particles[1].position.x, 2);
}

TEST_F(Particles, ColourAndSizeFollowTheirKeysOverTheLifetime) {
    system_->main.startLifetime = 2;
    system_->main.startColor = {1, 1, 1, 1};
    system_->colorOverLifetime.enabled = true;
    // Colour runs from red to blue while alpha falls from 1 to 0, each with its own keys. Halfway,
    // red, blue and alpha are all 0.5; the start colour is white, so the expected values are the
    // gradient's own.
    system_->colorOverLifetime.color.SetKeys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 1}});
    system_->sizeOverLifetime.enabled = true;
    system_->sizeOverLifetime.size = Engine::AnimationCurve::Linear(0, 1, 1, 3);
    Step();
    system_->Emit(1);
    const Engine::Particle& born = system_->Particles()[0];
    EXPECT_EQ(system_->CurrentColor(born), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(system_->CurrentSize(born), Engine::Vector3(1));
    // One second of a two-second life. The size curve runs from 1 to 3 and gives 2 at the middle.
    Step(4, 0.25);  // halfway through its life
    const Engine::Particle& half = system_->Particles()[0];
    Engine::Color color = system_->CurrentColor(half);
    EXPECT_NEAR(color.r, 0.5f, 1e-5);
    EXPECT_NEAR(color.b, 0.5f, 1e-5);
    EXPECT_NEAR(color.a, 0.5f, 1e-5);
    EXPECT_NEAR(system_->CurrentSize(half).y, 2, 1e-5);
}

TEST_F(Particles, TheSheetFrameFollowsTheLifetimeFromTheStartFrame) {
    system_->main.startLifetime = 1;
    system_->textureSheet.enabled = true;
    system_->textureSheet.numTilesX = 2;
    system_->textureSheet.numTilesY = 2;
    Step();
    system_->Emit(1);
    // Four tiles over 1 s last 0.25 s each. Starting at 0.125 s puts the readings at 0.125, 0.375,
    // 0.625 and 0.875 s, in the middle of each frame, where rounding cannot tip them into the next
    // one.
    Step(1, 0.125);  // frames are read between their changes
    for (int frame : {0, 1, 2, 3}) {
        EXPECT_EQ(system_->SheetFrame(system_->Particles()[0]), frame);
        Step(1, 0.25);
    }
    // A placed particle of a system that does not play shows the scaled start frame.
    system_->Stop();
    system_->Clear();
    system_->textureSheet.startFrame = 3;
    // The start frame becomes 3 * 0.5 = 1.5, which is cut down to frame 1.
    system_->textureSheet.startFrameMultiplier = 0.5f;
    system_->SetParticles(std::vector<Engine::Particle>(1), 1);
    Step();
    EXPECT_EQ(system_->SheetFrame(system_->Particles()[0]), 1);
}

TEST_F(Particles, AMeshRendererShapeEmitsAtTheMeshesVertices) {
    auto& holder = Create("Tree");
    holder.GetTransform().SetPosition({5, 0, 0});
    holder.GetTransform().SetLocalScale({2, 2, 2});
    Engine::Mesh& mesh = holder.AddComponent<Engine::MeshFilter>().GetMesh();
    mesh.vertices = {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}};
    mesh.RecalculateBounds();
    system_->GetTransform().SetPosition({1, 0, 0});
    system_->shape.enabled = true;
    system_->shape.shapeType = Engine::ParticleShapeType::MeshRenderer;
    system_->shape.meshRenderer = &holder.AddComponent<Engine::MeshRenderer>();
    // Vertices are picked at random, so many particles are emitted to make it very unlikely that
    // one of the three is never chosen.
    system_->Emit(60);
    // In the system's space: the vertices scaled by two, moved by the holder and back by the system.
    const Engine::Vector3 vertices[] = {{4, 2, 0}, {6, 0, 0}, {2, 0, 0}};
    int seen[3] = {};
    for (const Engine::Particle& particle : Read()) {
        int match = -1;
        for (int v = 0; v < 3; ++v)
            if (glm::distance(particle.position, vertices[v]) < 1e-4f) match = v;
        // A particle that lies on none of the vertices ends the test here, before -1 could be used
        // as an index.
        ASSERT_GE(match, 0) << particle.position.x << ", " << particle.position.y;
        ++seen[match];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(Particles, DisablingClearsTheSystem) {
    Step();
    system_->Emit(3);
    system_->SetEnabled(false);
    // No step follows SetEnabled, so the particles have to be dropped within the call itself.
    EXPECT_EQ(system_->ParticleCount(), 0);
    EXPECT_FALSE(system_->IsPlaying());
}

}  // namespace

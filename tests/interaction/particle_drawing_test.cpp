/*
 * Checks on real pixels that emitted particles reach the screen, both through a shared keyed
 * system and as meshes. Each test compares a pixel inside the expected area with black, the
 * camera's background, before or after the change that matters.
 */
#include <gtest/gtest.h>

#include "drawing_fixture.h"

#include "engine/graphics/mesh.h"
#include "engine/particles/particle_system.h"
#include "interaction/particles/global_particle_worker.h"
#include "interaction/particles/particle_mesh_renderer.h"

namespace {

using Testing::At;
using Testing::black;
using Testing::Near;

class KeyedParticleDrawing : public Testing::InteractionDrawingTest {};

TEST_F(KeyedParticleDrawing, AWorkersBurstIsDrawnByTheSharedSystem) {
    Spawn("templates/particles/drawn-sparks");
    Engine::SceneObject& worker = Spawn("templates/particles/worker");
    worker.GetTransform().SetPosition({0, 0, 0});
    Step();
    // The centre is black before the burst, so what is drawn there afterwards comes from Emit.
    EXPECT_TRUE(Near(At(Frame(), 32, 32), black));
    worker.GetComponent<Ostrello::GlobalParticleWorker>()->Emit();
    EXPECT_FALSE(Near(At(Frame(), 32, 32), black));
}

TEST_F(KeyedParticleDrawing, MeshParticlesAreDrawnAsTheirMeshesUntilCulled) {
    Engine::SceneObject& object = Spawn("templates/particles/meshes");
    auto& meshes = *object.GetComponent<Ostrello::ParticleMeshRenderer>();
    // At 32 pixels a unit, 0.5 is 16 pixels from the centre: 32 + 16 = 48. The pixel at (16, 16)
    // lies as far away on the opposite side and has to stay black.
    meshes.Emit({0.5f, 0.5f, 0}, Engine::Quaternion(1, 0, 0, 0),
                &Asset<Engine::Mesh>("assets/particles-quad"));
    Engine::Image image = Frame();
    EXPECT_FALSE(Near(At(image, 48, 48), black)) << "the quad around (0.5, 0.5)";
    EXPECT_TRUE(Near(At(image, 16, 16), black));
    // Removal only marks the particle; the cull happens as frames run, so the pixel is checked on
    // the second frame.
    meshes.RemoveParticle(*meshes.Handle(0));
    Frame();  // drawn once more as it goes
    EXPECT_TRUE(Near(At(Frame(), 48, 48), black));
}

}  // namespace

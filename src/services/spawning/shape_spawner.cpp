/*
 * Moves the spawn point to a random place in a box or ball for the length of one `Spawner::Spawn`,
 * then puts it back. Each pass of a loop draws a new place around the original centre.
 */
#include "services/spawning/shape_spawner.h"

#include "engine/scene/guide_drawer.h"
#include "engine/scene/transform.h"
#include "engine/shared_random.h"

namespace Ostrello {

void ShapeSpawner::Describe(Engine::TypeBuilder<ShapeSpawner>& type) {
    type.Field("spawnShape", &ShapeSpawner::spawnShape);
}

void ShapeSpawner::Spawn() {
    // The spawn point itself is kept, so that a followed transform is still followed afterwards.
    const Target kept = SpawnPoint();
    const Engine::Vector3 centre = kept.Position();
    SetSpawnPoint(spawnShape == Shape::SPHERE ? GetPointInSphere(centre) : GetPointInCube(centre));
    // During this call the spawn point is a bare position, so a rotation or scale taken from it
    // comes from the `spawnPoint` transform instead.
    Spawner::Spawn();
    SetSpawnPoint(kept);
}

// A scale of 4 draws from -4 to 4 and halves it, giving -2 to 2: an edge of 4 about the centre.
// The object's rotation is not applied.
Engine::Vector3 ShapeSpawner::GetPointInCube(Engine::Vector3 centre) const {
    const Engine::Vector3 scale = GetTransform().LocalScale();
    Engine::Random& random = Engine::SharedRandom();
    // Drawn x, then y, then z, each in its own statement.
    const float x = random.Range(-scale.x, scale.x) * 0.5f;
    const float y = random.Range(-scale.y, scale.y) * 0.5f;
    const float z = random.Range(-scale.z, scale.z) * 0.5f;
    // C++ leaves the order of evaluating arguments open, so draws written inside this call could
    // land on different axes.
    return centre + Engine::Vector3(x, y, z);
}

Engine::Vector3 ShapeSpawner::GetPointInSphere(Engine::Vector3 centre) const {
    return centre + Engine::SharedRandom().InsideUnitSphere() * GetTransform().LocalScale().x;
}

// Uses the same centre and scale as the spawn, so that the guide shows where copies can appear.
void ShapeSpawner::OnDrawGuides(Engine::GuideDrawer& guides) {
    const Engine::Vector3 scale = GetTransform().LocalScale();
    guides.SetColor({0, 0, 1, 1});
    if (spawnShape == Shape::SPHERE)
        guides.DrawCircle(SpawnPoint().Position(), scale.x);
    else
        guides.DrawBox(SpawnPoint().Position(), scale);
}

}  // namespace Ostrello

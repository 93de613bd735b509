#pragma once

#include <cstdint>

#include "services/spawning/spawner.h"

namespace Ostrello {

/// A spawner that spawns at a random point of a box or ball around its spawn point, sized by its
/// own local scale (the box's edges; the ball's radius is the scale's x).
class ShapeSpawner : public Spawner {
public:
    enum class Shape : std::int32_t { CUBE = 0, SPHERE = 1 };

    static void Describe(Engine::TypeBuilder<ShapeSpawner>& type);

    /// Spawns at a random point of the shape; the spawn point is left as it was, followed or fixed.
    void Spawn() override;
    using Spawner::Spawn;

    Shape spawnShape = Shape::CUBE;

protected:
    void OnDrawGuides(Engine::GuideDrawer& guides) override;

private:
    Engine::Vector3 GetPointInCube(Engine::Vector3 centre) const;
    Engine::Vector3 GetPointInSphere(Engine::Vector3 centre) const;
};

}  // namespace Ostrello

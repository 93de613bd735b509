#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// Every layer: the mask of a query that looks at everything.
inline constexpr int AllLayers = -1;

/// The run's physics settings, shared by 3D and 2D: which layers collide, and whether queries see
/// triggers.
struct PhysicsSettings {
    std::array<std::uint32_t, 32> collides;  // bit b of entry a: layers a and b collide
    bool queriesHitTriggers = true;

    PhysicsSettings() { collides.fill(~std::uint32_t{0}); }
    /// Of the current run.
    static PhysicsSettings& Current();
};

namespace Physics {
/// Whether objects on layers `a` and `b` (0 to 31) collide; all do at first. Applies to pairs
/// that come into contact after the change.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);
void SetQueriesHitTriggers(bool hit);
bool QueriesHitTriggers();
/// Whether `layer` is in `layerMask`.
bool InMask(int layer, int layerMask);
}  // namespace Physics

}  // namespace Engine

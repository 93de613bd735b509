/*
 * Reads and changes the settings object that the current World holds for its run, looked up afresh
 * on each call.
 */
#include "engine/physics/physics_settings.h"

#include "engine/scene/world.h"

namespace Engine {

PhysicsSettings& PhysicsSettings::Current() { return World::Current().RunStatic<PhysicsSettings>(); }

namespace Physics {

namespace {
// Guards both the index into the 32 entries and the shift, which is undefined for negative counts
// or 32 and more.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

void SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& matrix = PhysicsSettings::Current().collides;
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (collide) {
        // Both halves are written so the order of layers never matters: layers 3 and 5 set bit 5
        // of entry 3 and bit 3 of entry 5.
        matrix[ua] |= 1u << ub;
        matrix[ub] |= 1u << ua;
    } else {
        matrix[ua] &= ~(1u << ub);
        matrix[ub] &= ~(1u << ua);
    }
}

bool LayersCollide(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (PhysicsSettings::Current().collides[static_cast<std::size_t>(a)] >> b) & 1u;
}

void SetQueriesHitTriggers(bool hit) { PhysicsSettings::Current().queriesHitTriggers = hit; }
bool QueriesHitTriggers() { return PhysicsSettings::Current().queriesHitTriggers; }

bool InMask(int layer, int layerMask) {
    // As unsigned, AllLayers (-1) has all 32 bits set, so it admits every valid layer.
    return ValidLayer(layer) && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u);
}

}  // namespace Physics
}  // namespace Engine

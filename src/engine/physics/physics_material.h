#pragma once

#include "engine/content/asset.h"

namespace Engine {

/// How a collider's surface meets another: friction and bounciness, shared by reference between
/// colliders (3D and 2D). Two surfaces combine to the geometric mean of their frictions and the
/// larger bounciness.
class PhysicsMaterial : public Asset {
public:
    static void Describe(TypeBuilder<PhysicsMaterial>& type);

    float friction = 0.6f;    // 0: ice; 1 and more: rubber
    float bounciness = 0.0f;  // 0: no bounce; 1: no energy lost
};

namespace Detail {
float FrictionOf(const PhysicsMaterial* material);
float BouncinessOf(const PhysicsMaterial* material);
}  // namespace Detail

}  // namespace Engine

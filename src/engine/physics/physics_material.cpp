#include "engine/physics/physics_material.h"

namespace Engine {

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

namespace Detail {
// A collider without a material has the defaults of a new one.
float FrictionOf(const PhysicsMaterial* material) {
    return material ? material->friction : PhysicsMaterial{}.friction;
}
float BouncinessOf(const PhysicsMaterial* material) {
    return material ? material->bounciness : PhysicsMaterial{}.bounciness;
}
}  // namespace Detail

}  // namespace Engine

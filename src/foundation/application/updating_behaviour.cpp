/*
 * Each engine hook compares updateMethod with its own phase and calls ElectedUpdate only on a
 * match, so with None no hook does any work.
 */
#include "foundation/application/updating_behaviour.h"

namespace Ostrello {

void UpdatingBehaviour::Describe(Engine::TypeBuilder<UpdatingBehaviour>& type) {
    type.Field("updateMethod", &UpdatingBehaviour::updateMethod);
}

void UpdatingBehaviour::OnFrame() {
    if (updateMethod == UpdateMethod::Frame) ElectedUpdate();
}

void UpdatingBehaviour::OnPhysicsStep() {
    if (updateMethod == UpdateMethod::PhysicsStep) ElectedUpdate();
}

void UpdatingBehaviour::OnLateFrame() {
    if (updateMethod == UpdateMethod::LateFrame) ElectedUpdate();
}

}  // namespace Ostrello

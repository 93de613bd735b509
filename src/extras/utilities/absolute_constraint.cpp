/*
 * Adds the application manager's transform as a source to the position constraint on the same
 * object, once, at creation; if either is absent, nothing happens.
 */
#include "extras/utilities/absolute_constraint.h"

#include "engine/animation/position_constraint.h"
#include "engine/scene/transform.h"
#include "foundation/application/application_manager.h"

void AbsoluteConstraint::OnCreated() {
    auto* constraint = GetComponent<Engine::PositionConstraint>();
    Ostrello::ApplicationManager* application = Ostrello::ApplicationManager::Instance();
    if (!constraint || !application) return;
    constraint->AddSource({&application->GetTransform(), 1});
}

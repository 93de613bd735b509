#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/gameplay/target.h"

namespace Ostrello {

/// Hands out targets that follow two points placed in the scene.
class TargetablePoint : public Engine::Component, public ITargetable {
public:
    static void Describe(Engine::TypeBuilder<TargetablePoint>& type);

    /// A target following `movePoint`, made again whenever the last one reads as empty.
    Target MoveTarget() override;
    Target LookTarget() override;

    Engine::Ref<Engine::Transform> lookPoint;
    Engine::Ref<Engine::Transform> movePoint;
    Target lookTarget;
    Target moveTarget;
};

}  // namespace Ostrello

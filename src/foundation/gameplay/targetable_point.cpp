#include "foundation/gameplay/targetable_point.h"

#include "engine/scene/transform.h"

namespace Ostrello {

void TargetablePoint::Describe(Engine::TypeBuilder<TargetablePoint>& type) {
    type.Field("lookPoint", &TargetablePoint::lookPoint).Field("movePoint", &TargetablePoint::movePoint);
}

Target TargetablePoint::MoveTarget() {
    if (moveTarget.IsEmpty()) moveTarget = Target(*movePoint);
    return moveTarget;
}

Target TargetablePoint::LookTarget() {
    if (lookTarget.IsEmpty()) lookTarget = Target(*lookPoint);
    return lookTarget;
}

}  // namespace Ostrello

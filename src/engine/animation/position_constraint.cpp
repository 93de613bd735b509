/*
 * Places the object at the weighted mean of its sources' positions plus an offset, computed afresh
 * in each late frame while the constraint is active.
 */
#include "engine/animation/position_constraint.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void ConstraintSource::Describe(TypeBuilder<ConstraintSource>& type) {
    type.Field("sourceTransform", &ConstraintSource::sourceTransform)
        .Field("weight", &ConstraintSource::weight);
}

void PositionConstraint::Describe(TypeBuilder<PositionConstraint>& type) {
    type.Field("constraintActive", &PositionConstraint::constraintActive)
        .Field("translationOffset", &PositionConstraint::translationOffset)
        .Field("sources", &PositionConstraint::sources);
}

int PositionConstraint::AddSource(const ConstraintSource& source) {
    sources.push_back(source);
    return SourceCount() - 1;
}

// Later sources move down by one, so indices AddSource returned for them no longer match.
void PositionConstraint::RemoveSource(int index) {
    if (index < 0 || index >= SourceCount()) return;
    sources.erase(sources.begin() + index);
}

void PositionConstraint::OnLateFrame() {
    if (!constraintActive) return;
    Vector3 sum{0, 0, 0};
    float total = 0;
    for (const ConstraintSource& source : sources) {
        Transform* followed = source.sourceTransform.Get();
        if (!followed || source.weight <= 0) continue;
        // Sources at x 0 and 4 with weights 1 and 3 sum to 12; divided by 4, that gives x 3.
        sum += followed->Position() * source.weight;
        total += source.weight;
    }
    // Without a usable source the object stays put, and the division by zero is avoided.
    if (total <= 0) return;
    GetTransform().SetPosition(sum / total + translationOffset);
}

}  // namespace Engine

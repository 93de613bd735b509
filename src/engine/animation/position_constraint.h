#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class Transform;

/// One transform a constraint follows, and how much it counts among the others.
struct ConstraintSource {
    static void Describe(TypeBuilder<ConstraintSource>& type);
    Ref<Transform> sourceTransform;
    float weight = 1;
};

/// Keeps its object at the weighted mean of its sources' positions, plus `translationOffset`, after
/// the frame's moves (in the late-frame hooks), so that it follows them wherever they go. Sources
/// that are gone or weigh nothing are left out; with none, the object stays where it is.
class PositionConstraint : public Component {
public:
    static void Describe(TypeBuilder<PositionConstraint>& type);

    /// Adds a source and gives its index.
    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);
    int SourceCount() const { return static_cast<int>(sources.size()); }

    bool constraintActive = true;
    Vector3 translationOffset{0, 0, 0};
    std::vector<ConstraintSource> sources;

protected:
    void OnLateFrame() override;
};

}  // namespace Engine

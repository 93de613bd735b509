#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Ostrello {

/// Follows a target as its shadow: placed at an offset, turned as it is, scaled from it, active
/// while it is, and for interface elements sized as it is.
class ShadowObject : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShadowObject>& type);

    /// Takes the target's rectangles and name again, as enabling does; for edits outside play.
    void Refresh();

    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 scale{1, 1, 1};
    Engine::Vector3 shadowOffset{0, -2, 0};

protected:
    void OnEnabled() override;
    void OnFrame() override;

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> targetRectTransform;
};

}  // namespace Ostrello

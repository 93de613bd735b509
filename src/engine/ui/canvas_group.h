#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades and switches off a part of the interface at once: its alpha multiplies the colours of
/// everything under it, and it can make the part non-interactable or transparent to the pointer.
class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether the groups on `object` and above (up to one that ignores its parents) allow
    /// interaction, and pointer hits.
    static bool AllowsInteraction(const SceneObject& object);
    static bool BlocksRaycasts(const SceneObject& object);
};

}  // namespace Engine

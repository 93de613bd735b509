/*
 * Decides whether an object accepts interaction or pointer hits by asking the enabled groups from
 * the object upwards; the first refusal settles it, and no groups at all means yes.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

template <class Test>
bool AllGroups(const SceneObject& object, Test test) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its ignoreParentGroups does not end the
        // walk either.
        if (!group || !group->Enabled()) continue;
        if (!test(*group)) return false;
        // Tested after the group's own flag: the group still counts, but a refusal above it does
        // not.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& group) { return group.interactable; });
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& group) { return group.blocksRaycasts; });
}

}  // namespace Engine

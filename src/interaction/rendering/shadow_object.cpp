/*
 * Copies a target's placement, and its size for interface elements, onto this object each frame.
 * Refresh looks up the rectangles and OnFrame relies on them, so after `target` changes the size
 * needs another Refresh, while position, rotation and scale follow the new target directly.
 */
#include "interaction/rendering/shadow_object.h"

namespace Ostrello {

void ShadowObject::Describe(Engine::TypeBuilder<ShadowObject>& type) {
    type.Field("target", &ShadowObject::target);
    type.Field("scale", &ShadowObject::scale);
    type.Field("shadowOffset", &ShadowObject::shadowOffset);
    type.Method("Refresh", &ShadowObject::Refresh);
}

void ShadowObject::OnEnabled() { Refresh(); }

void ShadowObject::Refresh() {
    Engine::Transform* followed = target.Get();
    if (!followed) return;
    // The cast gives null for a plain transform, which OnFrame takes as no size to copy.
    targetRectTransform = dynamic_cast<Engine::RectTransform*>(followed);
    rectTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    GetSceneObject().name = followed->GetSceneObject().name + " Shadow";
}

void ShadowObject::OnFrame() {
    Engine::Transform* followed = target.Get();
    if (!followed) return;
    Engine::Transform& own = GetTransform();
    own.SetPosition(followed->Position() + shadowOffset);
    own.SetRotation(followed->Rotation());
    // Multiplied per component: `scale` (1, 2, 1) and a target scale of (2, 2, 2) give (2, 4, 2).
    own.SetLocalScale(scale * followed->LocalScale());
    if (rectTransform && targetRectTransform) rectTransform->SetSizeDelta(targetRectTransform->SizeDelta());
    GetSceneObject().SetActive(followed->GetSceneObject().ActiveSelf());
}

}  // namespace Ostrello

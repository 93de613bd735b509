/*
 * Ties an entity's unlock state and a shared selection holder to interface objects. ShowEntityInfo
 * stores the entity and sets the button or the whole object at once, and the state is worked out
 * again only at the next such call. On the context classes a click writes the stored entity into
 * the holder, and the highlight compares its own entity with what the holder has, both when it is
 * given an entity and when the holder reports a change.
 */
#include "services/entities/entity_buttons.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "foundation/contexts/context_holder.h"
#include "foundation/values/boxed.h"

namespace Ostrello {

void EntityButton::Describe(Engine::TypeBuilder<EntityButton>& type) {
    type.Field("reactionToUnlockedMode", &EntityButton::reactionToUnlockedMode)
        .Field("inverse", &EntityButton::inverse)
        .Field("button", &EntityButton::button);
}

Engine::Button* EntityButton::OurButton() {
    // A set reference or an earlier find is reused; a lookup that finds nothing is tried again at
    // the next call.
    if (!button) button = GetComponent<Engine::Button>();
    return button.Get();
}

void EntityButton::ShowEntityInfo(Entity* shown) {
    entity = shown;
    if (!shown) return;
    // Comparing with != flips the state when inverse is set: unlocked with inverse false gives
    // true, unlocked with inverse true gives false, locked with inverse true gives true.
    const bool flag = shown->IsUnlocked() != inverse;
    if (reactionToUnlockedMode == DisableMode::Active) {
        GetSceneObject().SetActive(flag);
    } else if (Engine::Button* target = OurButton()) {
        target->SetInteractable(flag);
    }
}

void EntityContextButton::Describe(Engine::TypeBuilder<EntityContextButton>& type) {
    type.Field("contextObject", &EntityContextButton::contextObject);
}

void EntityContextButton::OnSettingsChanged() { context.Resolve(contextObject); }

void EntityContextButton::OnCreated() {
    EntityButton::OnCreated();
    OnSettingsChanged();
    // The handler reads the entity at the moment of the click, so showing another entity later
    // needs no new listener.
    if (Engine::Button* target = OurButton())
        listener_ = target->onClick.AddListener([this] { AddToContext(); });
}

void EntityContextButton::OnDestroyed() {
    EntityButton::OnDestroyed();
    // Reads the stored reference rather than calling OurButton, so that teardown does not start a
    // component lookup.
    if (Engine::Button* target = button.Get()) target->onClick.RemoveListener(listener_);
}

void EntityContextButton::AddToContext() {
    if (IContextManager* holder = context.Get()) holder->Set(Boxed::Box(entity.Get()));
}

void EntityContextHighlight::Describe(Engine::TypeBuilder<EntityContextHighlight>& type) {
    type.Field("contextObject", &EntityContextHighlight::contextObject);
}

void EntityContextHighlight::OnSettingsChanged() { context.Resolve(contextObject); }

void EntityContextHighlight::OnCreated() {
    EntityDisplay::OnCreated();
    OnSettingsChanged();
    context.Follow(*this, [this] { ContextChanged(); });
}

void EntityContextHighlight::ShowEntityInfo(Entity* shown) {
    entity = shown;
    // An entity can be shown before OnCreated has resolved the holder, so an unset link is
    // resolved here first.
    if (!context) OnSettingsChanged();
    ContextChanged();
}

void EntityContextHighlight::ContextChanged() {
    IContextManager* holder = context.Get();
    // Without a holder there is nothing to compare with, and the object keeps the active state it
    // has.
    if (!holder) return;
    // With no entity shown, a holder of nothing counts as equal; anything else it holds differs.
    Entity* shown = entity.Get();
    const bool same = shown ? holder->GetContext<Entity>() == shown : Boxed::IsNone(holder->Context());
    GetSceneObject().SetActive(same);
}

}  // namespace Ostrello

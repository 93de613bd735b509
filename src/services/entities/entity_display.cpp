/*
 * Registers the entity display base and implements the display that switches its whole object on
 * or off by the entity's unlock state.
 */
#include "services/entities/entity_display.h"

#include "engine/scene/scene_object.h"

namespace Ostrello {

void EntityDisplay::Describe(Engine::TypeBuilder<EntityDisplay>& type) {
    // ShowEntityInfo is virtual, so a call through this registered pointer reaches the override of
    // the actual display.
    type.Field("entity", &EntityDisplay::entity).Method("ShowEntityInfo", &EntityDisplay::ShowEntityInfo);
}

void EntityEnableDisplay::Describe(Engine::TypeBuilder<EntityEnableDisplay>& type) {
    type.Field("inverse", &EntityEnableDisplay::inverse);
}

void EntityEnableDisplay::ShowEntityInfo(Entity* shown) {
    entity = shown;
    if (shown) GetSceneObject().SetActive(shown->IsUnlocked() != inverse);
}

}  // namespace Ostrello

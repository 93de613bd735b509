/*
 * Passes one entity to a list of field displays and then shows the panel that holds them.
 * Initialize stores the entity and Reinitialize pushes it out, so the latter can be called alone
 * to refresh the same entity. The context variant takes its entity from a selection holder
 * instead, at creation and at each change.
 */
#include "services/entities/entity_display_controller.h"

#include "foundation/contexts/context_holder.h"
#include "services/entities/entity_display.h"

namespace Ostrello {

void EntityDisplayController::Describe(Engine::TypeBuilder<EntityDisplayController>& type) {
    type.Field("entityDisplays", &EntityDisplayController::entityDisplays)
        .Field("entity", &EntityDisplayController::entity)
        .Method("Initialize", &EntityDisplayController::Initialize)
        .Method("Reinitialize", &EntityDisplayController::Reinitialize);
}

void EntityDisplayController::Initialize(Entity* shown) {
    entity = shown;
    Reinitialize();
}

void EntityDisplayController::Reinitialize() {
    Entity* shown = entity.Get();
    // Without an entity neither the displays nor the panel's visibility change.
    if (!shown) return;
    for (const Engine::Ref<EntityDisplay>& display : entityDisplays)
        if (display) display->ShowEntityInfo(shown);
    Show();
}

void EntityContextDisplay::Describe(Engine::TypeBuilder<EntityContextDisplay>& type) {
    type.Field("informationContext", &EntityContextDisplay::informationContext);
}

void EntityContextDisplay::OnSettingsChanged() { context.Resolve(informationContext); }

void EntityContextDisplay::OnCreated() {
    EntityDisplayController::OnCreated();
    OnSettingsChanged();
    context.Follow(*this, [this] { UpdateDisplay(); });
    // The callback above serves later changes; this call shows what the holder has already.
    UpdateDisplay();
}

void EntityContextDisplay::UpdateDisplay() {
    IContextManager* holder = context.Get();
    if (!holder) return;
    Entity* current = holder->GetContext<Entity>();
    // Stored even when null, so that a later Reinitialize does not bring back the entity shown
    // before.
    entity = current;
    Show();
    if (current) Initialize(current);
}

}  // namespace Ostrello

#include "services/entities/entity_display_controller.h"

#include "foundation/extensions/interface_extensions.h"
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
    if (!shown) return;
    for (const Engine::Ref<EntityDisplay>& display : entityDisplays)
        if (display) display->ShowEntityInfo(shown);
    Show();
}

void EntityContextDisplay::Describe(Engine::TypeBuilder<EntityContextDisplay>& type) {
    type.Field("informationContext", &EntityContextDisplay::informationContext);
}

void EntityContextDisplay::OnSettingsChanged() {
    context = ExtensionMethods::Validate<IContextManager>(informationContext, informationContext);
}

void EntityContextDisplay::OnCreated() {
    EntityDisplayController::OnCreated();
    OnSettingsChanged();
    IContextManager* holder = context.Get();
    if (!holder) return;
    subscription_ = holder->onContextChanged().Subscribe(this, [this] { UpdateDisplay(); });
    UpdateDisplay();
}

void EntityContextDisplay::OnDestroyed() {
    EntityDisplayController::OnDestroyed();
    if (IContextManager* holder = context.Get()) holder->onContextChanged().Unsubscribe(subscription_);
}

void EntityContextDisplay::UpdateDisplay() {
    IContextManager* holder = context.Get();
    if (!holder) return;
    Entity* current = holder->GetContext<Entity>();
    entity = current;
    Show();
    if (current) Initialize(current);
}

}  // namespace Ostrello

#include "foundation/entities/identification.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/application/initializable.h"
#include "foundation/entities/entity.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

void Identification::Describe(Engine::TypeBuilder<Identification>& type) {
    type.Field("entity", &Identification::entity)
        .Field("useEntityName", &Identification::useEntityName)
        .Method("Register", &Identification::Register)
        .Method("Deregister", &Identification::Deregister);
}

void Identification::SetKey(Entity* newEntity) {
    Deregister();
    entity = newEntity;
    if (entity) Register();
}

void Identification::Register() {
    if (registeredWith_ && registeredWith_ == entity) return;
    Deregister();
    Entity& current = *entity;
    registeredWith_ = &current;
    Entity::RegisterEntity(current, *this);
}

void Identification::Deregister() {
    Entity* previous = registeredWith_.Get();
    registeredWith_.Reset();
    if (previous) Entity::DeregisterEntity(*previous, *this);
}

void Identification::OnEnabled() {
    cachedTransform_ = &GetTransform();
    if (!entity) return;
    if (useEntityName) GetSceneObject().name += " " + entity->Name();
    Register();
}

void ContextIdentification::Describe(Engine::TypeBuilder<ContextIdentification>& type) {
    type.Field("initializeOnEnable", &ContextIdentification::initializeOnEnable)
        .Field("contextObject", &ContextIdentification::contextObject)
        .Method("UpdateID", &ContextIdentification::UpdateID);
}

void ContextIdentification::Resolve() {
    context_ = ExtensionMethods::Validate<IContextManager>(contextObject, contextObject);
}

void ContextIdentification::OnEnabled() {
    Resolve();
    IContextManager& current = *context_;
    if (initializeOnEnable) UpdateID();
    if (subscribedTo_.Get() != &current) {
        Unsubscribe();
        subscription_ = current.onContextChanged().Subscribe(this, [this] { UpdateID(); });
        subscribedTo_ = &current;
    }
    Identification::OnEnabled();
}

void ContextIdentification::OnDestroyed() {
    Unsubscribe();
    Identification::OnDestroyed();
}

void ContextIdentification::Unsubscribe() {
    if (IContextManager* previous = subscribedTo_.Get())
        previous->onContextChanged().Unsubscribe(subscription_);
    subscribedTo_.Reset();
}

void ContextIdentification::UpdateID() {
    IContextManager& current = *context_;
    if (!GetSceneObject().ActiveInHierarchy() || Boxed::IsNone(current.Context())) return;
    SetKey(current.GetContext<Entity>());
    std::vector<IInitializable*> receivers;
    GetSceneObject().GetComponentsInChildren(receivers);
    for (IInitializable* receiver : receivers) receiver->Initialize();
}

}  // namespace Ostrello

/*
 * Keeps the live-object registry in step with a component that stands for an entity. Enabling
 * registers it; disabling, destroying or changing the key removes it. The entity that holds the
 * registration is remembered apart from the current one, so the right entry is removed even after
 * the field changes. The context form takes its key from a context holder and then hands over to
 * the same enabling steps.
 */
#include "foundation/entities/identification.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/application/initializable.h"
#include "foundation/entities/entity.h"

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

// Needs an entity to be set, which SetKey and OnEnabled check before they call it.
void Identification::Register() {
    if (registeredWith_ && registeredWith_ == entity) return;
    Deregister();
    Entity& current = *entity;
    registeredWith_ = &current;
    Entity::RegisterEntity(current, *this);
}

void Identification::Deregister() {
    Entity* previous = registeredWith_.Get();
    // Cleared before the removal raises its event, so a handler that calls Deregister again finds
    // nothing to remove.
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

void ContextIdentification::OnEnabled() {
    // A new holder takes the following over; the first enable starts it, after the first update.
    context_.Resolve(contextObject);
    context_.Require();
    if (initializeOnEnable) UpdateID();
    if (!context_.Following()) context_.Follow(*this, [this] { UpdateID(); });
    // Comes last so the name gets the entity UpdateID has just chosen; if that already registered,
    // Register returns early.
    Identification::OnEnabled();
}

void ContextIdentification::UpdateID() {
    context_.Require();
    // While inactive or without a context, the earlier key stays and nothing is initialised.
    if (!GetSceneObject().ActiveInHierarchy() || Boxed::IsNone(context_->Context())) return;
    SetKey(context_->GetContext<Entity>());
    std::vector<IInitializable*> receivers;
    GetSceneObject().GetComponentsInChildren(receivers);
    for (IInitializable* receiver : receivers) receiver->Initialize();
}

}  // namespace Ostrello

#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/contexts/context_holder.h"
#include "foundation/contexts/context_link.h"

namespace Engine {
class Transform;
}

namespace Ostrello {

class Entity;

/// Marks its scene object as a live instance of an entity while it is enabled, keeping the
/// entity's registry of live objects. It is registered at most once at a time.
class Identification : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Identification>& type);

    Entity* Key() const { return entity.Get(); }
    /// Moves the registration to `newEntity` (also while disabled).
    void SetKey(Entity* newEntity);
    Engine::Transform* CachedTransform() const { return cachedTransform_.Get(); }
    Engine::SceneObject& RepresentedObject() const { return GetSceneObject(); }
    /// Registers with the current entity, leaving any other it was registered with.
    void Register();
    void Deregister();

    Engine::Ref<Entity> entity;
    bool useEntityName = true;

protected:
    /// Takes the transform, adds the entity's name to the object's (again at every enable) and
    /// registers.
    void OnEnabled() override;
    void OnDisabled() override { Deregister(); }
    void OnDestroyed() override { Deregister(); }

private:
    Engine::Ref<Engine::Transform> cachedTransform_;
    Engine::Ref<Entity> registeredWith_;
};

/// An identification whose entity is the selection of a context holder, followed as it changes.
class ContextIdentification : public Identification {
public:
    static void Describe(Engine::TypeBuilder<ContextIdentification>& type);

    /// When the object is active and the context present: the context's entity (or none) becomes
    /// the key, then every initialisable on the object and its active descendants is initialised.
    void UpdateID();
    IContextManager* Context() const { return context_.Get(); }

    bool initializeOnEnable = true;
    Engine::Ref<Engine::Object> contextObject;

protected:
    void OnEnabled() override;
    void OnSettingsChanged() override { context_.Resolve(contextObject); }

private:
    ContextLink context_;
};

}  // namespace Ostrello

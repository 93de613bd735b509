#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "services/entities/entity_builder.h"

namespace Engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace Engine

namespace Ostrello {

/// Keeps one instance of the entity's template object as a child: that of its template connection
/// with `useTemplateConnection`, else the template in its data under `templateKey`.
class EntityTemplate : public EntityBuilder {
public:
    static void Describe(Engine::TypeBuilder<EntityTemplate>& type);

    /// Replaces the instance made before.
    void Initialize() override;

    bool useTemplateConnection = false;
    std::string templateKey = "Prefab";
    Engine::Ref<Engine::SceneObject> instance;
};

/// Gives its renderers the lock or unlock materials by the entity's unlock state, and again when
/// that entity is unlocked.
class EntityLockMaterials : public EntityBuilder {
public:
    static void Describe(Engine::TypeBuilder<EntityLockMaterials>& type);

    /// Renderer i takes material i modulo the list's length; an empty list recolours nothing.
    void Initialize() override;

    bool autoFindRenderers = true;
    std::vector<Engine::Ref<Engine::Material>> lockMaterials;
    std::vector<Engine::Ref<Engine::Material>> unlockMaterials;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

protected:
    /// Fills an empty list of renderers when `autoFindRenderers`, then subscribes to unlocks.
    void OnCreated() override;
    void OnSettingsChanged() override;

private:
    void FindRenderers();
    void EntityUnlocked(Entity& unlocked);
};

}  // namespace Ostrello

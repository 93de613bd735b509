/*
 * Dresses an object for the entity it stands for, either by placing a copy of the entity's
 * template under it or by giving its renderers lock or unlock materials. Both classes do the work
 * in Initialize from BuiltEntity, and do nothing more when there is none. Initialize can run
 * repeatedly: one replaces its earlier copy, the other assigns the materials again.
 */
#include "services/entities/entity_template.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/templates/template_connection.h"

namespace Ostrello {

void EntityTemplate::Describe(Engine::TypeBuilder<EntityTemplate>& type) {
    type.Field("useTemplateConnection", &EntityTemplate::useTemplateConnection)
        .Field("templateKey", &EntityTemplate::templateKey);
}

void EntityTemplate::Initialize() {
    // The old copy goes before the entity is looked at, so having no entity, or an entity without
    // a template, leaves no stale copy behind.
    if (Engine::SceneObject* previous = instance.Get()) Engine::World::Current().Destroy(*previous);
    instance = nullptr;
    Entity* built = BuiltEntity();
    if (!built) return;
    // An entity that is not a TemplateConnection gives null here and falls back to its data. A
    // connection whose Template is null does not fall back; it throws below.
    auto* connection = useTemplateConnection ? dynamic_cast<TemplateConnection*>(built) : nullptr;
    Engine::SceneObject* original =
        connection ? connection->Template() : built->GetData<Engine::SceneObject*>(templateKey, nullptr);
    if (!original)
        throw std::runtime_error("The entity " + built->name + " has no template for " +
                                 GetSceneObject().Path());
    instance = &Engine::Instantiate(*original, &GetSceneObject());
}

void EntityLockMaterials::Describe(Engine::TypeBuilder<EntityLockMaterials>& type) {
    type.Field("autoFindRenderers", &EntityLockMaterials::autoFindRenderers)
        .Field("lockMaterials", &EntityLockMaterials::lockMaterials)
        .Field("unlockMaterials", &EntityLockMaterials::unlockMaterials)
        .Field("renderers", &EntityLockMaterials::renderers);
}

void EntityLockMaterials::OnSettingsChanged() {
    EntityBuilder::OnSettingsChanged();
    if (autoFindRenderers) FindRenderers();
}

void EntityLockMaterials::FindRenderers() {
    std::vector<Engine::Renderer*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    // Replaces the whole list, so with autoFindRenderers on, entries set by hand are lost when the
    // settings change.
    renderers.assign(found.begin(), found.end());
}

void EntityLockMaterials::OnCreated() {
    // The authoring tools fill the list when the settings change; content may leave it to here.
    if (autoFindRenderers && renderers.empty()) FindRenderers();
    // The list is filled and the subscription made before the base creation runs, so an Initialize
    // that comes of it already has renderers to work on.
    Entity::onEntityUnlocked().Subscribe(this, [this](Entity& unlocked) { EntityUnlocked(unlocked); });
    EntityBuilder::OnCreated();
}

void EntityLockMaterials::EntityUnlocked(Entity& unlocked) {
    Identification* id = ID();
    Entity* own = id ? id->Key() : nullptr;
    // Matches by id, not by pointer, and ignores unlocks of other entities.
    if (own && own->id == unlocked.id) Initialize();
}

void EntityLockMaterials::Initialize() {
    Entity* built = BuiltEntity();
    // Having no renderers is accepted quietly, while having renderers and no materials is reported
    // as an error.
    if (!built || renderers.empty()) return;
    const auto& materials = built->IsUnlocked() ? unlockMaterials : lockMaterials;
    if (materials.empty()) {
        Engine::Log::Error("The lock materials on {} have no {} materials for its renderers",
                           GetSceneObject().Path(), built->IsUnlocked() ? "unlock" : "lock");
        return;
    }
    // The index counts missing renderers too, so each one's material depends only on its place in
    // the list. Five renderers and two materials give materials 0, 1, 0, 1, 0.
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (Engine::Renderer* renderer = renderers[i].Get())
            renderer->SetSharedMaterial(materials[i % materials.size()].Get());
}

}  // namespace Ostrello

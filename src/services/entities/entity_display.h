#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/entities/entity.h"

namespace Ostrello {

/// One aspect of an entity shown on its object: the field displays that a panel fills. Given no
/// entity, a display keeps none and shows nothing.
class EntityDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EntityDisplay>& type);

    /// Stores the entity, then shows its aspect.
    virtual void ShowEntityInfo(Entity* shown) = 0;
    /// The entity last shown.
    Entity* Key() const { return entity.Get(); }

    Engine::Ref<Entity> entity;
};

/// Active exactly while its entity is unlocked, or locked with `inverse`.
class EntityEnableDisplay : public EntityDisplay {
public:
    static void Describe(Engine::TypeBuilder<EntityEnableDisplay>& type);

    void ShowEntityInfo(Entity* shown) override;

    bool inverse = false;
};

}  // namespace Ostrello

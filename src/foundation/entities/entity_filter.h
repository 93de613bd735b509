#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "foundation/entities/filter.h"
#include "foundation/keys/key.h"

namespace Ostrello {

class Entity;

/// Passes identified objects whose entity is, or descends from, one of its interests.
class EntityFilter : public Key, public IFilter {
public:
    static void Describe(Engine::TypeBuilder<EntityFilter>& type);

    bool CheckFilter(const Identification* interest) override;
    /// Never the asking object itself.
    bool CheckFilter(const Identification* interest, const Engine::SceneObject* self) override;
    /// Whether the entity `IsEntity` of some interest, in order; false for none.
    virtual bool CheckFilter(Entity* entity);
    /// Every one passes the asking form; true for none.
    virtual bool CheckFilter(const std::vector<Identification*>& interests, const Engine::SceneObject* self);

    std::vector<Engine::Ref<Entity>> interests;
};

}  // namespace Ostrello

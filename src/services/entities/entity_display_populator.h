#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Transform;
}

namespace Ostrello {

class Entity;
class EntityDisplayController;

/// Fills a list with one panel per entity of a kind, in the order of their names, once the keys
/// are ready.
class EntityDisplayPopulator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EntityDisplayPopulator>& type);

    /// Replaces the children of `contentContainer` with a copy of `displayTemplate` for each
    /// entity below `displaytype`.
    void Populate();

    Engine::Ref<Entity> displaytype;
    Engine::Ref<Engine::Transform> contentContainer;
    Engine::Ref<EntityDisplayController> displayTemplate;
    std::vector<Engine::Ref<EntityDisplayController>> displays;

protected:
    void OnCreated() override;
};

}  // namespace Ostrello

#include "garden/registration.h"

#include "engine/object/type_registry.h"
#include "engine/scene/component.h"
#include "garden/map/node_map.h"

void RegisterGardenTypes() {
    using Engine::Component;
    using Engine::TypeRegistry;

    TypeRegistry::Add<NodeMapBase, Component>("NodeMap");
}

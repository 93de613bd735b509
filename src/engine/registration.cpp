#include "engine/registration.h"

#include "engine/content/asset.h"
#include "engine/graphics/graphics_registration.h"
#include "engine/object/type_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_registration.h"

namespace Engine {

void RegisterEngineTypes() {
    TypeRegistry::Add<SceneObject, SceneObject>("SceneObject");
    TypeRegistry::Add<Component, Component>("Component");
    TypeRegistry::Add<Transform, Component>("Transform");
    TypeRegistry::Add<Asset, Asset>("Asset");
    RegisterGraphicsTypes();
    RegisterInterfaceTypes();
}

}  // namespace Engine

#include "services/registration.h"

#include "engine/content/asset.h"
#include "engine/object/type_registry.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/application/fast_behaviour.h"
#include "services/pooling/pool.h"
#include "services/pooling/poolable.h"
#include "services/scenes/scene_builder.h"
#include "services/scenes/scene_controls.h"
#include "services/scenes/scene_field.h"

namespace Ostrello {

void RegisterServicesTypes() {
    using Engine::TypeRegistry;

    TypeRegistry::AddEnum<Pool::HideMode>(
        "Pool.HideMode", {{"DISABLE", Pool::HideMode::DISABLE}, {"POSITION", Pool::HideMode::POSITION}});
    TypeRegistry::Add<Poolable, CacheBehaviour>("Poolable");
    TypeRegistry::Add<Pool, FastBehaviour>("Pool");

    TypeRegistry::AddRecord<SceneField>("SceneField");
    TypeRegistry::Add<SceneControls, Engine::Asset>("SceneControls");
    TypeRegistry::Add<SceneBuilder, Engine::Component>("SceneBuilder");
}

}  // namespace Ostrello

#include "services/registration.h"

#include "engine/object/type_registry.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/application/fast_behaviour.h"
#include "services/pooling/pool.h"
#include "services/pooling/poolable.h"

namespace Ostrello {

void RegisterServicesTypes() {
    using Engine::TypeRegistry;

    TypeRegistry::AddEnum<Pool::HideMode>(
        "Pool.HideMode", {{"DISABLE", Pool::HideMode::DISABLE}, {"POSITION", Pool::HideMode::POSITION}});
    TypeRegistry::Add<Poolable, CacheBehaviour>("Poolable");
    TypeRegistry::Add<Pool, FastBehaviour>("Pool");
}

}  // namespace Ostrello

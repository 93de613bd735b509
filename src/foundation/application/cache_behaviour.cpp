/*
 * Keeps references to components of the same object, keyed by the type they were asked for, and
 * the object's transform, fetched on first use.
 */
#include "foundation/application/cache_behaviour.h"

#include "base/log.h"
#include "engine/object/type_registry.h"

namespace Ostrello {

void CacheBehaviour::Describe(Engine::TypeBuilder<CacheBehaviour>& type) {
    type.Field("debug", &CacheBehaviour::debug);
}

Engine::Transform& CacheBehaviour::CachedTransform() {
    if (!cachedTransform) cachedTransform = &GetTransform();
    return *cachedTransform;
}

void CacheBehaviour::Cache(const Engine::TypeInfo& type) {
    Engine::Component* found = nullptr;
    for (const auto& component : GetSceneObject().Components()) {
        // Derived types match too; the first match in component order wins and is stored under the
        // requested type.
        if (component->GetType().IsA(type)) {
            found = component.get();
            break;
        }
    }
    CacheCore(type.cppType, type.name, found);
}

void CacheBehaviour::CacheCore(std::type_index type, const std::string& typeName,
                               Engine::Component* component) {
    // The first entry for a type stays; a repeat only logs a warning.
    if (cache.contains(type)) {
        Engine::Log::Warning("{} is already caching an object of type {}", GetSceneObject().name, typeName);
        return;
    }
    // A search that found nothing is stored as a null reference, and it occupies the key as well.
    cache.emplace(type, Engine::Ref<Engine::Component>(component));
}

}  // namespace Ostrello

#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Ostrello {

/// A component base that turns repeated look-ups of its transform and sibling components into one
/// map look-up. A miss is remembered too: a component added later is not seen.
class CacheBehaviour : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CacheBehaviour>& type);

    /// Looked up again when the cached one no longer exists.
    Engine::Transform& CachedTransform();

    /// Caches this object's component of `type` (possibly none); a type already cached is left
    /// as it is, with a warning.
    void Cache(const Engine::TypeInfo& type);
    template <class T>
    void Cache() {
        CacheEntry(typeid(T), Engine::Detail::Demangle(typeid(T).name()), GetComponent<T>());
    }
    /// The cached T, looked up and cached on first request even when there is none.
    template <class T>
    T* GetCachedComponent() {
        auto found = cache.find(typeid(T));
        if (found == cache.end())
            found = cache.emplace(typeid(T), Engine::Ref<Engine::Component>(Find<T>())).first;
        return dynamic_cast<T*>(found->second.Get());
    }
    template <class T>
    bool IsCached() const {
        return cache.contains(typeid(T));
    }

    bool debug = false;

protected:
    Engine::Ref<Engine::Transform> cachedTransform;
    std::unordered_map<std::type_index, Engine::Ref<Engine::Component>> cache;

private:
    template <class T>
    Engine::Component* Find() const {
        return dynamic_cast<Engine::Component*>(GetComponent<T>());
    }
    template <class T>
    void CacheEntry(std::type_index type, const std::string& typeName, T* component) {
        CacheCore(type, typeName, dynamic_cast<Engine::Component*>(component));
    }
    void CacheCore(std::type_index type, const std::string& typeName, Engine::Component* component);
};

}  // namespace Ostrello

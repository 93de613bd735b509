/*
 * Holds the process-wide table of storable records and answers lookups by C++ type, by library and
 * class name, or by untyped value type. Registration has two steps: `Insert` reserves an empty
 * record, and `Index` publishes it under its names once it has been described. A mutex guards the
 * maps, while `StoredType::Record` caches its result in an atomic slot to avoid the lock on later
 * calls.
 */
#include "foundation/serialization/storable_type.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "foundation/serialization/serialization_error.h"

namespace Ostrello::Serialization {

namespace {
struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<StorableRecord>> byType;
    std::map<std::pair<std::string, std::string>, const StorableRecord*, std::less<>> byName;
    std::unordered_map<std::type_index, const StoredType*> untyped;
    std::mutex mutex;

    // Seeds the types that can travel untyped without a record. `StoredTypeOf` does not call the
    // registry, so this cannot re-enter `TheRegistry` during its construction.
    Registry() {
        for (const StoredType* type :
             {&StoredTypeOf<bool>(), &StoredTypeOf<std::int32_t>(), &StoredTypeOf<std::int64_t>(),
              &StoredTypeOf<float>(), &StoredTypeOf<double>(), &StoredTypeOf<std::string>(),
              &StoredTypeOf<Engine::DateTime>(), &StoredTypeOf<std::vector<std::int32_t>>(),
              &StoredTypeOf<std::vector<float>>(), &StoredTypeOf<std::vector<std::string>>(),
              &StoredTypeOf<std::vector<std::any>>()})
            untyped.emplace(type->cppType, type);
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

std::string_view LibrarySimpleName(std::string_view library) {
    std::size_t comma = library.find(',');
    // Without a comma `find` gives npos and the whole name is kept. "Core , Version=1" gives "Core
    // " here and "Core" after trimming. The result is a view into the argument.
    std::string_view name = library.substr(0, comma);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

const StorableRecord& StoredType::Record() const {
    // Acquire pairs with the release store below, so a thread that sees the pointer also sees what
    // was written before that store. Threads that race past a null slot find and store the same
    // pointer.
    const StorableRecord* record = recordSlot->load(std::memory_order_acquire);
    if (record) return *record;
    // A Shared type uses the slot of its base, so the lookup must go by the base as well.
    const std::type_index owner = kind == StoredKind::Shared ? baseType : cppType;
    record = StorableRegistry::Find(owner);
    // A miss is not cached, so the call can succeed once the type is registered.
    if (!record) throw SerializationError("Type " + std::string(owner.name()) + " is not a storable record");
    recordSlot->store(record, std::memory_order_release);
    return *record;
}

StorableRecord* StorableRegistry::Insert(std::type_index type, bool& isNew) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto [it, inserted] = registry.byType.try_emplace(type);
    if (inserted) it->second = std::make_unique<StorableRecord>();
    // Tells `Add` whether to describe the record. The lock ends on return, so `Describe` runs
    // without holding this non-recursive mutex.
    isNew = inserted;
    return it->second.get();
}

void StorableRegistry::Index(StorableRecord& record) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Needs `type` and `listType` already set, as both are dereferenced below. A second record
    // with the same simple library name and class name replaces the first in this map.
    registry.byName[{std::string(LibrarySimpleName(record.library)), record.className}] = &record;
    registry.untyped[record.type->cppType] = record.type;
    registry.untyped[record.listType->cppType] = record.listType;
}

const StorableRecord* StorableRegistry::Find(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.byType.find(type);
    // A record that `Insert` has made but `Add` has not finished has a null `type` and counts as
    // absent.
    return it == registry.byType.end() || !it->second->type ? nullptr : it->second.get();
}

const StorableRecord* StorableRegistry::Find(std::string_view library, std::string_view className) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Reduced as in `Index`, so a library stored as "Core, Version=1" still matches one registered
    // as "Core, Version=2".
    auto it =
        registry.byName.find(std::pair{std::string(LibrarySimpleName(library)), std::string(className)});
    return it == registry.byName.end() ? nullptr : it->second;
}

const StoredType* StorableRegistry::FindType(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.untyped.find(type);
    return it == registry.untyped.end() ? nullptr : it->second;
}

}  // namespace Ostrello::Serialization

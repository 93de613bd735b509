#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "engine/object/ref.h"
#include "engine/object/signal.h"
#include "foundation/entities/save_data.h"
#include "foundation/keys/key.h"
#include "foundation/values/boxed.h"
#include "foundation/values/dynamic_value.h"
#include "foundation/values/runtime_type.h"

namespace Ostrello {

/// A kind of thing in the game world (a seed, a nutrient, an upgrade, an animal): a key with a
/// parent kind, a description, typed data rows read by text key, an unlock flag kept in the
/// preference store under "Unlocked" and its id, and a registry of the live objects that stand for
/// it. Its unlock flag travels in the cloud save.
class Entity : public Key, public ISaveData {
public:
    static void Describe(Engine::TypeBuilder<Entity>& type);

    static constexpr std::string_view PREFS_PREFIX = "Unlocked";

    /// Raised after a live object is registered for an entity, and after one is removed.
    static Engine::Signal<Entity&, Engine::Object&>& onEntityRegistered();
    static Engine::Signal<Entity&, Engine::Object&>& onEntityDeregistered();
    /// Raised when `Unlock` changes the stored flag.
    static Engine::Signal<Entity&>& onEntityUnlocked();

    // The live-instance registry, by entity id.
    /// Appends `object` (the same object may be there twice) and raises `onEntityRegistered`.
    static void RegisterEntity(Entity& entity, Engine::Object& object);
    /// Removes the first occurrence and raises `onEntityDeregistered`; nothing for an entity that
    /// never had an object.
    static void DeregisterEntity(Entity& entity, Engine::Object& object);
    /// The live objects registered for the entity's id, in registration order.
    static std::vector<Engine::Object*> FindEnityObjects(const Entity& entity);

    virtual std::string Description() { return description; }
    /// The decoded value of every row, in row order, repeated keys and empty keys included.
    virtual std::vector<std::any> UnsortedData();
    /// "Unlocked" followed by the id.
    const std::string& PrefsKey();
    /// Unlocked by default, or the stored flag is 1.
    bool IsUnlocked();
    /// Stores 1 and raises `onEntityUnlocked` unless the flag (by default `unlockedByDefault`) is 1.
    virtual void Unlock();
    /// Stores 0; raises nothing.
    virtual void Lock();

    /// Whether this entity or one of its ancestors has `entity`'s id. A parent chain that comes
    /// back to an id already passed is reported as a loop and gives false.
    bool IsEntity(const Entity* entity);
    /// The topmost ancestor; in a looping chain, the last one before the loop closes.
    Entity* GetRoot();

    bool HasData(const std::string& key) const { return information.contains(key); }
    /// The type of the value under `key`; none when it is absent or empty.
    RuntimeType GetDataType(const std::string& key) const;
    /// Adds or replaces the value in the lookup; the rows stay as they are.
    void SetData(const std::string& key, const std::any& value) { information[key] = value; }
    /// The value under `key` as a T: the default when absent; for a pointer T an empty value gives
    /// null; a value of another type is reported as an error and gives the default.
    template <class T>
    T GetData(const std::string& key, const T& defaultValue) {
        std::optional<std::any> held = GetDataValue(key);
        if (!held) return defaultValue;
        if (std::optional<T> value = Boxed::TryGet<T>(*held)) return *value;
        LogWrongType(key, ShortName<T>());
        return defaultValue;
    }
    /// This entity's data, or its parent's (one level only) when it holds none under `key`.
    template <class T>
    T GetDataFromParent(const std::string& key, const T& defaultValue) {
        if (!HasData(key)) return parent ? parent->GetData<T>(key, defaultValue) : defaultValue;
        return GetData<T>(key, defaultValue);
    }

    /// On a patch: the registered entity of the same id takes this patch's description, default
    /// unlock and data lookup (not its rows or parent).
    bool ApplyPatch() override;
    void SetSaveData(const SaveDataMap& saveData) override;
    void GetSaveData(SaveDataMap& saveData) override;

    /// Rebuilds the lookup from the rows: rows with an empty key are skipped, the first of a key
    /// wins. A key field stays one in the lookup and is resolved when read.
    virtual void OnAfterDeserialize();
    virtual void OnBeforeSerialize() {}

    Engine::Ref<Entity> parent;
    bool unlockedByDefault = true;
    std::string description;
    std::vector<DynamicValueData> data;
    std::map<std::string, std::any> information;

protected:
    /// The held value under `key` (a key field resolved), or nothing when absent: the untyped core
    /// of `GetData`, which subclasses may answer from elsewhere.
    virtual std::optional<std::any> GetDataValue(const std::string& key);

    void OnAfterLoad() override { OnAfterDeserialize(); }
    void OnBeforeStore() override { OnBeforeSerialize(); }

private:
    template <class T>
    static std::string ShortName() {
        if constexpr (std::is_pointer_v<T>)
            return RuntimeType::Of<std::remove_cv_t<std::remove_pointer_t<T>>>().Name();
        else
            return RuntimeType::Of<T>().Name();
    }
    void LogWrongType(const std::string& key, const std::string& typeName) const;
    std::int32_t StoredFlag();
    /// Walks up from this entity until `stop` says so or the chain ends or loops; the last
    /// entity reached.
    template <class Stop>
    Entity* Climb(Stop&& stop, bool& looped);

    std::string cachedPrefsKey_;
};

}  // namespace Ostrello

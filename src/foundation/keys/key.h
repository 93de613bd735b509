#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/content/asset.h"
#include "engine/object/type_builder.h"
#include "foundation/content/patchable.h"

namespace Ostrello {

/// A named data asset with a designer-assigned id: the identity on which content hangs. Keys are
/// registered by id when content loads (the first of an id wins), looked up by id, name and
/// class, patched by id from patch bundles, and store values under a name followed by their id.
class Key : public Engine::Asset, public IPatchable {
public:
    static void Describe(Engine::TypeBuilder<Key>& type);

    using StoredValue = std::variant<std::int32_t, float, std::string>;

    // The registry
    /// The start-up hook: registers resource keys when the resources are loaded, and content keys
    /// and then every key's initialisation when the assets are loaded.
    static void Run();
    /// Registers each key of the sequence, in order; a repeated id is reported and left out.
    template <class Range>
    static void InitializeKeys(const Range& keys) {
        for (Engine::Object* key : keys) Register(dynamic_cast<Key*>(key));
    }
    /// Initialises every registered key in registration order, then raises the keys-ready moment.
    static void InitializeAll();
    /// Runs `action` now when the keys are ready, else queues it; an empty action is ignored.
    static void InvokeOnKeysReady(std::function<void()> action);
    static bool Ready();

    static Key* GetKey(int id);
    template <class T>
    static T* GetKey(int id) {
        return dynamic_cast<T*>(GetKey(id));
    }
    /// The first registered key whose asset name (not display name) is `name`.
    static Key* GetKey(std::string_view name);
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (Key* key : Registered())
            if (T* each = dynamic_cast<T*>(key)) found.push_back(each);
        return found;
    }
    /// The key's id, or 0 for none.
    static int ToID(const Key* key) { return key ? key->id : 0; }
    explicit operator int() const { return id; }

    int ID() const { return id; }
    /// The asset name without one leading parenthesised group (and the blanks after it) or one
    /// leading underscore; computed once and cached.
    virtual std::string Name();
    /// Renames the asset and caches its display name at once.
    virtual void SetName(std::string newName);
    /// Clears the cached display name.
    virtual void Initialize();
    /// On a patch object: renames the registered key of the same id to this patch's name.
    bool ApplyPatch() override;

    /// Stores a 32-bit integer, a float or a text under `prefix` followed by the id. Any other
    /// kind throws `std::invalid_argument`, and nothing is stored.
    template <class V>
    void Save(std::string_view prefix, const V& value) {
        SaveValue(prefix, ToStored(value));
    }
    /// The value stored under `prefix` and the id, of the default's kind, or the default.
    template <class V>
    V Load(std::string_view prefix, const V& defaultValue) {
        if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, float> ||
                      std::is_same_v<V, std::string>)
            return std::get<V>(LoadValue(prefix, defaultValue));
        else
            Unsupported(Engine::Detail::Demangle(typeid(V).name()));
    }
    std::string Load(std::string_view prefix, const char* defaultValue) {
        return std::get<std::string>(LoadValue(prefix, std::string(defaultValue)));
    }
    void Clear(std::string_view prefix);

    int id = 0;
    bool debug = true;

protected:
    void OnCreated() override {}
    /// For a subclass's patch, once the key's own has been applied: the registered key of this id
    /// as a T, or none, with the error logged, when that key is of another class (`kind` names T
    /// in the message: "an entity").
    template <class T>
    T* PatchTarget(std::string_view kind) const {
        T* registered = GetKey<T>(id);
        if (!registered) LogPatchOfAnotherClass(kind);
        return registered;
    }

private:
    template <class V>
    static StoredValue ToStored(const V& value) {
        if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, float>)
            return value;
        else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>)
            return std::string(value);
        else if constexpr (std::is_convertible_v<V, std::string_view> && !std::is_same_v<V, std::nullptr_t>)
            return std::string(std::string_view(value));
        else
            return Unsupported(Engine::Detail::Demangle(typeid(V).name()));
    }
    [[noreturn]] static StoredValue Unsupported(const std::string& typeName);
    void LogPatchOfAnotherClass(std::string_view kind) const;
    void SaveValue(std::string_view prefix, const StoredValue& value);
    StoredValue LoadValue(std::string_view prefix, const StoredValue& defaultValue);
    std::string StoreKey(std::string_view prefix) const;
    static void Register(Key* key);
    static std::vector<Key*> Registered();

    std::string cachedName_;
};

}  // namespace Ostrello

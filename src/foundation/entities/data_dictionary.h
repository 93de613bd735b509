#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "foundation/keys/key.h"
#include "foundation/values/boxed.h"
#include "foundation/values/dynamic_value.h"
#include "foundation/values/runtime_type.h"
#include "foundation/values/value_errors.h"

namespace Ostrello {

/// A key holding text keys with values of any supported type, mirrored into a lookup when the
/// asset loads (a repeated key gets "1" appended). Remote configuration takes its defaults from it
/// and writes fetched values into its entries, which the lookup shows after the next load.
class DataDictionary : public Key {
public:
    static void Describe(Engine::TypeBuilder<DataDictionary>& type);

    using Lookup = std::map<std::string, std::any>;

    /// One stored entry.
    struct Information {
        static void Describe(Engine::TypeBuilder<Information>& type);
        Information() = default;
        /// `UnsupportedTypeError` for a value that a dynamic value cannot hold.
        template <class V>
        Information(std::string entryKey, const V& entryValue)
            : key(std::move(entryKey)), value(entryValue) {}

        std::string key;
        DynamicValue value;
    };

    using Engine::Object::GetType;
    using Key::Initialize;

    /// The number of entries of the lookup.
    int Count() const { return static_cast<int>(dictionary->size()); }
    /// The keys of the stored entries, in order.
    std::vector<std::string> Keys() const;
    bool ContainsKey(const std::string& key) const { return dictionary->contains(key); }
    /// The type of the looked-up value; none when absent or empty.
    RuntimeType GetType(const std::string& key) const;
    /// The looked-up value as a T: an empty value gives T's empty value, one of another type
    /// throws `InvalidConversionError`; an absent key gives the default (with a warning when
    /// `debug` is set).
    template <class T>
    T Get(const std::string& key, const T& defaultValue) {
        std::optional<std::any> held = GetValue(key);
        if (!held) return defaultValue;
        if (Boxed::IsNone(*held)) return T{};
        if (std::optional<T> value = Boxed::TryGet<T>(*held)) return *value;
        throw InvalidConversionError("Unable to cast object of type " + RuntimeType::OfValue(*held).Name() +
                                     " for key " + key);
    }
    /// Sets the first stored entry of `key` (its type unchecked), or appends a new one. The lookup
    /// shows it after the next load.
    template <class V>
    void Set(const std::string& key, const V& value) {
        SetValue(key, Boxed::Box(value));
    }
    /// Removes the first stored entry of `key`.
    void Remove(const std::string& key);
    /// Renames the first stored entry of `oldKey`; false when there is none.
    bool UpdateKey(const std::string& oldKey, const std::string& newKey);
    /// `key` with "1" appended for as long as the lookup already holds it.
    std::string CheckKey(std::string key) const;
    /// Makes `set` (the same map, shared) the lookup and the stored entries one per map entry.
    void Initialize(std::shared_ptr<Lookup> set);

    /// Rebuilds the lookup from the stored entries, renaming repeated keys in the entries too. A
    /// key field stays one in the lookup and is resolved when read.
    virtual void OnAfterDeserialize();
    virtual void OnBeforeSerialize() {}

    std::vector<Information> data;
    std::shared_ptr<Lookup> dictionary = std::make_shared<Lookup>();

protected:
    /// The looked-up value (a key field resolved), or nothing when absent: the untyped core of `Get`.
    virtual std::optional<std::any> GetValue(const std::string& key);
    /// The untyped core of `Set`.
    virtual void SetValue(const std::string& key, const std::any& value);

    void OnAfterLoad() override { OnAfterDeserialize(); }
    void OnBeforeStore() override { OnBeforeSerialize(); }
};

}  // namespace Ostrello

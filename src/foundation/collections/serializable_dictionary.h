#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/object/type_builder.h"

namespace Ostrello {

/// A dictionary that content stores as two parallel lists, `keys` and `values`. Its owner calls
/// the two hooks from its own before-store and after-load hooks.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    static void Describe(Engine::TypeBuilder<SerializableDictionary>& type) {
        type.Field("keys", &SerializableDictionary::keys).Field("values", &SerializableDictionary::values);
    }

    /// Writes the pairs into the lists, in the dictionary's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    /// Rebuilds the dictionary from the lists; lists of different lengths (the dictionary left
    /// empty) and a repeated key throw `std::invalid_argument`.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size())
            throw std::invalid_argument(fmt::format(
                "there are {0} keys and {1} values after deserialization. Make sure that both key and value "
                "types are serializable.",
                keys.size(), values.size()));
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (!this->emplace(keys[i], values[i]).second) {
                this->clear();
                throw std::invalid_argument("An item with the same key has already been added");
            }
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
};

}  // namespace Ostrello

#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/object/type_builder.h"
#include "foundation/serialization/storable_type.h"

namespace Ostrello {

class Key;

/// A stored reference to a key by its id; it resolves once a key with that id is registered.
struct KeyField {
    static void Describe(Engine::TypeBuilder<KeyField>& type);
    /// Stored as "Ostrello.KeyField" of the framework's library, as dynamic values keep it.
    static void Describe(Serialization::StorableBuilder<KeyField>& type);

    /// The registered key with `keyID`, or none.
    Key* GetKey() const;
    explicit operator Key*() const { return GetKey(); }

    /// Equal when both resolve to the same key, so two unregistered ids are equal too.
    friend bool operator==(const KeyField& a, const KeyField& b);
    /// The same, where either record may be missing: equal when both are, unequal when one is.
    static bool Equals(const KeyField* a, const KeyField* b);

    std::string name;  // for the authoring tools
    std::string guid;  // the key asset's identity in the authoring tools
    int keyID = 0;
};

}  // namespace Ostrello

template <>
struct std::hash<Ostrello::KeyField> {
    std::size_t operator()(const Ostrello::KeyField& field) const noexcept;
};

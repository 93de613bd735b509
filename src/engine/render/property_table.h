#pragma once

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/maths.h"
#include "engine/render/property_id.h"

namespace Engine {

class Texture;

/// A colour is a Vector4 of linear 0..1 channels, alpha last. Textures are borrowed, not owned.
using PropertyValue = std::variant<float, Vector2, Vector3, Vector4, Matrix4, const Texture*>;

/// Named values for a draw: a material's properties, a per-draw block that overrides them, or the
/// global values that apply where neither sets one.
class PropertyTable {
public:
    void Set(PropertyId id, const PropertyValue& value);
    void Set(std::string_view name, const PropertyValue& value) { Set(PropertyId::Of(name), value); }
    void Remove(PropertyId id);
    void Clear() { entries_.clear(); }

    const PropertyValue* Find(PropertyId id) const;
    bool Empty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    friend bool operator==(const PropertyTable&, const PropertyTable&) = default;

private:
    std::vector<std::pair<PropertyId, PropertyValue>> entries_;  // sorted by id
};

/// The value a draw sees for `id`: its block's, else its material's, else the global one, else null.
/// Any of the tables may be null.
const PropertyValue* ResolveProperty(PropertyId id, const PropertyTable* block, const PropertyTable* material,
                                     const PropertyTable* globals);

}  // namespace Engine

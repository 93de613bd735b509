#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/object/ref.h"
#include "engine/object/type_builder.h"

namespace Engine {

class Component;

/// One described field or property of a component, chosen in content by name and read when wanted.
/// Content names the component by its object, so a member that the component lacks is looked for on
/// the object's other components.
struct BoundField {
    static void Describe(TypeBuilder<BoundField>& type);

    /// A value of a kind that readers of bound fields do not take; it names the kind.
    struct Other {
        std::string typeName;
    };
    /// Nothing when no field is bound (or its component is gone).
    using Reading =
        std::variant<std::monostate, std::string, float, double, int, std::int64_t, std::uint8_t, Other>;

    Reading Read() const;
    /// The reading as text: numbers in the game's culture (bytes as numbers), nothing when unbound, a kind's
    /// name for others.
    std::string Text() const;

    Ref<Component> component;
    std::string member;
};

}  // namespace Engine

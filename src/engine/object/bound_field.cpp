/*
 * Reads one member of a component, chosen by name at run time, as a typed value or as text. Read
 * finds the component and then the field's description, and picks the C++ type to read from the
 * field's kind; Text calls Read and formats whichever alternative comes back. Nothing is cached,
 * so each call repeats the search and sees the current value.
 */
#include "engine/object/bound_field.h"

#include <memory>

#include "base/text_format.h"
#include "engine/object/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// The field is read through an untyped pointer, so V must be the very type that the field's kind
// stands for; the switch in Read keeps the two paired.
template <class V>
V ReadAs(const FieldInfo& field, const Component& owner) {
    V value{};
    // Described members are reached from the object's own address.
    field.Read(static_cast<const Object*>(&owner), &value);
    return value;
}

/// The field `member` of `owner`, else of the first of its object's components that describes it,
/// since content names a component by its object's path, which stands for the first component.
const FieldInfo* FindMember(const Component*& owner, const std::string& member) {
    if (const FieldInfo* field = owner->GetType().FindField(member)) return field;
    for (const auto& component : owner->GetSceneObject().Components()) {
        if (const FieldInfo* field = component->GetType().FindField(member)) {
            // The caller's pointer moves along with the result, because the value must be read
            // from the component that the field describes, not from the one first named.
            owner = component.get();
            return field;
        }
    }
    return nullptr;
}

}  // namespace

void BoundField::Describe(TypeBuilder<BoundField>& type) {
    type.Field("component", &BoundField::component).Field("member", &BoundField::member);
}

BoundField::Reading BoundField::Read() const {
    const Component* owner = component.Get();
    if (!owner) return std::monostate{};
    const FieldInfo* field = FindMember(owner, member);
    // A misspelt member ends up here and looks the same to the caller as an unset component.
    if (!field) return std::monostate{};
    switch (field->type->kind) {
        case ValueKind::String:
            return ReadAs<std::string>(*field, *owner);
        case ValueKind::Float:
            return ReadAs<float>(*field, *owner);
        case ValueKind::Double:
            return ReadAs<double>(*field, *owner);
        case ValueKind::Int:
            return ReadAs<int>(*field, *owner);
        case ValueKind::Int64:
            return ReadAs<std::int64_t>(*field, *owner);
        case ValueKind::Byte:
            return ReadAs<std::uint8_t>(*field, *owner);
        // Kinds without a case, such as Bool or Reference, give their type's name and the value is
        // not read.
        default:
            return Other{field->type->name};
    }
}

std::string BoundField::Text() const {
    Reading reading = Read();
    return std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            // The branch is chosen at compile time for each alternative, so the last one is
            // compiled for float, double, int and 64-bit integers only.
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<V, Other>) {
                return value.typeName;
            } else if constexpr (std::is_same_v<V, std::uint8_t>) {
                return std::to_string(value);  // a number, not a character
            } else {
                return Format("{0}", value).text;
            }
        },
        reading);
}

}  // namespace Engine

#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class Object;
class TypeInfo;
class EventBase;
struct EnumInfo;

/// What kind of value a described field or parameter holds; the loader, the cloner and the
/// inspector-event machinery switch on it.
enum class ValueKind : std::uint8_t {
    Bool,
    Int,
    Int64,
    Byte,  // std::uint8_t
    Char,
    Float,
    Double,
    String,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Vec2Int,
    Vec3Int,
    Quat,
    Color,
    Rect,
    Box,
    Curve,
    Gradient,
    DateTime,
    Reference,
    List,
    Record,
    Event,
    Optional,    // std::optional of `element`
    Dictionary,  // std::map from text to `element`
    DateTimeOffset,
};

/// The untyped operations on one C++ value type, made once per type by `ValueTypeOf<V>()`.
struct ValueType {
    ValueKind kind;
    std::string name;
    std::size_t size;
    void (*construct)(void* at);
    void (*destroy)(void* at);
    void (*copy)(void* to, const void* from);

    // Reference: read and write the target; `setReference` refuses an object of the wrong class.
    Object* (*getReference)(const void* ref) = nullptr;
    bool (*setReference)(void* ref, Object* object) = nullptr;
    // List
    const ValueType* element = nullptr;
    std::size_t (*listSize)(const void* list) = nullptr;
    void (*listResize)(void* list, std::size_t size) = nullptr;
    void* (*listAt)(void* list, std::size_t index) = nullptr;
    // Record and Enum: found through the registry on first use, since registration order is free.
    std::type_index cppType = typeid(void);
    const TypeInfo* Record() const;
    const EnumInfo* Enum() const;
    std::int64_t (*enumRead)(const void* value) = nullptr;
    void (*enumWrite)(void* value, std::int64_t number) = nullptr;
    // Event
    EventBase* (*asEvent)(void* event) = nullptr;
    // Optional: the held value (null when there is none), and one made anew from its defaults.
    const void* (*optionalValue)(const void* optional) = nullptr;
    void* (*optionalEmplace)(void* optional) = nullptr;
    // Dictionary: visits the entries in key order; `dictionaryInsert` makes the key's value anew.
    void (*dictionaryVisit)(const void* map,
                            const std::function<void(const std::string& key, const void* value)>& visit) =
        nullptr;
    void* (*dictionaryInsert)(void* map, const std::string& key) = nullptr;

    /// The value untyped: the C++ value itself, but a reference as a `Ref<Object>` (none when empty).
    std::any (*toAny)(const void* value) = nullptr;
    /// Takes `from` when it holds this type (for a reference, a `Ref<Object>` to an object of the
    /// class, or none); false, leaving the value as it was, for anything else.
    bool (*fromAny)(void* value, const std::any& from) = nullptr;
};

/// The names and numbers of a described enumeration.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, std::int64_t>> values;

    const std::string* NameOf(std::int64_t number) const;
    bool NumberOf(std::string_view valueName, std::int64_t& number) const;
};

}  // namespace Engine

#pragma once

#include <any>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/date_time.h"

namespace Ostrello::Serialization {

/// What a C++ value is in the binary object stream.
enum class StoredKind : std::uint8_t {
    Bool,
    Int32,
    Int64,
    Single,
    Double,
    String,
    DateTime,
    Record,
    Array,
    Object
};

struct StorableRecord;

/// How one C++ type is written and read; made once per type by `StoredTypeOf<V>()`.
struct StoredType {
    StoredKind kind;
    std::type_index cppType = typeid(void);
    void (*construct)(void* at) = nullptr;
    std::any (*box)(const void* value) = nullptr;
    /// Puts a default value of this type into `box` and returns its address.
    void* (*emplace)(std::any& box) = nullptr;
    /// The value held by `box` when it holds this type, else null.
    const void* (*peek)(const std::any& box) = nullptr;
    // Array (a std::vector)
    const StoredType* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    // Record: looked up on first use, since records may be registered in any order.
    std::atomic<const StorableRecord*>* recordSlot = nullptr;
    const StorableRecord& Record() const;
};

/// One stored member of a record, under its stored name.
struct StorableMember {
    std::string name;
    const StoredType* type;
    void* (*at)(void* self);
};

/// A storable record: its class name and library in the stream, and its members in stored order.
struct StorableRecord {
    std::string className;
    std::string library;
    /// Value records are written inline where they occur; class records by reference.
    bool valueType = false;
    std::vector<StorableMember> members;
    const StoredType* type = nullptr;
    /// The std::vector of this record, for lists read back as untyped values.
    const StoredType* listType = nullptr;

    /// `className` then the library, as generic type arguments name it.
    std::string QualifiedName() const { return className + ", " + library; }
};

template <class V>
const StoredType& StoredTypeOf();

namespace Detail {
template <class V>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {};
template <class P>
struct MemberPointer;
template <class T, class M>
struct MemberPointer<M T::*> {
    using Owner = T;
    using Type = M;
};

template <class V>
constexpr StoredKind KindOf() {
    if constexpr (std::is_same_v<V, bool>)
        return StoredKind::Bool;
    else if constexpr (std::is_same_v<V, std::int32_t>)
        return StoredKind::Int32;
    else if constexpr (std::is_same_v<V, std::int64_t>)
        return StoredKind::Int64;
    else if constexpr (std::is_same_v<V, float>)
        return StoredKind::Single;
    else if constexpr (std::is_same_v<V, double>)
        return StoredKind::Double;
    else if constexpr (std::is_same_v<V, std::string>)
        return StoredKind::String;
    else if constexpr (std::is_same_v<V, Engine::DateTime>)
        return StoredKind::DateTime;
    else if constexpr (std::is_same_v<V, std::any>)
        return StoredKind::Object;
    else if constexpr (IsVector<V>::value)
        return StoredKind::Array;
    else
        return StoredKind::Record;
}

// Where the registered record of V is remembered once found.
template <class V>
inline std::atomic<const StorableRecord*> recordOf{nullptr};

template <class V>
StoredType MakeStoredType() {
    static_assert(std::is_default_constructible_v<V> && std::is_copy_constructible_v<V>,
                  "a stored value must be default-constructible and copyable");
    StoredType type{KindOf<V>()};
    type.cppType = typeid(V);
    type.construct = [](void* at) { new (at) V(); };
    type.box = [](const void* value) { return std::any(*static_cast<const V*>(value)); };
    type.emplace = [](std::any& box) -> void* { return &box.emplace<V>(); };
    type.peek = [](const std::any& box) -> const void* { return std::any_cast<V>(&box); };
    type.recordSlot = &recordOf<V>;
    if constexpr (IsVector<V>::value) {
        type.element = &StoredTypeOf<typename V::value_type>();
        type.size = [](const void* list) { return static_cast<const V*>(list)->size(); };
        type.resize = [](void* list, std::size_t size) { static_cast<V*>(list)->resize(size); };
        type.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<V*>(list))[index]; };
    }
    return type;
}
}  // namespace Detail

template <class V>
const StoredType& StoredTypeOf() {
    static const StoredType type = Detail::MakeStoredType<V>();
    return type;
}

/// Fills in a record's stored form: `static void Describe(StorableBuilder<T>&)` on the record.
template <class T>
class StorableBuilder {
public:
    explicit StorableBuilder(StorableRecord& record) : record_(record) {}

    /// The namespace-qualified class name and the library's full name; both are stored.
    StorableBuilder& Name(std::string_view className, std::string_view library) {
        record_.className = std::string(className);
        record_.library = std::string(library);
        return *this;
    }
    /// Written inline where it occurs rather than referred to.
    StorableBuilder& ValueType() {
        record_.valueType = true;
        return *this;
    }
    /// The next member in stored order; `Member<&T::field>("field")`.
    template <auto P>
    StorableBuilder& Member(std::string_view name) {
        using Owner = typename Detail::MemberPointer<decltype(P)>::Owner;
        using Type = typename Detail::MemberPointer<decltype(P)>::Type;
        static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the record or a base");
        record_.members.push_back({std::string(name), &StoredTypeOf<Type>(),
                                   [](void* self) -> void* { return &(static_cast<T*>(self)->*P); }});
        return *this;
    }

private:
    StorableRecord& record_;
};

/// Every storable record of the program, by C++ type and by library and class name. The reader
/// builds nothing that is not here.
class StorableRegistry {
public:
    template <class T>
    static const StorableRecord& Add();

    static const StorableRecord* Find(std::type_index type);
    /// By class name and the library's simple name (its full name up to the first comma).
    static const StorableRecord* Find(std::string_view library, std::string_view className);
    /// The stored type of a C++ type that may travel as an untyped value.
    static const StoredType* FindType(std::type_index type);

private:
    static StorableRecord* Insert(std::type_index type, bool& isNew);
    static void Index(StorableRecord& record);
};

template <class T>
const StorableRecord& StorableRegistry::Add() {
    bool isNew = false;
    StorableRecord* record = Insert(typeid(T), isNew);
    if (!isNew) return *record;
    StorableBuilder<T> builder(*record);
    T::Describe(builder);
    record->type = &StoredTypeOf<T>();
    record->listType = &StoredTypeOf<std::vector<T>>();
    Index(*record);
    return *record;
}

/// The simple name of a library: its full name up to the first comma.
std::string_view LibrarySimpleName(std::string_view library);

}  // namespace Ostrello::Serialization

#pragma once

#include <any>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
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
    Object,
    /// A std::shared_ptr to a base of derived records: each value is stored as its own class.
    Shared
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
    // Record: looked up on first use, since records may be registered in any order. For Shared, the
    // record of the base.
    std::atomic<const StorableRecord*>* recordSlot = nullptr;
    const StorableRecord& Record() const;
    // Shared
    std::type_index baseType = typeid(void);
    /// The object held, as its most derived class; null for an empty pointer.
    const void* (*heldObject)(const void* shared) = nullptr;
    std::type_index (*heldType)(const void* shared) = nullptr;
    void (*resetShared)(void* shared) = nullptr;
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

    /// How a derived record is made held by a std::shared_ptr of one of its bases: `makeShared`
    /// puts a new default record into the pointer and returns the record's address.
    struct Base {
        std::type_index type;
        void* (*makeShared)(void* shared);
    };
    std::vector<Base> bases;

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
template <class V>
struct IsShared : std::false_type {};
template <class B>
struct IsShared<std::shared_ptr<B>> : std::true_type {};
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
    else if constexpr (IsShared<V>::value)
        return StoredKind::Shared;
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
    if constexpr (IsShared<V>::value) {
        using B = typename V::element_type;
        type.baseType = typeid(B);
        type.recordSlot = &recordOf<B>;
        type.heldObject = [](const void* shared) -> const void* {
            const B* held = static_cast<const V*>(shared)->get();
            return held ? dynamic_cast<const void*>(held) : nullptr;
        };
        type.heldType = [](const void* shared) -> std::type_index {
            return typeid(**static_cast<const V*>(shared));
        };
        type.resetShared = [](void* shared) { static_cast<V*>(shared)->reset(); };
    }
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
    /// A base (an interface) of derived records, held in std::shared_ptr<B>; it names the declared
    /// type of members and lists, and is never stored itself.
    template <class B>
    static const StorableRecord& AddBase();
    /// A record T that may also be stored where a std::shared_ptr<B> is declared.
    template <class T, class B>
    static const StorableRecord& AddDerived();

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

template <class B>
const StorableRecord& StorableRegistry::AddBase() {
    bool isNew = false;
    StorableRecord* record = Insert(typeid(B), isNew);
    if (!isNew) return *record;
    StorableBuilder<B> builder(*record);
    B::Describe(builder);
    record->type = &StoredTypeOf<std::shared_ptr<B>>();
    record->listType = &StoredTypeOf<std::vector<std::shared_ptr<B>>>();
    Index(*record);
    return *record;
}

template <class T, class B>
const StorableRecord& StorableRegistry::AddDerived() {
    static_assert(std::is_base_of_v<B, T>, "B must be a base of T");
    Add<T>();
    bool isNew = false;
    StorableRecord* record = Insert(typeid(T), isNew);
    for (const StorableRecord::Base& base : record->bases)
        if (base.type == typeid(B)) return *record;
    record->bases.push_back({typeid(B), [](void* shared) -> void* {
                                 auto made = std::make_shared<T>();
                                 T* at = made.get();
                                 *static_cast<std::shared_ptr<B>*>(shared) = std::move(made);
                                 return at;
                             }});
    return *record;
}

/// The simple name of a library: its full name up to the first comma.
std::string_view LibrarySimpleName(std::string_view library);

}  // namespace Ostrello::Serialization

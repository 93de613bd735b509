#pragma once

#include <any>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/value_type.h"

namespace Engine {

class Object;

/// A member pointer kept without its type; the accessor made beside it knows the type again.
struct MemberStorage {
    alignas(std::max_align_t) unsigned char bytes[32];

    template <class P>
    static MemberStorage Of(P pointer) {
        static_assert(sizeof(P) <= sizeof(bytes));
        MemberStorage storage{};
        std::memcpy(storage.bytes, &pointer, sizeof(P));
        return storage;
    }
    template <class P>
    P As() const {
        P pointer;
        std::memcpy(&pointer, bytes, sizeof(P));
        return pointer;
    }
};

/// A stored field of a described class, or a property with a getter and a setter.
/// `self` is the object's `Object*` for object classes and the record's address for records.
struct FieldInfo {
    std::string name;
    const ValueType* type;
    /// The field itself; null for a property, which is read and written through copies.
    void* (*address)(void* self, const FieldInfo& field) = nullptr;
    void (*read)(const void* self, void* out, const FieldInfo& field) = nullptr;
    void (*write)(void* self, const void* value, const FieldInfo& field) = nullptr;
    MemberStorage member{};
    MemberStorage setter{};
    /// Notes for content editors, in the order given (`TypeBuilder::Annotate`).
    std::vector<std::any> annotations;

    void* Address(void* self) const { return address ? address(self, *this) : nullptr; }
    void Read(const void* self, void* out) const { read(self, out, *this); }
    void Write(void* self, const void* value) const { write(self, value, *this); }
};

/// A bindable operation with no argument, one or two: what content and inspector events call by
/// name. Overloads share the name and differ in their count of arguments.
struct MethodInfo {
    std::string name;
    const ValueType* parameter = nullptr;   // none for an operation without an argument
    const ValueType* parameter2 = nullptr;  // the second, for an operation with two
    /// `argument` points at a value of `parameter`'s type; for a reference, at an `Object*`. For an
    /// operation with two arguments it points at an array of two such pointers.
    void (*invoke)(Object* self, const void* argument, const MethodInfo& method) = nullptr;
    MemberStorage member{};

    int Arity() const { return parameter2 ? 2 : (parameter ? 1 : 0); }

    void Invoke(Object& self, const void* argument = nullptr) const { invoke(&self, argument, *this); }
};

/// Another way content may write a record: a mapping of one entry, `{name: value}`, whose value is
/// read as `type` and handed to the record, for records that stand for a value of a chosen type.
struct ContentForm {
    std::string name;
    const ValueType* type = nullptr;
    void (*apply)(void* self, const void* value, const ContentForm& form) = nullptr;
    MemberStorage member{};

    void Apply(void* self, const void* value) const { apply(self, value, *this); }
};

/// Which per-frame hooks a component class overrides, so that the others cost nothing.
enum HookMask : std::uint8_t {
    HookNone = 0,
    HookFrame = 1,
    HookLateFrame = 2,
    HookPhysicsStep = 4,
};

/// The description of one class: its name, base, stored fields, bindable operations and how to
/// make one. The single list behind loading, cloning, inspector events and calls by name.
class TypeInfo {
public:
    enum class Kind : std::uint8_t { Object, Record };

    std::string name;
    Kind kind = Kind::Object;
    std::type_index cppType = typeid(void);
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;    // this class's own, in description order
    std::vector<MethodInfo> methods;  // this class's own
    std::vector<ContentForm> forms;   // records only
    std::uint8_t hooks = HookNone;
    bool abstract = false;

    std::unique_ptr<Object> (*create)() = nullptr;
    // Records only
    const ValueType* recordValue = nullptr;

    bool IsA(const TypeInfo& other) const;
    /// Searches this class and then its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// The operation of that name with no argument or one.
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// The overload of that name with `arity` arguments.
    const MethodInfo* FindMethod(std::string_view methodName, int arity) const;
    const ContentForm* FindForm(std::string_view formName) const;
    /// Visits the fields of the bases first, then this class's own.
    template <class F>
    void ForEachField(F&& visit) const {
        if (base) base->ForEachField(visit);
        for (const FieldInfo& field : fields) visit(field);
    }

    std::unique_ptr<Object> Create() const;
};

}  // namespace Engine

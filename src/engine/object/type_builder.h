#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/animation_curve.h"
#include "base/bounds.h"
#include "base/color.h"
#include "base/date_time.h"
#include "base/gradient.h"
#include "base/maths.h"
#include "base/rect.h"
#include "engine/object/ref.h"
#include "engine/object/type_info.h"

namespace Engine {

class EventBase;

namespace Detail {
template <class V>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {};
template <class V>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};
template <class V>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class V>
void Construct(void* at) {
    new (at) V();
}
template <class V>
void Destroy(void* at) {
    static_cast<V*>(at)->~V();
}
template <class V>
void Copy(void* to, const void* from) {
    *static_cast<V*>(to) = *static_cast<const V*>(from);
}
template <class V>
std::any ToAny(const void* value) {
    return std::any(*static_cast<const V*>(value));
}
template <class V>
bool FromAny(void* value, const std::any& from) {
    const V* held = std::any_cast<V>(&from);
    if (held) *static_cast<V*>(value) = *held;
    return held != nullptr;
}
template <class V>
ValueType MakeValueType(ValueKind kind, std::string name) {
    ValueType type{kind, std::move(name), sizeof(V), &Construct<V>, &Destroy<V>, &Copy<V>};
    if constexpr (std::is_copy_constructible_v<V>) {
        type.toAny = &ToAny<V>;
        type.fromAny = &FromAny<V>;
    }
    return type;
}
std::string Demangle(const char* name);
}  // namespace Detail

/// The description of the C++ value type V: made once, on first use.
template <class V>
const ValueType& ValueTypeOf();

namespace Detail {
template <class V>
ValueType DescribeValue() {
    if constexpr (std::is_same_v<V, bool>) {
        return MakeValueType<V>(ValueKind::Bool, "bool");
    } else if constexpr (std::is_same_v<V, int>) {
        return MakeValueType<V>(ValueKind::Int, "int");
    } else if constexpr (std::is_same_v<V, std::int64_t>) {
        return MakeValueType<V>(ValueKind::Int64, "long");
    } else if constexpr (std::is_same_v<V, std::uint8_t>) {
        return MakeValueType<V>(ValueKind::Byte, "byte");
    } else if constexpr (std::is_same_v<V, char16_t>) {
        return MakeValueType<V>(ValueKind::Char, "char");
    } else if constexpr (std::is_same_v<V, float>) {
        return MakeValueType<V>(ValueKind::Float, "float");
    } else if constexpr (std::is_same_v<V, double>) {
        return MakeValueType<V>(ValueKind::Double, "double");
    } else if constexpr (std::is_same_v<V, std::string>) {
        return MakeValueType<V>(ValueKind::String, "string");
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return MakeValueType<V>(ValueKind::Vec2, "Vector2");
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return MakeValueType<V>(ValueKind::Vec3, "Vector3");
    } else if constexpr (std::is_same_v<V, Vector4>) {
        return MakeValueType<V>(ValueKind::Vec4, "Vector4");
    } else if constexpr (std::is_same_v<V, Vector2Int>) {
        return MakeValueType<V>(ValueKind::Vec2Int, "Vector2Int");
    } else if constexpr (std::is_same_v<V, Vector3Int>) {
        return MakeValueType<V>(ValueKind::Vec3Int, "Vector3Int");
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        return MakeValueType<V>(ValueKind::Quat, "Quaternion");
    } else if constexpr (std::is_same_v<V, Color>) {
        return MakeValueType<V>(ValueKind::Color, "Color");
    } else if constexpr (std::is_same_v<V, Rect>) {
        return MakeValueType<V>(ValueKind::Rect, "Rect");
    } else if constexpr (std::is_same_v<V, Bounds>) {
        return MakeValueType<V>(ValueKind::Box, "Bounds");
    } else if constexpr (std::is_same_v<V, AnimationCurve>) {
        return MakeValueType<V>(ValueKind::Curve, "AnimationCurve");
    } else if constexpr (std::is_same_v<V, Gradient>) {
        return MakeValueType<V>(ValueKind::Gradient, "Gradient");
    } else if constexpr (std::is_same_v<V, DateTime>) {
        return MakeValueType<V>(ValueKind::DateTime, "DateTime");
    } else if constexpr (std::is_same_v<V, DateTimeOffset>) {
        return MakeValueType<V>(ValueKind::DateTimeOffset, "DateTimeOffset");
    } else if constexpr (IsOptional<V>::value) {
        const ValueType& element = ValueTypeOf<typename V::value_type>();
        ValueType type = MakeValueType<V>(ValueKind::Optional, element.name + "?");
        type.element = &element;
        type.optionalValue = [](const void* optional) -> const void* {
            const V& held = *static_cast<const V*>(optional);
            return held ? &*held : nullptr;
        };
        type.optionalEmplace = [](void* optional) -> void* { return &static_cast<V*>(optional)->emplace(); };
        return type;
    } else if constexpr (IsTextMap<V>::value) {
        const ValueType& element = ValueTypeOf<typename V::mapped_type>();
        ValueType type = MakeValueType<V>(ValueKind::Dictionary, "Dictionary<string, " + element.name + ">");
        type.element = &element;
        type.dictionaryVisit = [](const void* map,
                                  const std::function<void(const std::string&, const void*)>& visit) {
            for (const auto& [key, value] : *static_cast<const V*>(map)) visit(key, &value);
        };
        type.dictionaryInsert = [](void* map, const std::string& key) -> void* {
            auto& value = (*static_cast<V*>(map))[key];
            value = typename V::mapped_type{};
            return &value;
        };
        return type;
    } else if constexpr (std::is_enum_v<V>) {
        ValueType type = MakeValueType<V>(ValueKind::Enum, Demangle(typeid(V).name()));
        type.cppType = typeid(V);
        type.enumRead = [](const void* value) {
            return static_cast<std::int64_t>(*static_cast<const V*>(value));
        };
        type.enumWrite = [](void* value, std::int64_t number) {
            *static_cast<V*>(value) = static_cast<V>(number);
        };
        return type;
    } else if constexpr (IsRef<V>::value) {
        using Target = typename V::element_type;
        ValueType type =
            MakeValueType<V>(ValueKind::Reference, "Ref<" + Demangle(typeid(Target).name()) + ">");
        type.cppType = typeid(Target);
        type.getReference = [](const void* ref) -> Object* {
            Target* target = static_cast<const V*>(ref)->Get();
            return target ? AsObject(target) : nullptr;
        };
        type.setReference = [](void* ref, Object* object) {
            if (!object) {
                *static_cast<V*>(ref) = nullptr;
                return true;
            }
            Target* target = dynamic_cast<Target*>(object);
            if (!target) return false;
            *static_cast<V*>(ref) = target;
            return true;
        };
        type.toAny = [](const void* ref) -> std::any {
            Target* target = static_cast<const V*>(ref)->Get();
            return target ? std::any(Ref<Object>(AsObject(target))) : std::any();
        };
        type.fromAny = [](void* ref, const std::any& from) {
            if (!from.has_value()) return ValueTypeOf<V>().setReference(ref, nullptr);
            const Ref<Object>* object = std::any_cast<Ref<Object>>(&from);
            return object && ValueTypeOf<V>().setReference(ref, object->Get());
        };
        return type;
    } else if constexpr (IsVector<V>::value) {
        using Element = typename V::value_type;
        const ValueType& element = ValueTypeOf<Element>();
        ValueType type = MakeValueType<V>(ValueKind::List, "List<" + element.name + ">");
        type.element = &element;
        type.listSize = [](const void* list) { return static_cast<const V*>(list)->size(); };
        type.listResize = [](void* list, std::size_t size) { static_cast<V*>(list)->resize(size); };
        type.listAt = [](void* list, std::size_t index) -> void* { return &(*static_cast<V*>(list))[index]; };
        return type;
    } else if constexpr (std::is_base_of_v<EventBase, V>) {
        ValueType type = MakeValueType<V>(ValueKind::Event, Demangle(typeid(V).name()));
        type.asEvent = [](void* event) -> EventBase* { return static_cast<V*>(event); };
        return type;
    } else {
        static_assert(std::is_default_constructible_v<V> && std::is_copy_assignable_v<V>,
                      "a described record must be default-constructible and copyable");
        ValueType type = MakeValueType<V>(ValueKind::Record, Demangle(typeid(V).name()));
        type.cppType = typeid(V);
        return type;
    }
}

template <class T>
void* SelfAs(void* self) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<T*>(static_cast<Object*>(self));
    else
        return self;
}
template <class T>
const void* SelfAs(const void* self) {
    return SelfAs<T>(const_cast<void*>(self));  // NOLINT: only read through below
}

template <class P>
using Bare = std::remove_cvref_t<P>;
}  // namespace Detail

template <class V>
const ValueType& ValueTypeOf() {
    static const ValueType type = Detail::DescribeValue<V>();
    return type;
}

/// Fills in a class's description: `Describe(TypeBuilder<T>&)` lists fields and operations.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A stored field: loaded from content, copied with the object, animatable by name.
    template <class M>
    TypeBuilder& Field(std::string_view name, M T::*member) {
        FieldInfo field;
        field.name = std::string(name);
        field.type = &ValueTypeOf<M>();
        field.member = MemberStorage::Of(member);
        field.address = [](void* self, const FieldInfo& f) -> void* {
            T* object = static_cast<T*>(Detail::SelfAs<T>(self));
            return &(object->*(f.member.As<M T::*>()));
        };
        field.read = [](const void* self, void* out, const FieldInfo& f) {
            const T* object = static_cast<const T*>(Detail::SelfAs<T>(self));
            *static_cast<M*>(out) = object->*(f.member.As<M T::*>());
        };
        field.write = [](void* self, const void* value, const FieldInfo& f) {
            T* object = static_cast<T*>(Detail::SelfAs<T>(self));
            object->*(f.member.As<M T::*>()) = *static_cast<const M*>(value);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    /// Marks the field or property described last with a note for content editors or for another
    /// reader of the description, such as the backend's wire records, which read it back
    /// (`FieldInfo::annotations`).
    TypeBuilder& Annotate(std::any annotation) {
        info_.fields.back().annotations.push_back(std::move(annotation));
        return *this;
    }

    /// A value read and written through operations, for state whose change must be noticed.
    template <class G, class S>
    TypeBuilder& Property(std::string_view name, G (T::*getter)() const, void (T::*setter)(S)) {
        using V = Detail::Bare<G>;
        static_assert(std::is_same_v<V, Detail::Bare<S>>, "getter and setter disagree on the type");
        FieldInfo field;
        field.name = std::string(name);
        field.type = &ValueTypeOf<V>();
        field.member = MemberStorage::Of(getter);
        field.setter = MemberStorage::Of(setter);
        field.read = [](const void* self, void* out, const FieldInfo& f) {
            const T* object = static_cast<const T*>(Detail::SelfAs<T>(self));
            *static_cast<V*>(out) = (object->*(f.member.As<G (T::*)() const>()))();
        };
        field.write = [](void* self, const void* value, const FieldInfo& f) {
            T* object = static_cast<T*>(Detail::SelfAs<T>(self));
            (object->*(f.setter.As<void (T::*)(S)>()))(*static_cast<const V*>(value));
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    /// For a record: content may also write it as `{name: value}`, the value read as a V and passed
    /// to `set`. A field of the same name takes precedence.
    template <class V>
    TypeBuilder& Form(std::string_view name, void (T::*set)(const V&)) {
        ContentForm form;
        form.name = std::string(name);
        form.type = &ValueTypeOf<V>();
        form.member = MemberStorage::Of(set);
        form.apply = [](void* self, const void* value, const ContentForm& f) {
            (static_cast<T*>(self)->*(f.member.As<void (T::*)(const V&)>()))(*static_cast<const V*>(value));
        };
        info_.forms.push_back(std::move(form));
        return *this;
    }

    /// A bindable operation without an argument.
    template <class R>
    TypeBuilder& Method(std::string_view name, R (T::*method)()) {
        MethodInfo info;
        info.name = std::string(name);
        info.member = MemberStorage::Of(method);
        info.invoke = [](Object* self, const void*, const MethodInfo& m) {
            (static_cast<T*>(self)->*(m.member.As<R (T::*)()>()))();
        };
        info_.methods.push_back(std::move(info));
        return *this;
    }

    /// A bindable operation with one argument.
    template <class R, class A>
    TypeBuilder& Method(std::string_view name, R (T::*method)(A)) {
        using V = Detail::Bare<A>;
        MethodInfo info;
        info.name = std::string(name);
        info.member = MemberStorage::Of(method);
        if constexpr (std::is_pointer_v<V>) {
            // An operation taking a plain pointer receives the bound object itself.
            info.parameter = &ValueTypeOf<Ref<std::remove_pointer_t<V>>>();
            info.invoke = [](Object* self, const void* argument, const MethodInfo& m) {
                Object* object = *static_cast<Object* const*>(argument);
                V target = object ? dynamic_cast<V>(object) : nullptr;
                (static_cast<T*>(self)->*(m.member.As<R (T::*)(A)>()))(target);
            };
        } else if constexpr (Detail::IsRef<V>::value) {
            info.parameter = &ValueTypeOf<V>();
            info.invoke = [](Object* self, const void* argument, const MethodInfo& m) {
                Object* object = *static_cast<Object* const*>(argument);
                V target = object ? dynamic_cast<typename V::element_type*>(object) : nullptr;
                (static_cast<T*>(self)->*(m.member.As<R (T::*)(A)>()))(target);
            };
        } else {
            info.parameter = &ValueTypeOf<V>();
            info.invoke = [](Object* self, const void* argument, const MethodInfo& m) {
                (static_cast<T*>(self)->*(m.member.As<R (T::*)(A)>()))(*static_cast<const V*>(argument));
            };
        }
        info_.methods.push_back(std::move(info));
        return *this;
    }

    /// A bindable operation with two arguments, plain values both (content stores them).
    template <class R, class A, class B>
    TypeBuilder& Method(std::string_view name, R (T::*method)(A, B)) {
        using V = Detail::Bare<A>;
        using W = Detail::Bare<B>;
        static_assert(!std::is_pointer_v<V> && !Detail::IsRef<V>::value && !std::is_pointer_v<W> &&
                          !Detail::IsRef<W>::value,
                      "an operation with two arguments takes plain values");
        MethodInfo info;
        info.name = std::string(name);
        info.member = MemberStorage::Of(method);
        info.parameter = &ValueTypeOf<V>();
        info.parameter2 = &ValueTypeOf<W>();
        info.invoke = [](Object* self, const void* argument, const MethodInfo& m) {
            const auto* arguments = static_cast<const void* const*>(argument);
            (static_cast<T*>(self)->*(m.member.As<R (T::*)(A, B)>()))(*static_cast<const V*>(arguments[0]),
                                                                      *static_cast<const W*>(arguments[1]));
        };
        info_.methods.push_back(std::move(info));
        return *this;
    }

private:
    TypeInfo& info_;
};

}  // namespace Engine

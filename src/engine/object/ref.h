#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/object/object.h"

namespace Engine {

/// Thrown when an empty `Ref` is used; the engine catches it around each hook and logs it.
class NullReference : public std::runtime_error {
public:
    explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

namespace Detail {
template <class T>
Object* AsObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>)
        return pointer;
    else
        return dynamic_cast<Object*>(pointer);
}
[[noreturn]] void ThrowNullReference(const char* typeName);
}  // namespace Detail

/// A weak handle to an object or to one of its interfaces: empty once the object is destroyed.
/// It neither owns nor counts; using an empty one throws `NullReference` in every build type.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
    Ref(T* pointer) {       // NOLINT(google-explicit-constructor)
        if (!pointer) return;
        Object* object = Detail::AsObject(pointer);
        if (!object) return;
        pointer_ = pointer;
        slot_ = object->Slot();
        generation_ = object->Generation();
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(other.Get()) {}  // NOLINT(google-explicit-constructor)

    T* Get() const { return ObjectTable::IsAlive(slot_, generation_) ? pointer_ : nullptr; }
    explicit operator bool() const { return pointer_ && ObjectTable::IsAlive(slot_, generation_); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    /// The same target, or both empty; a destroyed target counts as empty.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    void Reset() { *this = Ref(); }

private:
    T& Checked() const {
        if (!ObjectTable::IsAlive(slot_, generation_) || !pointer_)
            Detail::ThrowNullReference(typeid(T).name());
        return *pointer_;
    }

    T* pointer_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace Engine

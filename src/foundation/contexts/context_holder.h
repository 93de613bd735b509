#pragma once

#include <any>
#include <optional>
#include <type_traits>

#include "foundation/application/callback_list.h"
#include "foundation/values/boxed.h"

namespace Ostrello {

/// A holder of a screen's current selection (a level, a seed, an entity, a camera target).
class IContextManager {
public:
    virtual ~IContextManager() = default;

    /// Raised after every change of the context, in subscription order.
    virtual CallbackList& onContextChanged() = 0;
    /// The current context: none, an object, a value, or a list of several.
    virtual std::any Context() = 0;
    /// The context as a T: a pointer (or null) for an object class or interface, else a value (or
    /// nothing).
    template <class T>
    auto GetContext() {
        if constexpr (std::is_polymorphic_v<T>) {
            const std::any* found = GetContextMatching(&Holds<T*>);
            return found ? Boxed::TryGet<T*>(*found).value_or(nullptr) : nullptr;
        } else {
            const std::any* found = GetContextMatching(&Holds<T>);
            return found ? Boxed::TryGet<T>(*found) : decltype(Boxed::TryGet<T>(*found)){};
        }
    }
    virtual bool IsInContext(const std::any& value) = 0;
    /// Makes `value` the context.
    virtual void Set(const std::any& value) = 0;
    /// Empties the context.
    virtual void Clear() = 0;

protected:
    using Match = bool (*)(const std::any& value);
    /// The untyped core of `GetContext`: the context (or what stands in for it) when it `matches`,
    /// else null. The value is the holder's and lasts until its context changes or is read again,
    /// so that reading a selection every frame copies nothing.
    virtual const std::any* GetContextMatching(Match matches) = 0;

private:
    template <class T>
    static bool Holds(const std::any& value) {
        if constexpr (std::is_pointer_v<T>)
            return Boxed::TryGet<T>(value).value_or(nullptr) != nullptr;
        else
            return Boxed::TryGet<T>(value).has_value();
    }
};

}  // namespace Ostrello

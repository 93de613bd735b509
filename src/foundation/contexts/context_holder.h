#pragma once

#include <any>

#include "foundation/application/callback_list.h"
#include "foundation/values/boxed.h"

namespace Ostrello {

/// A holder of a screen's current selection (a level, a seed, an entity, a camera target).
class IContextManager {
public:
    virtual ~IContextManager() = default;

    /// Raised after every change of the context, in subscription order.
    virtual CallbackList& onContextChanged() = 0;
    /// The current context: none, an object, or a value.
    virtual std::any Context() = 0;
    /// The context as a T (an object class or interface), or null.
    template <class T>
    T* GetContext() {
        return Boxed::TryGet<T*>(GetContextMatching(&Holds<T>)).value_or(nullptr);
    }
    virtual bool IsInContext(const std::any& value) = 0;
    /// Makes `value` the context.
    virtual void Set(const std::any& value) = 0;
    /// Empties the context.
    virtual void Clear() = 0;

protected:
    using Match = bool (*)(const std::any& value);
    /// The untyped core of `GetContext`: the context when `matches` it, else none.
    virtual std::any GetContextMatching(Match matches) = 0;

private:
    template <class T>
    static bool Holds(const std::any& value) {
        return Boxed::TryGet<T*>(value).value_or(nullptr) != nullptr;
    }
};

}  // namespace Ostrello

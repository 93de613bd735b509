#pragma once

#include <functional>

#include "engine/object/ref.h"
#include "foundation/application/callback_list.h"

namespace Ostrello {

class IContextManager;

/// A component's hold on the selection holder that one of its object fields names, and, when it
/// follows it, on the holder's changes. `Resolve` reads the field again (at creation and whenever
/// content changes the settings) and moves the following to the new holder; the following ends
/// with the link, so a component needs no hook to unsubscribe.
class ContextLink {
public:
    ContextLink() = default;
    ~ContextLink();
    ContextLink(const ContextLink&) = delete;
    ContextLink& operator=(const ContextLink&) = delete;

    /// Takes the holder that `source` is or carries; `source` is cleared when it holds none, and an
    /// object of another kind is reported, as `Validate` does.
    void Resolve(Engine::Ref<Engine::Object>& source);
    /// From now on calls `onChanged` after every change of the holder's context, for as long as
    /// `owner` exists.
    void Follow(const Engine::Object& owner, std::function<void()> onChanged);

    IContextManager* Get() const { return context_.Get(); }
    explicit operator bool() const { return static_cast<bool>(context_); }
    /// Whether `Follow` has been asked for.
    bool Following() const { return static_cast<bool>(onChanged_); }
    /// Throws `NullReference` when there is no holder.
    IContextManager* operator->() const;
    /// The same for a hook that cannot go on without a holder.
    void Require() const;

private:
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<IContextManager> context_;
    Engine::Ref<IContextManager> followed_;
    CallbackList::Id subscription_ = 0;
    const Engine::Object* owner_ = nullptr;
    std::function<void()> onChanged_;
};

}  // namespace Ostrello

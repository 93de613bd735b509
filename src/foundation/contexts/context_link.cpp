/*
 * Keeps two references: the holder the field names now, and the one the subscription was made on.
 * They differ briefly while Resolve moves from one holder to another.
 */
#include "foundation/contexts/context_link.h"

#include <typeinfo>
#include <utility>

#include "foundation/contexts/context_holder.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

ContextLink::~ContextLink() { Unsubscribe(); }

IContextManager* ContextLink::operator->() const { return context_.operator->(); }

void ContextLink::Require() const {
    if (!context_) Engine::Detail::ThrowNullReference(typeid(IContextManager).name());
}

void ContextLink::Resolve(Engine::Ref<Engine::Object>& source) {
    context_ = ExtensionMethods::Validate<IContextManager>(source, source);
    // Without a callback there is nothing to move, and an unchanged holder keeps its subscription
    // and its place in the order.
    if (onChanged_ && followed_.Get() != context_.Get()) {
        Unsubscribe();
        Subscribe();
    }
}

void ContextLink::Follow(const Engine::Object& owner, std::function<void()> onChanged) {
    Unsubscribe();
    owner_ = &owner;
    onChanged_ = std::move(onChanged);
    Subscribe();
}

void ContextLink::Subscribe() {
    IContextManager* holder = context_.Get();
    if (!holder) return;
    subscription_ = holder->onContextChanged().Subscribe(owner_, onChanged_);
    followed_ = holder;
}

void ContextLink::Unsubscribe() {
    // Goes through followed_ because Resolve has already replaced context_, and the id belongs to
    // the old holder.
    if (IContextManager* holder = followed_.Get()) holder->onContextChanged().Unsubscribe(subscription_);
    followed_ = nullptr;
    subscription_ = 0;
}

}  // namespace Ostrello

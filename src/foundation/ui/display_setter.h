#pragma once

#include <functional>
#include <string>

#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// Something that publishes the value it displays, for listeners that wait for it.
template <class T>
class IDisplaySetter {
public:
    using Callback = std::function<void(T)>;
    using Id = typename Engine::Signal<T>::Id;

    virtual ~IDisplaySetter() = default;

    /// Calls `action` with `value` at once when the setter has already published, and subscribes
    /// it to every later publication; the subscription ends with `owner`.
    virtual Id RegisterOnSetDisplay(const Engine::Object* owner, Callback action, T value) = 0;
    virtual void UnregisterOnSetDisplay(Id action) = 0;
};

/// A component that publishes the value it displays. Once it has published, it stays published.
template <class T>
class BaseDisplaySetter : public Engine::Component, public IDisplaySetter<T> {
public:
    using typename IDisplaySetter<T>::Callback;
    using typename IDisplaySetter<T>::Id;

    static void Describe(Engine::TypeBuilder<BaseDisplaySetter>&) {}

    Id RegisterOnSetDisplay(const Engine::Object* owner, Callback action, T value) override {
        if (!action) return 0;
        // A late registrant is called with its own value, not the setter's.
        if (alreadyInvoked) action(value);
        return OnSetDisplay.Subscribe(owner, std::move(action));
    }
    void UnregisterOnSetDisplay(Id action) override { OnSetDisplay.Unsubscribe(action); }

    /// Marks the setter as published and calls every subscriber with the value, in order.
    void InvokeOnSetDisplay(T value) {
        alreadyInvoked = true;
        OnSetDisplay.Raise(value);
    }
    /// The same, reporting whether anyone is subscribed.
    bool TryInvokeOnSetDisplay(T value) {
        InvokeOnSetDisplay(value);
        return OnSetDisplay.Count() > 0;
    }
    bool AlreadyInvoked() const { return alreadyInvoked; }

    /// The value that the subclass displays.
    const T& SetValue() const { return setValue; }
    void SetValue(T value) { setValue = std::move(value); }

protected:
    Engine::Signal<T> OnSetDisplay;

private:
    T setValue{};
    bool alreadyInvoked = false;
};

}  // namespace Ostrello

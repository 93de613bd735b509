#pragma once

#include "engine/object/ref.h"
#include "foundation/extensions/interface_extensions.h"
#include "foundation/ui/display_setter.h"

namespace Ostrello {

/// A component that may wait for a parent display to publish before it initializes; it can
/// itself be the parent of further listeners.
template <class T>
class BaseDisplayListener : public BaseDisplaySetter<T> {
public:
    using typename BaseDisplaySetter<T>::Callback;

    static void Describe(Engine::TypeBuilder<BaseDisplayListener>& type) {
        type.Field("waitForParentDisplay", &BaseDisplayListener::waitForParentDisplay)
            .Field("parentDisplaySetter", &BaseDisplayListener::parentDisplaySetter);
    }

    /// With `waitForParentDisplay`, runs `action` with `value` when the parent publishes (at once
    /// if it has); otherwise, or when the parent reference gives no display setter, now.
    virtual void Initialize(Callback action, T value) {
        IDisplaySetter<T>* parent = waitForParentDisplay ? ParentDisplay() : nullptr;
        if (parent)
            parent->RegisterOnSetDisplay(this, std::move(action), std::move(value));
        else if (action)
            action(std::move(value));
    }

    /// The parent reference resolved as a display setter, or none.
    IDisplaySetter<T>* ParentDisplay() {
        if (!parentDisplay) Resolve();
        return parentDisplay.Get();
    }

    const T& OriginalValue() const { return originalValue; }
    void OriginalValue(T value) { originalValue = std::move(value); }

    bool waitForParentDisplay = false;
    Engine::Ref<Engine::Object> parentDisplaySetter;

protected:
    void OnSettingsChanged() override { Resolve(); }

private:
    /// A reference that provides no setter is reported and cleared.
    void Resolve() {
        parentDisplay =
            ExtensionMethods::Validate<IDisplaySetter<T>>(parentDisplaySetter, parentDisplaySetter);
    }

    Engine::Ref<IDisplaySetter<T>> parentDisplay;
    T originalValue{};
};

}  // namespace Ostrello

#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "foundation/contexts/context_holder.h"
#include "foundation/keys/state_key.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

/// A screen's current selection as a content asset: a list of selected items (the same one may
/// stand twice) with a change event, an optional default, and storage in the preference store
/// under its asset name, so that the selection survives a restart. Keys are stored by id and
/// found again once keys are registered.
class ContextManager : public StateKey, public IContextManager {
public:
    static void Describe(Engine::TypeBuilder<ContextManager>& type);

    static constexpr std::string_view PREFS_PREFIX = "StoredContext";
    static constexpr std::string_view TYPE_PREFS_PREFIX = "StoredContextType";

    CallbackList& onContextChanged() override { return onContextChanged_; }
    /// Empty: the default's value when `defaultOverridesNull`, else none; one item: the item;
    /// more: the list (a `std::vector<std::any>`).
    std::any Context() override;
    /// None: whether the context is none; one item: equal to it; else in the list.
    bool IsInContext(const std::any& value) override;
    void Add(const std::any& value);
    /// Removes the first occurrence; nothing when absent.
    void Remove(const std::any& value);
    void Toggle(const std::any& value);
    /// Empties the list without an event, then adds: one event.
    void Set(const std::any& value) override;
    /// Empties the list and raises the change; it never stores.
    void Clear() override;
    // For bound events.
    void AddObject(Engine::Object* value) { Add(Boxed::Object(value)); }
    void RemoveObject(Engine::Object* value) { Remove(Boxed::Object(value)); }
    void ToggleObject(Engine::Object* value) { Toggle(Boxed::Object(value)); }
    void SetObject(Engine::Object* value) { Set(Boxed::Object(value)); }
    const std::vector<std::any>& Items() const { return context_; }

    /// Empties (raising the change), then loads when `autoLoad` is set.
    void Initialize() override;
    using StateKey::Load;
    using StateKey::Save;
    /// The stored selection, when there is one; it raises nothing. Stored data that cannot be
    /// read leaves the selection empty, with a warning.
    void Load() override;
    /// Stores the items (keys as their ids) and their types; nothing while the context is none.
    void Save() override;

    bool saveOnChange = false;
    bool useDefaultContext = false;
    bool defaultOverridesNull = true;
    DynamicValue defaultContext;

protected:
    const std::any* GetContextMatching(Match matches) override;

private:
    void Changed();
    std::vector<std::any>::iterator Find(const std::any& value);

    std::vector<std::any> context_;
    CallbackList onContextChanged_;
    std::any matched_;  // what GetContextMatching last found, when it is not a stored item
};

}  // namespace Ostrello

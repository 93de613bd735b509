/*
 * Keeps the selection as a list and presents it as none, one item or the whole list. Add, Remove,
 * Toggle and Set end in Changed, which notifies and then optionally saves, while Clear only
 * notifies. Saving writes two parallel lists, the items and their type names, under two preference
 * keys. Loading pairs them again by index, which is how a stored id is told from an ordinary
 * integer.
 */
#include "foundation/contexts/context_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/log.h"
#include "foundation/application/persistent_data.h"
#include "foundation/serialization/serialize.h"
#include "foundation/serialization/storable_type.h"
#include "foundation/values/runtime_type.h"

namespace Ostrello {
namespace {

using Serialization::Serialize;

std::string Text(const std::any& value) {
    if (const auto* list = std::any_cast<std::vector<std::any>>(&value)) {
        std::string joined;
        for (const std::any& item : *list) joined += (joined.empty() ? "" : ", ") + ValueText(item);
        return "[" + joined + "]";
    }
    return ValueText(value);
}

}  // namespace

void ContextManager::Describe(Engine::TypeBuilder<ContextManager>& type) {
    type.Field("saveOnChange", &ContextManager::saveOnChange)
        .Field("useDefaultContext", &ContextManager::useDefaultContext)
        .Field("defaultOverridesNull", &ContextManager::defaultOverridesNull)
        .Field("defaultContext", &ContextManager::defaultContext)
        .Method("AddObject", &ContextManager::AddObject)
        .Method("RemoveObject", &ContextManager::RemoveObject)
        .Method("ToggleObject", &ContextManager::ToggleObject)
        .Method("SetObject", &ContextManager::SetObject)
        .Method("Clear", &ContextManager::Clear);
}

std::any ContextManager::Context() {
    if (context_.empty()) return defaultOverridesNull ? defaultContext.Value() : std::any();
    // Set with none leaves a list of one none item, which is reported as none, not as the default.
    if (context_.size() == 1) return Boxed::IsNone(context_.front()) ? std::any() : context_.front();
    return context_;
}

// With useDefaultContext the default is also tried when something is selected but does not match:
// if a string is selected and an entity is asked for, an entity in the default is returned. An
// empty list can reach the default without that flag, through Context and defaultOverridesNull.
const std::any* ContextManager::GetContextMatching(Match matches) {
    // One selected item, the usual case, is tested where it lies.
    if (context_.size() == 1 && !Boxed::IsNone(context_.front())) {
        if (matches(context_.front())) return &context_.front();
    } else {
        matched_ = Context();
        if (matches(matched_)) return &matched_;
    }
    if (useDefaultContext) {
        matched_ = defaultContext.Value();
        if (matches(matched_)) return &matched_;
    }
    return nullptr;
}

std::vector<std::any>::iterator ContextManager::Find(const std::any& value) {
    return std::find_if(context_.begin(), context_.end(),
                        [&](const std::any& item) { return ValueEquals(item, value); });
}

bool ContextManager::IsInContext(const std::any& value) {
    if (Boxed::IsNone(value)) return Boxed::IsNone(Context());
    if (context_.size() == 1) return ValueEquals(context_.front(), value);
    return Find(value) != context_.end();
}

void ContextManager::Changed() {
    // Listeners run before the save, so a change they make to the selection is part of what is
    // stored.
    onContextChanged_.Raise();
    if (saveOnChange) Save();
}

void ContextManager::Add(const std::any& value) {
    context_.push_back(value);
    Changed();
}

void ContextManager::Remove(const std::any& value) {
    auto found = Find(value);
    if (found == context_.end()) return;
    context_.erase(found);
    Changed();
}

// Works on one occurrence at a time: toggling a in [a, a] leaves [a], still selected, and a second
// toggle empties the list.
void ContextManager::Toggle(const std::any& value) {
    if (Find(value) != context_.end())
        Remove(value);
    else
        Add(value);
}

void ContextManager::Set(const std::any& value) {
    context_.clear();
    Add(value);
}

void ContextManager::Clear() {
    context_.clear();
    // Bypasses Changed on purpose of order: Initialize clears before it loads, and a save at that
    // point could write an empty list over the stored selection when a default stands in.
    onContextChanged_.Raise();
}

void ContextManager::Initialize() {
    Clear();
    StateKey::Initialize();
}

void ContextManager::Save() {
    const std::any current = Context();
    // Returns without touching the store, so a selection saved earlier stays there and can still
    // be loaded.
    if (Boxed::IsNone(current)) return;
    std::vector<std::string> types;
    std::vector<std::any> items;
    for (const std::any& item : context_) {
        // One type name is pushed for each item, and each branch below pushes one item, even after
        // an error, so index i means the same entry in both lists.
        types.push_back(RuntimeType::OfValue(item).Name());
        if (Boxed::IsNone(item) || Serialization::StorableRegistry::FindType(item.type())) {
            items.push_back(item);
        } else if (auto* key = dynamic_cast<Key*>(Boxed::ObjectOf(item))) {
            items.emplace_back(std::int32_t{key->id});
        } else {
            Engine::Log::Error("Can not serialize an object of type {}", types.back());
            items.push_back(item);
        }
    }
    const std::string itemText = Serialize::SerializeObject(std::any(items));
    const std::string typeText = Serialize::SerializeObject(std::any(types));
    PersistentData::SetString(std::string(PREFS_PREFIX) + name, itemText);
    PersistentData::SetString(std::string(TYPE_PREFS_PREFIX) + name, typeText);
    if (debug) Engine::Log::Info("Saved context: {}", Text(current));
}

void ContextManager::Load() {
    const std::string itemKey = std::string(PREFS_PREFIX) + name;
    // Leaves the current selection alone when nothing was stored.
    if (!PersistentData::HasKey(itemKey)) return;
    context_.clear();
    std::vector<std::string> types;
    try {
        std::any storedTypes =
            Serialize::DeserializeObject(PersistentData::GetString(std::string(TYPE_PREFS_PREFIX) + name),
                                         typeid(std::vector<std::string>));
        std::any storedItems =
            Serialize::DeserializeObject(PersistentData::GetString(itemKey), typeid(std::vector<std::any>));
        types = std::any_cast<std::vector<std::string>>(storedTypes);
        context_ = std::any_cast<std::vector<std::any>>(storedItems);
    } catch (const std::exception& error) {
        context_.clear();
        Engine::Log::Warning("The stored context of {} cannot be read: {}", name, error.what());
        return;
    }
    const RuntimeType keyType = RuntimeType::Of<Key>();
    // Stops at the shorter list; items without a type name stay as they were read.
    for (std::size_t i = 0; i < context_.size() && i < types.size(); ++i) {
        const std::optional<RuntimeType> type = RuntimeType::Find(types[i]);
        const auto* storedId = std::any_cast<std::int32_t>(&context_[i]);
        // The recorded type decides: 7 stored with a key type becomes the key with id 7, while 7
        // stored as a plain integer stays 7.
        if (type && storedId && type->IsA(keyType)) context_[i] = Boxed::Object(GetKey(*storedId));
    }
    if (debug) Engine::Log::Info("Loaded context: {}", Text(Context()));
}

}  // namespace Ostrello

#include "foundation/keys/key.h"

#include <unordered_map>

#include "base/log.h"
#include "engine/scene/world.h"
#include "foundation/application/moment.h"
#include "foundation/application/persistent_data.h"
#include "foundation/content/asset_manager.h"

namespace Ostrello {
namespace {

struct Registry {
    std::vector<Engine::Ref<Key>> inOrder;  // registration order, the order every walk takes
    std::unordered_map<int, std::size_t> byId;
    Moment keysReady;
};

Registry& State() { return Engine::World::Current().RunStatic<Registry>(); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Removes one leading match of "(\(.*?\)\s*|_)": the shortest parenthesised group at the start
// (on one line) with the blanks after it, or a single underscore.
std::string DisplayName(const std::string& name) {
    if (!name.empty() && name[0] == '(') {
        for (std::size_t i = 1; i < name.size() && name[i] != '\n'; ++i) {
            if (name[i] != ')') continue;
            std::size_t end = i + 1;
            while (end < name.size() && IsBlank(name[end])) ++end;
            return name.substr(end);
        }
        return name;
    }
    if (!name.empty() && name[0] == '_') return name.substr(1);
    return name;
}

}  // namespace

void Key::Describe(Engine::TypeBuilder<Key>& type) { type.Field("id", &Key::id).Field("debug", &Key::debug); }

void Key::Run() {
    AssetManager::InvokeOnResourcesLoaded([] { InitializeKeys(AssetManager::LoadAllResources<Key>()); });
    AssetManager::InvokeOnAssetsLoaded([] {
        InitializeKeys(AssetManager::LoadAllContent<Key>());
        InitializeAll();
    });
}

void Key::Register(Key* key) {
    if (!key) return;
    Registry& registry = State();
    if (registry.byId.contains(key->id)) {
        Engine::Log::Error("Duplicate keys found on {} with ID {}", key->name, key->id);
        return;
    }
    registry.byId.emplace(key->id, registry.inOrder.size());
    registry.inOrder.emplace_back(key);
}

std::vector<Key*> Key::Registered() {
    std::vector<Key*> keys;
    for (const auto& key : State().inOrder)
        if (key) keys.push_back(key.Get());
    return keys;
}

void Key::InitializeAll() {
    for (Key* key : Registered()) key->Initialize();
    State().keysReady.Reach();
}

void Key::InvokeOnKeysReady(std::function<void()> action) { State().keysReady.InvokeOn(std::move(action)); }

bool Key::Ready() { return State().keysReady.Reached(); }

Key* Key::GetKey(int keyId) {
    Registry& registry = State();
    auto found = registry.byId.find(keyId);
    return found == registry.byId.end() ? nullptr : registry.inOrder[found->second].Get();
}

Key* Key::GetKey(std::string_view assetName) {
    for (Key* key : Registered())
        if (key->name == assetName) return key;
    return nullptr;
}

std::string Key::Name() {
    if (cachedName_.empty()) cachedName_ = DisplayName(name);
    return cachedName_;
}

void Key::SetName(std::string newName) {
    name = std::move(newName);
    cachedName_ = DisplayName(name);
}

void Key::Initialize() { cachedName_.clear(); }

bool Key::ApplyPatch() {
    Key* registered = GetKey(id);
    if (!registered) {
        Engine::Log::Error("Can't apply patch to {} as no object exists with ID {}", name, id);
        return false;
    }
    if (debug) Engine::Log::Info("Patched object {}", name);
    // Content being edited is never patched.
    if (!Engine::World::Current().IsPlaying()) return false;
    registered->SetName(name);
    return true;
}

void Key::LogPatchOfAnotherClass(std::string_view kind) const {
    Engine::Log::Error("Can't apply patch to {} as the key with ID {} is not {}", name, id, kind);
}

Key::StoredValue Key::Unsupported(const std::string& typeName) {
    throw std::invalid_argument("Saving data of type " + typeName + " is not supported");
}

std::string Key::StoreKey(std::string_view prefix) const { return std::string(prefix) + std::to_string(id); }

void Key::SaveValue(std::string_view prefix, const StoredValue& value) {
    const std::string key = StoreKey(prefix);
    if (auto* number = std::get_if<std::int32_t>(&value))
        PersistentData::SetInt(key, *number);
    else if (auto* real = std::get_if<float>(&value))
        PersistentData::SetFloat(key, *real);
    else
        PersistentData::SetString(key, std::get<std::string>(value));
}

Key::StoredValue Key::LoadValue(std::string_view prefix, const StoredValue& defaultValue) {
    const std::string key = StoreKey(prefix);
    if (auto* number = std::get_if<std::int32_t>(&defaultValue)) return PersistentData::GetInt(key, *number);
    if (auto* real = std::get_if<float>(&defaultValue)) return PersistentData::GetFloat(key, *real);
    return PersistentData::GetString(key, std::get<std::string>(defaultValue));
}

void Key::Clear(std::string_view prefix) { PersistentData::DeleteKey(StoreKey(prefix)); }

}  // namespace Ostrello

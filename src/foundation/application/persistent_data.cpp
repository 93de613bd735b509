/*
 * Forwards every preference call to one store, which Store() picks afresh each time, so a change
 * made by UseStore takes effect from the next call.
 */
#include "foundation/application/persistent_data.h"

#include "engine/application.h"
#include "engine/scene/world.h"
#include "platform/preference_store.h"

namespace Ostrello::PersistentData {
namespace {

struct StoreOverride {
    Engine::PreferenceStore* store = nullptr;
};

// The world's override comes first, then the application's store. With no current world the
// override is skipped, so preferences can be used before one exists, provided there is an
// application.
Engine::PreferenceStore& Store() {
    if (Engine::World* world = Engine::World::CurrentOrNull())
        if (Engine::PreferenceStore* store = world->RunStatic<StoreOverride>().store) return *store;
    return Engine::Application::Current().Preferences();
}

}  // namespace

void DeleteAll() { Store().DeleteAll(); }
void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool HasKey(std::string_view key) { return Store().HasKey(key); }

// Needs a current world, which holds the override. Only the pointer is kept, so the store must
// outlive its use here.
void UseStore(Engine::PreferenceStore* store) {
    Engine::World::Current().RunStatic<StoreOverride>().store = store;
}

}  // namespace Ostrello::PersistentData

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class PreferenceStore;
}

namespace Ostrello {

/// The framework's access to the run's preference store: integers, floats and text by key. Keys
/// are a fixed prefix followed at once by an id, a name or an index ("Unlocked12"); each key's
/// meaning belongs to the class that writes it. Nothing here asks the store to write itself out.
namespace PersistentData {

void DeleteAll();
void DeleteKey(std::string_view key);
void SetInt(std::string_view key, std::int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// The stored value, or `defaultValue` when the key is not stored (or holds another kind).
std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool HasKey(std::string_view key);

/// The store used from now on in this run, in place of the application's: for runs without an
/// application, such as tests. Null goes back to the application's.
void UseStore(Engine::PreferenceStore* store);

}  // namespace PersistentData
}  // namespace Ostrello

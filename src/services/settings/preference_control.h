#pragma once

#include <cstdint>
#include <string>

#include "foundation/keys/key.h"

namespace Engine {
class Toggle;
}

namespace Ostrello {

/// One integer preference for interface events to set, count and show; its asset name is its key.
class PreferenceControl : public Key {
public:
    static void Describe(Engine::TypeBuilder<PreferenceControl>& type);

    const std::string& PreferenceKey() const { return name; }
    void SetBool(bool value);
    void SetInt(int value);
    /// Counts in the integer range: at its ends the value stays there.
    void Increment(int amount);
    void Deccrement(int amount);
    /// The toggle is on when the stored value is 1; a missing value leaves it as it is.
    void ApplyToToggle(Engine::Toggle* toggle);
    /// Wipes the whole preference store, every key of the program.
    void DeleteAll();

private:
    void Add(std::int64_t amount);
};

}  // namespace Ostrello

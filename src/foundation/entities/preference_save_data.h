#pragma once

#include <cstdint>
#include <string>

#include "foundation/entities/save_data.h"
#include "foundation/keys/key.h"

namespace Ostrello {

/// One preference value that travels in the cloud save, under its own preference key.
class PreferenceSaveData : public Key, public ISaveData {
public:
    static void Describe(Engine::TypeBuilder<PreferenceSaveData>& type);

    enum class ValueType : std::int32_t { String = 0, Int = 1, Float = 2 };

    /// Stores the entry under `prefsKey` (or the default when there is none) as `valueType` says;
    /// a `String` preference takes only text (`InvalidConversionError` otherwise).
    void SetSaveData(const SaveDataMap& saveData) override;
    /// The stored value, or the default, under `prefsKey`.
    void GetSaveData(SaveDataMap& saveData) override;

    std::string prefsKey;
    ValueType valueType = ValueType::String;
    std::int32_t defaultIntValue = 0;
    float defaultFloatValue = 0;
    std::string defaultStringValue;
};

}  // namespace Ostrello

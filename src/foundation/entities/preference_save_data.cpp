/*
 * Carries one preference between the local store and the cloud save, using the same key on both
 * sides and the declared value type to pick the accessors. Restoring writes the local store even
 * when the save has no entry, so the default then replaces whatever was stored locally.
 */
#include "foundation/entities/preference_save_data.h"

#include "foundation/application/persistent_data.h"
#include "foundation/values/value_conversion.h"
#include "foundation/values/value_errors.h"

namespace Ostrello {

void PreferenceSaveData::Describe(Engine::TypeBuilder<PreferenceSaveData>& type) {
    type.Field("prefsKey", &PreferenceSaveData::prefsKey)
        .Field("valueType", &PreferenceSaveData::valueType)
        .Field("defaultIntValue", &PreferenceSaveData::defaultIntValue)
        .Field("defaultFloatValue", &PreferenceSaveData::defaultFloatValue)
        .Field("defaultStringValue", &PreferenceSaveData::defaultStringValue);
}

void PreferenceSaveData::SetSaveData(const SaveDataMap& saveData) {
    const SaveDataKeyValuePair* found = saveData.Find(prefsKey);
    switch (valueType) {
        case ValueType::String: {
            std::string text = defaultStringValue;
            if (found) {
                // An entry that holds nothing gives empty text, not the default, which is only for
                // a missing entry.
                if (std::holds_alternative<std::monostate>(found->value))
                    text.clear();
                else if (const auto* held = std::get_if<std::string>(&found->value))
                    text = *held;
                else
                    throw InvalidConversionError("Unable to cast a number to string for " + prefsKey);
            }
            // Reached only once the entry has proved usable; a number under a text preference
            // throws above and leaves the stored text untouched.
            PersistentData::SetString(prefsKey, text);
            break;
        }
        case ValueType::Int:
            PersistentData::SetInt(prefsKey, found ? Convert::ToInt32(found->value) : defaultIntValue);
            break;
        case ValueType::Float:
            PersistentData::SetFloat(prefsKey, found ? Convert::ToSingle(found->value) : defaultFloatValue);
            break;
    }
}

void PreferenceSaveData::GetSaveData(SaveDataMap& saveData) {
    SaveDataValue value;
    switch (valueType) {
        case ValueType::String:
            value = PersistentData::GetString(prefsKey, defaultStringValue);
            break;
        case ValueType::Int:
            // Widened because the save holds whole numbers as 64-bit only; restoring narrows them
            // again with ToInt32.
            value = std::int64_t{PersistentData::GetInt(prefsKey, defaultIntValue)};
            break;
        case ValueType::Float:
            value = double{PersistentData::GetFloat(prefsKey, defaultFloatValue)};
            break;
    }
    // Restoring looks the entry up by prefsKey alone; the name is just a label inside it.
    saveData.Set(prefsKey, {Name(), std::move(value)});
}

}  // namespace Ostrello

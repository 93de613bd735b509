/*
 * Copies one entry of the tuning dictionary into a bound field whenever the remote configuration
 * becomes active. The type to read is taken from the value the field holds now, and the result
 * travels as a `std::any` to the field's `Write`. Failures are logged with the key and the
 * object's path.
 */
#include "backend/tuned_field.h"

#include <any>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <variant>

#include "backend/firebase_remote_config_manager.h"
#include "base/log.h"
#include "foundation/entities/data_dictionary.h"

void TunedField::Describe(Engine::TypeBuilder<TunedField>& type) {
    type.Field("tuning", &TunedField::tuning)
        .Field("key", &TunedField::key)
        .Field("field", &TunedField::field)
        .Method("Apply", &TunedField::Apply);
}

void TunedField::OnStarted() {
    Component::OnStarted();
    // At once when the configuration is already active; the subscription ends with this component.
    Ostrello::FirebaseRemoteConfigManager::RegisterOnActivateEvent([this] { Apply(); }, this);
}

void TunedField::Apply() {
    // Checked first, so a missing entry is reported as such and not as a type mismatch.
    if (!tuning || !tuning->ContainsKey(key)) {
        Engine::Log::Error("The tuning has no value \"{}\" for {}", key, GetSceneObject().Path());
        return;
    }
    std::any value;
    try {
        // The entry is read as the type of the field's current value.
        std::visit(
            [this, &value](const auto& current) {
                using V = std::decay_t<decltype(current)>;
                // A field holding 1.5f makes `V` float, so the entry is read with `Get<float>`.
                // For a type outside this list `value` stays empty, which the last check reports.
                if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, float> ||
                              std::is_same_v<V, double> || std::is_same_v<V, int> ||
                              std::is_same_v<V, std::int64_t>)
                    value = tuning->Get<V>(key, current);
            },
            field.Read());
    } catch (const std::exception& failure) {
        Engine::Log::Error("The tuning value \"{}\" does not fit {}: {}", key, GetSceneObject().Path(),
                           failure.what());
        return;
    }
    // The empty case is tested first, so `Write` is called only with a value that was read.
    if (!value.has_value() || !field.Write(value))
        Engine::Log::Error("The tuning value \"{}\" has no field \"{}\" to set on {}", key, field.member,
                           GetSceneObject().Path());
}

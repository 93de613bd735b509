#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/bound_field.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// One parameter of an analytics event: a fixed value, or a field of a component read at sending.
struct AnalyticsTrackableParameter {
    static void Describe(Engine::TypeBuilder<AnalyticsTrackableParameter>& type);

    /// The kind of a fixed value.
    enum class ValueType : std::int32_t { String = 0, Int = 1, Float = 2 };

    std::string parameterName;
    bool isStaticValue = false;
    Engine::BoundField field;
    ValueType valueType = ValueType::String;
    std::string stringValue;
    std::int32_t intValue = 0;
    float floatValue = 0;
};

/// Sends one analytics event, named and with parameters as content sets them, while an account is
/// signed in.
class FirebaseAnalyticsEventTracker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FirebaseAnalyticsEventTracker>& type);

    /// Throws "Trackable parameter field type unsupported" for a bound field of another kind than text
    /// or a number, and sends nothing then.
    void TriggerEvent();
    /// Sends under `newEventName`, which is kept as the event's name.
    void TriggerEvent(const std::string& newEventName);

    bool debug = false;
    std::string eventName;
    std::vector<AnalyticsTrackableParameter> trackableParameters;
};

}  // namespace Ostrello

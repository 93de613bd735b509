/*
 * Builds an analytics event from parameters set in content and sends it through the backend
 * client. Each parameter is either a fixed value or a component field read at the moment of
 * sending, and both kinds are turned into the same named parameter type. Sending needs a signed-in
 * account and a client; otherwise the trigger is dropped.
 */
#include "backend/firebase_analytics_event_tracker.h"

#include <stdexcept>

#include "backend/backend_client.h"
#include "backend/firebase_account_manager.h"
#include "base/log.h"
#include "platform/cloud/cloud_client.h"

namespace Ostrello {
namespace {

Engine::AnalyticsParameter FieldParameter(const std::string& name, const Engine::BoundField& field) {
    Engine::BoundField::Reading reading = field.Read();
    if (const auto* text = std::get_if<std::string>(&reading))
        return {name, std::optional<std::string>(*text)};
    if (const auto* single = std::get_if<float>(&reading)) return {name, static_cast<double>(*single)};
    if (const auto* number = std::get_if<double>(&reading)) return {name, *number};
    if (const auto* whole = std::get_if<int>(&reading)) return {name, static_cast<std::int64_t>(*whole)};
    if (const auto* large = std::get_if<std::int64_t>(&reading)) return {name, *large};
    if (const auto* byte = std::get_if<std::uint8_t>(&reading))
        return {name, static_cast<std::int64_t>(*byte)};
    // A reading with no value still yields a parameter: its name is kept and its text is null.
    if (std::holds_alternative<std::monostate>(reading)) return {name, std::optional<std::string>()};
    throw std::runtime_error("Trackable parameter field type unsupported");
}

Engine::AnalyticsParameter StaticParameter(const AnalyticsTrackableParameter& parameter) {
    switch (parameter.valueType) {
        case AnalyticsTrackableParameter::ValueType::Int:
            return {parameter.parameterName, static_cast<std::int64_t>(parameter.intValue)};
        case AnalyticsTrackableParameter::ValueType::String:
            return {parameter.parameterName, std::optional<std::string>(parameter.stringValue)};
        // Covers `Float` and also any number in content that matches no enumerator.
        default:
            return {parameter.parameterName, static_cast<double>(parameter.floatValue)};
    }
}

}  // namespace

void AnalyticsTrackableParameter::Describe(Engine::TypeBuilder<AnalyticsTrackableParameter>& type) {
    type.Field("parameterName", &AnalyticsTrackableParameter::parameterName)
        .Field("isStaticValue", &AnalyticsTrackableParameter::isStaticValue)
        .Field("field", &AnalyticsTrackableParameter::field)
        .Field("valueType", &AnalyticsTrackableParameter::valueType)
        .Field("stringValue", &AnalyticsTrackableParameter::stringValue)
        .Field("intValue", &AnalyticsTrackableParameter::intValue)
        .Field("floatValue", &AnalyticsTrackableParameter::floatValue);
}

// `TriggerEvent` is registered twice under one name; the casts pick the overload, which the bare
// member name would leave ambiguous.
void FirebaseAnalyticsEventTracker::Describe(Engine::TypeBuilder<FirebaseAnalyticsEventTracker>& type) {
    type.Field("debug", &FirebaseAnalyticsEventTracker::debug)
        .Field("eventName", &FirebaseAnalyticsEventTracker::eventName)
        .Field("trackableParameters", &FirebaseAnalyticsEventTracker::trackableParameters)
        .Method("TriggerEvent", static_cast<void (FirebaseAnalyticsEventTracker::*)()>(
                                    &FirebaseAnalyticsEventTracker::TriggerEvent))
        .Method("TriggerEvent", static_cast<void (FirebaseAnalyticsEventTracker::*)(const std::string&)>(
                                    &FirebaseAnalyticsEventTracker::TriggerEvent));
}

void FirebaseAnalyticsEventTracker::TriggerEvent(const std::string& newEventName) {
    // The new name stays, so later calls without an argument use it too.
    eventName = newEventName;
    TriggerEvent();
}

void FirebaseAnalyticsEventTracker::TriggerEvent() {
    Engine::CloudClient* client = BackendClient();
    // Nothing is queued: an event triggered before sign-in is lost, not sent later. The fields are
    // not read either, so an unsupported one does not throw here.
    if (!FirebaseAccountManager::IsLoggedIn() || !client) return;
    if (trackableParameters.empty()) {
        client->Analytics().LogEvent(eventName, {});
        if (debug) Engine::Log::Info("Analytics event {} sent", eventName);
        return;
    }
    // Every parameter is read before anything is sent, so that a failure sends nothing.
    std::vector<Engine::AnalyticsParameter> parameters;
    for (const AnalyticsTrackableParameter& parameter : trackableParameters) {
        // For a fixed value the bound field is ignored, and for a bound one `valueType` is
        // ignored, since the kind comes from the reading.
        parameters.push_back(parameter.isStaticValue
                                 ? StaticParameter(parameter)
                                 : FieldParameter(parameter.parameterName, parameter.field));
    }
    client->Analytics().LogEvent(eventName, parameters);
    if (debug) {
        std::string line = "Analytics event: " + eventName;
        for (const AnalyticsTrackableParameter& parameter : trackableParameters)
            line += "\nParameter name: " + parameter.parameterName + " Value: " + parameter.field.Text();
        Engine::Log::Info("{}", line);
    }
}

}  // namespace Ostrello

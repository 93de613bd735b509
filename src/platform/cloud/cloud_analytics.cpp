/*
 * Checks analytics events, keeps them in memory as JSON text and posts them in batches. LogEvent
 * only queues; nothing is sent until Flush is called, and Flush does nothing while an earlier
 * batch is unanswered. The reply callback uses this object, so it has to be alive when the answer
 * arrives.
 */
#include "platform/cloud/cloud_analytics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxNameLength = 40;
constexpr std::size_t MaxEventsPerBatch = 25;  // the protocol's limit
constexpr std::size_t MaxParameters = 25;
constexpr std::size_t MaxTextLength = 100;

// The casts matter because the character functions are undefined for negative char values. An
// underscore is accepted anywhere but in first place.
bool IsEventName(std::string_view name) {
    return !name.empty() && name.size() <= MaxNameLength &&
           std::isalpha(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

}  // namespace

CloudAnalytics::CloudAnalytics(CloudTransport& transport, const CloudEndpoints& endpoints,
                               std::string appInstanceId)
    : transport_(transport), endpoints_(endpoints), appInstanceId_(std::move(appInstanceId)) {}

void CloudAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!IsEventName(name)) {
        if (transport_.Logs(Log::Level::Warning))
            Log::Warning("The analytics event \"{}\" is dropped: not a valid event name", name);
        return;
    }
    // Comes after the name check, so a bad name is reported even when no analytics address is set
    // and nothing is queued.
    if (endpoints_.analytics.empty()) return;
    Json params = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The limit counts the parameters kept so far, so those left out do not use it up.
        if (!IsEventName(parameter.name) || params.size() >= MaxParameters) continue;
        if (const auto* text = std::get_if<std::optional<std::string>>(&parameter.value)) {
            if (*text) params[parameter.name] = (*text)->substr(0, MaxTextLength);
        } else if (const auto* whole = std::get_if<std::int64_t>(&parameter.value)) {
            params[parameter.name] = *whole;
        } else {
            double number = std::get<double>(parameter.value);
            // JSON has no form for infinity or NaN, so such a number is left out.
            if (std::isfinite(number)) params[parameter.name] = number;
        }
    }
    // A full queue gives up its oldest event in favour of the new one.
    if (queued_.size() >= MaxQueuedEvents) queued_.pop_front();
    queued_.push_back(Json{{"name", name}, {"params", params}}.dump());
}

void CloudAnalytics::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    LogEvent("screen_view",
             {{"screen_name", std::string(screenName)}, {"screen_class", std::string(screenClass)}});
}

void CloudAnalytics::Flush() {
    if (sending_ || queued_.empty()) return;
    // With an unusable address the events could not be delivered later either, so the queue is
    // emptied rather than left to fill.
    if (std::string problem = CheckCloudAddress(endpoints_.analytics); !problem.empty()) {
        queued_.clear();
        return;
    }
    Json events = Json::array();
    // Events leave the queue before the outcome is known, which is why a failed batch is not sent
    // again. With 60 events queued, three flushes send 25, 25 and 10, each after the previous
    // answer.
    while (!queued_.empty() && events.size() < MaxEventsPerBatch) {
        events.push_back(Json::parse(queued_.front()));
        queued_.pop_front();
    }
    Json body{{"app_instance_id", appInstanceId_}, {"events", events}};
    // The user id belongs to the batch, not to single events: the one set at the time of sending
    // covers all events in it.
    if (!userId_.empty()) body["user_id"] = userId_;
    sending_ = true;
    transport_.Send({.method = HttpMethod::Post,
                     .address = endpoints_.analytics,
                     .headers = {{"Content-Type", "application/json"}},
                     .body = body.dump(),
                     .connectTimeoutSeconds = 10,
                     .timeoutSeconds = 30,
                     .maxResponseBytes = 64 << 10},
                    [this](const HttpResponse& response) {
                        sending_ = false;
                        // The address holds the secret, so it is never shown.
                        if (!response.Succeeded() && !warned_ && transport_.Logs(Log::Level::Warning)) {
                            // Set once and not cleared, so repeated failures give a single warning
                            // per object.
                            warned_ = true;
                            Log::Warning("Analytics events were dropped: the service answered {}",
                                         response.status > 0
                                             ? "HTTP status " + std::to_string(response.status)
                                             : std::string("nothing"));
                        }
                    });
}

}  // namespace Engine

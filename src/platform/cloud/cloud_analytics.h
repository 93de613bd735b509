#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/cloud_transport.h"

namespace Engine {

/// One parameter of an analytics event; an absent text is left out of the event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::optional<std::string>, std::int64_t, double> value;
};

/// Sends analytics events through the measurement protocol, a batch per poll at most. Sending is
/// best effort: events wait in a bounded queue and a failed batch is dropped with a warning.
class CloudAnalytics {
public:
    static constexpr std::size_t MaxQueuedEvents = 500;

    CloudAnalytics(CloudTransport& transport, const CloudEndpoints& endpoints, std::string appInstanceId);

    /// Names are letters, digits and underscores, starting with a letter, at most 40 of them; an event
    /// with another name is dropped with a warning.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass);
    /// Whose events these are; empty for nobody.
    /// Assigns only a changed id, so that polling every frame costs no allocation.
    void SetUserId(std::string_view userId) {
        if (userId_ != userId) userId_.assign(userId);
    }

    /// Sends what has been queued, unless a batch is still on its way.
    void Flush();

private:
    CloudTransport& transport_;
    const CloudEndpoints& endpoints_;
    std::string appInstanceId_;
    std::string userId_;
    std::deque<std::string> queued_;  // each event as JSON text
    bool sending_ = false;
    bool warned_ = false;
};

}  // namespace Engine

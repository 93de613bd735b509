#pragma once

#include <map>
#include <string>

#include "platform/cloud/cloud_outcome.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/cloud_transport.h"

namespace Engine {

/// Fetches the backend's configuration values for this app instance: key to text.
class CloudRemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    CloudRemoteConfig(CloudTransport& transport, const CloudEndpoints& endpoints, std::string appId,
                      std::string appInstanceId, double timeoutSeconds);

    /// Gives every value the backend holds; none when it has no configuration.
    void Fetch(CloudCallback<Values> onDone);

private:
    CloudTransport& transport_;
    const CloudEndpoints& endpoints_;
    std::string appId_;
    std::string appInstanceId_;
    double timeoutSeconds_;
};

}  // namespace Engine

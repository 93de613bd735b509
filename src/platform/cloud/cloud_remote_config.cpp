#include "platform/cloud/cloud_remote_config.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/cloud/json_depth.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxAnswerBytes = std::size_t{1} << 20;

CloudOutcome<CloudRemoteConfig::Values> Failed(std::string message) {
    return CloudOutcome<CloudRemoteConfig::Values>::Failed(
        {CloudService::RemoteConfig, 0, std::move(message), {}});
}

CloudOutcome<CloudRemoteConfig::Values> Decode(const HttpResponse& response) {
    if (!response.Succeeded()) {
        return Failed(response.status > 0 ? "the configuration fetch failed with HTTP status " +
                                                std::to_string(response.status)
                                          : "the configuration service cannot be reached");
    }
    if (JsonNestingDepth(response.body) > MaxCloudJsonDepth)
        return Failed("the configuration is not understood");
    Json answer = Json::parse(response.body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return Failed("the configuration is not understood");
    CloudRemoteConfig::Values values;
    if (auto entries = answer.find("entries"); entries != answer.end() && entries->is_object()) {
        for (const auto& [key, value] : entries->items()) {
            if (value.is_string()) values.emplace(key, value.get<std::string>());
        }
    }
    return CloudOutcome<CloudRemoteConfig::Values>::Success(std::move(values));
}

}  // namespace

CloudRemoteConfig::CloudRemoteConfig(CloudTransport& transport, const CloudEndpoints& endpoints,
                                     std::string appId, std::string appInstanceId, double timeoutSeconds)
    : transport_(transport),
      endpoints_(endpoints),
      appId_(std::move(appId)),
      appInstanceId_(std::move(appInstanceId)),
      timeoutSeconds_(timeoutSeconds) {}

void CloudRemoteConfig::Fetch(CloudCallback<Values> onDone) {
    if (endpoints_.remoteConfig.empty()) {
        transport_.Later([onDone = std::move(onDone)] {
            if (onDone) onDone(Failed("no project is set, so there is no configuration to fetch"));
        });
        return;
    }
    Json body{{"appInstanceId", appInstanceId_}, {"appId", appId_}, {"languageCode", "en-US"}};
    HttpRequest request{.method = HttpMethod::Post,
                        .address = endpoints_.remoteConfig + endpoints_.keyQuery,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = body.dump(),
                        .connectTimeoutSeconds = std::min(10.0, timeoutSeconds_),
                        .timeoutSeconds = timeoutSeconds_,
                        .maxResponseBytes = MaxAnswerBytes};
    transport_.Send(std::move(request), [onDone = std::move(onDone)](const HttpResponse& response) {
        if (onDone) onDone(Decode(response));
    });
}

}  // namespace Engine

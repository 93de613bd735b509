#pragma once

#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/cloud/cloud_analytics.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/cloud_remote_config.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/cloud_transport.h"
#include "platform/cloud/local_backend.h"

namespace Engine {

/// The game's one way to its backend: accounts, callable functions, configuration and analytics,
/// over the hosted backend when the settings name one and otherwise over the built-in local backend,
/// behind the same calls. Used from the main thread, which calls `Poll` every frame.
class CloudClient {
public:
    struct Options {
        LocalBackend::Options local{};
        double timeoutSeconds = 30;
    };

    /// `folder` keeps the session, the app instance id and the local backend's file.
    CloudClient(const CloudSettings& settings, const std::filesystem::path& folder, const Clock& clock,
                const Options& options);
    CloudClient(const CloudSettings& settings, const std::filesystem::path& folder, const Clock& clock)
        : CloudClient(settings, folder, clock, Options{}) {}
    /// Over a transport of the caller's choice, as a test serving the local backend on loopback does.
    CloudClient(std::unique_ptr<CloudTransport> transport, CloudEndpoints endpoints,
                const CloudSettings& settings, const std::filesystem::path& folder, const Clock& clock,
                const Options& options);
    ~CloudClient();
    CloudClient(const CloudClient&) = delete;
    CloudClient& operator=(const CloudClient&) = delete;

    CloudAuth& Auth() { return *auth_; }
    CloudFunctions& Functions() { return *functions_; }
    CloudRemoteConfig& RemoteConfig() { return *remoteConfig_; }
    CloudAnalytics& Analytics() { return *analytics_; }

    bool IsLocal() const { return local_ != nullptr; }
    /// The built-in backend when it is the one in use, else null.
    LocalBackend* Local() { return local_.get(); }

    /// Runs the callbacks of the calls that have ended and sends the queued analytics.
    void Poll();
    /// Stops every call at once; no callback runs afterwards, and later calls fail.
    void Shutdown();

private:
    void Build(const CloudSettings& settings, const std::filesystem::path& folder, const Clock& clock,
               const Options& options);

    std::unique_ptr<LocalBackend> local_;
    std::unique_ptr<CloudTransport> transport_;
    CloudEndpoints endpoints_;
    std::unique_ptr<CloudAuth> auth_;
    std::unique_ptr<CloudFunctions> functions_;
    std::unique_ptr<CloudRemoteConfig> remoteConfig_;
    std::unique_ptr<CloudAnalytics> analytics_;
};

}  // namespace Engine

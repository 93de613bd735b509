#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/cloud/cloud_analytics.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/cloud_remote_config.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/cloud_transport.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/provider_clients.h"

namespace Engine {

/// Whether the client can reach a backend with its settings.
enum class CloudDependencyStatus : std::uint8_t {
    Available,
    UnavailableMissing,  // no functions address is set
    UnavailableInvalid,  // an address may not be used (plain HTTP off this machine)
};
std::string_view CloudDependencyStatusName(CloudDependencyStatus status);

/// Tells of links into the game that the platform has received; the desktop receives none itself.
class DynamicLinkNotification {
public:
    using Id = std::uint32_t;
    Id Subscribe(std::function<void(const std::string&)> handler);
    void Unsubscribe(Id id);
    void Raise(const std::string& link);

private:
    std::vector<std::pair<Id, std::function<void(const std::string&)>>> handlers_;
    Id nextId_ = 1;
};

/// The game's one way to its backend: accounts, callable functions, configuration and analytics,
/// over the hosted backend when the settings name one and otherwise over the built-in local backend,
/// behind the same calls. Used from the main thread, which calls `Poll` every frame.
class CloudClient {
public:
    struct Options {
        LocalBackend::Options local{};
        double timeoutSeconds = 30;
        /// Where the hosted backend's configuration is fetched from in place of its own address, as
        /// for a test that serves it on loopback; empty for the usual one.
        std::string remoteConfigAddress{};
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
    FacebookClient& Facebook() { return *facebook_; }
    GoogleSignInClient& Google() { return *google_; }
    GameCenterClient& GameCenter() { return *gameCenter_; }
    DynamicLinkNotification& DynamicLinkReceived() { return dynamicLinks_; }

    bool IsLocal() const { return local_ != nullptr; }
    /// The built-in backend when it is the one in use, else null.
    LocalBackend* Local() { return local_.get(); }

    /// Tells, in a later poll, whether calls can reach a backend.
    void CheckDependencies(std::function<void(CloudDependencyStatus)> onChecked);
    /// The least severe of the client's own log lines that are written.
    void SetLogLevel(Log::Level minimum) { transport_->SetLogLevel(minimum); }
    /// Whether answers from the network are on their way; they take real time.
    bool AwaitsNetwork() const { return transport_->AwaitsNetwork(); }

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
    std::unique_ptr<FacebookClient> facebook_;
    std::unique_ptr<GoogleSignInClient> google_;
    std::unique_ptr<GameCenterClient> gameCenter_;
    DynamicLinkNotification dynamicLinks_;
};

}  // namespace Engine

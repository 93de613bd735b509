/*
 * Assembles the backend client: it picks a transport and a set of addresses, then builds the
 * account, function, configuration, analytics and provider services on top of them. The services
 * share that one transport, so a single `Poll` moves their calls forward and a single `Shutdown`
 * stops them. With network settings the transport is a `NetworkTransport`; otherwise a
 * `LocalBackend` is created in the folder and a `LocalTransport` answers from it. The transport
 * and the addresses must be in place before `Build` runs, because it hands both to the services.
 */
#include "platform/cloud/cloud_client.h"

#include "base/log.h"
#include "base/random.h"
#include "platform/cloud/local_transport.h"
#include "platform/file_io.h"

namespace Engine {
namespace {

constexpr const char* InstanceIdFileName = "cloud_instance_id";

// One id for this installation, made on first use: configuration and analytics know it by this.
std::string InstanceId(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / InstanceIdFileName;
    FileResult read = ReadFile(file);
    // Sixteen bytes at two hex digits each make 32 characters. A file of another length, such as
    // one cut short, counts as no id and is replaced.
    if (read.Ok() && read.contents.size() == 32) return read.contents;
    std::string id;
    for (std::uint8_t byte : RandomBytes(16)) id += fmt::format("{:02x}", byte);
    // A folder that cannot be made is not reported here: the write below then fails and logs it,
    // and the id still serves this run.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (FileResult written = ReplaceFile(file, id, 0600); !written.Ok()) {
        Log::Warning("The app instance id was not kept: {}", written.error);
    }
    return id;
}

}  // namespace

CloudClient::CloudClient(const CloudSettings& settings, const std::filesystem::path& folder,
                         const Clock& clock, const Options& options) {
    if (settings.UsesNetwork()) {
        transport_ = std::make_unique<NetworkTransport>();
        endpoints_ = CloudEndpoints::ForNetwork(settings);
        if (!options.remoteConfigAddress.empty()) endpoints_.remoteConfig = options.remoteConfigAddress;
        Log::Info("The backend is the hosted one{}",
                  settings.authEmulatorHost.empty() ? "" : ", with accounts from the emulator");
    } else {
        std::filesystem::create_directories(folder);
        // The transport is built on the backend, so the backend comes first. `local_` is also
        // declared before `transport_`, so it is destroyed after it.
        local_ = std::make_unique<LocalBackend>(folder, clock, options.local);
        transport_ = std::make_unique<LocalTransport>(*local_);
        endpoints_ = CloudEndpoints::ForLocal();
        Log::Info("The backend is the built-in local one; nothing leaves this machine");
    }
    Build(settings, folder, clock, options);
}

CloudClient::CloudClient(std::unique_ptr<CloudTransport> transport, CloudEndpoints endpoints,
                         const CloudSettings& settings, const std::filesystem::path& folder,
                         const Clock& clock, const Options& options)
    : transport_(std::move(transport)), endpoints_(std::move(endpoints)) {
    Build(settings, folder, clock, options);
}

CloudClient::~CloudClient() { Shutdown(); }

void CloudClient::Build(const CloudSettings& settings, const std::filesystem::path& folder,
                        const Clock& clock, const Options& options) {
    // `auth_` has to exist before `functions_`, which takes a token from it for its calls. Both
    // keep a reference to `endpoints_`, so that member must outlive them.
    std::string instanceId = InstanceId(folder);
    auth_ = std::make_unique<CloudAuth>(*transport_, endpoints_, clock, folder, options.timeoutSeconds);
    functions_ = std::make_unique<CloudFunctions>(
        *transport_, *auth_, endpoints_, CloudFunctions::Options{.timeoutSeconds = options.timeoutSeconds});
    remoteConfig_ = std::make_unique<CloudRemoteConfig>(*transport_, endpoints_, settings.appId, instanceId,
                                                        options.timeoutSeconds, clock, folder);
    analytics_ = std::make_unique<CloudAnalytics>(*transport_, endpoints_, instanceId);
    facebook_ = std::make_unique<FacebookClient>(*transport_, settings.facebookAccessToken);
    google_ = std::make_unique<GoogleSignInClient>(*transport_, settings.googleIdToken,
                                                   settings.googleAuthCode, settings.googleDisplayName);
    gameCenter_ = std::make_unique<GameCenterClient>(*transport_, settings.gameCenterPlayerId, std::string());
}

DynamicLinkNotification::Id DynamicLinkNotification::Subscribe(
    std::function<void(const std::string&)> handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void DynamicLinkNotification::Unsubscribe(Id id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void DynamicLinkNotification::Raise(const std::string& link) {
    // Walks a copy, so a handler may subscribe or unsubscribe while links are handed out. A
    // handler removed midway still gets this link, and one added midway gets only the next.
    auto snapshot = handlers_;
    for (const auto& [id, handler] : snapshot)
        if (handler) handler(link);
}

std::string_view CloudDependencyStatusName(CloudDependencyStatus status) {
    switch (status) {
        case CloudDependencyStatus::Available:
            return "Available";
        case CloudDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case CloudDependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
    }
    return "Unavailable";
}

void CloudClient::CheckDependencies(std::function<void(CloudDependencyStatus)> onChecked) {
    CloudDependencyStatus status = CloudDependencyStatus::Available;
    // Nothing is sent: the check looks only at the configured address, with `/app_start` standing
    // as a sample function path. `Available` therefore does not prove that the backend answers.
    if (endpoints_.functions.empty()) {
        status = CloudDependencyStatus::UnavailableMissing;
    } else if (!CheckCloudAddress(endpoints_.functions + "/app_start").empty()) {
        status = CloudDependencyStatus::UnavailableInvalid;
    }
    transport_->Later([onChecked = std::move(onChecked), status] {
        if (onChecked) onChecked(status);
    });
}

void CloudClient::Poll() {
    transport_->Poll();
    // Runs after the transport's callbacks, so a sign-in or sign-out they caused is already in the
    // user id when the queue is flushed. Signed out, the id is empty.
    analytics_->SetUserId(auth_->IsSignedIn() ? std::string_view(auth_->CurrentUser()->id)
                                              : std::string_view());
    analytics_->Flush();
}

void CloudClient::Shutdown() { transport_->Shutdown(); }

}  // namespace Engine

#include "platform/cloud/cloud_settings.h"

#include <curl/curl.h>

#include <memory>

namespace Engine {
namespace {

std::string Get(const std::map<std::string, std::string, std::less<>>& environment, std::string_view name) {
    auto found = environment.find(name);
    return found == environment.end() ? std::string() : found->second;
}

std::string Escape(std::string_view text) {
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

std::string TrimSlashes(std::string text) {
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

CloudSettings CloudSettings::FromEnvironment(
    const std::map<std::string, std::string, std::less<>>& environment) {
    return {.project = Get(environment, "AMBERGROVE_FIREBASE_PROJECT"),
            .apiKey = Get(environment, "AMBERGROVE_FIREBASE_API_KEY"),
            .functionsUrl = TrimSlashes(Get(environment, "AMBERGROVE_FUNCTIONS_URL")),
            .authEmulatorHost = Get(environment, "FIREBASE_AUTH_EMULATOR_HOST"),
            .appId = Get(environment, "AMBERGROVE_FIREBASE_APP_ID"),
            .analyticsSecret = Get(environment, "AMBERGROVE_ANALYTICS_API_SECRET"),
            .facebookAccessToken = Get(environment, "AMBERGROVE_FACEBOOK_ACCESS_TOKEN"),
            .googleIdToken = Get(environment, "AMBERGROVE_GOOGLE_ID_TOKEN"),
            .googleAuthCode = Get(environment, "AMBERGROVE_GOOGLE_AUTH_CODE"),
            .googleDisplayName = Get(environment, "AMBERGROVE_GOOGLE_DISPLAY_NAME"),
            .gameCenterPlayerId = Get(environment, "AMBERGROVE_GAME_CENTER_PLAYER_ID")};
}

bool CloudSettings::UsesNetwork() const {
    return !project.empty() || !apiKey.empty() || !functionsUrl.empty() || !authEmulatorHost.empty();
}

CloudEndpoints CloudEndpoints::ForNetwork(const CloudSettings& settings) {
    CloudEndpoints endpoints;
    // The emulator serves every service on one host, each under its own host name as the first segment.
    std::string authHost = settings.authEmulatorHost.empty()
                               ? "https://identitytoolkit.googleapis.com"
                               : "http://" + settings.authEmulatorHost + "/identitytoolkit.googleapis.com";
    std::string tokenHost = settings.authEmulatorHost.empty()
                                ? "https://securetoken.googleapis.com"
                                : "http://" + settings.authEmulatorHost + "/securetoken.googleapis.com";
    endpoints.auth = authHost + "/v1/accounts:";
    endpoints.token = tokenHost + "/v1/token";
    endpoints.functions = settings.functionsUrl;
    if (!settings.project.empty()) {
        endpoints.remoteConfig = "https://firebaseremoteconfig.googleapis.com/v1/projects/" +
                                 Escape(settings.project) + "/namespaces/firebase:fetch";
    }
    if (!settings.appId.empty() && !settings.analyticsSecret.empty()) {
        endpoints.analytics =
            "https://www.google-analytics.com/mp/collect?firebase_app_id=" + Escape(settings.appId) +
            "&api_secret=" + Escape(settings.analyticsSecret);
    }
    if (!settings.apiKey.empty()) endpoints.keyQuery = "?key=" + Escape(settings.apiKey);
    return endpoints;
}

CloudEndpoints CloudEndpoints::ForLocal() {
    return {.auth = "local://backend/identitytoolkit.googleapis.com/v1/accounts:",
            .token = "local://backend/securetoken.googleapis.com/v1/token",
            .functions = "local://backend/functions",
            .remoteConfig = "local://backend/v1/projects/local/namespaces/firebase:fetch",
            .analytics = "local://backend/mp/collect",
            .keyQuery = {},
            .local = true};
}

std::string CheckCloudAddress(std::string_view address, bool emulator) {
    if (address.starts_with("https://") || address.starts_with("local://")) return {};
    if (!address.starts_with("http://")) return "not an http or https address";
    if (emulator) return {};
    std::string_view rest = address.substr(7);
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (host.starts_with("[")) {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host == "127.0.0.1" || host == "localhost" || host == "[::1]") return {};
    return "plain HTTP is allowed only on this machine; use https";
}

std::string_view WithoutQuery(std::string_view address) { return address.substr(0, address.find('?')); }

}  // namespace Engine

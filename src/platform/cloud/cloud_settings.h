#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// Where the hosted backend is, from the environment. With none of it set the game runs on the
/// built-in local backend and nothing leaves the machine.
struct CloudSettings {
    std::string project{};           // AMBERGROVE_FIREBASE_PROJECT
    std::string apiKey{};            // AMBERGROVE_FIREBASE_API_KEY
    std::string functionsUrl{};      // AMBERGROVE_FUNCTIONS_URL; a function is this, "/" and its name
    std::string authEmulatorHost{};  // FIREBASE_AUTH_EMULATOR_HOST, "host:port", spoken in plain HTTP
    std::string appId{};             // AMBERGROVE_FIREBASE_APP_ID, for configuration and analytics
    std::string analyticsSecret{};   // AMBERGROVE_ANALYTICS_API_SECRET; never logged
    // Who is signed in to each sign-in provider on this device; tokens are never logged.
    std::string facebookAccessToken{};  // AMBERGROVE_FACEBOOK_ACCESS_TOKEN
    std::string googleIdToken{};        // AMBERGROVE_GOOGLE_ID_TOKEN
    std::string googleAuthCode{};       // AMBERGROVE_GOOGLE_AUTH_CODE
    std::string googleDisplayName{};    // AMBERGROVE_GOOGLE_DISPLAY_NAME
    std::string gameCenterPlayerId{};   // AMBERGROVE_GAME_CENTER_PLAYER_ID

    static CloudSettings FromEnvironment(const std::map<std::string, std::string, std::less<>>& environment);
    bool UsesNetwork() const;
};

/// The addresses of each service. Each is complete but for what the call appends: the method after
/// `auth` ("signUp"), "/" and the name after `functions`.
struct CloudEndpoints {
    std::string auth;          // ".../identitytoolkit.googleapis.com/v1/accounts:"
    std::string token;         // the secure-token refresh address
    std::string functions;     // empty when not set up
    std::string remoteConfig;  // empty when not set up
    std::string analytics;     // empty when not set up
    std::string keyQuery;      // "?key=..." to append to auth, token and remoteConfig; may be empty
    bool local = false;

    static CloudEndpoints ForNetwork(const CloudSettings& settings);
    /// Addresses that only the local transport understands.
    static CloudEndpoints ForLocal();
};

/// Empty when a request may go to `address`, else why not: plain HTTP is for loopback hosts only,
/// unless `emulator` says the address came from the emulator setting.
std::string CheckCloudAddress(std::string_view address, bool emulator = false);

/// The address without its query, for messages: the query may hold a key.
std::string_view WithoutQuery(std::string_view address);

}  // namespace Engine

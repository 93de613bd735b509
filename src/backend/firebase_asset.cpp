/*
 * Picks error or info level for a manager's log line; the `debug` check has already happened in
 * `BaseFirebaseAsset`.
 */
#include "backend/firebase_asset.h"

#include "base/log.h"

namespace Ostrello::Detail {

void LogBackendManager(std::string_view fullName, std::string_view message, bool error) {
    if (error) {
        Engine::Log::Error("Firebase {}: {}", fullName, message);
    } else {
        Engine::Log::Info("Firebase {}: {}", fullName, message);
    }
}

}  // namespace Ostrello::Detail

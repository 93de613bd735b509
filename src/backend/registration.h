#pragma once
namespace Ostrello {

/// Describes the backend client: start-up, functions, sync, leaderboards, accounts, configuration and
/// analytics; the game's one registration list calls it.
void RegisterBackendTypes();

}  // namespace Ostrello

#pragma once
namespace Ostrello {

/// Describes the framework's services (events, scoring, pools, timing, scenes, entity displays, sound,
/// settings); the game's one registration list calls it.
void RegisterServicesTypes();

}  // namespace Ostrello

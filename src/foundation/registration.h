#pragma once

namespace Ostrello {

/// Describes the foundation's classes and adds its start-up hooks; the game's one registration
/// list calls it after the engine's.
void RegisterFoundationTypes();

}  // namespace Ostrello

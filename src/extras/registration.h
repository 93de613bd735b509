#pragma once

/// Describes the cameras, photos, compendium, tutorials, gifts and music; the game's one registration list
/// calls it.
void RegisterExtrasTypes();

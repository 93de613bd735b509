#pragma once

/// Describes the behaviour trees, AI memory, sensors and the animal visitors; the game's one registration
/// list calls it.
void RegisterAnimalTypes();

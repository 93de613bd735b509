#pragma once

/// Describes the tree, its economy and the garden; the game's one registration list calls it.
void RegisterGardenTypes();

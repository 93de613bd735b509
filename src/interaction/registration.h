#pragma once
namespace Ostrello {

/// Describes the input, effect and physics-interaction components; the game's one registration list calls it.
void RegisterInteractionTypes();

}  // namespace Ostrello

#pragma once

namespace Engine {

/// Describes the animation classes.
void RegisterAnimationTypes();

}  // namespace Engine

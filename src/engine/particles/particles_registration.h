#pragma once

namespace Engine {

/// Adds the particle classes, their settings and choices to the type registry.
void RegisterParticleTypes();

}  // namespace Engine

#pragma once

namespace Engine {

/// Describes the physics classes.
void RegisterPhysicsTypes();

}  // namespace Engine

#pragma once

namespace Engine {

/// Describes the interface's classes to the type registry.
void RegisterInterfaceTypes();

}  // namespace Engine

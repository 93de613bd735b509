#pragma once

namespace Engine {

/// Describes the engine's own classes; the application calls it once before anything loads.
void RegisterEngineTypes();

}  // namespace Engine

#pragma once

namespace Engine {

/// Describes the sound classes.
void RegisterAudioTypes();

}  // namespace Engine

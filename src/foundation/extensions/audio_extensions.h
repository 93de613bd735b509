#pragma once

namespace Engine {
class AudioSource;
}

// Operations on audio sources.
namespace Ostrello::ExtensionMethods {

/// Output group, volume, loop, mute, effects bypass and play-on-start, in that order.
void CopySettings(Engine::AudioSource& to, const Engine::AudioSource& from);

}  // namespace Ostrello::ExtensionMethods

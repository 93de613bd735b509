#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/routine.h"
#include "foundation/application/singleton.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace Engine

namespace Ostrello {

/// Thrown by `AudioManager::PlayAudio` when every source of the pool is playing.
class AudioPoolFullException : public std::runtime_error {
public:
    AudioPoolFullException();
};

/// Plays clips on a fixed pool of audio sources, made once as copies of `defaultSetting`, and fades
/// their volumes in fixed steps on its own routines.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Engine::TypeBuilder<AudioManager>& type);

    /// Seconds of game time between fade steps, and the numerator of a step's size.
    static constexpr float FADE_DELAY = 0.02f;

    /// `PlayAudio` with `defaultSetting`.
    Engine::AudioSource& PlayAudio(Engine::AudioClip* clip);
    /// Plays the clip on the first idle source, in creation order, after copying the setting's
    /// output, volume, loop, mute, bypass and play-on-start to it (`defaultSetting` when none is
    /// given). Ends the fades still running on that source. Throws `AudioPoolFullException` when
    /// every source plays. The source stays where it last was.
    Engine::AudioSource& PlayAudio(Engine::AudioClip* clip, const Engine::AudioSource* setting);
    /// Plays, then moves the source to `position`.
    Engine::AudioSource& PlayWorldAudio(Engine::AudioClip* clip, Engine::Vector3 position,
                                        const Engine::AudioSource* setting);
    /// Plays, then puts the source back under the manager at its origin. The transform is not
    /// used: a source moved under it would go with it when it is destroyed.
    Engine::AudioSource& PlayLocalAudio(Engine::AudioClip* clip, const Engine::Transform* transform,
                                        const Engine::AudioSource* setting);

    /// Moves the source's volume toward `toVolume` (0..1) from where it is now, in steps of
    /// `FADE_DELAY` / `fadeTime` every `FADE_DELAY` seconds of game time, and stops it when the
    /// target is 0. `fromVolume` is not applied: the fade starts at the current volume. A fade time
    /// of 0 or less goes to the target at once.
    Engine::RoutineHandle FadeAudio(Engine::AudioSource& source, float fadeTime, float fromVolume = 0,
                                    float toVolume = 1);
    /// Fades `fromAudio` out and `toAudio` toward `toVolume`, both over `fadeTime`; starts neither.
    void CrossFadeAudio(Engine::AudioSource& fromAudio, Engine::AudioSource& toAudio, float fadeTime,
                        float toVolume = 1);
    /// Whether a source of the pool holds the clip and plays.
    bool IsPlaying(const Engine::AudioClip* clip) const;

    /// How many times `PlayAudio` has handed the source out, so that a holder can tell whether it
    /// is still playing what it was given.
    std::uint32_t PlayCount(const Engine::AudioSource& source) const;

    Engine::Ref<Engine::AudioSource> defaultSetting;
    int poolSize = 10;
    std::vector<Engine::Ref<Engine::AudioSource>> pool;

protected:
    /// Registers the singleton, then makes the pool.
    void OnCreated() override;

private:
    void CreatePool();
    Engine::Routine AnimateFadeAudio(Engine::Ref<Engine::AudioSource> source, float fadeTime, float toVolume,
                                     std::uint32_t playCount);

    std::vector<std::uint32_t> playCounts_;  // one per source of `pool`, in pool order
};

}  // namespace Ostrello

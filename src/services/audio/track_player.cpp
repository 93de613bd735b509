/*
 * Shares one music track among all track players of the run. `PlayClip` takes a new source from
 * the manager, fades the previous one out if it still belongs to the track, then records the new
 * source, its play count and its fade in the shared `Track`.
 */
#include "services/audio/track_player.h"

#include <cstdint>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "services/audio/audio_manager.h"

namespace Ostrello {
namespace {

struct Track {
    Engine::Ref<Engine::AudioSource> trackSource;
    std::uint32_t playCount = 0;  // the manager's count of `trackSource` when it became the track
    Engine::RoutineHandle fadeInRoutine;
};

Track& Current() { return Engine::World::Current().RunStatic<Track>(); }

}  // namespace

void TrackPlayer::Describe(Engine::TypeBuilder<TrackPlayer>& type) {
    type.Field("playOnEnabled", &TrackPlayer::playOnEnabled)
        .Field("fadeTime", &TrackPlayer::fadeTime)
        .Field("clipIn", &TrackPlayer::clipIn)
        .Field("clip", &TrackPlayer::clip)
        .Field("setting", &TrackPlayer::setting)
        .Method("Play", &TrackPlayer::Play)
        .Method("PlayClip", &TrackPlayer::PlayClip);
}

Engine::AudioSource* TrackPlayer::TrackSource() { return Current().trackSource.Get(); }

void TrackPlayer::OnEnabled() {
    Component::OnEnabled();
    if (playOnEnabled) PlayClip(clip.Get());
}

void TrackPlayer::Play() { PlayClip(clip.Get()); }

void TrackPlayer::PlayClip(Engine::AudioClip* newClip) {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) throw std::runtime_error("There is no audio manager while the application quits");
    clip = newClip;
    // Comes before any change to the shared track: if the pool is full this throws, and the
    // current track plays on.
    Engine::AudioSource& source = manager->PlayAudio(newClip, setting.Get());
    Track& track = Current();
    // The previous track may still be fading in, which would work against its fade-out below.
    manager->StopRoutine(track.fadeInRoutine);
    Engine::AudioSource* previous = track.trackSource.Get();
    // Sources are reused. If the track was recorded at count 3 and its source now stands at 4, it
    // carries another sound, possibly the clip just started above, and must not be faded out.
    if (previous && manager->PlayCount(*previous) == track.playCount)
        manager->FadeAudio(*previous, fadeTime, previous->Volume(), 0);
    track.fadeInRoutine = manager->FadeAudio(source, fadeTime, 0, 1);
    track.trackSource = &source;
    track.playCount = manager->PlayCount(source);
    source.SetTime(clipIn);
}

}  // namespace Ostrello

/*
 * Plays clips on a fixed pool of audio sources made when the manager is created. The play methods
 * all go through the two-argument `PlayAudio`, which takes an idle source, raises its play count,
 * applies settings and starts it. Fades run as routines that remember the count they started with,
 * so a reused source is left alone by older fades. A source returns to the pool simply by no
 * longer playing.
 */
#include "services/audio/audio_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/application/yielder.h"
#include "foundation/extensions/audio_extensions.h"

namespace Ostrello {

AudioPoolFullException::AudioPoolFullException()
    : std::runtime_error("Could not play audio as audio manager has reached max size") {}

void AudioManager::Describe(Engine::TypeBuilder<AudioManager>& type) {
    type.Field("defaultSetting", &AudioManager::defaultSetting).Field("poolSize", &AudioManager::poolSize);
}

void AudioManager::OnCreated() {
    Singleton<AudioManager>::OnCreated();
    CreatePool();
}

void AudioManager::CreatePool() {
    // After this early return the pool stays empty, so every later play throws
    // `AudioPoolFullException`.
    if (!defaultSetting) {
        Engine::Log::Error("The audio manager on {} has no default setting to make its sources from",
                           GetSceneObject().Path());
        return;
    }
    // A negative size cast to `std::size_t` would become enormous and make `reserve` throw;
    // clamped to 0 it gives an empty pool, as the loop below does not run either.
    pool.reserve(static_cast<std::size_t>(std::max(poolSize, 0)));
    for (int i = 0; i < poolSize; ++i)
        pool.emplace_back(&Engine::Instantiate(*defaultSetting, &GetSceneObject()));
    // Runs parallel to `pool`: the count at an index belongs to the source at that index, so
    // neither may be reordered or resized alone.
    playCounts_.assign(pool.size(), 0);
}

Engine::AudioSource& AudioManager::PlayAudio(Engine::AudioClip* clip) {
    return PlayAudio(clip, defaultSetting.Get());
}

Engine::AudioSource& AudioManager::PlayAudio(Engine::AudioClip* clip, const Engine::AudioSource* setting) {
    // The reference is tested first because a pooled source may have been destroyed; such an entry
    // is skipped and its place is not refilled.
    auto idle = std::ranges::find_if(
        pool, [](const Engine::Ref<Engine::AudioSource>& source) { return source && !source->IsPlaying(); });
    if (idle == pool.end()) throw AudioPoolFullException();
    Engine::AudioSource& source = **idle;
    // A fade from an earlier play would otherwise lower or stop this one.
    ++playCounts_[static_cast<std::size_t>(idle - pool.begin())];
    // A null setting means the default one. If that is gone too, the source keeps the settings of
    // its last play.
    if (!setting) setting = defaultSetting.Get();
    if (setting) ExtensionMethods::CopySettings(source, *setting);
    source.clip = clip;
    source.Play();
    return source;
}

Engine::AudioSource& AudioManager::PlayWorldAudio(Engine::AudioClip* clip, Engine::Vector3 position,
                                                  const Engine::AudioSource* setting) {
    Engine::AudioSource& source = PlayAudio(clip, setting);
    source.GetTransform().SetPosition(position);
    return source;
}

Engine::AudioSource& AudioManager::PlayLocalAudio(Engine::AudioClip* clip,
                                                  const Engine::Transform* /*transform*/,
                                                  const Engine::AudioSource* setting) {
    Engine::AudioSource& source = PlayAudio(clip, setting);
    source.GetSceneObject().SetParent(&GetSceneObject(), true);
    source.GetTransform().SetLocalPosition({0, 0, 0});
    return source;
}

std::uint32_t AudioManager::PlayCount(const Engine::AudioSource& source) const {
    auto found = std::ranges::find_if(
        pool, [&](const Engine::Ref<Engine::AudioSource>& each) { return each.Get() == &source; });
    // A source outside the pool gives 0 each time, so a fade on it is not ended by later plays.
    return found == pool.end() ? 0 : playCounts_[static_cast<std::size_t>(found - pool.begin())];
}

bool AudioManager::IsPlaying(const Engine::AudioClip* clip) const {
    return std::ranges::any_of(pool, [&](const Engine::Ref<Engine::AudioSource>& source) {
        return source && source->clip.Get() == clip && source->IsPlaying();
    });
}

Engine::RoutineHandle AudioManager::FadeAudio(Engine::AudioSource& source, float fadeTime,
                                              float /*fromVolume*/, float toVolume) {
    // The count is read now, not when the routine runs, which ties the fade to the present play. A
    // target of 1.5 is clamped to 1. The fade starts from whatever volume the source has.
    return StartRoutine(
        AnimateFadeAudio(&source, fadeTime, std::clamp(toVolume, 0.0f, 1.0f), PlayCount(source)));
}

void AudioManager::CrossFadeAudio(Engine::AudioSource& fromAudio, Engine::AudioSource& toAudio,
                                  float fadeTime, float toVolume) {
    FadeAudio(fromAudio, fadeTime, 0, 0);
    FadeAudio(toAudio, fadeTime, 0, toVolume);
}

Engine::Routine AudioManager::AnimateFadeAudio(Engine::Ref<Engine::AudioSource> source, float fadeTime,
                                               float toVolume, std::uint32_t playCount) {
    // The fade belongs to one play: once the source has been handed out again it ends untouched.
    auto current = [&] {
        // Asked again after every wait, because the source may have been destroyed or replayed in
        // the meantime; null covers both.
        Engine::AudioSource* playing = source.Get();
        return playing && PlayCount(*playing) == playCount ? playing : nullptr;
    };
    if (!current()) co_return;
    if (fadeTime > 0) {
        // The volume change per tick, sized so that the full range from 0 to 1 takes `fadeTime`.
        // If the delay were 0.1 and `fadeTime` 2, the step would be 0.05: going from 1 to 0 takes
        // 20 ticks, or 2 seconds, but from 0.5 to 0 only 10 ticks.
        const float step = FADE_DELAY / fadeTime;
        const Engine::Seconds& wait = Yielder::Get(FADE_DELAY);
        // The direction is chosen once. Equal volumes take the other branch, whose loop then ends
        // at once.
        if (current()->Volume() > toVolume) {
            while (current() && current()->Volume() > toVolume) {
                current()->SetVolume(current()->Volume() - step);
                co_await wait;
            }
        } else {
            while (current() && current()->Volume() < toVolume) {
                current()->SetVolume(current()->Volume() + step);
                co_await wait;
            }
        }
    }
    // The loops also end when the source is lost, so it has to be looked up once more before it is
    // touched.
    Engine::AudioSource* faded = current();
    if (!faded) co_return;
    // The last step can pass the target: 0.12 falling by 0.05 goes to 0.07, 0.02 and then below 0.
    // Setting it here lands on the exact value, and a `fadeTime` of 0 or less jumps straight to
    // it.
    faded->SetVolume(toVolume);
    // Stopping a silent source makes it idle again, so `PlayAudio` can hand it out.
    if (toVolume == 0) faded->Stop();
}

}  // namespace Ostrello

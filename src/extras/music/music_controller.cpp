/*
 * Sets how many audio layers are heard by changing volumes alone; nothing here starts or stops a
 * source. The start and exit events, and the component's own start, run UpdateMusic, which reads
 * the level's count and passes it to SetPlayCount. New layers go through PlayAudio, which runs one
 * FadeIn routine each and records it in fades_, so that a replay or StopAllAudio can stop it.
 */
#include "extras/music/music_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "garden/hub/hub_controller.h"
#include "garden/model/grow_operation.h"
#include "garden/model/tree_data.h"

void MusicController::Describe(Engine::TypeBuilder<MusicController>& type) {
    type.Field("musicVolume", &MusicController::musicVolume)
        .Field("fadeTime", &MusicController::fadeTime)
        .Field("gameStartEvent", &MusicController::gameStartEvent)
        .Field("gameExitEvent", &MusicController::gameExitEvent)
        .Field("audios", &MusicController::audios)
        .Method("UpdateMusic", &MusicController::UpdateMusic)
        .Method("SetPlayCount", &MusicController::SetPlayCount)
        .Method("StopAllAudio", &MusicController::StopAllAudio)
        .Method("PlayAudio", &MusicController::PlayAudio);
}

void MusicController::OnStarted() {
    auto update = [this](const std::any&) { UpdateMusic(); };
    gameStartEvent.Initialize(*this, {update});
    gameExitEvent.Initialize(*this, {update});
    UpdateMusic();
}

void MusicController::OnDestroyed() {
    gameStartEvent.Destroy();
    gameExitEvent.Destroy();
}

void MusicController::UpdateMusic() {
    HubController* hub = HubController::Existing();
    TreeData* tree = hub ? hub->CurrentSeed() : nullptr;
    GrowOperation* level = tree ? tree->GrowthOp() : nullptr;
    SetPlayCount(level ? level->musicLevel : 1);
}

void MusicController::SetPlayCount(int amount) {
    const int layers = std::min(amount, static_cast<int>(audios.size()));
    // Going from 1 to 3 fades in audios[1] and audios[2]. Dropping back to 1 only lowers the
    // count, so a later 3 fades those two in again. The max keeps a negative count from becoming
    // an index.
    for (int i = std::max(playingAmount, 0); i < layers; ++i)
        PlayAudio(audios[static_cast<std::size_t>(i)].Get());
    playingAmount = amount;
}

void MusicController::PlayAudio(Engine::AudioSource* layer) {
    if (!layer) return;
    // A layer that joins again starts again from silence.
    auto same = [layer](const Fade& fade) { return fade.layer.Get() == layer; };
    for (const Fade& fade : fades_)
        if (same(fade)) StopRoutine(fade.routine);
    // The routine is stopped first, since the entry holds its handle; erasing then leaves at most
    // one entry a layer.
    std::erase_if(fades_, same);
    Engine::RoutineHandle routine = StartRoutine(FadeIn(layer));
    if (routine) fades_.push_back({layer, routine});
}

// The Ref is taken by value so that it lives in the coroutine across the waits, and it is tested
// each frame because the source may go meanwhile.
Engine::Routine MusicController::FadeIn(Engine::Ref<Engine::AudioSource> layer) {
    float timer = 0;
    while (timer < fadeTime) {
        timer += Engine::Time::DeltaTime();
        if (!layer) co_return;
        // With a volume of 0.5 and a fade of 16 seconds, 4 seconds in gives 0.125; min caps the
        // last frame's overshoot.
        layer->SetVolume(musicVolume * std::min(timer / fadeTime, 1.0f));
        co_await Engine::NextFrame{};
    }
    if (layer) layer->SetVolume(musicVolume);  // also without a fade time
}

void MusicController::StopAllAudio() {
    // A running fade would raise the volume again in its next frame.
    for (const Fade& fade : fades_) StopRoutine(fade.routine);
    fades_.clear();
    for (const Engine::Ref<Engine::AudioSource>& layer : audios)
        if (layer) layer->SetVolume(0);
}

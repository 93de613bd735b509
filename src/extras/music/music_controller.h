#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/events/event_handler_basic.h"

namespace Engine {
class AudioSource;
}

/// The soundtrack as layers that join one by one as the played tree grows: each level names how
/// many play. The layers loop from the start, silent; joining fades one in over `fadeTime`.
class MusicController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MusicController>& type);

    /// As many layers as the played tree's level asks for; one without a tree.
    void UpdateMusic();
    /// Fades in the layers from the count so far up to `amount`; a lower count fades none out.
    void SetPlayCount(int amount);
    /// Silences every layer at once.
    void StopAllAudio();
    /// Fades in one layer.
    void PlayAudio(Engine::AudioSource* layer);

    float musicVolume = 0.5f;
    float fadeTime = 16;  // seconds
    Ostrello::EventHandlerBasic gameStartEvent;
    Ostrello::EventHandlerBasic gameExitEvent;
    std::vector<Engine::Ref<Engine::AudioSource>> audios;
    int playingAmount = 0;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Routine FadeIn(Engine::Ref<Engine::AudioSource> layer);

    struct Fade {
        Engine::Ref<Engine::AudioSource> layer;
        Engine::RoutineHandle routine;
    };
    std::vector<Fade> fades_;
};

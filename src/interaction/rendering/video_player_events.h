#pragma once

#include "engine/animation/video_player.h"
#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "foundation/tools/inspector_events.h"

namespace Ostrello {

/// Turns the sibling video player's notifications into scene-bound events, starts it after a
/// delay, and lets a binding skip to its end.
class VideoPlayerEvents : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VideoPlayerEvents>& type);

    /// Moves the video to its end; the loop point that follows raises no `onLoop`.
    void Skip();

    bool playOnStart = true;
    float playDelay = 1;
    Engine::Event<> onStart;
    Engine::Event<> onLoop;
    StringEvent onError;
    Engine::Event<> onSkip;
    bool skipped = false;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

    Engine::Ref<Engine::VideoPlayer> player;

private:
    Engine::Routine PlayAfterDelay();
    void Started() { onStart.Invoke(); }
    void LoopPointReached();
    void ErrorReceived(const std::string& message) { onError.Invoke(message); }
};

}  // namespace Ostrello

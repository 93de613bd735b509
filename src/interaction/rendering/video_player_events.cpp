/*
 * Passes a sibling video player's notifications on as events and starts playback from a delayed
 * routine. The routine subscribes when it begins, and OnDestroyed unsubscribes. Skip and
 * LoopPointReached share `skipped`, which holds back `onLoop` while it is true.
 */
#include "interaction/rendering/video_player_events.h"

namespace Ostrello {

void VideoPlayerEvents::Describe(Engine::TypeBuilder<VideoPlayerEvents>& type) {
    type.Field("playOnStart", &VideoPlayerEvents::playOnStart);
    type.Field("playDelay", &VideoPlayerEvents::playDelay);
    type.Field("onStart", &VideoPlayerEvents::onStart);
    type.Field("onLoop", &VideoPlayerEvents::onLoop);
    type.Field("onError", &VideoPlayerEvents::onError);
    type.Field("onSkip", &VideoPlayerEvents::onSkip);
    type.Field("skipped", &VideoPlayerEvents::skipped);
    type.Method("Skip", &VideoPlayerEvents::Skip);
}

void VideoPlayerEvents::OnStarted() { StartRoutine(PlayAfterDelay()); }

Engine::Routine VideoPlayerEvents::PlayAfterDelay() {
    player = GetComponent<Engine::VideoPlayer>();
    if (!player) co_return;
    // Subscribing comes before the wait, so playback that something else starts during the delay
    // is reported too.
    player->started.Subscribe(this, &VideoPlayerEvents::Started);
    player->loopPointReached.Subscribe(this, &VideoPlayerEvents::LoopPointReached);
    player->errorReceived.Subscribe(this, &VideoPlayerEvents::ErrorReceived);
    const Engine::Seconds delay{playDelay};
    co_await delay;
    // The player is tested again because it may have gone during the wait; `playOnStart` is read
    // only now, so a change made during the delay counts.
    if (playOnStart && player) player->Play();
}

void VideoPlayerEvents::LoopPointReached() {
    if (!skipped) onLoop.Invoke();
}

void VideoPlayerEvents::Skip() {
    // Set before the time moves, so a loop point raised by the move already finds it true.
    skipped = true;
    // Without a player or before the start there is no video to move.
    if (Engine::VideoPlayer* video = player.Get()) video->SetTime(video->Length());
    onSkip.Invoke();
}

void VideoPlayerEvents::OnDestroyed() {
    if (Engine::VideoPlayer* video = player.Get()) {
        video->started.Unsubscribe(this);
        video->loopPointReached.Unsubscribe(this);
        video->errorReceived.Unsubscribe(this);
    }
}

}  // namespace Ostrello

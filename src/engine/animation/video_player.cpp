/*
 * Moves a clock over a clip's decoded frames and picks the frame that covers it. Play() checks the
 * clip and reports trouble through `errorReceived`; Animate() then advances `time_`, and
 * ShowFrameAt() turns it into `frame_`, which FramePixels() reads. A missing clip and one that
 * does not decode look alike to the getters, which give empty or zero.
 */
#include "engine/animation/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace Engine {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("loop", &VideoPlayer::loop);
}

const VideoClip::Frames* VideoPlayer::Frames() const {
    if (!clip) return nullptr;
    const VideoClip::Frames& frames = clip->Decode();
    return frames.error.empty() ? &frames : nullptr;
}

void VideoPlayer::Play() {
    if (!clip) {
        errorReceived.Raise("there is no video clip to play");
        return;
    }
    const VideoClip::Frames& frames = clip->Decode();
    if (!frames.error.empty()) {
        playing_ = false;
        errorReceived.Raise(frames.error);
        return;
    }
    // A call while playing raises no second `started`; after a pause, play goes on from `time_`.
    if (playing_) return;
    playing_ = true;
    ShowFrameAt(time_);
    started.Raise();
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
    frame_ = 0;
}

void VideoPlayer::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, Length());
    ShowFrameAt(time_);
}

void VideoPlayer::ShowFrameAt(double seconds) {
    const VideoClip::Frames* frames = Frames();
    if (!frames) return;
    // Finds the first end beyond the time: with ends of 0.05, 0.15 and 0.19, a time of 0.05 gives
    // frame 1, while 0.19 runs off the list and is held at frame 2.
    auto after = std::upper_bound(frames->ends.begin(), frames->ends.end(), seconds);
    frame_ =
        std::min(static_cast<int>(after - frames->ends.begin()), static_cast<int>(frames->ends.size()) - 1);
}

std::span<const std::uint8_t> VideoPlayer::FramePixels() const {
    const VideoClip::Frames* frames = Frames();
    if (!frames) return {};
    return frames->pixels[static_cast<std::size_t>(frame_)];
}

int VideoPlayer::Width() const {
    const VideoClip::Frames* frames = Frames();
    return frames ? frames->width : 0;
}

int VideoPlayer::Height() const {
    const VideoClip::Frames* frames = Frames();
    return frames ? frames->height : 0;
}

int VideoPlayer::FrameCount() const {
    const VideoClip::Frames* frames = Frames();
    return frames ? static_cast<int>(frames->pixels.size()) : 0;
}

void VideoPlayer::Animate(float seconds) {
    if (!playing_ || !Frames()) return;
    const double length = Length();
    time_ += seconds;
    if (time_ < length) {
        ShowFrameAt(time_);
        return;
    }
    if (loop && length > 0) {
        // Keeps the overshoot, so loops do not drift: 1.25 s into a 1 s clip becomes 0.25.
        time_ = std::fmod(time_, length);
    } else {
        time_ = length;
        playing_ = false;
    }
    ShowFrameAt(time_);
    // Raised last, so a listener sees the settled time and may call Stop() or Play().
    loopPointReached.Raise();
}

void VideoPlayer::OnEnabled() {
    AnimatedComponent::OnEnabled();
    // Enabling the component again does not restart the clip.
    if (!awake_) {
        awake_ = true;
        if (playOnAwake && clip) Play();
    }
}

}  // namespace Engine

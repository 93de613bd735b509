#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/animation/animation_system.h"
#include "engine/animation/video_clip.h"
#include "engine/object/signal.h"

namespace Engine {

/// Plays a video clip's frames in time; what draws it reads the current frame's pixels.
class VideoPlayer : public AnimatedComponent {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    Ref<VideoClip> clip;
    bool playOnAwake = true;  // plays when first enabled
    bool loop = false;

    Signal<> started;
    /// At the end of the clip: each pass of a looping one, and where another stops.
    Signal<> loopPointReached;
    Signal<const std::string&> errorReceived;

    void Play();
    void Pause();
    /// Back to the first frame, not playing.
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// Seconds into the clip.
    double Time() const { return time_; }
    void SetTime(double seconds);
    double Length() const { return clip ? clip->Length() : 0.0; }

    /// The current frame, rows from the top, RGBA; empty before a clip has decoded.
    std::span<const std::uint8_t> FramePixels() const;
    int Width() const;
    int Height() const;
    /// The current frame's index: what draws it uploads the pixels again when it changes.
    int Frame() const { return frame_; }
    int FrameCount() const;

    void Animate(float seconds) override;

protected:
    void OnEnabled() override;

private:
    const VideoClip::Frames* Frames() const;
    void ShowFrameAt(double seconds);

    double time_ = 0;
    int frame_ = 0;
    bool playing_ = false;
    bool awake_ = false;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/timeline_asset.h"

namespace Engine {

/// What a director does at the end of its timeline: hold the last moment, start again, or stop.
enum class DirectorWrap : std::uint8_t { Hold, Loop, None };

/// Plays a timeline on its object: starts, runs and ends each clip's behaviour as time passes.
/// A callback may change the speed (0 holds the timeline at the clip's start), pause or stop it.
class PlayableDirector : public AnimatedComponent {
public:
    static void Describe(TypeBuilder<PlayableDirector>& type);

    PlayableDirector();
    ~PlayableDirector() override;

    Ref<TimelineAsset> asset;  // taken up by the next start
    bool playOnAwake = true;   // plays when first enabled
    DirectorWrap wrapMode = DirectorWrap::None;

    /// Starts the timeline from its current time, or goes on after a pause.
    void Play();
    void Pause();
    /// Ends the clips that play and goes back to the start.
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }

    /// Seconds from the timeline's start. Moving it sends no clip starts for what is skipped.
    double Time() const { return time_; }
    void SetTime(double seconds);
    double Duration() const;
    /// Timeline seconds per second of game time.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void Animate(float seconds) override;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    enum class State : std::uint8_t { Stopped, Playing, Paused };
    struct RunningClip {
        double start;
        double end;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool started = false;
        bool done = false;
    };

    void Prepare();
    /// Moves time to `to`, starting and ending clips in time order; false when a callback changed the
    /// speed or the state, which ends this frame's advance where that clip starts.
    bool Advance(double to);
    bool Unchanged(float speed, State state, std::uint32_t runs) const;
    void EndAll();

    State state_ = State::Stopped;
    double time_ = 0;
    float speed_ = 1;
    bool awake_ = false;
    std::uint32_t runs_ = 0;
    std::vector<RunningClip> clips_;                 // by start, ties in track order
    std::vector<std::vector<RunningClip>> retired_;  // stopped while a callback of theirs may run
};

}  // namespace Engine

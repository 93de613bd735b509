/*
 * Plays a timeline by turning its tracks into one list of clips sorted by start and moving a clock
 * over it. Play builds the list, Animate works out how far a frame reaches, and Advance sends the
 * start, end and frame callbacks on the way. Callbacks may pause, stop or restart the director, so
 * the loops that send them compare runs_, which Play from a stop and Stop both raise, before going
 * on.
 */
#include "engine/animation/playable_director.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Engine {

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type) {
    type.Field("asset", &PlayableDirector::asset)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Field("wrapMode", &PlayableDirector::wrapMode);
}

PlayableDirector::PlayableDirector() = default;

PlayableDirector::~PlayableDirector() = default;

double PlayableDirector::Duration() const { return asset ? asset->Duration() : 0.0; }

void PlayableDirector::Prepare() {
    clips_.clear();
    TimelineAsset* timeline = asset.Get();
    if (!timeline) return;
    for (const Ref<TrackAsset>& track : timeline->tracks) {
        if (!track) continue;
        for (const TimelineClip& clip : track->clips) {
            if (clip.asset && !track->Accepts(*clip.asset)) continue;  // reported when loaded
            // A negative duration counts as zero, so a clip's end never lies before its start.
            RunningClip running{clip.start, clip.start + std::max(0.0f, clip.duration), nullptr};
            if (clip.asset) running.behaviour = clip.asset->CreateBehaviour(*this);
            clips_.push_back(std::move(running));
        }
    }
    // Stable, so clips with equal starts keep track order, which Advance relies on for ties.
    std::stable_sort(clips_.begin(), clips_.end(),
                     [](const RunningClip& a, const RunningClip& b) { return a.start < b.start; });
}

void PlayableDirector::Play() {
    if (state_ == State::Stopped) {
        ++runs_;
        Prepare();
        // No clip has started yet, so this sends no callbacks: it clamps the time and marks the
        // clips already passed as done.
        SetTime(time_);
    }
    state_ = State::Playing;
}

void PlayableDirector::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void PlayableDirector::Stop() {
    if (state_ == State::Stopped) return;
    // Set before the callbacks, so a Stop called from OnClipEnd returns at once.
    state_ = State::Stopped;
    ++runs_;
    EndAll();
    // A behaviour may be stopping its own timeline: the copies go at the next frame.
    retired_.push_back(std::move(clips_));
    clips_.clear();
    time_ = 0;
}

void PlayableDirector::EndAll() {
    const std::uint32_t runs = runs_;
    for (std::size_t i = 0; i < clips_.size() && runs == runs_; ++i) {
        RunningClip& clip = clips_[i];
        if (!clip.started) continue;
        clip.started = false;
        clip.done = true;
        if (clip.behaviour) clip.behaviour->OnClipEnd(*this);
    }
}

void PlayableDirector::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, std::max(0.0, Duration()));
    const std::uint32_t runs = runs_;
    for (std::size_t i = 0; i < clips_.size() && runs == runs_; ++i) {
        RunningClip& clip = clips_[i];
        // Recomputed for each clip, so moving back lets a clip play again. For a clip from 1 to 3,
        // time 3 makes it done; time 2 does not, and the next advance starts it midway.
        clip.done = clip.start < time_ && clip.end <= time_;
        if (clip.started && (time_ < clip.start || time_ >= clip.end)) {
            clip.started = false;
            if (clip.behaviour) clip.behaviour->OnClipEnd(*this);
        }
    }
}

// The run count catches a callback that stops and plays again, which leaves speed and state as
// they were.
bool PlayableDirector::Unchanged(float speed, State state, std::uint32_t runs) const {
    return speed_ == speed && state_ == state && runs_ == runs && IsActiveAndEnabled();
}

bool PlayableDirector::Advance(double to) {
    const float speed = speed_;
    const State state = state_;
    const std::uint32_t runs = runs_;
    const double from = time_;
    for (;;) {
        // The next moment up to `to`: ends before starts at the same time, then in clip order.
        RunningClip* next = nullptr;
        double at = 0;
        bool ending = false;
        for (RunningClip& clip : clips_) {
            // An end replaces a start found at the same moment: with clips 0 to 2 and 2 to 4, the
            // first ends before the second starts.
            if (clip.started && clip.end <= to && (!next || clip.end < at || (clip.end == at && !ending))) {
                next = &clip;
                at = clip.end;
                ending = true;
            } else if (!clip.started && !clip.done && clip.start <= to && (!next || clip.start < at)) {
                next = &clip;
                at = clip.start;
                ending = false;
            }
        }
        if (!next) break;
        ClipBehaviour* behaviour = next->behaviour.get();
        // A clip entered midway starts late: with the clock at 3, a clip from 2 to 5 sees 3, so
        // time never runs back.
        time_ = std::max(at, from);  // what the callback sees
        if (ending) {
            // Flags change before the callback, so a Stop inside it does not end this clip a
            // second time.
            next->started = false;
            next->done = true;
            if (behaviour) behaviour->OnClipEnd(*this);
        } else {
            next->started = true;
            if (behaviour) behaviour->OnClipStart(*this);
        }
        if (!Unchanged(speed, state, runs)) return false;
    }
    time_ = to;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        RunningClip& clip = clips_[i];
        if (!clip.started || !clip.behaviour) continue;
        clip.behaviour->OnClipFrame(*this, static_cast<float>(time_ - clip.start));
        if (!Unchanged(speed, state, runs)) return false;
    }
    return true;
}

void PlayableDirector::Animate(float seconds) {
    // No callback of the stopped clips is running by now, so their behaviours can be destroyed.
    retired_.clear();
    if (state_ != State::Playing) return;
    const double duration = Duration();
    const double to = time_ + static_cast<double>(seconds) * speed_;
    if (to < duration || wrapMode == DirectorWrap::Hold) {
        // Hold stops at the end and stays in the playing state: with a duration of 10, a step to
        // 10.3 lands on 10.
        Advance(std::min(to, std::max(duration, time_)));
        return;
    }
    // A callback that changed speed or state also cancels the wrap.
    if (!Advance(duration)) return;
    if (wrapMode == DirectorWrap::Loop && duration > 0) {
        EndAll();
        for (RunningClip& clip : clips_) clip.done = false;
        time_ = 0;
        // Whole passes are skipped: with a duration of 4, reaching 9.5 leaves 5.5 over, and the
        // new pass runs to 1.5.
        Advance(std::fmod(to - duration, duration));
        return;
    }
    Stop();
}

void PlayableDirector::OnEnabled() {
    AnimatedComponent::OnEnabled();
    if (!awake_) {
        awake_ = true;
        if (playOnAwake && asset) Play();
    }
}

void PlayableDirector::OnDestroyed() {
    AnimatedComponent::OnDestroyed();
    Stop();
    retired_.clear();
}

}  // namespace Engine

/*
 * Handles application-wide state: pausing, focus and quit announcements, orientation, frame rate
 * and back navigation. The pause flag, the scale to resume to, the orientation and the callback
 * lists sit in one state object per run, reached through `State()`, whereas the back history
 * belongs to the manager instance.
 */
#include "foundation/application/application_manager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/log.h"
#include "engine/device.h"
#include "engine/scene/time.h"
#include "engine/window/screen.h"
#include "foundation/application/persistent_data.h"

namespace Ostrello {

void ApplicationManager::Describe(Engine::TypeBuilder<ApplicationManager>& type) {
    type.Field("pausedTimeScale", &ApplicationManager::pausedTimeScale)
        .Field("applyTargetFramerate", &ApplicationManager::applyTargetFramerate)
        .Field("targetFrameRate", &ApplicationManager::targetFrameRate)
        .Field("debug", &ApplicationManager::debug)
        .Method("Pause", &ApplicationManager::Pause)
        .Method("Resume", &ApplicationManager::Resume)
        .Method("Quit", &ApplicationManager::Quit)
        .Method("PopHistory", &ApplicationManager::PopHistory);
}

void ApplicationManager::OnCreated() {
    Singleton::OnCreated();
    if (debug) Engine::Log::Info("{}", Engine::Device::RuntimeVersion());
    Engine::Screen::State().sleepTimeout = -1;  // never
    State().lastScreenOrientation = PersistentData::GetInt(LAST_SCREEN_ORIENTATION_KEY, 3);
}

void ApplicationManager::OnStarted() {
    if (applyTargetFramerate) Engine::Screen::SetTargetFrameRate(targetFrameRate);
}

void ApplicationManager::OnFrame() {
    const int orientation = static_cast<int>(Engine::Screen::State().orientation);
    // Flat and unknown readings are skipped, so the last usable orientation stays in memory and in
    // the store.
    if (orientation == 0 || orientation == 5 || orientation == 6) return;
    State().lastScreenOrientation = orientation;
    // Written every frame: the store makes an unchanged write a lookup.
    PersistentData::SetInt(LAST_SCREEN_ORIENTATION_KEY, orientation);
}

void ApplicationManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus)
        State().onGainedFocus.Raise();
    else
        State().onLostFocus.Raise();
    if (!debug) return;
    if (hasFocus)
        Engine::Log::Info("Application has gained focus");
    else
        Engine::Log::Info("Application has lost focus");
}

void ApplicationManager::OnQuitting() { State().onQuit.Raise(); }

void ApplicationManager::Pause() {
    RunState& state = State();
    // A second pause would save the paused scale as the one to resume to, and time would then stay
    // at it.
    if (state.paused) return;
    state.resumeTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(pausedTimeScale);
    state.onPause.Raise();
    state.paused = true;
}

void ApplicationManager::Resume() {
    RunState& state = State();
    if (!state.paused) return;
    state.paused = false;
    // Pausing at scale 2 stores 2, so this returns to 2 and not to 1.
    Engine::Time::SetTimeScale(state.resumeTimeScale);
}

void ApplicationManager::Quit() { Engine::Device::Current().quitRequested = true; }

void ApplicationManager::AddHistory(std::function<void()> action) { history_.push_back(std::move(action)); }

void ApplicationManager::PopHistory() {
    if (history_.empty()) return;
    // The action is moved out and removed before it runs, so it can add or pop history itself
    // without disturbing the entry being executed.
    std::function<void()> action = std::move(history_.back());
    history_.pop_back();
    if (action) action();
}

int ApplicationManager::ConvertSecondsToFPS(float seconds) {
    ApplicationManager* manager = Instance();
    const float rate = manager ? static_cast<float>(manager->targetFrameRate) : 30.0f;
    // The fraction and the sign are dropped: at 30 frames per second, 1.5 s gives 45 and -2 s
    // gives 60, while 0.05 s gives 1.5 and so 1. Zero seconds is raised to 1 below.
    const double frames = std::fabs(std::trunc(static_cast<double>(rate * seconds)));
    // A product too large for an int (or not a number) is clamped, never cast.
    if (std::isnan(frames) || frames < 1) return 1;
    // The largest int is exact as a double, so this comparison is not blurred by rounding.
    if (frames >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(frames);
}

}  // namespace Ostrello

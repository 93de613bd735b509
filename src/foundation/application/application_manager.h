#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/application/callback_list.h"
#include "foundation/application/singleton.h"

namespace Ostrello {

/// The application's own component: keeps the screen awake, applies the frame rate, pauses and
/// resumes the time scale, announces focus and quit, keeps a back-navigation history, remembers
/// the device orientation, and hosts routines that must outlive the object that starts them.
class ApplicationManager : public Singleton<ApplicationManager> {
public:
    static void Describe(Engine::TypeBuilder<ApplicationManager>& type);

    static constexpr std::string_view LAST_SCREEN_ORIENTATION_KEY = "LastScreenOrientation";

    void Pause();
    void Resume();
    /// Asks the platform to end the application.
    void Quit();
    void AddHistory(std::function<void()> action);
    /// Runs and forgets the most recent history action; nothing when there is none.
    void PopHistory();

    /// Frames that `seconds` last at the target frame rate: at least 1.
    static int ConvertSecondsToFPS(float seconds);

    static bool paused() { return State().paused; }
    /// The last orientation read that was neither flat nor unknown (codes as `Engine::ScreenOrientation`).
    static int LastScreenOrientation() { return State().lastScreenOrientation; }

    static CallbackList& onPause() { return State().onPause; }
    static CallbackList& onLostFocus() { return State().onLostFocus; }
    static CallbackList& onGainedFocus() { return State().onGainedFocus; }
    static CallbackList& onQuit() { return State().onQuit; }

    float pausedTimeScale = 0;
    bool applyTargetFramerate = true;
    int targetFrameRate = 30;  // frames per second
    bool debug = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    /// Replaces the singleton's quitting hook, so `Quiting` stays false for this type.
    void OnQuitting() override;

private:
    struct RunState {
        bool paused = false;
        // Kept beside `paused` so that a manager of a later scene resumes to the right scale.
        float resumeTimeScale = 1;
        int lastScreenOrientation = 3;
        CallbackList onPause, onLostFocus, onGainedFocus, onQuit;
    };
    static RunState& State() { return Engine::World::Current().RunStatic<RunState>(); }

    std::vector<std::function<void()>> history_;
};

}  // namespace Ostrello

/*
 * Answers questions about the run's screen from one ScreenState kept by the current world, so the
 * Screen functions need a world to exist.
 */
#include "engine/window/screen.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Engine {

double ScreenState::FrameWait(double frameStart, double now) const {
    // At 30 frames a second a frame has about 0.033 s: one that took 0.010 waits 0.023, one that
    // took 0.050 waits 0.
    const double frameSeconds = 1.0 / std::max(1, targetFrameRate);
    return std::max(0.0, frameSeconds - (now - frameStart));
}

}  // namespace Engine

namespace Engine::Screen {

ScreenState& State() { return World::Current().RunStatic<ScreenState>(); }
int Width() { return State().size.x; }
int Height() { return State().size.y; }
float Dpi() { return State().dpi; }
ScreenOrientation Orientation() { return State().orientation; }

void SetOrientation(ScreenOrientation orientation) {
    ScreenState& state = State();
    // Stored before the callback runs, so a handler reading Orientation sees the new value.
    state.orientation = orientation;
    if (state.onOrientationRequested) state.onOrientationRequested(orientation);
}

int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

Area SafeArea() {
    const ScreenState& state = State();
    return {0, 0, static_cast<float>(state.size.x), static_cast<float>(state.size.y)};
}

}  // namespace Engine::Screen

#pragma once

#include <string>

namespace Engine {

/// The device as the game steers it: the orientation it reports, how soon its screen sleeps,
/// the frame rate the loop keeps to, and a request to end the app. The platform layer (or a
/// test) writes `orientation`; the frame loop reads the rest. One per run (`World::RunStatic`).
struct Device {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleep = -2;

    /// 0 unknown, 1 portrait, 2 portrait upside down, 3 landscape left, 4 landscape right,
    /// 5 face up, 6 face down.
    int orientation = 0;
    int sleepTimeout = SystemSleep;  // seconds, or one of the constants above
    int targetFrameRate = 30;        // frames per second
    bool quitRequested = false;

    /// The current run's device.
    static Device& Current();
    /// Names the runtime and its version, for diagnostics.
    static std::string RuntimeVersion();
};

}  // namespace Engine

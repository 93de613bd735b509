#pragma once

#include <cstdint>
#include <functional>

#include "base/maths.h"

namespace Engine {

/// Which way up the device is held: 0 unknown, 1 portrait, 2 portrait upside down, 3 landscape left,
/// 4 landscape right, 5 face up, 6 face down. Stored as an integer.
enum class ScreenOrientation : std::uint8_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
    AutoRotation = 7,
};

/// The run's screen: its size in pixels, orientation, frame rate and the settings a phone offers.
/// The window keeps the size; an orientation request reshapes the window.
struct ScreenState {
    Vector2Int size{540, 960};  // drawable pixels
    float dpi = 96;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = false;
    bool autorotateToLandscapeRight = false;
    int targetFrameRate = 30;
    int sleepTimeout = -2;  // -1: never sleep; -2: the system's setting
    /// Called with the requested orientation, so that the window can take that shape.
    std::function<void(ScreenOrientation)> onOrientationRequested;

    /// How long the loop sleeps after a frame that began at `frameStart` and ended at `now` (seconds
    /// of real time), so that frames keep to `targetFrameRate`: never less than nothing, and a rate
    /// below 1 counts as 1.
    double FrameWait(double frameStart, double now) const;
};

namespace Screen {
ScreenState& State();
int Width();
int Height();
float Dpi();
ScreenOrientation Orientation();
/// Reads back what was asked for at once, as the game stores what it reads right after a write.
void SetOrientation(ScreenOrientation orientation);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// The area not covered by notches and rounded corners: all of it on the desktop.
struct Area {
    float x, y, width, height;
};
Area SafeArea();
}  // namespace Screen

}  // namespace Engine

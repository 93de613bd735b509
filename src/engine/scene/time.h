#pragma once

#include <cstdint>

namespace Engine {

/// The run's time, as the frame loop keeps it. Game time is scaled by `timeScale`; real time is not.
struct TimeState {
    double time = 0;              // game seconds since the run began
    double unscaledTime = 0;      // real seconds since the run began, as the loop saw them
    double sceneLoadTime = 0;     // game time when the last single load finished
    float deltaTime = 0;          // game seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // the physics step, in game seconds
    float maximumDeltaTime = 1.0f / 3.0f;
    int captureFrameRate = 0;      // when positive, every frame lasts exactly 1 / captureFrameRate
    std::uint64_t frameCount = 0;  // the first frame is 1
    double physicsAccumulator = 0;
    bool inPhysicsStep = false;
};

/// Read and set the current run's time.
namespace Time {
double GameTime();
double UnscaledTime();
double TimeSinceSceneLoad();
float DeltaTime();
float UnscaledDeltaTime();
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float TimeScale();
void SetTimeScale(float scale);
std::uint64_t FrameCount();
int CaptureFrameRate();
void SetCaptureFrameRate(int framesPerSecond);
/// Real seconds since the run began, read from the clock now rather than at the frame's start.
double RealtimeSinceStartup();
}  // namespace Time

}  // namespace Engine

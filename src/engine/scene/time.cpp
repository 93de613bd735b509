/*
 * Forwards each call to the current world's time state, so a call throws while no world is
 * running.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace Engine::Time {

double GameTime() { return World::Current().GetTime().time; }
double UnscaledTime() { return World::Current().GetTime().unscaledTime; }
double TimeSinceSceneLoad() {
    const TimeState& time = World::Current().GetTime();
    return time.time - time.sceneLoadTime;
}
float DeltaTime() { return World::Current().GetTime().deltaTime; }
float UnscaledDeltaTime() { return World::Current().GetTime().unscaledDeltaTime; }
float FixedDeltaTime() { return World::Current().GetTime().fixedDeltaTime; }
// Zero or less switches physics steps off, as RunPhysics then returns at once.
void SetFixedDeltaTime(float seconds) { World::Current().GetTime().fixedDeltaTime = seconds; }
float TimeScale() { return World::Current().GetTime().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void SetTimeScale(float scale) { World::Current().GetTime().timeScale = scale < 0 ? 0 : scale; }
std::uint64_t FrameCount() { return World::Current().GetTime().frameCount; }
int CaptureFrameRate() { return World::Current().GetTime().captureFrameRate; }
// Zero or less makes Step use the measured frame time again.
void SetCaptureFrameRate(int framesPerSecond) {
    World::Current().GetTime().captureFrameRate = framesPerSecond;
}
double RealtimeSinceStartup() { return World::Current().RealtimeSinceStartup(); }

}  // namespace Engine::Time

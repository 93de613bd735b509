/*
 * Steps a value linearly from one scale to another, calling `set` once a frame until the time is
 * used up.
 */
#include "services/timing/scale_animation.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Ostrello {

Engine::Routine AnimateTime(float from, float to, float seconds, std::function<void(float)> set,
                            bool unscaledWhileFrozen) {
    // Also keeps a zero duration out of the division below.
    if (seconds <= 0) {
        set(to);
        co_return;
    }
    float elapsed = 0;
    while (elapsed < seconds) {
        // Read anew each frame, because `set` may itself change the global scale.
        const bool frozen = Engine::Time::TimeScale() == 0;
        elapsed +=
            frozen && unscaledWhileFrozen ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        set(from + (to - from) * std::clamp(elapsed / seconds, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Ostrello

#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace Ostrello {

/// Moves a time scale from `from` to `to` over `seconds` of scaled frame time, a step each frame,
/// setting the target exactly in the frame that the time is reached; a time of 0 or less sets it
/// at once. With `unscaledWhileFrozen`, frames count their real time while the global scale is 0,
/// so that an animation of the global scale itself can start from a standstill.
Engine::Routine AnimateTime(float from, float to, float seconds, std::function<void(float)> set,
                            bool unscaledWhileFrozen);

}  // namespace Ostrello

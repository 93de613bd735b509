#pragma once

#include "base/random.h"

namespace Ostrello {

/// The run's generator for effects and animation states that want a fresh draw each run, seeded
/// once per run from the operating system's random source.
Engine::Random& Chance();

}  // namespace Ostrello

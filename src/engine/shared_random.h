#pragma once

#include "base/random.h"

namespace Engine {

/// The run's shared generator, for draws that should differ from run to run; seeded once per run
/// from the operating system's random source. Seeded shapes use generators of their own.
Random& SharedRandom();

}  // namespace Engine

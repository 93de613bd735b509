#pragma once

#include <cstdint>

#include "base/random.h"

namespace Engine {

/// The run's shared generator, for draws that need no seed of their own (a new tree's seed, where
/// an effect appears, a visitor's choices). Each world seeds it once from the operating system's
/// random source; a test or the playtest runner seeds it to repeat a run. Seeded shapes use
/// generators of their own.
Random& SharedRandom();
void SeedSharedRandom(std::uint64_t seed);

}  // namespace Engine

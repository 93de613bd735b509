#pragma once

#include <cstdint>

#include "base/random.h"

namespace Engine {

/// The run's random source for draws that need no seed of their own (a new tree's seed, where an
/// effect appears). Each world seeds it once from the system's random bytes; a test or the playtest
/// runner seeds it to repeat a run.
namespace RandomSource {

Random& Shared();
void Seed(std::uint64_t seed);

}  // namespace RandomSource
}  // namespace Engine

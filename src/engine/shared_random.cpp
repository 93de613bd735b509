/*
 * Keeps one random generator in the current world's run storage, filled on first use from
 * RandomBytes unless an explicit seed came first.
 */
#include "engine/shared_random.h"

#include <cstring>
#include <optional>
#include <vector>

#include "engine/scene/world.h"

namespace Engine {
namespace {

struct RunRandom {
    std::optional<Random> random;
};

}  // namespace

Random& SharedRandom() {
    auto& run = World::Current().RunStatic<RunRandom>();
    if (!run.random) {
        std::uint64_t seed = 0;
        const std::vector<std::uint8_t> bytes = RandomBytes(sizeof seed);
        std::memcpy(&seed, bytes.data(), sizeof seed);
        run.random.emplace(seed);
    }
    return *run.random;
}

// Replaces a generator that already exists, so seeding in mid-run restarts the sequence from this
// seed.
void SeedSharedRandom(std::uint64_t seed) { World::Current().RunStatic<RunRandom>().random.emplace(seed); }

}  // namespace Engine

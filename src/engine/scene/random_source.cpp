/*
 * Keeps one random generator in the current world's run state. Shared creates it on first use from
 * eight system random bytes, unless Seed has already set it; a later Seed replaces the generator
 * and restarts its sequence.
 */
#include "engine/scene/random_source.h"

#include <cstring>
#include <optional>
#include <vector>

#include "engine/scene/world.h"

namespace Engine::RandomSource {
namespace {

struct State {
    std::optional<Random> random;
};

}  // namespace

Random& Shared() {
    auto& shared = World::Current().RunStatic<State>();
    if (!shared.random) {
        std::vector<std::uint8_t> bytes = RandomBytes(sizeof(std::uint64_t));
        std::uint64_t seed = 0;
        std::memcpy(&seed, bytes.data(), sizeof seed);
        shared.random.emplace(seed);
    }
    return *shared.random;
}

void Seed(std::uint64_t seed) { World::Current().RunStatic<State>().random.emplace(seed); }

}  // namespace Engine::RandomSource

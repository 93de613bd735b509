/*
 * Holds one random generator in the run's own storage, so its callers share a single sequence.
 */
#include "interaction/extensions/chance.h"

#include <cstring>

#include "engine/scene/world.h"

namespace Ostrello {
namespace {

struct RunChance {
    Engine::Random random{Seed()};

    static std::uint64_t Seed() {
        std::uint64_t seed = 0;
        const std::vector<std::uint8_t> bytes = Engine::RandomBytes(sizeof seed);
        // Byte order is irrelevant here, as the bytes are random anyway.
        std::memcpy(&seed, bytes.data(), sizeof seed);
        return seed;
    }
};

}  // namespace

Engine::Random& Chance() { return Engine::World::Current().RunStatic<RunChance>().random; }

}  // namespace Ostrello

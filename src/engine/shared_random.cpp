#include "engine/shared_random.h"

#include <cstring>
#include <vector>

#include "engine/scene/world.h"

namespace Engine {
namespace {

struct RunRandom {
    Random random{Seed()};

    static std::uint64_t Seed() {
        std::uint64_t seed = 0;
        const std::vector<std::uint8_t> bytes = RandomBytes(sizeof seed);
        std::memcpy(&seed, bytes.data(), sizeof seed);
        return seed;
    }
};

}  // namespace

Random& SharedRandom() { return World::Current().RunStatic<RunRandom>().random; }

}  // namespace Engine

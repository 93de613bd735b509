/*
 * Supplies the random draws behind the shuffles and builds lists of distinct random indexes.
 */
#include "foundation/extensions/collection_extensions.h"

#include <chrono>

namespace Ostrello::ExtensionMethods {
namespace Detail {

Engine::Random ClockSeededRandom() {
    return Engine::Random(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int SecureIndex(int bound) {
    // Bytes at or above the limit are redrawn so that remainders stay equally likely. For a bound
    // of 10 the limit is 250, giving each remainder 25 bytes. The bound must be at least 1.
    const int limit = 255 - (255 % bound);
    for (;;) {
        const int byte = Engine::RandomBytes(1)[0];
        if (byte < limit) return byte % bound;
    }
}

std::string KeyText(const std::string& key) { return key; }

}  // namespace Detail

std::vector<int> CreateUniqueRandomIndexes(int length, int indexCount) {
    // More indexes than numbers would never end.
    if (indexCount < 0 || indexCount > length) throw std::invalid_argument("indexCount");
    Engine::Random random = Detail::ClockSeededRandom();
    std::vector<int> indexes;
    indexes.reserve(static_cast<std::size_t>(indexCount));
    // Repeats are thrown away and drawn again, so this slows as indexCount nears length.
    while (static_cast<int>(indexes.size()) < indexCount) {
        const int drawn = random.Range(0, length);
        if (std::find(indexes.begin(), indexes.end(), drawn) == indexes.end()) indexes.push_back(drawn);
    }
    return indexes;
}

}  // namespace Ostrello::ExtensionMethods

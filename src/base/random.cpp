/*
 * Draws repeatable pseudo-random numbers from a small state, and separately fetches bytes from the
 * operating system. SeededState spreads a seed over four words; NextUInt returns a number and
 * steps those words. The other draws are built on NextUInt, directly or through Value, so calling
 * one of them moves the shared sequence along for all. RandomBytes uses none of that state.
 */
#include "base/random.h"

#include <sys/random.h>

#include <cerrno>
#include <cmath>
#include <system_error>

namespace Engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

Random::State SeededState(std::uint64_t seed) {
    // Stored format: the low half of each splitmix64 output comes first.
    Random::State state;
    std::uint64_t mix = seed;
    for (std::size_t i = 0; i < 4; i += 2) {
        std::uint64_t word = SplitMix64(mix);
        state.words[i] = static_cast<std::uint32_t>(word);
        state.words[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
    return state;
}

}  // namespace

Random::Random(std::uint64_t seed) : state_(SeededState(seed)) {}

void Random::SetState(State state) { state_ = state == State{} ? SeededState(0) : state; }

std::uint32_t Random::NextUInt() {
    auto& s = state_.words;
    std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    // Taken before s[1] is overwritten below, because the later xor needs the old value.
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits because the span can exceed an int: from -2147483648 to 2147483647 it
    // is 4294967295, which still fits 32 unsigned bits.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-and-shift with rejection of the few low products that would favour some results.
    std::uint64_t product = std::uint64_t{NextUInt()} * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 modulo span, taken by unsigned wrap-around. For span 6 it is 4, so low
        // parts 0 to 3 are redrawn. It is smaller than span, so the slow modulo can wait until low
        // is under span.
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = std::uint64_t{NextUInt()} * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Rejection from the enclosing square or cube keeps draws free of trigonometry, whose last bits
// differ between maths libraries.
Vector2 Random::InsideUnitCircle() {
    while (true) {
        Vector2 p(Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        Vector3 p(Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 Random::OnUnitCircle() {
    while (true) {
        Vector2 p = InsideUnitCircle();
        float squared = glm::dot(p, p);
        // Points within about 0.001 of the centre are drawn again, which keeps a zero or tiny
        // length out of the division.
        if (squared > 1e-6f) return p / std::sqrt(squared);
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        Vector3 p = InsideUnitSphere();
        float squared = glm::dot(p, p);
        if (squared > 1e-6f) return p / std::sqrt(squared);
    }
}

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::size_t filled = 0;
    while (filled < count) {
        ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        // getrandom may return fewer bytes than asked for, so the next pass continues after them.
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace Engine

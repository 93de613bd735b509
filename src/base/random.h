#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/maths.h"

namespace Engine {

/// A seeded pseudo-random generator (xoshiro128**, seeded through splitmix64) that gives the same
/// draws for the same seed on every machine and build. Seeded shapes and saved states depend on its
/// sequence: never change the algorithm or the order of draws inside a method.
class Random {
public:
    /// Everything the generator is; saving and restoring it continues the same sequence.
    struct State {
        std::array<std::uint32_t, 4> words{};
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    explicit Random(std::uint64_t seed);

    std::uint32_t NextUInt();
    /// A whole number in [min, max), uniform without bias; `min` when `max` <= `min`.
    int Range(int min, int max);
    /// A number in [0, 1], both ends included.
    float Value();
    /// A number in [min, max], both ends included.
    float Range(float min, float max);
    /// Uniform over the disc or ball of radius 1, its edge included.
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    /// A uniformly chosen direction: a point on the circle or sphere of radius 1.
    Vector2 OnUnitCircle();
    Vector3 OnUnitSphere();

    State GetState() const { return state_; }
    /// An all-zero state, which would draw only zeros, is taken as the state of seed 0.
    void SetState(State state);

private:
    State state_;
};

/// `count` bytes from the operating system's cryptographic source, for keys and identifiers; throws
/// std::system_error if the source fails.
std::vector<std::uint8_t> RandomBytes(std::size_t count);

}  // namespace Engine

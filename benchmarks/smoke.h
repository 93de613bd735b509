#pragma once

#include <cstdlib>

namespace Bench {

/// True in the tests' brief run of every benchmark (AMBERGROVE_BENCH_SMOKE set): long warm-ups and
/// fixed runs are cut short there, since it checks only that each benchmark runs to its end.
inline bool Smoke() {
    static const bool smoke = std::getenv("AMBERGROVE_BENCH_SMOKE") != nullptr;
    return smoke;
}

/// `full` outside the brief run, `brief` inside it.
template <typename T>
T Scaled(T full, T brief) {
    return Smoke() ? brief : full;
}

}  // namespace Bench

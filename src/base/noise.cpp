#include "base/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine::Noise {
namespace {

// A fixed shuffle of 0..255 that picks each lattice point's gradient. Stored data and seeded shapes
// depend on these values: never change them.
constexpr std::array<std::uint8_t, 256> Permutation = {
    157, 51,  177, 84,  145, 48,  227, 42,  220, 228, 165, 2,   22,  30,  238, 86,  135, 96,  14,  158,
    102, 27,  189, 78,  144, 104, 139, 155, 28,  242, 211, 195, 53,  108, 163, 218, 138, 207, 246, 255,
    71,  19,  105, 137, 52,  130, 65,  199, 56,  60,  213, 223, 95,  38,  124, 226, 8,   9,   192, 198,
    46,  178, 232, 249, 13,  183, 162, 45,  187, 203, 229, 193, 134, 50,  237, 153, 47,  24,  184, 93,
    248, 64,  253, 3,   233, 240, 4,   73,  200, 49,  222, 170, 235, 85,  123, 219, 221, 114, 101, 131,
    100, 212, 90,  76,  168, 186, 225, 16,  224, 117, 215, 136, 61,  191, 116, 11,  23,  204, 164, 20,
    113, 89,  83,  245, 239, 150, 80,  94,  106, 36,  57,  127, 142, 112, 126, 69,  18,  120, 185, 88,
    75,  133, 66,  82,  103, 92,  44,  55,  122, 214, 31,  209, 243, 98,  37,  0,   40,  251, 118, 175,
    182, 25,  241, 68,  166, 156, 121, 208, 77,  254, 26,  58,  188, 59,  154, 115, 141, 34,  12,  194,
    146, 181, 143, 169, 111, 174, 107, 231, 91,  252, 43,  176, 1,   110, 6,   74,  202, 217, 216, 173,
    132, 109, 230, 10,  172, 159, 244, 87,  33,  236, 15,  32,  21,  171, 234, 29,  5,   147, 129, 7,
    70,  97,  196, 148, 72,  206, 128, 180, 17,  160, 152, 63,  81,  151, 79,  161, 41,  190, 119, 125,
    201, 197, 35,  149, 62,  210, 247, 54,  205, 167, 39,  179, 140, 67,  250, 99,
};

int Hash(int x, int y) { return Permutation[(Permutation[x & 255] + y) & 255]; }

// One of eight gradients, the diagonals and the axes, dotted with the offset from the lattice point.
double Gradient(int hash, double dx, double dy) {
    switch (hash & 7) {
        case 0:
            return dx + dy;
        case 1:
            return -dx + dy;
        case 2:
            return dx - dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx;
        case 5:
            return -dx;
        case 6:
            return dy;
        default:
            return -dy;
    }
}

// Zero first and second derivative at 0 and 1, so neighbouring cells join without creases.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

float Perlin(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    double cellX = std::floor(static_cast<double>(x));
    double cellY = std::floor(static_cast<double>(y));
    double dx = static_cast<double>(x) - cellX;
    double dy = static_cast<double>(y) - cellY;
    // The pattern repeats every 256 cells; taking the cell modulo 256 keeps any float in range.
    int ix = static_cast<int>(std::fmod(cellX, 256.0)) & 255;
    int iy = static_cast<int>(std::fmod(cellY, 256.0)) & 255;
    double u = Fade(dx);
    double v = Fade(dy);
    double bottom = Mix(Gradient(Hash(ix, iy), dx, dy), Gradient(Hash(ix + 1, iy), dx - 1, dy), u);
    double top =
        Mix(Gradient(Hash(ix, iy + 1), dx, dy - 1), Gradient(Hash(ix + 1, iy + 1), dx - 1, dy - 1), u);
    double value = (Mix(bottom, top, v) + 1.0) * 0.5;
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

}  // namespace Engine::Noise

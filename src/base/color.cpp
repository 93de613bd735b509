/*
 * Converts colours between hexadecimal text, float channels and 8-bit channels, and blends two of
 * them; 255 in a byte corresponds to 1.0 in a float throughout.
 */
#include "base/color.h"

#include <cmath>

#include "base/mathf.h"

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the rounded number within 0..255, so the cast cannot wrap. A channel of
    // 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

std::optional<Color> Color::ParseHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1 and keeps that value when the text has just three pairs of digits.
    float channels[4] = {0, 0, 0, 1};
    // `i` steps over digit pairs and the `+ 1` skips the "#". In "#FF8000" the pairs at `i` 0, 2
    // and 4 give 255, 128 and 0 for channels 0, 1 and 2.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int high = HexDigit(text[i + 1]);
        int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Lerp(Color from, Color to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color32::ToColor() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

struct Color32;

/// A colour with float channels, usually 0..1; arithmetic does not clamp, conversion to 8 bits does.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static const Color White;
    static const Color Black;
    static const Color Clear;

    /// Reads "#RRGGBB" (opaque) or "#RRGGBBAA" in hexadecimal digits of either case; other text gives
    /// nothing.
    static std::optional<Color> ParseHex(std::string_view text);
    /// `t` is clamped to 0..1.
    static Color Lerp(Color from, Color to, float t);

    /// Each channel clamped to 0..1 and rounded to the nearest of 256 steps.
    Color32 ToColor32() const;

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, Color x) { return x * s; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};

/// A colour with 8-bit channels, as pictures store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    Color ToColor() const;
    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace Engine

#include "base/base64.h"

#include <array>

namespace Engine::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits, or -1 for one outside the alphabet.
constexpr std::array<std::int16_t, 256> MakeValues() {
    std::array<std::int16_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int16_t>(i);
    return values;
}

constexpr std::array<std::int16_t, 256> Values = MakeValues();

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    // Written by index into a string of the final length: stored records are encoded on every save.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        *out++ = Alphabet[(group >> 18) & 63];
        *out++ = Alphabet[(group >> 12) & 63];
        *out++ = Alphabet[(group >> 6) & 63];
        *out++ = Alphabet[group & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
        *out++ = Alphabet[(group >> 18) & 63];
        *out++ = Alphabet[(group >> 12) & 63];
        if (rest == 2) *out = Alphabet[(group >> 6) & 63];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t size = 0;
    std::uint32_t group = 0;
    int filled = 0;  // characters of the current group of four
    int padding = 0;
    // Whole groups of four plain characters first, three bytes at a time; blanks, padding and
    // faults are left to the careful loop below, which goes on from the first group that has one.
    std::size_t at = 0;
    for (; at + 4 <= text.size(); at += 4) {
        const std::int32_t a = Values[static_cast<unsigned char>(text[at])];
        const std::int32_t b = Values[static_cast<unsigned char>(text[at + 1])];
        const std::int32_t c = Values[static_cast<unsigned char>(text[at + 2])];
        const std::int32_t d = Values[static_cast<unsigned char>(text[at + 3])];
        if ((a | b | c | d) < 0) break;
        const auto whole = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        bytes[size++] = static_cast<std::uint8_t>(whole >> 16);
        bytes[size++] = static_cast<std::uint8_t>(whole >> 8);
        bytes[size++] = static_cast<std::uint8_t>(whole);
    }
    for (char c : text.substr(at)) {
        if (IsBlank(c)) continue;
        if (c == '=') {
            // Padding stands for the last one or two characters of the final group.
            if (filled < 2 || filled + padding >= 4) return std::nullopt;
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;
        std::int16_t value = Values[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++filled == 4) {
            bytes[size++] = static_cast<std::uint8_t>(group >> 16);
            bytes[size++] = static_cast<std::uint8_t>(group >> 8);
            bytes[size++] = static_cast<std::uint8_t>(group);
            group = 0;
            filled = 0;
        }
    }
    if (padding == 0) {
        if (filled != 0) return std::nullopt;
    } else {
        if (filled + padding != 4) return std::nullopt;
        if (filled == 2) {
            bytes[size++] = static_cast<std::uint8_t>(group >> 4);
        } else {
            bytes[size++] = static_cast<std::uint8_t>(group >> 10);
            bytes[size++] = static_cast<std::uint8_t>(group >> 2);
        }
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace Engine::Base64

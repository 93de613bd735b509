#include "base/text_order.h"

#include <cstdint>

namespace Engine {
namespace {

// Reads one code point of UTF-8 at `at`; a stray byte stands for itself.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = static_cast<unsigned char>(text[at++]);
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    std::uint32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return byte;
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

bool IsUpper(std::uint32_t c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(std::uint32_t c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(std::uint32_t c) { return c >= '0' && c <= '9'; }

// The weight that decides the order before case is looked at.
std::uint32_t PrimaryWeight(std::uint32_t c) {
    if (IsUpper(c)) c += 'a' - 'A';
    std::uint32_t group = c >= 0x80 ? 3 : IsLower(c) ? 2 : IsDigit(c) ? 1 : 0;
    return (group << 24) | c;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    int caseOrder = 0;  // the first difference of case alone, lower case first
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        std::uint32_t x = NextCodePoint(a, i);
        std::uint32_t y = NextCodePoint(b, j);
        std::uint32_t wx = PrimaryWeight(x);
        std::uint32_t wy = PrimaryWeight(y);
        if (wx != wy) return wx < wy ? -1 : 1;
        if (caseOrder == 0 && x != y) caseOrder = IsLower(x) ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    if (caseOrder != 0) return caseOrder;
    // Different bytes that decode alike (stray bytes): any fixed order keeps the sort stable.
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

}  // namespace Engine

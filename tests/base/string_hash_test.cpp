#include <gtest/gtest.h>

#include "base/string_hash.h"

namespace {

TEST(StringHash, PinnedValuesNeverChange) {
    // Stored data and animator parameters are named by these values.
    struct Case {
        const char* text;
        std::uint32_t hash;
    } cases[] = {
        {"", 0x811C9DC5u},
        {"a", 0xE40C292Cu},
        {"foobar", 0xBF9CF968u},
        {"Speed", 0x0A6B8020u},
        {"oak-seed-17", 0x5694BF0Bu},
        {"\xC3\xA9t\xC3\xA9", 0xFFB58817u},  // "été" in UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::StringHash(c.text), c.hash) << c.text;
    static_assert(Engine::StringHash("a") == 0xE40C292Cu);
}

}  // namespace

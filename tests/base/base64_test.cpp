/*
 * Checks Base64 in both directions against known pairs, then checks what the decoder tolerates and
 * what it refuses. Decode's result is compared with a byte vector when the text is good and tested
 * as empty when it is bad. Blanks are skipped wherever they stand, but padding must close the
 * text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, RoundTripsTheStandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::Base64::Encode(Bytes(c.plain)), c.encoded);
        EXPECT_EQ(Engine::Base64::Decode(c.encoded), Bytes(c.plain)) << c.encoded;
    }
    // Covers each byte value once. 256 is 85 groups of three and one byte over, so the padded
    // ending is covered too.
    std::vector<std::uint8_t> all;
    all.reserve(256);
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(Engine::Base64::Decode(Engine::Base64::Encode(all)), all);
    // Blanks between groups or within one, and padding after whole groups.
    EXPECT_EQ(Engine::Base64::Decode("Zm9v\r\nYmFy "), Bytes("foobar"));
    EXPECT_EQ(Engine::Base64::Decode("Zm9 vYm\tFy"), Bytes("foobar"));
    EXPECT_EQ(Engine::Base64::Decode("Zm9vYmFyZm9vYg=="), Bytes("foobarfoob"));
}

TEST(Base64, DecodeRejectsBadText) {
    // Among these are groups cut short, padding that is missing, misplaced or followed by more
    // data, the '-' of the URL alphabet, and a byte above ASCII, which is negative where char is
    // signed.
    for (const char* bad : {"Zm9", "Zm9vY", "Zg=", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!", "Zm-v", "Zg==x",
                            "Zm9v=", "Zm9vYmF!", "Zm9vYmFy\x80ggg", "Zm9vYmFyZ"})
        EXPECT_FALSE(Engine::Base64::Decode(bad)) << bad;
}

}  // namespace

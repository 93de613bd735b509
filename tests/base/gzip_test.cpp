/*
 * Checks gzip packing and unpacking on repeatable sample data: round trips, joined members, and
 * input that must be refused. Decompress takes a limit on its output and returns an empty optional
 * for damaged data or for output above that limit. The damage cases each start from a fresh copy
 * of one good packed buffer, so that a single fault is tested at a time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/gzip.h"
#include "base/random.h"

namespace {

using Engine::Gzip::Compress;
using Engine::Gzip::Decompress;

// The seed is fixed, so equal sizes give equal bytes and the tests can call this again instead of
// keeping a copy.
std::vector<std::uint8_t> Sample(std::size_t size) {
    // Words with some noise: compressible, but not trivially.
    Engine::Random random(3);
    std::vector<std::uint8_t> data;
    const std::string words[] = {"oak ", "leaf ", "water ", "light ", "fox "};
    while (data.size() < size) {
        const std::string& word = words[random.Range(0, 5)];
        data.insert(data.end(), word.begin(), word.end());
        if (random.Range(0, 10) == 0) data.push_back(static_cast<std::uint8_t>(random.NextUInt()));
    }
    // The last word may run past the size asked for.
    data.resize(size);
    return data;
}

TEST(Gzip, RoundTripsAndWritesTheGzipHeader) {
    for (std::size_t size : {0u, 1u, 1000u, 300'000u}) {
        auto data = Sample(size);
        auto packed = Compress(data);
        // An empty input still needs a 10-byte header and an 8-byte trailer.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1F);
        EXPECT_EQ(packed[1], 0x8B);
        // The limit equals the true size, so output that just fits must pass.
        auto unpacked = Decompress(packed, size);
        ASSERT_TRUE(unpacked) << size;
        EXPECT_EQ(*unpacked, data);
    }
    EXPECT_LT(Compress(Sample(300'000)).size(), 150'000u);
}

TEST(Gzip, MembersJoinedDecompressAsOne) {
    auto first = Compress(Sample(100));
    auto second = Compress(Sample(50));
    first.insert(first.end(), second.begin(), second.end());
    auto both = Sample(100);
    auto tail = Sample(50);
    both.insert(both.end(), tail.begin(), tail.end());
    EXPECT_EQ(Decompress(first, 1000), both);
}

TEST(Gzip, DecompressRefusesDamageAndOversizedOutput) {
    auto data = Sample(200'000);
    auto packed = Compress(data);
    EXPECT_FALSE(Decompress(packed, data.size() - 1));  // one byte too many
    EXPECT_TRUE(Decompress(packed, data.size()));
    auto cut = packed;
    cut.resize(packed.size() / 2);
    EXPECT_FALSE(Decompress(cut, data.size()));
    auto lastByteCut = packed;
    lastByteCut.pop_back();
    EXPECT_FALSE(Decompress(lastByteCut, data.size()));
    auto flipped = packed;
    // The trailer is four checksum bytes and then four length bytes, so the sixth byte from the
    // end is the checksum's third.
    flipped[packed.size() - 6] ^= 0x55;  // inside the checksum
    EXPECT_FALSE(Decompress(flipped, data.size()));
    auto garbage = packed;
    garbage.push_back(0x42);
    EXPECT_FALSE(Decompress(garbage, data.size()));
    EXPECT_FALSE(Decompress({}, 100));
    EXPECT_FALSE(Decompress(std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'g', 'z'}, 100));
    // A small bomb: a megabyte of zeros packs into about a kilobyte.
    auto bomb = Compress(std::vector<std::uint8_t>(1 << 20, 0));
    EXPECT_LT(bomb.size(), 2000u);
    EXPECT_FALSE(Decompress(bomb, 64 * 1024));
}

}  // namespace

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/serialization/object_stream_reader.h"
#include "foundation/serialization/serialization_error.h"
#include "sample_records.h"
#include "stream_samples.h"

namespace Ostrello::Serialization {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little builders for hand-made streams.
void Int(Bytes& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}
void Text(Bytes& out, const std::string& text) {
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}
Bytes Header() {
    Bytes out{0};
    Int(out, 1);
    Int(out, -1);
    Int(out, 1);
    Int(out, 0);
    return out;
}
Bytes Ended(Bytes out) {
    out.push_back(11);
    return out;
}

// A list of objects whose items array is `items` (written by the caller, with id 2).
Bytes ObjectListHeader() {
    Bytes out = Header();
    out.push_back(4);
    Int(out, 1);
    Text(out, "System.Collections.Generic.List`1[[System.Object, mscorlib]]");
    Int(out, 3);
    Text(out, "_items");
    Text(out, "_size");
    Text(out, "_version");
    out.insert(out.end(), {5, 0, 0, 8, 8, 9});
    Int(out, 2);
    Int(out, 1);
    Int(out, 1);
    return out;
}

struct Hostile {
    std::string name;
    Bytes bytes;
};

std::vector<Hostile> HostileStreams() {
    std::vector<Hostile> cases;
    {
        Bytes out = ObjectListHeader();
        out.push_back(16);  // an object array of two billion elements, all nulls
        Int(out, 0x7FFF'FFFF);
        out.push_back(14);
        Int(out, 0x7FFF'FFFF);
        cases.push_back({"huge null run", Ended(out)});
    }
    {
        Bytes out = ObjectListHeader();
        out.push_back(15);  // two billion integers in a few bytes
        Int(out, 0x7FFF'FFFF);
        out.push_back(8);
        cases.push_back({"huge primitive array", Ended(out)});
    }
    {
        Bytes out = Header();
        out.push_back(12);
        Int(out, 2);
        Text(out, "Ostrello");
        out.push_back(5);
        Int(out, 1);
        Text(out, "Ostrello.Serialization.Float3");
        Int(out, 0x7FFF'FFFF);  // members
        cases.push_back({"huge member count", Ended(out)});
    }
    {
        Bytes out = ObjectListHeader();
        out.push_back(16);  // the items array holds itself
        Int(out, 2);
        Int(out, 1);
        out.push_back(9);
        Int(out, 2);
        cases.push_back({"reference loop", Ended(out)});
    }
    {
        Bytes out = ObjectListHeader();
        for (int depth = 0; depth < 2000; ++depth) {
            out.push_back(16);  // arrays nested in arrays
            Int(out, 2 + depth);
            Int(out, 1);
        }
        out.push_back(10);
        cases.push_back({"deep nesting", Ended(out)});
    }
    {
        Bytes out = Header();
        out.push_back(12);
        Int(out, 2);
        Text(out, "Evil, Version=1.0.0.0");
        out.push_back(5);
        Int(out, 1);
        Text(out, "Evil.Runner");
        Int(out, 1);
        Text(out, "command");
        out.push_back(1);
        Int(out, 2);
        out.push_back(6);
        Int(out, 3);
        Text(out, "rm -rf");
        cases.push_back({"unknown class", Ended(out)});
    }
    {
        Bytes out = ObjectListHeader();
        out.push_back(9);  // the items refer to an object that never comes
        Int(out, 77);
        cases.push_back({"missing reference", Ended(out)});
    }
    {
        Bytes out = ObjectListHeader();
        out.push_back(16);
        Int(out, 2);
        Int(out, 2);
        out.push_back(13);
        out.push_back(200);  // more nulls than elements
        cases.push_back({"null run past the end", Ended(out)});
    }
    {
        Bytes out = Header();
        out[13] = 2;  // major version
        out.push_back(6);
        Int(out, 1);
        Text(out, "x");
        cases.push_back({"unknown version", Ended(out)});
    }
    {
        Bytes out = Header();
        out.push_back(6);
        Int(out, 1);
        out.push_back(0xFF);  // a text length that never ends
        out.push_back(0xFF);
        out.push_back(0xFF);
        out.push_back(0xFF);
        out.push_back(0xFF);
        out.push_back(0x7F);
        cases.push_back({"endless text length", Ended(out)});
    }
    {
        Bytes out = Header();
        out.push_back(6);
        Int(out, 1);
        Text(out, "twice");
        out.push_back(6);
        Int(out, 1);
        Text(out, "twice");
        cases.push_back({"object id used twice", Ended(out)});
    }
    cases.push_back({"empty", {}});
    cases.push_back({"header only", Header()});
    return cases;
}

TEST(HostileStreams, EachIsTheSerializationErrorQuickly) {
    SampleRecords::Register();
    for (const Hostile& row : HostileStreams()) {
        SCOPED_TRACE(row.name);
        auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(ObjectStreamReader(row.bytes).ReadUntyped(), SerializationError);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
}

TEST(HostileStreams, EveryTruncationOfEverySampleFails) {
    SampleRecords::Register();
    for (const auto& [name, sample] : StreamSamples::All()) {
        SCOPED_TRACE(name);
        for (std::size_t length = 0; length < sample.bytes.size(); ++length) {
            Bytes cut(sample.bytes.begin(), sample.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(ObjectStreamReader(cut).ReadUntyped(), SerializationError) << "length " << length;
        }
    }
}

// Random damage to the samples either still reads or is the serialization error: never a crash,
// another exception, or time out of proportion (the sanitizer build runs this too).
TEST(HostileStreams, SeededMutationsOfTheSamples) {
    SampleRecords::Register();
    std::mt19937 random(20260301);
    int failures = 0;
    int reads = 0;
    for (const auto& [name, sample] : StreamSamples::All()) {
        for (int round = 0; round < 1500; ++round) {
            Bytes bytes = sample.bytes;
            int edits = 1 + static_cast<int>(random() % 4);
            for (int e = 0; e < edits; ++e) {
                std::size_t at = random() % bytes.size();
                switch (random() % 4) {
                    case 0:
                        bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                        break;
                    case 1:
                        bytes[at] = static_cast<std::uint8_t>(random());
                        break;
                    case 2:  // a large number over four bytes
                        for (std::size_t i = at; i < std::min(at + 4, bytes.size()); ++i)
                            bytes[i] = i + 1 == at + 4 ? 0x7F : 0xFF;
                        break;
                    default:
                        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                        break;
                }
                if (bytes.empty()) bytes.push_back(0);
            }
            auto start = std::chrono::steady_clock::now();
            try {
                ObjectStreamReader(bytes).ReadUntyped();
                ++reads;
            } catch (const SerializationError&) {
                ++failures;
            }
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
                << name << " round " << round;
        }
    }
    EXPECT_GT(failures, 0);
    EXPECT_GT(reads, 0);
}

}  // namespace
}  // namespace Ostrello::Serialization

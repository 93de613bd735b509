/*
 * Compares formatted numbers, dates and time spans with exact strings. The tests hand tables of
 * finished Format results to ExpectAll, which checks status and text row by row; malformed formats
 * have their own table with the position of the error. The last test formats into one reused
 * string and compares heap allocation counts around the loop.
 */
#include <limits>

#include <gtest/gtest.h>

#include "base/text_format.h"
#include "support/allocation_counter.h"

namespace {

using Engine::DateTime;
using Engine::Format;
using Engine::TimeSpan;

struct Case {
    Engine::FormattedText got;
    const char* expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    // Failures are reported at a line of this helper, so the row number, counted from 1, is what
    // leads back to the table entry.
    int line = 0;
    for (const Case& c : cases) {
        ++line;
        // The status is checked apart from the text because a failed format leaves empty text,
        // which a row such as {0:#} with 0 rightly expects.
        EXPECT_TRUE(c.got.Ok()) << "case " << line << ": " << c.got.status.error;
        EXPECT_EQ(c.got.text, c.expected) << "case " << line;
    }
}

// A positive width pads on the left, a negative one on the right, and longer text is kept whole.
// Doubled braces stand for one, so {{{0}}} is a brace, the item and a brace.
TEST(TextFormat, CompositeItems) {
    ExpectAll({
        {Format("{0:0.00} of {1:N0}", 2.5f, 1234), "2.50 of 1,234"},
        {Format("{1}{0}{1}", "a", 7), "7a7"},
        {Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]"},
        {Format("[{0 , 6 :F1}]", 3.14159), "[   3.1]"},
        {Format("[{0,3}]", "four"), "[four]"},
        {Format("[{0,4}]", "\xC3\xA9t\xC3\xA9"), "[ \xC3\xA9t\xC3\xA9]"},  // pads by characters, not bytes
        {Format("{{{0}}} }}{{", 1), "{1} }{"},
        {Format("{0} {1}", true, false), "True False"},
        {Format("{0:N2}", false), "False"},  // truth values and text ignore formats
        {Format("{0}", std::string("text")), "text"},
        {Format("no items"), "no items"},
    });
}

// The position is that of the faulty item's opening brace or of the stray brace itself: in {0:a{b}
// the second { is at 4. TimeSpan formats need their colons escaped, so hh:mm fails here while
// HH:mm works for a DateTime.
TEST(TextFormat, BadFormatStringsAreReported) {
    struct Bad {
        Engine::FormattedText got;
        std::size_t position;
    } cases[] = {
        {Format("a {0", 1), 2},
        {Format("a } b", 1), 2},
        {Format("{1}", 1), 0},
        {Format("{x}", 1), 0},
        {Format("{0,}", 1), 0},
        {Format("{0:a{b}", 1), 4},
        {Format("{0:X}", 1), 0},
        {Format("{0:F100}", 1.0), 0},
        {Format("{0:D2}", 1.5), 0},
        {Format("{0,1000000}", 1), 0},
        {Format("{0:hh:mm}", TimeSpan{}), 0},
        {Format("{0:'open}", 1), 0},
        {Format("{0:ffffffff}", DateTime{}), 0},
        {Format("{0:o}", DateTime{}), 0},
    };
    int line = 0;
    for (const Bad& c : cases) {
        ++line;
        EXPECT_FALSE(c.got.Ok()) << "case " << line;
        // Nothing may be left over even when literal text such as "a " comes before the error.
        EXPECT_TRUE(c.got.text.empty()) << "case " << line;
        EXPECT_EQ(c.got.status.position, c.position) << "case " << line;
    }
}

// The number after the letter sets decimals for N, C, F and P, minimum digits for D and
// significant digits for G. G turns to an exponent once the number's own exponent reaches that
// precision or falls below -4: 12345 has exponent 4, so G3 gives 1.23E+04, while 0.00012345 stays
// plain.
TEST(TextFormat, StandardNumberFormats) {
    ExpectAll({
        {Format("{0:N0}", 1234), "1,234"},
        {Format("{0:N0}", 12500.0f), "12,500"},
        {Format("{0:N}", -1234567.891), "-1,234,567.89"},
        {Format("{0:N0}", std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:C2}", 1234), "$1,234.00"},
        {Format("{0:C}", -0.99f), "-$0.99"},
        {Format("{0:D04}", 42), "0042"},
        {Format("{0:D4}", -42), "-0042"},
        {Format("{0:D}", 0u), "0"},
        {Format("{0:F3}", 2), "2.000"},
        {Format("{0:f0}", 1e6), "1000000"},
        {Format("{0:P0}", 0.5f), "50%"},
        {Format("{0:P1}", -0.1234), "-12.3%"},
        {Format("{0:G3}", 12345), "1.23E+04"},
        {Format("{0:g3}", 0.00012345), "0.000123"},
        {Format("{0:G2}", 0.000012345), "1.2E-05"},
        {Format("{0:G}", 123456789), "123456789"},
        {Format("{0}", std::numeric_limits<unsigned long long>::max()), "18446744073709551615"},
    });
}

// Rounding half to even would give 2 for 2.5 and 0.12 for 0.125, where 3 and 0.13 are required.
TEST(TextFormat, MidpointsRoundAwayFromZero) {
    ExpectAll({
        {Format("{0:F2}", 0.125), "0.13"},  // exactly halfway in binary too
        {Format("{0:F2}", -0.125), "-0.13"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", 0.5f), "1"},
        {Format("{0:P0}", 0.125), "13%"},
        {Format("{0:N0}", 1234.5), "1,235"},
        {Format("{0:F2}", 2.675), "2.67"},     // stored as 2.67499999...: the exact value decides
        {Format("{0:0.00}", 2.675), "2.68"},   // patterns see 15 digits: 2.67500000000000
        {Format("{0:0.00}", 1.005f), "1.01"},  // and 7 for a float
        {Format("{0:F2}", -0.001), "0.00"},    // no minus sign on a zero
        {Format("{0:0}", -0.4), "0"},
    });
}

// Sections split by semicolons serve positive, negative and zero values; a negative section writes
// its own sign, so -3.456 gives (3.46) without a minus. The two commas in 0,, divide 1234567890 by
// a million, and 1234.56789 rounds to 1235.
TEST(TextFormat, CustomNumberPatterns) {
    ExpectAll({
        {Format("{0:0.00}", 3), "3.00"},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0}", 5), "5"},
        {Format("{0:#,##0.##}", 1234.5f), "1,234.5"},
        {Format("{0:0.#}", 5.0), "5"},
        {Format("{0:0.#}", 5.25), "5.3"},
        {Format("{0:00}", 7), "07"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:00}", 7.5f), "08"},
        {Format("{0:#}", 0), ""},
        {Format("{0:0%}", 0.256), "26%"},
        {Format("{0:$#,##0.00}", -1234.5), "-$1,234.50"},
        {Format("{0:'#'0 \\\"x\\\"}", 5), "#5 \"x\""},
        {Format("{0:0,,}M", 1234567890), "1235M"},  // commas before the point scale by thousands
        {Format("{0:.00}", 12.5), "12.50"},
        {Format("{0:0.00;(0.00);zero}", -3.456), "(3.46)"},
        {Format("{0:0.00;(0.00);zero}", 0.0), "zero"},
        {Format("{0:0.00;(0.00);zero}", -0.001), "zero"},  // rounds to zero: the zero section
        {Format("{0:0;-0;}", 0), "0"},                     // an empty zero section falls back
    });
}

// Floats must be handled at their own precision: 0.1f widened to double would read
// 0.10000000149011612. An exponent appears at 1e15 for a double and at 1e7 for a float, yet
// 12345678.0f, with eight significant digits, stays plain.
TEST(TextFormat, DefaultTextOfFloatsIsTheShortestThatReadsBack) {
    ExpectAll({
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 1.0f / 3), "0.33333334"},
        {Format("{0}", 1.0 / 3), "0.3333333333333333"},
        {Format("{0}", 1e21), "1E+21"},
        {Format("{0}", 1e14), "100000000000000"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 1e7f), "1E+07"},
        {Format("{0}", 12345678.0f), "12345678"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 0.00001), "1E-05"},
        {Format("{0}", -60.0), "-60"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", 5e-324), "5E-324"},
        {Format("{0}", 1.7976931348623157e308), "1.7976931348623157E+308"},
        {Format("{0:0.00}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
        {Format("{0:F2}", 1e22), "10000000000000000000000.00"},
    });
}

TEST(TextFormat, TimeSpans) {
    // 5,000,000 ticks are half a second, so the span reads 2 days and 03:04:05.5.
    TimeSpan span{2 * TimeSpan::TicksPerDay + 3 * TimeSpan::TicksPerHour + 4 * TimeSpan::TicksPerMinute +
                  5 * TimeSpan::TicksPerSecond + 5'000'000};
    // With neither days nor a fraction, this span shows what a format leaves out: c and g drop
    // both, G writes them as zeros.
    TimeSpan short_{TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerSecond};
    ExpectAll({
        {Format("{0}", span), "2.03:04:05.5000000"},
        {Format("{0:c}", short_), "01:00:03"},
        {Format("{0}", -short_), "-01:00:03"},
        {Format("{0:g}", span), "2:3:04:05.5"},
        {Format("{0:g}", short_), "1:00:03"},
        {Format("{0:G}", short_), "0:01:00:03.0000000"},
        {Format("{0:hh\\:mm\\:ss}", span), "03:04:05"},
        {Format("{0:mm\\:ss}", TimeSpan::FromSeconds(-65)), "01:05"},  // custom patterns drop the sign
        {Format("{0:%m}", TimeSpan::FromSeconds(125)), "2"},
        {Format("{0:d' days 'h'h'}", span), "2 days 3h"},
        {Format("{0:ss\\.ff}", span), "05.50"},
        {Format("{0:ss\\.FF}", short_), "03."},
        {Format("{0}", TimeSpan{std::numeric_limits<std::int64_t>::min()}), "-10675199.02:48:05.4775808"},
    });
}

// A lone letter names a standard format, so d gives 6/1/2026; the percent sign in %d makes it a
// custom pattern, which gives the day, 1.
TEST(TextFormat, DatesAndTimes) {
    DateTime moment = DateTime::Create(2026, 6, 1, 14, 5, 9, 42);
    ExpectAll({
        {Format("{0}", moment), "6/1/2026 2:05:09 PM"},
        {Format("{0:G}", DateTime::Create(2026, 12, 25)), "12/25/2026 12:00:00 AM"},
        {Format("{0:H:m:s:fff}", moment), "14:5:9:042"},
        {Format("{0:yyyy-MM-dd}", moment), "2026-06-01"},
        {Format("{0:HH:mm}", moment), "14:05"},
        {Format("{0:hh:mm tt}", moment), "02:05 PM"},
        {Format("{0:d}", moment), "6/1/2026"},
        {Format("{0:D}", moment), "Monday, June 1, 2026"},
        {Format("{0:t}", moment), "2:05 PM"},
        {Format("{0:s}", moment), "2026-06-01T14:05:09"},
        {Format("{0:ddd d MMM yy}", moment), "Mon 1 Jun 26"},
        {Format("{0:%d}", moment), "1"},
        {Format("{0:'at' H\\h}", moment), "at 14h"},
        {Format("{0:FFF}", moment), "042"},
        {Format("{0:ss.FFF}", DateTime::Create(2026, 1, 1)), "00."},
    });
}

TEST(TextFormat, FormatToReusesItsBufferWithoutAllocating) {
    std::string out;
    DateTime moment = DateTime::Create(2026, 6, 1, 14, 5, 9);
    // The arguments mix integers, floats, a date and text, so that each of these paths must do
    // without the heap.
    auto frame = [&](int i) {
        return Engine::FormatTo(out, "{0:N0} energy, {1:0.00}s, {2:F2}, {3} at {4:HH:mm} ({5})", 1000 + i,
                                0.5f + static_cast<float>(i), 1.0 / (i + 1), 1.0 / 3.0, moment, "label");
    };
    ASSERT_TRUE(frame(0).Ok());
    // Room well beyond the longest line here keeps growth of the string out of the count.
    out.reserve(256);
    const std::uint64_t before = Testing::Allocations();
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(frame(i).Ok());
    EXPECT_EQ(Testing::Allocations(), before);
    // Only the text for i = 99 remains (1000 + 99, 0.5 + 99, 1 / 100), so a call replaces the
    // contents instead of appending.
    EXPECT_EQ(out, "1,099 energy, 99.50s, 0.01, 0.3333333333333333 at 14:05 (label)");
}

}  // namespace

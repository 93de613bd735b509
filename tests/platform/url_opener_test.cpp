/*
 * Checks which addresses may be opened and how they reach the opener program. A recording script
 * takes the program's place, so the tests see the exact arguments without starting a browser.
 */
#include <gtest/gtest.h>

#include "platform/recording_opener.h"
#include "platform/url_opener.h"
#include "support/log_capture.h"

namespace {

using Engine::Log::Level;

TEST(UrlOpener, OpensWebAndMailAddressesOnly) {
    struct Case {
        const char* address;
        bool openable;
    };
    for (Case c : {Case{"https://example.org/path?q=1#top", true}, Case{"HTTP://example.org", true},
                   Case{"http://127.0.0.1:8080/", true}, Case{"mailto:gardener@example.org", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"ftp://example.org", false}, Case{"example.org", false}, Case{"", false},
                   Case{"http:/example.org", false}, Case{"https://", false}, Case{"https:///path", false},
                   Case{"mailto:", false}, Case{"https://example.org/a b", false},
                   Case{"https://example.org/\n--new-window", false}, Case{"-https://example.org", false}}) {
        EXPECT_EQ(Engine::UrlOpener::IsOpenable(c.address), c.openable) << c.address;
    }
}

TEST(UrlOpener, HandsTheAddressAsOneArgumentAndRefusesOthers) {
    Testing::LogCapture log;
    Testing::RecordingOpener opener;
    Engine::UrlOpener urls(opener.Program());

    EXPECT_FALSE(urls.Open("file:///home/me/secret-token"));
    // The warning names the scheme but leaves out the rest of the address, which may be private.
    EXPECT_EQ(log.Count(Level::Warning), 1);
    EXPECT_TRUE(log.Contains(Level::Warning, "\"file\""));
    EXPECT_FALSE(log.Contains(Level::Warning, "secret-token"));

    // Characters a shell would act on reach the program unchanged.
    std::string address = "https://example.org/?a=1&b=$(id);c='d'|`id`";
    EXPECT_TRUE(urls.Open(address));
    // The script runs in its own process, so Calls waits for its record to appear.
    auto calls = opener.Calls(1);
    ASSERT_EQ(calls.size(), 1u);
    // One element means the address was neither split nor joined by other arguments.
    EXPECT_EQ(calls[0], std::vector<std::string>{address});
}

TEST(UrlOpener, AMissingOpenerIsOneWarning) {
    Testing::LogCapture log;
    Testing::TemporaryFolder folder;
    Engine::UrlOpener urls((folder / "no-such-opener").string());
    EXPECT_FALSE(urls.Open("https://example.org"));
    EXPECT_FALSE(urls.Open("https://example.org/again"));
    // Both attempts fail, but the second adds no further warning.
    EXPECT_EQ(log.Count(Level::Warning), 1);
    EXPECT_TRUE(log.Contains(Level::Warning, "not installed"));
}

}  // namespace

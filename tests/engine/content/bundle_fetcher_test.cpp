/*
 * Runs the fetcher against a real HTTP server on the loopback address and checks the bundles, the
 * progress reports, the cache and the errors that come out. A test puts files on BundleServer,
 * then Run starts a fetch and polls the client until the result callback fires. The server counts
 * requests by path, which is how the tests tell a download from a cache hit. The fixture shares
 * one client, cache and fetcher among all the runs in a test, so a run starts from what the one
 * before it left.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/content/bundle_fetcher.h"
#include "engine/content/zip_builder.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// File names are relative to the manifest: from /good/manifest.json, "bundles/garden.zip" is
// /good/bundles/garden.zip. "base" is listed after the bundle that needs it, so loading it first
// must come from the dependencies and not from the list order.
const char* const GardenManifest = R"({"bundles": [
    {"name": "garden", "file": "bundles/garden.zip", "version": 2, "dependencies": ["base"]},
    {"name": "base", "file": "base.zip", "version": 1}
]})";

// Serves fixed files; a path without a file answers 404, and "stall" paths never answer.
class BundleServer {
public:
    void Serve(const std::string& path, std::string body) {
        // Tests change the files and read the counts while the server handles requests on its own
        // threads, so the maps are touched only under the lock.
        std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        // A path that was never asked for gives 0.
        return hits_[path];
    }
    std::string Address(const std::string& path) const { return server_.Address(path); }

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::optional<std::string> body;
        {
            // The body is copied out so that the lock can be released before answering. A stalled
            // request that kept it would block Serve, Hits and the other requests.
            std::lock_guard lock(mutex_);
            // Counted before the lookup, so requests that stall or end in 404 count as well.
            ++hits_[request.path];
            if (auto it = files_.find(request.path); it != files_.end()) body = it->second;
        }
        if (request.path.find("stall") != std::string::npos) return server_.Stall();
        if (!body) {
            response.status = 404;
            return;
        }
        response.set_content(*body, "application/octet-stream");
    }

    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> hits_;
    // Declared last because its handler uses the mutex and the maps: they exist before the server
    // starts and outlive it when the object is destroyed.
    Testing::LoopbackServer server_{[this](httplib::Server& routes) {
        routes.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    }};
};

class BundleFetcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Serve("/good/manifest.json", GardenManifest);
        server_.Serve("/good/bundles/garden.zip",
                      Testing::BuildBundle("garden", 2, {"base"}, {{"templates/tree.yaml", "name: Tree\n"}}));
        server_.Serve("/good/base.zip", Testing::BuildBundle("base", 1, {}, {{"art/leaf.svg", "<svg/>"}}));
        // cache_ has already been built on this folder, so it must be able to store a bundle when
        // the folder is absent.
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    struct Outcome {
        Engine::BundleFetchResult result;
        std::vector<std::pair<int, int>> progress;
    };

    // Polls as the frame loop does until the fetch ends; real time, since real sockets are involved.
    Outcome Run(const std::string& manifestAddress, std::vector<std::string> names = {"garden"}) {
        std::optional<Outcome> outcome;
        std::vector<std::pair<int, int>> progress;
        fetcher_.Fetch(
            manifestAddress, std::move(names),
            [&](Engine::BundleFetchResult result) {
                // The progress is copied at the moment the result arrives, so a report that came
                // later would be missing from the Outcome.
                outcome = Outcome{std::move(result), progress};
            },
            [&](int completed, int total) { progress.emplace_back(completed, total); });
        // Ten times the fetcher's timeout of 0.5 seconds, so a stalled request ends by its own
        // timeout well before this.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!outcome && std::chrono::steady_clock::now() < deadline) {
            http_.Poll();
            std::this_thread::sleep_for(1ms);
        }
        // An ASSERT macro cannot be used in a function that returns a value, so the failure is
        // recorded and an empty Outcome is returned.
        if (!outcome) ADD_FAILURE() << "the fetch never ended";
        EXPECT_FALSE(fetcher_.Busy());
        return outcome ? std::move(*outcome) : Outcome{};
    }

    // The order matters: cache_ is built from folder_, and fetcher_ from http_ and cache_, so each
    // must be declared before its user.
    BundleServer server_;
    Engine::HttpClient http_;
    fs::path folder_ = fs::path(testing::TempDir()) / ("bundle-fetch-" + std::to_string(::getpid()));
    Engine::BundleCache cache_{folder_};
    // Small limits keep the failing cases cheap: 200,000 bytes is too large a download, and an
    // entry of 5000 bytes unpacks to too much.
    Engine::BundleFetcher fetcher_{
        http_, cache_, {.maxBundleBytes = 100'000, .timeoutSeconds = 0.5, .limits = {.maxEntryBytes = 1000}}};
};

TEST_F(BundleFetcherTest, FetchesDependenciesFirstThenServesThemFromTheCache) {
    Outcome first = Run(server_.Address("/good/manifest.json"));
    ASSERT_TRUE(first.result.Succeeded()) << first.result.error;
    ASSERT_EQ(first.result.bundles.size(), 2U);
    EXPECT_EQ(first.result.bundles[0].Info().name, "base");
    EXPECT_EQ(first.result.bundles[1].Read("templates/tree.yaml"), "name: Tree\n");
    // Three steps: the manifest and the two bundles.
    EXPECT_EQ(first.progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

    Outcome second = Run(server_.Address("/good/manifest.json"));
    ASSERT_TRUE(second.result.Succeeded()) << second.result.error;
    EXPECT_EQ(second.result.bundles[0].Read("art/leaf.svg"), "<svg/>");
    // Bundles taken from the cache are reported as steps too. The manifest is requested again,
    // while the bundle counts stay at 1.
    EXPECT_EQ(second.progress, first.progress);
    EXPECT_EQ(server_.Hits("/good/manifest.json"), 2);
    EXPECT_EQ(server_.Hits("/good/base.zip"), 1);
    EXPECT_EQ(server_.Hits("/good/bundles/garden.zip"), 1);

    // A new version replaces the cached one; a damaged cached file is fetched again.
    server_.Serve("/good/manifest.json", R"({"bundles": [
        {"name": "garden", "file": "bundles/garden.zip", "version": 3, "dependencies": ["base"]},
        {"name": "base", "file": "base.zip", "version": 1}]})");
    server_.Serve("/good/bundles/garden.zip", Testing::BuildBundle("garden", 3, {"base"}, {}));
    ASSERT_TRUE(cache_.Get(server_.Address("/good/base.zip"), 1));
    // The version of "base" has not changed, so only reading the shortened file can show that it
    // is no use. The second request for base.zip proves that it was noticed.
    fs::resize_file(*cache_.Get(server_.Address("/good/base.zip"), 1), 10);
    Testing::LogCapture log;
    Outcome third = Run(server_.Address("/good/manifest.json"));
    ASSERT_TRUE(third.result.Succeeded()) << third.result.error;
    EXPECT_EQ(third.result.bundles[1].Info().version, 3U);
    EXPECT_EQ(server_.Hits("/good/base.zip"), 2);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "the cached copy is unusable"));
    // Storing version 3 also dropped version 2 of the same address.
    EXPECT_FALSE(cache_.Get(server_.Address("/good/bundles/garden.zip"), 2));
    EXPECT_TRUE(cache_.Get(server_.Address("/good/bundles/garden.zip"), 3));
}

TEST_F(BundleFetcherTest, EveryFailureEndsTheFetchWithItsReason) {
    // Each folder gives its bundles addresses of their own, so nothing cached in one case can
    // serve another. The manifest asks for garden version 2 throughout.
    auto withBundle = [this](const std::string& folder, std::string bundle) {
        server_.Serve(folder + "/manifest.json", GardenManifest);
        server_.Serve(folder + "/base.zip", Testing::BuildBundle("base", 1, {}, {}));
        server_.Serve(folder + "/bundles/garden.zip", std::move(bundle));
    };
    server_.Serve("/rubbish/manifest.json", "<html>Service unavailable</html>");
    withBundle("/broken", "PK not a zip at all");
    withBundle("/huge", std::string(200'000, 'z'));
    // The 5000 spaces compress to far less than the download limit, so it is the limit on an
    // unpacked entry that refuses them.
    withBundle("/bomb", Testing::BuildBundle("garden", 2, {}, {{"a.yaml", std::string(5000, ' ')}}));
    withBundle("/stale", Testing::BuildBundle("garden", 1, {"base"}, {}));
    // No garden.zip is served here, so the manifest and "base" arrive and the fetch fails at the
    // last step.
    server_.Serve("/missing/manifest.json", GardenManifest);
    server_.Serve("/missing/base.zip", Testing::BuildBundle("base", 1, {}, {}));

    struct Case {
        std::string manifest;
        std::vector<std::string> names;
        std::string error;
    };
    const Case cases[] = {
        {"/stall/manifest.json",
         {"garden"},
         "manifest " + server_.Address("/stall/manifest.json") + ": timed out"},
        {"/nothing/manifest.json", {"garden"}, "HTTP status 404"},
        {"/rubbish/manifest.json", {"garden"}, "manifest: not a JSON object"},
        {"/good/manifest.json", {"moss"}, "no bundle \"moss\""},
        {"/missing/manifest.json",
         {"garden"},
         "bundle \"garden\" (" + server_.Address("/missing/bundles/garden.zip") + "): HTTP status 404"},
        {"/broken/manifest.json", {"garden"}, "not a readable archive"},
        {"/huge/manifest.json", {"garden"}, "too large"},
        {"/bomb/manifest.json", {"garden"}, "entry \"a.yaml\" unpacks to 5000 bytes"},
        {"/stale/manifest.json", {"garden"}, "holds \"garden\" version 1, the manifest lists version 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manifest);
        // The same fetcher serves every case, so each failure must leave it ready for the next
        // Fetch.
        Outcome outcome = Run(server_.Address(c.manifest), c.names);
        EXPECT_FALSE(outcome.result.Succeeded());
        EXPECT_NE(outcome.result.error.find(c.error), std::string::npos) << outcome.result.error;
        // A failed fetch hands over no bundles, not even a "base" that arrived intact.
        EXPECT_TRUE(outcome.result.bundles.empty());
    }
    EXPECT_FALSE(cache_.Get(server_.Address("/broken/bundles/garden.zip"), 2))
        << "nothing unusable is cached";
}

TEST_F(BundleFetcherTest, AServerThatIsDownEndsTheFetch) {
    // Nothing listens at this address, so the connection itself fails and no HTTP status is
    // involved.
    Outcome outcome = Run(Testing::LoopbackServer::ClosedAddress("/manifest.json"));
    EXPECT_NE(outcome.result.error.find("cannot connect to"), std::string::npos) << outcome.result.error;
}

TEST_F(BundleFetcherTest, ACancelledFetchNeverCallsBack) {
    bool called = false;
    // The stalled path keeps the fetch in progress, so it is still busy for the checks below.
    fetcher_.Fetch(server_.Address("/stall/manifest.json"), {"garden"},
                   [&](const Engine::BundleFetchResult&) { called = true; });
    EXPECT_TRUE(fetcher_.Busy());
    // A second Fetch is refused while one is running; it neither queues nor replaces the first.
    EXPECT_THROW(fetcher_.Fetch(server_.Address("/good/manifest.json"), {"garden"},
                                [](const Engine::BundleFetchResult&) {}),
                 std::logic_error);
    fetcher_.Cancel();
    EXPECT_FALSE(fetcher_.Busy());
    // This run shows that the fetcher works again after Cancel, and its polling of the same client
    // gives the cancelled request a chance to call back, which `called` would reveal.
    Outcome outcome = Run(server_.Address("/good/manifest.json"));
    EXPECT_TRUE(outcome.result.Succeeded());
    EXPECT_FALSE(called);
}

}  // namespace

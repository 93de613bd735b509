/*
 * Starts the app against a loopback HTTP server and checks which asset bundles load, in what order
 * and from which source: the server, the cache of an earlier run or the packaged copies. The
 * fixture puts a good set of files on the server; a test then writes a scene with the base address
 * and options, starts the app and lets it load. Results are read from the loaded keys, the log and
 * the asset list saved on disk. The scene is written before Start(), and tests that run the app
 * repeatedly reset app_ in between.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>

#include "engine/content/zip_builder.h"
#include "foundation/app_fixture.h"
#include "foundation/content/asset_list.h"
#include "foundation/keys/key.h"
#include "platform/file_io.h"
#include "support/loopback_server.h"

namespace {

using Ostrello::AssetManager;
using Ostrello::Key;

// "trees" stands before the "base" it depends on, so seeing root ahead of birch proves that
// dependencies decide the order and not the position in this list.
const char* const Manifest = R"({"bundles": [
    {"name": "trees", "file": "trees", "version": 1, "dependencies": ["base"]},
    {"name": "names.patch", "file": "names.patch", "version": 1},
    {"name": "base", "file": "base", "version": 1}
]})";

// Serves fixed files under /Android/; other paths answer 404, and "stall" makes every request hang.
class ContentServer {
public:
    void Serve(const std::string& file, std::string body) {
        std::lock_guard lock(mutex_);
        files_["/Android/" + file] = std::move(body);
    }
    void StallAll() { stall_ = true; }
    // A path that was never asked for gives 0. Requests answered with 404 count too, because
    // Handle() counts before it looks the file up.
    int Requests(const std::string& file) {
        std::lock_guard lock(mutex_);
        return requests_["/Android/" + file];
    }
    std::string BaseAddress() const { return server_.Address("/"); }

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        // Stalled requests leave before the count, so Requests() does not see them.
        if (stall_) return server_.Stall();
        std::optional<std::string> body;
        {
            // The body is copied under the lock and sent after it is released, so a Serve() from
            // the test thread cannot change it halfway.
            std::lock_guard lock(mutex_);
            ++requests_[request.path];
            if (auto it = files_.find(request.path); it != files_.end()) body = it->second;
        }
        if (!body) {
            response.status = 404;
            return;
        }
        response.set_content(*body, "application/octet-stream");
    }

    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> requests_;
    std::atomic<bool> stall_{false};
    // Declared last because its handler uses the members above: they exist before the first
    // request can arrive, and the server is destroyed before they are.
    Testing::LoopbackServer server_{[this](httplib::Server& routes) {
        routes.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    }};
};

std::string Trees() {
    return Testing::BuildBundle("trees", 0, {"base"}, {{"assets/keys/birch.yaml", "Key: {id: 8}\n"}});
}
std::string Base() {
    return Testing::BuildBundle("base", 0, {}, {{"assets/keys/root.yaml", "Key: {id: 9}\n"}});
}
// ID 7 is also the ID of the oak key that SetUp() writes, so elder renames that key. No key has ID
// 99, so ghost can only produce an error.
std::string Names() {
    return Testing::BuildBundle(
        "names.patch", 0, {},
        {{"assets/keys/elder.yaml", "Key: {id: 7}\n"}, {"assets/keys/ghost.yaml", "Key: {id: 99}\n"}});
}

class BundleLoadingTest : public Testing::AppTest {
protected:
    void SetUp() override {
        Write("assets/keys/oak.yaml", "Key: {id: 7}\n");
        // Version 2 for trees differs from the 1 in the manifest, and manifestVersion 3 from the 0
        // expected in the saved list, so the checks can tell which source a number came from.
        server_.Serve("AssetList.json",
                      R"({"manifestVersion": 3, "list": [{"path": "trees", "variant": "", "version": 2}]})");
        server_.Serve("Android", Manifest);
        server_.Serve("trees", Trees());
        server_.Serve("base", Base());
        server_.Serve("names.patch", Names());
    }
    // The text in `more` lands inside the braces right after the quoted address, so it has to
    // begin with a comma, as in ", forceOffline: true". The half-second timeout keeps the stalled
    // server case short.
    void UseServer(const std::string& base, const std::string& more = "") {
        Scene("      - AssetManager: {useAssetBundles: true, requestTimeoutSeconds: 0.5, baseURL: \"" + base +
              "\"" + more + "}\n");
    }
    // Has the same contents as the server's files, so the key names come out alike from either
    // source and only the log tells them apart.
    void PackageLocally() {
        Write("bundles/Android", Manifest);
        Write("bundles/trees", Trees());
        Write("bundles/base", Base());
        Write("bundles/names.patch", Names());
    }
    std::vector<std::string> ContentNames() {
        std::vector<std::string> names;
        for (Key* key : AssetManager::LoadAll<Key>()) names.push_back(key->name);
        return names;
    }
    // Parses the file on disk, so it shows what the app really wrote and not what it holds in
    // memory.
    Ostrello::AssetList SavedList() {
        return Ostrello::AssetList::Parse(Testing::ReadWhole(data_.Path() / "persistent" / "AssetList.json"));
    }

    ContentServer server_;
};

TEST_F(BundleLoadingTest, BundlesLoadAfterTheirDependenciesAndPatchesReachResourceKeys) {
    UseServer(server_.BaseAddress());
    Start();
    RunUntilLoaded();
    // The dependency first; the patch bundle adds nothing but renames the resource key.
    EXPECT_EQ(ContentNames(), (std::vector<std::string>{"elder", "root", "birch"}));
    EXPECT_EQ(Key::GetKey(7)->name, "elder");
    EXPECT_EQ(Key::GetKey(8)->name, "birch");
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error,
                              "Can't apply patch to ghost as no object exists with ID 99"));
    EXPECT_EQ(AssetManager::Patches().size(), 3U);
    EXPECT_EQ(Ostrello::TaskObserver::GetTaskCount("Loading"), 0);
    EXPECT_TRUE(Key::Ready());

    // Versions come back into the local list; its manifest version is the one it was made with.
    Ostrello::AssetList saved = SavedList();
    EXPECT_EQ(saved.manifestVersion, 0U);
    // The 2 comes from the served list; the manifest gives trees version 1.
    EXPECT_EQ(saved.Find("trees").version, 2U);
    // The served list has no entry for names.patch, so this one was added from the manifest. The
    // variant keeps its dot.
    EXPECT_EQ(saved.Find("names.patch").variant, ".patch");
    // 37 is the length of the expected prefix, which stops just before the first path so that the
    // order of the entries does not matter. Change the text and the number together.
    EXPECT_EQ(saved.ToJson().substr(0, 37), R"({"manifestVersion":0,"list":[{"path":)");
}

TEST_F(BundleLoadingTest, UnchangedBundlesComeFromTheCacheUntilItIsCleared) {
    UseServer(server_.BaseAddress());
    Start();
    RunUntilLoaded();
    ASSERT_EQ(server_.Requests("trees"), 1);
    // Ends the first run but leaves the data folder alone, which is what the second run depends
    // on.
    app_.reset();

    // Nothing is downloaded again: even with the server's list and bundles gone, the versions of
    // the local list find the copies kept from the first run.
    server_.Serve("AssetList.json", "<html>busy</html>");
    for (const char* bundle : {"trees", "base", "names.patch"}) server_.Serve(bundle, "");
    Start();
    RunUntilLoaded();
    EXPECT_EQ(ContentNames(), (std::vector<std::string>{"elder", "root", "birch"}));
    // Still the single request of the first run, so the second run took trees from its kept copy.
    EXPECT_EQ(server_.Requests("trees"), 1);
    EXPECT_EQ(Key::GetKey(8)->name, "birch");
    app_.reset();

    // A cleared cache downloads again.
    server_.Serve("trees", Trees());
    // The option reaches the app through the scene, so the scene is written again before Start().
    // Only trees got its good body back, which is why this last run checks the request count and
    // not the names.
    UseServer(server_.BaseAddress(), ", forceClearCache: true");
    Start();
    RunUntilLoaded();
    EXPECT_EQ(server_.Requests("trees"), 2);
}

TEST_F(BundleLoadingTest, EveryFailureOfTheServerFallsBackToThePackagedCopies) {
    struct Case {
        const char* what;
        std::function<void(ContentServer&)> breakServer;
        // When set, the app gets an address where nothing listens, and the case's own server goes
        // unused.
        bool closed;
    };
    const std::vector<Case> cases = {
        {"down", [](ContentServer&) {}, true},
        {"slow", [](ContentServer& server) { server.StallAll(); }, false},
        {"rubbish",
         [](ContentServer& server) {
             server.Serve("AssetList.json", "<html>busy</html>");
             // Valid JSON with the wrong type, so parsing succeeds and the check of the contents
             // has to catch it.
             server.Serve("Android", "{\"bundles\": 5}");
             server.Serve("trees", "PK not a zip");
             server.Serve("base", "");
             // A well-formed bundle, but the name built into it is not the name it is served
             // under.
             server.Serve("names.patch", Testing::BuildBundle("impostor", 0, {}, {}));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new server, so one case's stall or rubbish cannot leak into the next.
        // It is built in place because its route handler holds a pointer to it.
        std::optional<ContentServer> broken;
        broken.emplace();
        c.breakServer(*broken);
        PackageLocally();
        UseServer(c.closed ? Testing::LoopbackServer::ClosedAddress("/") : broken->BaseAddress());
        Start();
        RunUntilLoaded();
        EXPECT_EQ(ContentNames(), (std::vector<std::string>{"elder", "root", "birch"}));
        EXPECT_EQ(Key::GetKey(7)->name, "elder");
        EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error,
                                  "Could not access SERVER patch list. Reverting to local."));
        EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error,
                                  "Could not access asset bundle. Reverting to LOCAL version."));
        Ostrello::AssetList saved = SavedList();
        EXPECT_EQ(saved.manifestVersion, 0U);
        // Falling back to packaged copies records no versions, so the saved list stays empty.
        EXPECT_TRUE(saved.list.empty());
        app_.reset();
        broken.reset();
        // Without this the next case would start with the saved files of this one. The log is
        // cleared for the same reason: old messages would satisfy the checks.
        std::filesystem::remove_all(data_.Path() / "persistent");
        log_.Clear();
    }
}

TEST_F(BundleLoadingTest, LoadingEndsWhenNothingUsableIsLeft) {
    struct Case {
        const char* what;
        std::string manifest;
        // The beginning of the expected message where a path follows, since the path depends on
        // the test's folder.
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no local manifest", "", "Could not access LOCAL manifest at: "},
        {"a name out of the folder",
         R"({"bundles": [{"name": "../../secret", "file": "secret", "version": 1}]})",
         "Could not read the asset bundle \"../../secret\": not a relative path"},
        {"a missing local bundle", R"({"bundles": [{"name": "gone", "file": "gone", "version": 1}]})",
         "Could not read LOCAL asset bundle at: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the manifest of the previous case, as the first check on each round is whether
        // this case writes one at all.
        std::filesystem::remove_all(content_.Path() / "bundles");
        if (!c.manifest.empty()) Write("bundles/Android", c.manifest);
        UseServer(Testing::LoopbackServer::ClosedAddress("/"), ", forceOffline: true");
        Start();
        // A single frame has to be enough here: the app is forced offline, so there is no request
        // to wait for.
        Frame();
        EXPECT_TRUE(AssetManager::AssetsReady());
        EXPECT_TRUE(Key::Ready());
        EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, c.error));
        // A failure has to close its loading task as well, or anything waiting for the count to
        // reach 0 would wait for ever.
        EXPECT_EQ(Ostrello::TaskObserver::GetTaskCount("Loading"), 0);
        app_.reset();
        log_.Clear();
    }
}

}  // namespace

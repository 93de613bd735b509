/*
 * Checks how Gallery names photos, reports failed or refused saves and opens an album in a viewer
 * program. Save leaves the writing to a worker, and a test learns the outcome either through a
 * callback that Poll runs or by polling with the id, as Await does. Results are then read back
 * from a temporary folder, and a LogCapture counts the warnings and errors logged on the way.
 */
#include <cerrno>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/gallery.h"
#include "platform/recording_opener.h"
#include "platform/storage_faults.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Gallery;
using Engine::GallerySaveResult;
using Engine::Log::Level;

constexpr const char* Album = "Ambergrove Photos";

// Waits for the worker, which writes in real time; no game time is involved.
GallerySaveResult Await(Gallery& gallery, Engine::GallerySaveId id) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        GallerySaveResult result = gallery.Poll(id);
        if (result.done) return result;
        std::this_thread::yield();
    }
    // Marked done with an error, so a save that never ends reaches the caller's checks as an
    // ordinary failed result.
    return {.done = true, .error = "timed out"};
}

// A missing folder counts as empty, because directory_iterator would throw on it. Only the last
// part of each path is kept, and subfolders are listed like files.
std::set<std::string> Files(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(Gallery, NumbersPhotosAndNeverOverwrites) {
    Testing::TemporaryFolder pictures;
    fs::create_directory(pictures / Album);
    // Takes the second name before any save, so the numbering has to step over a file the gallery
    // did not write.
    Testing::WriteWhole(pictures / Album / "Capture 2.png", "the player's own");
    Gallery gallery(pictures.Path());

    std::vector<GallerySaveResult> delivered;
    for (std::string photo : {"one", "two", "three"})
        gallery.Save(Album, "Capture", photo,
                     [&](const GallerySaveResult& result) { delivered.push_back(result); });
    EXPECT_TRUE(delivered.empty()) << "a callback ran inside Save";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (delivered.size() < 3 && std::chrono::steady_clock::now() < deadline) gallery.Poll();

    ASSERT_EQ(delivered.size(), 3u);
    for (const GallerySaveResult& result : delivered) EXPECT_TRUE(result.Succeeded()) << result.error;
    fs::path album = pictures / Album;
    // Photo "one" takes the plain name; 2 is occupied, so "two" becomes Capture 3 and "three"
    // becomes Capture 4.
    EXPECT_EQ(delivered[0].file, album / "Capture.png");
    EXPECT_EQ(delivered[1].file, album / "Capture 3.png");
    EXPECT_EQ(delivered[2].file, album / "Capture 4.png");
    EXPECT_EQ(Testing::ReadWhole(album / "Capture.png"), "one");
    EXPECT_EQ(Testing::ReadWhole(album / "Capture 2.png"), "the player's own");
    EXPECT_EQ(Testing::ReadWhole(album / "Capture 4.png"), "three");
}

// Two galleries stand for two savers at once, as a second process would be: no name is taken twice.
TEST(Gallery, SaversAtOnceNeverShareAName) {
    Testing::TemporaryFolder pictures;
    constexpr int PerGallery = 25;
    std::set<std::string> photos;
    {
        Gallery first(pictures.Path());
        Gallery second(pictures.Path());
        for (int i = 0; i < PerGallery; ++i) {
            for (Gallery* gallery : {&first, &second}) {
                std::string photo = "photo " + std::to_string(i) + (gallery == &first ? "a" : "b");
                photos.insert(photo);
                gallery->Save(Album, "Capture", photo);
            }
        }
    }  // each finishes its saves before it goes
    // Compared by content, not by name: 2 galleries times 25 saves give 50 distinct texts, and an
    // overwritten photo would be missing from this set.
    std::set<std::string> found;
    for (const std::string& name : Files(pictures / Album))
        found.insert(Testing::ReadWhole(pictures / Album / name));
    EXPECT_EQ(found, photos);
}

// Fails the n-th file operation for rising n: each failure is reported and leaves no file. A full
// disk is the device's state, not a fault: it is logged as a warning, for the caller tells the player.
TEST(Gallery, AFailedSaveIsReportedAndLeavesNoFile) {
    Testing::LogCapture log;
    Testing::TemporaryFolder pictures;
    Gallery gallery(pictures.Path());
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // Set before Save and cleared only after Await, because the worker does its file
        // operations while this thread polls.
        Engine::StorageFaults::FailFrom(n, ENOSPC);
        GallerySaveResult result = Await(gallery, gallery.Save(Album, "Capture", std::string(1 << 20, 'p')));
        Engine::StorageFaults::Clear();
        ASSERT_TRUE(result.done);
        // The loop has no bound of its own: it ends at the first n that is larger than the number
        // of file operations a save makes.
        if (result.Succeeded()) {
            EXPECT_EQ(Files(pictures / Album), std::set<std::string>{"Capture.png"});
            EXPECT_GT(n, 3) << "the create, write, sync and folder sync were not all failed";
            break;
        }
        EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
        EXPECT_TRUE(Files(pictures / Album).empty());
        // The capture spans all rounds, so after round n exactly n warnings must have been logged,
        // one for each failed save.
        EXPECT_EQ(log.Count(Level::Warning), n);
        EXPECT_EQ(log.Count(Level::Error), 0);
    }
}

TEST(Gallery, RefusesWhatCannotBecomeAPhoto) {
    Testing::LogCapture log;
    Testing::TemporaryFolder pictures;
    Gallery gallery(pictures.Path());
    struct Case {
        const char* album;
        const char* name;
        Gallery::Encoder encode;
        const char* error;
    };
    auto photo = [] { return std::string("png"); };
    std::vector<Case> cases = {
        {"../outside", "Capture", photo, "not a plain"},
        {Album, "../../Capture", photo, "not a plain"},
        {Album, "", photo, "not a plain"},
        {"..", "Capture", photo, "not a plain"},
        {Album, "Capture", [] { return std::string(); }, "no image"},
        {Album, "Capture", []() -> std::string { throw std::runtime_error("out of memory"); },
         "out of memory"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(std::string(c.album) + " / " + c.name);
        GallerySaveResult result = Await(gallery, gallery.Save(c.album, c.name, std::move(c.encode)));
        EXPECT_FALSE(result.Succeeded());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    EXPECT_EQ(log.Count(Level::Error), static_cast<int>(cases.size()));
    EXPECT_EQ(Files(pictures.Path()), std::set<std::string>{});
    // An album of "../outside" would land beside the temporary folder, so its parent is searched
    // too.
    EXPECT_EQ(Files(pictures.Path().parent_path()).count("outside"), 0u);
    // An id that was never handed out counts as done at once, so a loop like Await's does not spin
    // on it.
    EXPECT_TRUE(gallery.Poll(12345).done);
}

TEST(Gallery, OpensTheAlbumInTheViewer) {
    Testing::TemporaryFolder pictures;
    Testing::RecordingOpener viewer;
    Gallery gallery(pictures.Path(), viewer.Program());
    EXPECT_TRUE(gallery.OpenAlbum(Album));
    // No photo was saved here, so the folder exists only because OpenAlbum made it.
    EXPECT_TRUE(fs::is_directory(pictures / Album));
    auto calls = viewer.Calls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::vector<std::string>{(pictures / Album).string()});

    Testing::LogCapture log;
    Gallery noViewer(pictures.Path(), (pictures / "no-such-viewer").string());
    EXPECT_FALSE(noViewer.OpenAlbum(Album));
    EXPECT_FALSE(noViewer.OpenAlbum(Album));
    // Two failed attempts, one warning: the repeated failure is not logged again.
    EXPECT_EQ(log.Count(Level::Warning), 1);
}

}  // namespace

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/preference_store.h"
#include "platform/temporary_folder.h"
#include "support/log_capture.h"

namespace {

using Engine::PreferenceStore;

constexpr int Counters = 8;

// What the child tells the parent after each frame.
struct Report {
    int frame;
    bool flushed;
};

// Every frame sets every key from the frame's number, and a key that exists only in even frames.
void WriteFrame(PreferenceStore& store, int frame) {
    store.SetInt("frame", frame);
    for (int k = 0; k < Counters; ++k) store.SetInt("counter" + std::to_string(k), frame);
    store.SetFloat("half", static_cast<float>(frame) / 2);
    store.SetString("name", "frame " + std::to_string(frame));
    if (frame % 2 == 0) {
        store.SetInt("even", frame);
    } else {
        store.DeleteKey("even");
    }
    store.EndFrame();
}

// The frame the store holds; fails the test unless it holds exactly one whole frame.
int StoredFrame(const PreferenceStore& store) {
    int frame = store.GetInt("frame");
    for (int k = 0; k < Counters; ++k) EXPECT_EQ(store.GetInt("counter" + std::to_string(k), -1), frame);
    EXPECT_EQ(store.GetFloat("half", -1), static_cast<float>(frame) / 2);
    EXPECT_EQ(store.GetString("name"), frame == 0 ? "" : "frame " + std::to_string(frame));
    EXPECT_EQ(store.GetInt("even", -1), frame % 2 == 0 && frame > 0 ? frame : -1);
    return frame;
}

[[noreturn]] void RunChild(const std::filesystem::path& folder, int reports) {
    Engine::ManualClock clock({});
    // Commits follow each other without pause, so that kills land inside them.
    PreferenceStore store(folder, clock, {.commitDelaySeconds = 0, .retrySeconds = 0});
    for (int frame = store.GetInt("frame") + 1;; ++frame) {
        WriteFrame(store, frame);
        Report report{frame, frame % 1000 == 0 && store.Flush()};
        if (::write(reports, &report, sizeof report) != sizeof report) ::_exit(1);
    }
}

// A child writes frames and is killed at seeded moments; each time the store must hold one whole frame,
// no older than the last flushed one nor than what was found the time before.
TEST(PreferenceStoreCrash, AKilledWriterLeavesAWholeFrame) {
    Testing::TemporaryFolder folder;
    Testing::LogCapture log;
    std::mt19937 random(20240305);
    int found = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            RunChild(folder.Path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        int flushed = found;
        // Frames take microseconds and commits milliseconds, so this spans a few dozen commits.
        int reportsToRead = std::uniform_int_distribution(1, 20000)(random);
        std::vector<Report> reports(256);
        for (int read = 0; read < reportsToRead;) {
            std::size_t wanted = std::min<std::size_t>(reports.size(), reportsToRead - read);
            ssize_t got = ::read(pipeEnds[0], reports.data(), wanted * sizeof(Report));
            ASSERT_GT(got, 0) << "the child ended early";
            ASSERT_EQ(got % sizeof(Report), 0u);
            for (std::size_t i = 0; i < static_cast<std::size_t>(got) / sizeof(Report); ++i) {
                if (reports[i].flushed) flushed = reports[i].frame;
            }
            read += static_cast<int>(static_cast<std::size_t>(got) / sizeof(Report));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(pipeEnds[0]);

        Engine::ManualClock clock({});
        PreferenceStore store(folder.Path(), clock);
        EXPECT_EQ(store.RecoveryNotice(), "");
        int frame = StoredFrame(store);
        EXPECT_GE(frame, flushed);
        EXPECT_GE(frame, found);
        found = frame;
    }
    EXPECT_GT(found, 0);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
}

}  // namespace

/*
 * Checks that log messages are formatted, counted and delivered by level, and that the log file
 * stays bounded during a long run.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "base/log.h"
#include "support/log_capture.h"

namespace {

using Engine::Log::Level;

TEST(Log, CountsAndDeliversEachLevel) {
    Testing::LogCapture capture;
    // The count keeps growing over the life of the process, so the test compares the difference
    // and not the total.
    auto errorsBefore = Engine::Log::Count(Level::Error);
    Engine::Log::Info("seed {}", 12);
    Engine::Log::Warning("no sound device");
    Engine::Log::Error("bad {} at {}", "value", 3);
    EXPECT_EQ(capture.Messages(Level::Info), std::vector<std::string>{"seed 12"});
    EXPECT_TRUE(capture.Contains(Level::Warning, "sound"));
    EXPECT_EQ(capture.Messages(Level::Error), std::vector<std::string>{"bad value at 3"});
    EXPECT_EQ(Engine::Log::Count(Level::Error), errorsBefore + 1);
}

TEST(Log, FileStaysWithinItsBound) {
    Testing::LogCapture capture;
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("ambergrove-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Log::OpenFile(dir / "game.log", 4096);
    // The messages alone come to about 34,000 bytes, over eight times the bound, so old text has
    // to be dropped.
    for (int i = 0; i < 1000; ++i) Engine::Log::Info("line {} of a long run of messages", i);
    // Closing comes first so that the sizes and text read below are final.
    Engine::Log::CloseFile();

    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) total += entry.file_size();
    EXPECT_LE(total, 2 * 4096u + 200u);  // the current file and one older one
    std::ifstream current(dir / "game.log");
    // The extra parentheses stop this from being parsed as a function declaration.
    std::string content((std::istreambuf_iterator<char>(current)), std::istreambuf_iterator<char>());
    EXPECT_NE(content.find("line 999"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace

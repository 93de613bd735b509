#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>

#include "app/registration.h"
#include "platform/temporary_folder.h"
#include "playtest/playtest_runner.h"

namespace Testing {

/// The real game on its real content, through the playtest runner, in a data folder of its own.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        setenv("AMBERGROVE_CONTENT_DIR", AMBERGROVE_SOURCE_DIR "/content", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    /// The runner's options for a game on `data`.
    static Playtest::Runner::Options OptionsFor(const std::filesystem::path& data) {
        Playtest::Runner::Options options;
        options.dataDir = data;
        options.registerTypes = Ambergrove::RegisterEverything;
        return options;
    }
    Playtest::Runner::Options Options() const { return OptionsFor(data_.Path()); }
    /// Runs the lines in turn; the runner's output on failure.
    ::testing::AssertionResult Run(Playtest::Runner& runner, std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            if (!runner.RunLine(line)) return ::testing::AssertionFailure() << line << ": " << out_.str();
        return ::testing::AssertionSuccess();
    }
    /// What `dump` shows now.
    std::string Shown(Playtest::Runner& runner) {
        out_.str({});
        runner.RunLine("dump");
        return out_.str();
    }
    /// What `stored KEY` prints: the value and a new line, or only the new line when there is none.
    std::string Stored(Playtest::Runner& runner, const std::string& key) {
        out_.str({});
        runner.RunLine("stored " + key);
        return out_.str();
    }

    TemporaryFolder data_;
    std::ostringstream out_;
};

}  // namespace Testing

/*
 * Turns the command line into the runner's options, plays one script through it and reports the
 * outcome as the exit status. Size and calendar are checked before a data folder or a runner is
 * made, so bad arguments leave nothing to clean up. The exit status is 0 when the script passes, 1
 * when it fails or an exception ends it, and 2 for a bad size or clock, a data folder that cannot
 * be made or a script that cannot be opened.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/registration.h"
#include "base/date_time.h"
#include "base/log.h"
#include "platform/clock.h"
#include "playtest/playtest_runner.h"

namespace {

// A data folder made for one run, removed when the run ends so that runs leave nothing behind.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() = default;
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder() {
        std::error_code ignored;
        // An empty path means Make never succeeded, as when the caller named a folder with
        // --data-dir; that folder is kept. The error code keeps a failed removal from throwing out
        // of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    bool Make() {
        char folder[] = "/tmp/ambergrove-playtest-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so the template has to be a writable array
        // and not a string literal.
        if (!mkdtemp(folder)) return false;
        path_ = folder;
        return true;
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

// ambergrove-playtest [--data-dir DIR] [--seed N] [--size WxH] [--clock 2026-06-01T12:00:00] SCRIPT
int main(int argc, char** argv) {
    CLI::App cli{"Plays a script against the game without a display, on a virtual clock."};
    std::string dataDir;
    std::uint32_t seed = 1;
    std::string size = "540x960";
    std::string clockText;
    std::string script;
    cli.add_option("--data-dir", dataDir, "The game's data folder (default: a new temporary one)");
    cli.add_option("--seed", seed, "Seed of the random choices the script makes");
    cli.add_option("--size", size, "Screen size in pixels, WxH");
    cli.add_option("--clock", clockText, "The calendar at the start, in universal time (default: now)");
    cli.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    CLI11_PARSE(cli, argc, argv);

    Playtest::Runner::Options options;
    options.seed = seed;
    options.registerTypes = Ambergrove::RegisterEverything;
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
        options.height < 1) {
        std::cerr << "--size takes WxH, as 540x960\n";
        return 2;
    }
    if (clockText.empty()) {
        options.clock = Engine::SystemClock().UtcNow();
    } else if (auto parsed = Engine::ParseIso8601(clockText)) {
        options.clock = *parsed;
        options.clock.kind = Engine::DateTimeKind::Utc;
    } else {
        std::cerr << "--clock takes a date and time such as 2026-06-01T12:00:00\n";
        return 2;
    }
    // Declared outside the try block so that it outlives the runner: the game quits and writes its
    // store before the folder is removed.
    TemporaryDataFolder temporary;
    if (dataDir.empty()) {
        if (!temporary.Make()) {
            std::perror("cannot make a temporary data folder");
            return 2;
        }
        dataDir = temporary.Path();
    }
    options.dataDir = dataDir;

    try {
        Playtest::Runner runner(options, std::cout);
        if (script == "-") return runner.RunScript(std::cin, "-") ? 0 : 1;
        std::ifstream file(script);
        if (!file) {
            std::cerr << "cannot read " << script << '\n';
            return 2;
        }
        return runner.RunScript(file, script) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

// Kills a real game process at random moments of play, and checks each next start: every tree that
// was stored is planted again, at no less than its stored level, and the start logs no error.
//
// ambergrove-kills [--kills N] [--seed S] [--fresh-every K] [--longest SECONDS] PLAYTEST-PROGRAM
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/registration.h"
#include "base/random.h"
#include "foundation/serialization/serialize.h"
#include "garden/model/serializable_tree_data.h"
#include "platform/clock.h"
#include "platform/preference_store.h"
#include "playtest/garden_tools.h"
#include "playtest/playtest_runner.h"

namespace {

namespace fs = std::filesystem;

// The victim's play: the garden grows a level at a time, with play between, and then random play;
// longer than any wait before the kill, so the kill lands during it.
constexpr const char* VictimScript =
    "wait 1\n"
    "complete-garden\n"
    "monkey 1000000\n";

// What the store holds for each plot: its stored level, or none when the plot has no record. A
// record that cannot be read counts as none here; the game's start reports it as an error.
std::vector<std::optional<int>> StoredLevels(const fs::path& dataDir, std::size_t plots) {
    Engine::SystemClock clock;
    Engine::PreferenceStore store(dataDir, clock);
    if (!store.RecoveryNotice().empty())
        throw std::runtime_error("the store was damaged: " + store.RecoveryNotice());
    std::vector<std::optional<int>> levels(plots);
    for (std::size_t i = 0; i < plots; ++i) {
        std::string text =
            store.GetString(std::string(SerializableTreeData::PREFS_PREFIX) + std::to_string(i));
        if (text.empty()) continue;
        try {
            auto record = std::any_cast<SerializableTreeData>(
                Ostrello::Serialization::Serialize::DeserializeObject(text, typeid(SerializableTreeData)));
            levels[i] = record.growthLevel;
        } catch (const std::exception& error) {
            std::cerr << "  plot " << i << ": stored record unreadable: " << error.what() << '\n';
        }
    }
    return levels;
}

struct StartResult {
    bool ok = false;
    std::vector<Playtest::PlotState> plots;
    std::string output;
};

// Starts the game on the data folder, lets it run a second, and reads its plots.
StartResult StartGame(const fs::path& dataDir) {
    Playtest::Runner::Options options;
    options.dataDir = dataDir;
    options.registerTypes = Ambergrove::RegisterEverything;
    options.clock = Engine::SystemClock().UtcNow();
    std::ostringstream out;
    StartResult result;
    {
        Playtest::Runner runner(options, out);
        std::istringstream script("wait 1\n");
        result.ok = runner.RunScript(script, "start");
        result.plots = Playtest::Plots();
    }
    result.output = out.str();
    return result;
}

struct Play {
    bool started = false;
    bool endedFirst = false;  // the play ended before the kill
    int exitStatus = 0;       // when it ended first
};

// Runs the victim and kills it after `seconds`.
Play PlayAndKill(const std::string& playtest, const fs::path& dataDir, const fs::path& script,
                 std::uint32_t seed, double seconds) {
    Play play;
    // The child must not write out what this process has buffered.
    std::cout.flush();
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return play;
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::string seedText = std::to_string(seed);
        execl(playtest.c_str(), playtest.c_str(), "--data-dir", dataDir.c_str(), "--seed", seedText.c_str(),
              script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    int status = 0;
    play.endedFirst = waitpid(child, &status, WNOHANG) == child;
    if (!play.endedFirst) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    play.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    play.started = !play.endedFirst || play.exitStatus != 127;
    return play;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kills the game at random moments of play and checks that every start keeps the garden."};
    int kills = 200;
    std::uint32_t seed = 1;
    int freshEvery = 20;
    double longest = 6;
    std::string playtest;
    cli.add_option("--kills", kills, "How many kills");
    cli.add_option("--seed", seed, "Seed of the moments and of the play");
    cli.add_option("--fresh-every", freshEvery, "Start from a new garden after this many kills");
    cli.add_option("--longest", longest, "The longest play before a kill, in seconds");
    cli.add_option("PLAYTEST", playtest, "The playtest program")->required();
    CLI11_PARSE(cli, argc, argv);
    Ambergrove::RegisterEverything();

    char folder[] = "/tmp/ambergrove-kills-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("cannot make a temporary folder");
        return 2;
    }
    const fs::path work = folder;
    const fs::path dataDir = work / "data";
    const fs::path script = work / "victim.play";
    std::ofstream(script) << VictimScript;

    Engine::Random random(seed);
    int failures = 0;
    int endedFirst = 0;
    std::size_t plots = 0;
    for (int kill = 0; kill < kills; ++kill) {
        if (kill % freshEvery == 0) {
            fs::remove_all(dataDir);
            fs::create_directories(dataDir);
        }
        double seconds = random.Range(0.05f, static_cast<float>(longest));
        Play play = PlayAndKill(playtest, dataDir, script, seed + static_cast<std::uint32_t>(kill), seconds);
        if (!play.started) {
            std::cerr << "cannot run " << playtest << '\n';
            fs::remove_all(work);
            return 2;
        }
        const bool ended = play.endedFirst;
        endedFirst += ended ? 1 : 0;
        std::string failure;
        if (ended && play.exitStatus != 0) failure += "the play failed before the kill\n";
        std::vector<std::optional<int>> stored;
        try {
            stored = StoredLevels(dataDir, plots);
        } catch (const std::exception& error) {
            failure += std::string(error.what()) + '\n';
        }
        StartResult start = StartGame(dataDir);
        plots = std::max(plots, start.plots.size());
        if (!start.ok) failure += "the start failed:\n" + start.output;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            if (!stored[i]) continue;
            const Playtest::PlotState* plot = i < start.plots.size() ? &start.plots[i] : nullptr;
            if (!plot || !plot->planted)
                failure += "plot " + std::to_string(i) + " was stored but is empty\n";
            else if (plot->level < *stored[i])
                failure += Playtest::Describe(*plot) + " is below its stored level " +
                           std::to_string(*stored[i] + 1) + '\n';
        }
        std::string garden;
        for (const Playtest::PlotState& plot : start.plots)
            garden += ' ' + std::to_string(plot.planted ? plot.level + 1 : 0);
        std::cout << "kill " << kill + 1 << " after " << seconds << " s:" << garden
                  << (ended ? " (ended first)" : "") << (failure.empty() ? "" : " FAILED") << '\n';
        if (!failure.empty()) {
            std::cout << failure;
            ++failures;
        }
    }
    fs::remove_all(work);
    std::cout << kills << " kills, " << failures << " failed starts, " << endedFirst
              << " runs ended before the kill\n";
    return failures == 0 ? 0 : 1;
}

#include "platform/recording_opener.h"

#include <sys/stat.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace Testing {

namespace fs = std::filesystem;

RecordingOpener::RecordingOpener() {
    // Each start writes its own file, renamed into place whole, one argument a line.
    fs::create_directory(folder_ / "calls");
    std::string calls = (folder_ / "calls").string();
    WriteWhole(folder_ / "opener", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + calls + "/.$$\" && mv \"" +
                                       calls + "/.$$\" \"" + calls + "/call-$$\"\n");
    ::chmod((folder_ / "opener").c_str(), 0700);
}

std::vector<std::vector<std::string>> RecordingOpener::Calls(std::size_t count) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::vector<std::string>> calls;
    while (true) {
        calls.clear();
        for (const auto& entry : fs::directory_iterator(folder_ / "calls")) {
            if (!entry.path().filename().string().starts_with("call-")) continue;
            std::istringstream lines(ReadWhole(entry.path()));
            std::vector<std::string> arguments;
            for (std::string line; std::getline(lines, line);) arguments.push_back(line);
            calls.push_back(arguments);
        }
        if (calls.size() >= count || std::chrono::steady_clock::now() > deadline) return calls;
        // The script runs in a process of its own; this waits for it, not for game time.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace Testing

/*
 * Fans each message out to standard error, an optional rotating file and the registered listeners,
 * and counts it by level. One State shared by the process holds it all, guarded by its mutex
 * except for the atomic counts. Write does the two outputs under the lock, then calls a copy of
 * the listener list after releasing it.
 */
#include "base/log.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine::Log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    bool echo = true;
    int nextListener = 1;
    std::vector<std::pair<int, Listener>> listeners;
    // Indexed by the numeric value of Level, so another level needs a larger array here and a case
    // in ToSpd.
    std::array<std::atomic<std::uint64_t>, 3> counts{};
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = GetState();
    // Counted before the outputs are looked at, so a silenced console or a closed file does not
    // change Count.
    state.counts[static_cast<std::size_t>(level)]++;
    std::vector<std::pair<int, Listener>> listeners;
    {
        std::lock_guard lock(state.mutex);
        if (state.echo) {
            if (!state.console) {
                state.console = std::make_shared<spdlog::logger>(
                    "console", std::make_shared<spdlog::sinks::stderr_sink_mt>());
                state.console->set_pattern("%^%l%$ %v");
            }
            state.console->log(ToSpd(level), message);
        }
        if (state.file) state.file->log(ToSpd(level), message);
        // The copy keeps the loop below valid while listeners are added or removed; one removed
        // meanwhile may still get this message.
        listeners = state.listeners;
    }
    // Listeners run outside the lock so that one may write to the log itself.
    for (auto& [id, listener] : listeners) listener(level, message);
}

void OpenFile(const std::filesystem::path& path, std::size_t maxBytes) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), maxBytes, 1);
        state.file = std::make_shared<spdlog::logger>("file", sink);
        state.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        // Info is the lowest level, so each message is flushed as soon as it is written.
        state.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        // A failed open also drops a file opened earlier, leaving no file output until the next
        // successful call.
        state.file.reset();
        // Printed directly because Write would lock the mutex already held here.
        if (state.echo)
            fmt::print(stderr, "warning cannot open the log file {}: {}\n", path.string(), error.what());
    }
}

void CloseFile() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.file.reset();
}

void SetEcho(bool echo) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

std::uint64_t Count(Level level) { return GetState().counts[static_cast<std::size_t>(level)].load(); }

int AddListener(Listener listener) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Ids count up from 1 and are not handed out again, so removing one twice leaves newer
    // listeners alone.
    int id = state.nextListener++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Engine::Log

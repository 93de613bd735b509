/*
 * Records each message the engine's log hands to its listener, from construction to destruction,
 * with echo off meanwhile. Recording, reading and clearing take one mutex, so other threads may
 * log while a test reads.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace Testing {

LogCapture::LogCapture() {
    Engine::Log::SetEcho(false);
    listener_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view message) {
        std::lock_guard lock(mutex_);
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Engine::Log::RemoveListener(listener_);
    // Switches echo on whatever it was before, so captures should not overlap.
    Engine::Log::SetEcho(true);
}

std::vector<std::string> LogCapture::Messages(Engine::Log::Level level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const Entry& entry : entries_)
        if (entry.level == level) result.push_back(entry.message);
    return result;
}

// Takes no lock itself: Messages does, and the mutex is not recursive.
int LogCapture::Count(Engine::Log::Level level) const { return static_cast<int>(Messages(level).size()); }

bool LogCapture::Contains(Engine::Log::Level level, const std::string& text) const {
    auto messages = Messages(level);
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& message) { return message.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Testing

#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace Testing {

/// Collects what is logged while it lives, and keeps it off standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Messages(Engine::Log::Level level) const;
    int Count(Engine::Log::Level level) const;
    /// Whether some message at `level` contains `text`.
    bool Contains(Engine::Log::Level level, const std::string& text) const;
    void Clear();

private:
    struct Entry {
        Engine::Log::Level level;
        std::string message;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    int listener_;
};

}  // namespace Testing

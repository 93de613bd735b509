#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

/// The three-level log: to standard error and, once opened, to a size-bounded file. Any thread may write.
namespace Log {

enum class Level : std::uint8_t { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes to `path`, keeping at most `maxBytes` there and one older file beside it.
void OpenFile(const std::filesystem::path& path, std::size_t maxBytes);
void CloseFile();

/// Whether messages reach standard error; tests that expect errors turn it off.
void SetEcho(bool echo);

/// Messages written so far at `level`, by this process.
std::uint64_t Count(Level level);

using Listener = std::function<void(Level, std::string_view)>;
/// Calls `listener` for every message from now on, on the writing thread; returns an id for `RemoveListener`.
int AddListener(Listener listener);
void RemoveListener(int id);

}  // namespace Log
}  // namespace Engine

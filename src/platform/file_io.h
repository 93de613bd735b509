#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The outcome of reading or writing a file: `error` is empty on success, else the system's message
/// with the file's name; `errorCode` is the errno value.
struct FileResult {
    std::string error;
    int errorCode = 0;
    std::string contents;  // what was read

    bool Ok() const { return error.empty(); }
};

/// Reads the whole file.
FileResult ReadFile(const std::filesystem::path& path);

/// Replaces the file's contents so that a crash at any moment leaves either the old or the new
/// contents: a temporary file in the same folder is written, synced and renamed over it, then the
/// folder is synced. On failure the old file stays and the temporary one is removed.
/// A new file gets `permissions` (less the process's umask); the old file's do not carry over.
FileResult ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                       unsigned permissions = 0666);

/// Makes a new file that holds `contents`, synced with its folder; fails with `EEXIST` when the name
/// is taken, so two writers can never take the same name. On failure no file is left.
FileResult CreateNewFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace Engine

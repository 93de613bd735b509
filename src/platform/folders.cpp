/*
 * Works out where the game reads and writes from an optional data folder, a copy of the
 * environment and the program's own path. The constructor computes the paths and probes for sounds
 * and content, but creates nothing. The writable folders pass through `Make` when asked for, which
 * creates the missing levels once and remembers that it succeeded. Missing content is no error
 * until `Content` is called, which then throws the message the constructor stored.
 */
#include "platform/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <fmt/std.h>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An empty value counts as unset, so callers fall back to their defaults. The map's `std::less<>`
// allows the search by `string_view` without building a string.
std::optional<std::string> Lookup(const Folders::Environment& environment, std::string_view name) {
    auto it = environment.find(name);
    if (it == environment.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

// Relative values in the XDG variables are to be ignored, as the base directory rules say.
std::optional<fs::path> AbsoluteSetting(const Folders::Environment& environment, std::string_view name) {
    auto value = Lookup(environment, name);
    if (!value || !fs::path(*value).is_absolute()) return std::nullopt;
    return fs::path(*value);
}

fs::path Home(const Folders::Environment& environment) {
    auto home = AbsoluteSetting(environment, "HOME");
    if (!home) throw FolderError("Cannot find the home folder: HOME is not set to an absolute path");
    return *home;
}

// The pictures line of user-dirs.dirs reads XDG_PICTURES_DIR="$HOME/Pictures" or names an absolute path.
std::optional<fs::path> UserPicturesDir(const fs::path& userDirsFile, const fs::path& home) {
    std::ifstream in(userDirsFile);
    constexpr std::string_view Prefix = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HomeVariable = "$HOME";
    std::optional<fs::path> found;
    for (std::string line; std::getline(in, line);) {
        std::string_view text = line;
        if (!text.starts_with(Prefix) || !text.ends_with('"')) continue;
        // Keeps what stands between the quotes: the prefix has 18 characters, so a line of 33 that
        // ends in `$HOME/Pictures"` gives 33 - 18 - 1 = 14, which is `$HOME/Pictures`.
        text = text.substr(Prefix.size(), text.size() - Prefix.size() - 1);
        // The character after `$HOME` must be a slash or the end, so that a longer variable name
        // such as `$HOMEPAGE` is not taken for it.
        if (text.starts_with(HomeVariable) &&
            (text.size() == HomeVariable.size() || text[HomeVariable.size()] == '/')) {
            // The leading slashes have to go, because `home / "/Pictures"` would drop `home` and
            // give `/Pictures`. A bare `$HOME` or `$HOME/` leaves nothing and means the home
            // folder itself.
            std::string_view rest = text.substr(HomeVariable.size());
            while (rest.starts_with('/')) rest.remove_prefix(1);
            found = rest.empty() ? home : home / rest;
        } else if (text.starts_with('/')) {
            found = fs::path(text);
        }
    }
    return found;
}

}  // namespace

Folders::Folders(std::optional<fs::path> dataDir, const Environment& environment,
                 const fs::path& executable) {
    if (dataDir) {
        data_.path = fs::absolute(*dataDir).lexically_normal();
        // A trailing slash survives normalising and leaves the path without a file name;
        // `parent_path` cuts it, so `/x/saves/` becomes `/x/saves`.
        if (!data_.path.has_filename()) data_.path = data_.path.parent_path();
        pictures_.path = data_.path / "Pictures";
    } else {
        auto dataHome = AbsoluteSetting(environment, "XDG_DATA_HOME");
        data_.path = (dataHome ? *dataHome : Home(environment) / ".local" / "share") / "ambergrove";
        // Needed for the pictures even when `XDG_DATA_HOME` is set, so without `dataDir` the
        // constructor throws if HOME is unusable. With `dataDir` HOME is not read.
        fs::path home = Home(environment);
        auto configHome = AbsoluteSetting(environment, "XDG_CONFIG_HOME");
        auto pictures =
            UserPicturesDir((configHome ? *configHome : home / ".config") / "user-dirs.dirs", home);
        pictures_.path = pictures ? *pictures : home / "Pictures";
    }
    persistentData_.path = data_.path / "persistent";
    cache_.path = data_.path / "cache";

    // The first folder that exists wins. For `/opt/game/bin/app` these are `/opt/game/bin/sounds`,
    // then `/opt/game/share/ambergrove/sounds`.
    for (const fs::path& rendered :
         {executable.parent_path() / "sounds",
          executable.parent_path().parent_path() / "share" / "ambergrove" / "sounds"}) {
        std::error_code error;
        if (fs::is_directory(rendered, error)) {
            renderedSounds_ = rendered.lexically_normal();
            break;
        }
    }
    // The variable overrides the search below: when it names no folder, the problem is recorded
    // and no other place is tried.
    if (auto set = Lookup(environment, "AMBERGROVE_CONTENT_DIR")) {
        std::error_code error;
        if (fs::is_directory(*set, error)) {
            content_ = fs::absolute(*set).lexically_normal();
        } else {
            contentProblem_ =
                fmt::format("AMBERGROVE_CONTENT_DIR names {}, which is not a folder", fs::path(*set));
        }
        return;
    }
    // Beside the program and one level up are a build folder and the source tree; an installed
    // game keeps its content under the prefix's shared data.
    fs::path beside = executable.parent_path() / "content";
    fs::path above = executable.parent_path().parent_path() / "content";
    fs::path installed = executable.parent_path().parent_path() / "share" / "ambergrove" / "content";
    for (const fs::path& candidate : {beside, above, installed}) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) {
            content_ = candidate.lexically_normal();
            return;
        }
    }
    // Stored rather than thrown, so the other folders stay usable without content. One of
    // `content_` and `contentProblem_` is set on each way out of the constructor.
    contentProblem_ = fmt::format("No content folder at {}, {} or {}; set AMBERGROVE_CONTENT_DIR", beside,
                                  above, installed);
}

Folders::Environment Folders::ProcessEnvironment() {
    Environment environment;
    // `environ` ends with a null pointer. Splitting at the first `=` keeps later ones in the
    // value, so `A=b=c` gives `A` and `b=c`; `emplace` keeps the first of two entries with the
    // same name.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string_view text = *entry;
        auto equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        environment.emplace(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
    }
    return environment;
}

fs::path Folders::ExecutablePath() {
    std::error_code error;
    // On Linux this link leads to the running executable, whatever the working folder or the name
    // it was started by.
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    if (error) throw FolderError(fmt::format("Cannot find the running program: {}", error.message()));
    return path;
}

const fs::path& Folders::Data() { return Make(data_); }
const fs::path& Folders::PersistentData() {
    Make(data_);
    return Make(persistentData_);
}
const fs::path& Folders::Cache() {
    Make(data_);
    return Make(cache_);
}
const fs::path& Folders::Pictures() { return Make(pictures_); }

const fs::path& Folders::Content() const {
    // `content_` is empty only when the constructor left a message here, so the exception has a
    // text.
    if (!content_) throw FolderError(contentProblem_);
    return *content_;
}

// Walks the path from its root and tries to create each level. `made` is set only at the end, so a
// failed call is tried again next time, while a folder deleted after a success is not made again.
// The returned reference points into the `Folders` object.
const fs::path& Folders::Make(Folder& folder) {
    if (folder.made) return folder.path;
    // Each missing level is made private to the user, as the base directory rules ask.
    fs::path partial;
    for (const fs::path& part : folder.path) {
        partial /= part;
        // For `/home/a/.local/share` with only `/home/a` present, the first three levels give
        // EEXIST and the last two are created. Levels that exist keep their mode.
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        // Saved at once, since the `is_directory` call below may change `errno`.
        int reason = errno;
        std::error_code error;
        if (fs::is_directory(partial, error)) continue;  // a read-only level above may already exist
        throw FolderError(
            fmt::format("Cannot make the folder {}: {}", partial, std::generic_category().message(reason)));
    }
    std::error_code error;
    // EEXIST is also what `mkdir` reports for a plain file of that name, so the loop alone does
    // not prove that the last level is a folder.
    if (!fs::is_directory(folder.path, error)) {
        throw FolderError(fmt::format("Cannot use {} as a folder: it is a file", folder.path));
    }
    folder.made = true;
    return folder.path;
}

}  // namespace Engine

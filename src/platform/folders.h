#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

/// A folder the game needs that cannot be found or made; the message names it and says why.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folders of one run, worked out once from the data folder asked for on the command line and from
/// the environment. The writable ones are made (mode 0700) the first time they are asked for.
class Folders {
public:
    using Environment = std::map<std::string, std::string, std::less<>>;

    /// `dataDir` keeps everything the game writes in that one folder. `executable` is where the
    /// packaged content is looked for: beside it, one level up, and in `share/ambergrove`
    /// one level up, where an installed game keeps it.
    Folders(std::optional<std::filesystem::path> dataDir, const Environment& environment,
            const std::filesystem::path& executable);

    static Environment ProcessEnvironment();
    static std::filesystem::path ExecutablePath();

    /// The store, the log and the instance lock live here.
    const std::filesystem::path& Data();
    /// Downloaded content and other files kept between runs.
    const std::filesystem::path& PersistentData();
    /// Files that may be deleted at any time and fetched again.
    const std::filesystem::path& Cache();
    /// Where photos are saved.
    const std::filesystem::path& Pictures();
    /// The packaged content; never written, so never made.
    const std::filesystem::path& Content() const;
    /// The sounds the build rendered from the content's note lists: `sounds` beside the program, or
    /// in `share/ambergrove` one level up when installed. Empty when there are none.
    const std::filesystem::path& RenderedSounds() const { return renderedSounds_; }

private:
    struct Folder {
        std::filesystem::path path;
        bool made = false;
    };
    static const std::filesystem::path& Make(Folder& folder);

    std::filesystem::path renderedSounds_;
    Folder data_;
    Folder persistentData_;
    Folder cache_;
    Folder pictures_;
    std::optional<std::filesystem::path> content_;
    std::string contentProblem_;
};

}  // namespace Engine

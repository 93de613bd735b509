#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/desktop_launcher.h"

namespace Engine {

/// How saving one photo ended, or that it has not ended yet.
struct GallerySaveResult {
    bool done = false;
    std::filesystem::path file{};  // the photo's file once saved
    std::string error{};           // empty on success

    bool Succeeded() const { return done && error.empty(); }
};

using GallerySaveId = std::uint64_t;

/// Keeps photos in albums, one folder each under the user's pictures folder, and shows an album in
/// the desktop's file viewer. Photos are encoded and written on a worker thread of its own; their
/// outcome reaches the thread that calls `Poll`. Its methods are called from one thread, the main one.
class Gallery {
public:
    using Callback = std::function<void(const GallerySaveResult&)>;
    /// Makes the PNG bytes of a photo; runs on the worker, so it must own what it reads.
    using Encoder = std::function<std::string()>;

    /// `viewer` is the program that opens folders, looked up on the search path.
    explicit Gallery(std::filesystem::path pictures, std::string viewer = "xdg-open");
    /// Finishes the saves already asked for, so that no photo is lost at quitting.
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    /// Saves `png` as `album`/`name`.png, or as `name` N.png with the least N from 2 that is free; an
    /// existing photo is never overwritten. `onDone` runs in a later `Poll`; without one the outcome
    /// waits for `Poll(id)`. An album or name that is not a plain file name is refused.
    GallerySaveId Save(std::string album, std::string name, std::string png, Callback onDone = {});
    GallerySaveId Save(std::string album, std::string name, Encoder encode, Callback onDone = {});

    /// Runs the callbacks of the saves that have ended since the last call.
    void Poll();

    /// The save's outcome once it has ended, after which the gallery forgets it (its callback then
    /// never runs); `done` is false while it runs. An unknown id is done with an error.
    GallerySaveResult Poll(GallerySaveId id);

    /// Whether a photo asked for is still being encoded or written, as far as the last `Poll` knows.
    bool Saving() const { return live_.size() > ended_.size(); }

    /// Opens the album's folder, made if need be, in the file viewer without waiting for it.
    bool OpenAlbum(const std::string& album);

    std::filesystem::path AlbumFolder(const std::string& album) const { return pictures_ / album; }

private:
    struct Worker;

    void Collect();

    std::filesystem::path pictures_;
    DesktopLauncher viewer_;
    std::unique_ptr<Worker> worker_;
    GallerySaveId nextId_ = 1;
    // Saves not yet delivered; the callback may be empty.
    std::unordered_map<GallerySaveId, Callback> live_;
    // Outcomes taken from the worker and not yet delivered, in the order the saves ended.
    std::vector<std::pair<GallerySaveId, GallerySaveResult>> ended_;
};

}  // namespace Engine

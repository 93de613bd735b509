/*
 * Saves photos on a worker thread and hands their outcomes back to the thread that polls. `Save`
 * records the callback in `live_` and queues a job; the worker encodes it, writes it under a free
 * name and appends the outcome to its `ended` list. `Collect` moves those outcomes to the
 * gallery's own `ended_`, from which one of the two `Poll` methods delivers them. The mutex guards
 * only what both threads touch, so `live_` and `ended_` must stay with the polling thread.
 */
#include "platform/gallery.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <fmt/std.h>

#include "base/log.h"
#include "platform/file_io.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Leaves room in the system's 255-byte limit for the number and the extension.
constexpr std::size_t MaxNameBytes = 200;

// Accepts one path component only, so that joining it to a folder gives a direct child of that
// folder and cannot climb out of it.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= MaxNameBytes && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// The first photo carries no number: `Lake.png`, then `Lake 2.png`.
std::string FileName(const std::string& name, int number) {
    return number == 1 ? name + ".png" : fmt::format("{} {}.png", name, number);
}

struct Job {
    GallerySaveId id = 0;
    fs::path album;
    std::string name;
    Gallery::Encoder encode;
};

}  // namespace

// `mutex` guards `queue`, `ended` and `stopping`. `nextNumber` is used by `Write` alone, on the
// worker thread and without the lock.
struct Gallery::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::vector<std::pair<GallerySaveId, GallerySaveResult>> ended;
    bool stopping = false;
    // The next number to try for each album and name; numbers below it are known to be taken.
    std::map<fs::path, int> nextNumber;
    std::thread thread;

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || !queue.empty(); });
            // Woken with an empty queue means `stopping` is set. While jobs remain the loop goes
            // on even then, which is how quitting still finishes them.
            if (queue.empty()) return;
            Job job = std::move(queue.front());
            queue.pop_front();
            // Encoding and writing run unlocked, so `Save` and `Collect` do not wait for a slow
            // photo or disk.
            lock.unlock();
            GallerySaveResult result = Write(job);
            lock.lock();
            ended.emplace_back(job.id, std::move(result));
        }
    }

    GallerySaveResult Write(Job& job) {
        GallerySaveResult result{.done = true};
        // An image that cannot be made is a fault of the program; a disk that is full or a folder
        // that cannot be written is the device's state, which the caller hears of and passes on.
        auto fail = [&](Log::Level level, std::string error) {
            // Logged before the text is moved into the result.
            Log::Write(level, fmt::format("Cannot save the photo {} in {}: {}", job.name, job.album, error));
            result.error = std::move(error);
            return result;
        };
        std::string png;
        try {
            // An exception that left the thread function would end the program, so it becomes a
            // failed save. An empty `encode` lands here too, as it throws
            // `std::bad_function_call`.
            png = job.encode();
        } catch (const std::exception& error) {
            return fail(Log::Level::Error, fmt::format("encoding failed: {}", error.what()));
        }
        // Frees what the encoder captured, possibly a whole image, before the slow file work
        // starts.
        job.encode = nullptr;
        if (png.empty()) return fail(Log::Level::Error, "encoding gave no image");
        std::error_code made;
        fs::create_directories(job.album, made);
        if (made) return fail(Log::Level::Warning, made.message());

        // Taking a name is atomic, also against another process saving into the album.
        int& number = nextNumber[job.album / job.name];
        // A new map entry starts at 0 and is raised to 1. With `Lake.png` and `Lake 2.png` on
        // disk, 1 and 2 give EEXIST, 3 is written and 4 stays in the map for the next save, as
        // `number` is a reference.
        number = std::max(number, 1);
        while (true) {
            fs::path file = job.album / FileName(job.name, number);
            FileResult written = CreateNewFile(file, png);
            if (written.Ok()) {
                ++number;
                result.file = file;
                return result;
            }
            // Only a taken name is worth another number; with a full disk, say, the loop would
            // never end.
            if (written.errorCode != EEXIST) return fail(Log::Level::Warning, written.error);
            ++number;
        }
    }
};

Gallery::Gallery(fs::path pictures, std::string viewer)
    : pictures_(std::move(pictures)), viewer_(std::move(viewer)), worker_(std::make_unique<Worker>()) {
    // Started once the worker exists in full. The thread holds a plain pointer to it, so it must
    // be joined before `worker_` is destroyed.
    worker_->thread = std::thread([worker = worker_.get()] { worker->Run(); });
}

Gallery::~Gallery() {
    {
        // Setting the flag under the lock keeps it from falling between the worker's check and its
        // wait, where the notification would be lost. The join then lasts until the queue is
        // empty, and no callback runs.
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    worker_->wake.notify_one();
    worker_->thread.join();
}

GallerySaveId Gallery::Save(std::string album, std::string name, std::string png, Callback onDone) {
    // Wraps finished bytes as an encoder, so both kinds of save take the same path.
    return Save(std::move(album), std::move(name), Encoder([png = std::move(png)] { return png; }),
                std::move(onDone));
}

GallerySaveId Gallery::Save(std::string album, std::string name, Encoder encode, Callback onDone) {
    GallerySaveId id = nextId_++;
    live_.emplace(id, std::move(onDone));
    if (!IsPlainName(album) || !IsPlainName(name)) {
        std::string error = fmt::format("\"{}/{}\" is not a plain album and file name", album, name);
        Log::Error("Cannot save a photo: {}", error);
        // A refusal is delivered like any other outcome, by a later poll, so the caller holds the
        // id before its callback runs.
        ended_.emplace_back(id, GallerySaveResult{.done = true, .error = std::move(error)});
        return id;
    }
    {
        std::lock_guard lock(worker_->mutex);
        worker_->queue.push_back({id, pictures_ / album, std::move(name), std::move(encode)});
    }
    worker_->wake.notify_one();
    return id;
}

void Gallery::Collect() {
    std::lock_guard lock(worker_->mutex);
    for (auto& entry : worker_->ended) ended_.push_back(std::move(entry));
    worker_->ended.clear();
}

void Gallery::Poll() {
    viewer_.Reap();
    Collect();
    // Taken out first, because a callback may call `Save` or `Poll(id)`, which change `ended_`.
    auto ended = std::move(ended_);
    ended_.clear();
    for (auto& [id, result] : ended) {
        auto found = live_.find(id);
        if (found == live_.end()) continue;
        Callback callback = std::move(found->second);
        if (!callback) {
            ended_.emplace_back(id, std::move(result));  // waits for Poll(id)
            continue;
        }
        // Erased before the call, since a `Save` inside the callback may rehash `live_` and
        // invalidate `found`.
        live_.erase(found);
        callback(result);
    }
}

GallerySaveResult Gallery::Poll(GallerySaveId id) {
    if (!live_.contains(id)) return {.done = true, .error = "unknown photo save"};
    Collect();
    for (auto entry = ended_.begin(); entry != ended_.end(); ++entry) {
        if (entry->first != id) continue;
        GallerySaveResult result = std::move(entry->second);
        ended_.erase(entry);
        // The entry leaves both containers together, which keeps the size comparison in `Saving`
        // right.
        live_.erase(id);
        return result;
    }
    return {};
}

bool Gallery::OpenAlbum(const std::string& album) {
    if (!IsPlainName(album)) {
        Log::Warning("Cannot open the album \"{}\": not a plain folder name", album);
        return false;
    }
    fs::path folder = AlbumFolder(album);
    std::error_code made;
    // The call also returns false for a folder that already exists, so the error code decides.
    fs::create_directories(folder, made);
    if (made) {
        Log::Warning("Cannot open the album {}: {}", folder, made.message());
        return false;
    }
    return viewer_.Open(folder.string());
}

}  // namespace Engine

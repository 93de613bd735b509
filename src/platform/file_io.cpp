#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>
#include <fmt/std.h>

#include "platform/storage_faults.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

FileResult Failure(std::string_view doing, const fs::path& path, int code) {
    return {fmt::format("Cannot {} {}: {}", doing, path, std::generic_category().message(code)), code, {}};
}

// Runs one write operation unless a test has asked it to fail; sets errno either way on failure.
template <class Operation>
bool Attempt(Operation operation) {
    if (int fault = StorageFaults::Next()) {
        errno = fault;
        return false;
    }
    return operation();
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = -1;
        if (!Attempt([&] {
                written = ::write(fd, contents.data(), contents.size());
                return written >= 0 || errno == EINTR;
            })) {
            return false;
        }
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    int reason = errno;
    ::close(fd);
    errno = reason;
    return synced;
}

class FileCloser {
public:
    explicit FileCloser(int fd) : fd_(fd) {}
    ~FileCloser() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    /// Closes now, so that the error of a late write can be seen.
    bool Close() {
        if (fd_ < 0) return true;
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes all of `contents` to the open file `fd`, syncs and closes it; on failure removes `written`,
// the file `fd` was opened as, and reports it as a failed write of `path`.
FileResult WriteSyncedOrRemove(int fd, const fs::path& written, const fs::path& path,
                               std::string_view contents) {
    FileCloser closer(fd);
    if (WriteAll(fd, contents) && Attempt([&] { return ::fsync(fd) == 0; }) && closer.Close()) return {};
    int code = errno;
    closer.Close();
    ::unlink(written.c_str());
    return Failure("write", path, code);
}

fs::path FolderOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

}  // namespace

FileResult ReadFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure("read", path, errno);
    FileCloser closer(fd);
    FileResult result;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        result.contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure("read", path, errno);
        }
        result.contents.append(buffer, static_cast<std::size_t>(got));
    }
    return result;
}

FileResult ReplaceFile(const fs::path& path, std::string_view contents, unsigned permissions) {
    static std::atomic<unsigned> serial{0};
    fs::path folder = FolderOf(path);
    fs::path temporary;
    int fd = -1;
    // O_EXCL on a fresh name: a leftover of an earlier crash is never written through.
    while (fd < 0) {
        temporary = folder / fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), serial++);
        if (!Attempt([&] {
                fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            static_cast<mode_t>(permissions));
                return fd >= 0 || errno == EEXIST;
            })) {
            return Failure("write", path, errno);
        }
    }
    if (FileResult written = WriteSyncedOrRemove(fd, temporary, path, contents); !written.Ok())
        return written;
    if (!Attempt([&] { return ::rename(temporary.c_str(), path.c_str()) == 0; })) {
        int code = errno;
        ::unlink(temporary.c_str());
        return Failure("write", path, code);
    }
    // The new contents are in place; without this sync a power cut could still bring back the old file.
    if (!Attempt([&] { return SyncFolder(folder); })) return Failure("sync the folder of", path, errno);
    return {};
}

FileResult CreateNewFile(const fs::path& path, std::string_view contents) {
    int fd = -1;
    if (!Attempt([&] {
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0;
        })) {
        return Failure("create", path, errno);
    }
    if (FileResult written = WriteSyncedOrRemove(fd, path, path, contents); !written.Ok()) return written;
    // Without this sync a power cut could lose the name of a file reported as written.
    if (!Attempt([&] { return SyncFolder(FolderOf(path)); })) {
        int code = errno;
        ::unlink(path.c_str());
        return Failure("sync the folder of", path, code);
    }
    return {};
}

}  // namespace Engine

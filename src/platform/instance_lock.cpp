#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>
#include <fmt/std.h>

namespace Engine {

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
    std::filesystem::path file = dataFolder / "instance.lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        throw InstanceLockError(
            fmt::format("Cannot open the lock file {}: {}", file, std::generic_category().message(errno)));
    }
    // flock belongs to this open file, not to the process, so a second lock in the same process is
    // refused too, and it is never dropped by closing some other descriptor of the file.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        int reason = errno;
        if (reason == EINTR) continue;
        ::close(fd_);
        if (reason == EWOULDBLOCK) {
            throw InstanceLockError(
                fmt::format("Ambergrove is already running with the data in {}", dataFolder.string()));
        }
        throw InstanceLockError(
            fmt::format("Cannot lock {}: {}", file, std::generic_category().message(reason)));
    }
}

InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace Engine

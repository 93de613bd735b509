#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

/// Another copy of the game holds the data folder, or the lock on it cannot be taken.
class InstanceLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a second running copy of the game off the same data folder. The lock is an advisory one on a
/// file in that folder, so the system drops it when the process ends in any way.
class InstanceLock {
public:
    /// Throws `InstanceLockError`, saying "Ambergrove is already running with the data in DIR" when
    /// another copy holds the folder.
    explicit InstanceLock(const std::filesystem::path& dataFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int fd_;
};

}  // namespace Engine

#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace Engine {

/// Hands a folder or an address to the desktop's opener program, which shows it in the user's
/// file viewer or browser. The program is started from an argument vector, never through a shell,
/// and is not waited for.
class DesktopLauncher {
public:
    /// `program` is looked up on the search path; tests give a script of their own.
    explicit DesktopLauncher(std::string program = "xdg-open");
    ~DesktopLauncher();
    DesktopLauncher(const DesktopLauncher&) = delete;
    DesktopLauncher& operator=(const DesktopLauncher&) = delete;

    /// Starts the program with `target` as its one argument; false when it could not be started.
    /// A missing program is warned about once.
    bool Open(const std::string& target);

    /// Collects the programs that have ended, so that none lingers as a zombie; never blocks.
    void Reap();

private:
    std::string program_;
    std::vector<pid_t> running_;
    bool warnedMissing_ = false;
};

}  // namespace Engine

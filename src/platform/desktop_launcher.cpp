/*
 * Starts the opener program as a child process and remembers its pid. Nothing waits for a child to
 * end; instead, ended ones are collected on each `Open` and on destruction. A child still running
 * at destruction is left to run.
 */
#include "platform/desktop_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "base/log.h"

extern char** environ;

namespace Engine {

DesktopLauncher::DesktopLauncher(std::string program) : program_(std::move(program)) {}

DesktopLauncher::~DesktopLauncher() { Reap(); }

bool DesktopLauncher::Open(const std::string& target) {
    Reap();
    std::string program = program_;
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The spawn call returns its error code directly, so `code` is tested and not `errno`.
    int code = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (code == 0) {
        running_.push_back(pid);
        return true;
    }
    if (code == ENOENT) {
        if (!warnedMissing_)
            Log::Warning("Folders and addresses cannot be opened: the program {} is not installed", program_);
        warnedMissing_ = true;
    } else {
        // The target is left out: an address may carry a token.
        Log::Warning("Starting {} failed: {}", program_, std::generic_category().message(code));
    }
    return false;
}

void DesktopLauncher::Reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        pid_t got = ::waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running, so the pid stays; `ECHILD` means there is no such
        // child left to collect.
        return got == pid || (got < 0 && errno == ECHILD);
    });
}

}  // namespace Engine

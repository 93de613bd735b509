/*
 * Checks that InstanceLock admits one holder per folder, within a process and across processes,
 * and that the lock goes when its object is destroyed or its process is killed.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/instance_lock.h"
#include "platform/temporary_folder.h"

namespace {

// Tries to take the lock and returns the refusal's text. A lock it does get is released on return,
// so probing leaves the folder free.
std::string Refusal(const std::filesystem::path& folder) {
    try {
        Engine::InstanceLock second(folder);
    } catch (const Engine::InstanceLockError& error) {
        return error.what();
    }
    return "not refused";
}

TEST(InstanceLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
    Testing::TemporaryFolder folder;
    std::string message = "Ambergrove is already running with the data in " + folder.Path().string();
    {
        Engine::InstanceLock first(folder.Path());
        EXPECT_EQ(Refusal(folder.Path()), message);
    }
    EXPECT_EQ(Refusal(folder.Path()), "not refused");

    // Another process that holds the lock and is killed lets it go.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::InstanceLock held(folder.Path());
        char byte = 1;
        // Sent only once the lock is held; the parent's read blocks until then, so its probe
        // cannot run too early.
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        while (true) ::pause();
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(Refusal(folder.Path()), message);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(Refusal(folder.Path()), "not refused");
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_NE(Refusal(folder / "missing").find("Cannot open the lock file"), std::string::npos);
}

}  // namespace

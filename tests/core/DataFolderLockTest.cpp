/*
 * A data folder has one holder at a time, within a process and across processes. The test takes
 * the lock in an inner scope, probes it from the same process and from forked children, moves it,
 * and probes again once the scope has ended.
 */
#include "core/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Whether a child process (another copy of the game) finds the folder taken.
bool TakenForAnotherProcess(const fs::path& folder) {
    const pid_t child = fork();
    // The answer travels back as the exit status. _exit skips the static destructors and the
    // flushing of stdio buffers copied from the parent, so the child cannot repeat the parent's
    // output.
    if (child == 0) _exit(DataFolderLock(folder).heldElsewhere() ? 1 : 0);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

}  // namespace

TEST(DataFolderLockTest, OneCopyOfTheGameAtATimeHoldsADataFolder) {
    const std::string pid = std::to_string(getpid());
    const fs::path folder = fs::temp_directory_path() / ("orvane-folder-lock-" + pid);
    const fs::path other = fs::temp_directory_path() / ("orvane-folder-lock-other-" + pid);
    fs::create_directories(folder);
    fs::create_directories(other);
    {
        DataFolderLock first(folder);
        EXPECT_FALSE(first.heldElsewhere());
        EXPECT_TRUE(DataFolderLock(folder).heldElsewhere()) << "a second holder in the same process";
        EXPECT_TRUE(TakenForAnotherProcess(folder));
        EXPECT_FALSE(TakenForAnotherProcess(other)) << "another folder is free";
        DataFolderLock moved = std::move(first);
        EXPECT_TRUE(TakenForAnotherProcess(folder)) << "a moved lock still holds";
    }
    EXPECT_FALSE(TakenForAnotherProcess(folder)) << "released with its holder";
    EXPECT_FALSE(DataFolderLock(folder / "missing").heldElsewhere()) << "no folder, no holder";
    fs::remove_all(folder);
    fs::remove_all(other);
}

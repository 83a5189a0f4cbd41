#include "document/data_dir_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/game/temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

// Two locks of one process are two open file descriptions, so they keep each other out as two
// copies of the program do; the lock file goes with the lock.
TEST(DataDirLock, OneHolderAtATime) {
    TempDir dir;
    const std::string lockFile = dir.Path(kLockFileName);
    DataDirLock first, second;
    EXPECT_EQ(first.TryLock(dir.Path("")), DataDirLock::Result::kAcquired);
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    EXPECT_EQ(second.TryLock(dir.Path("")), DataDirLock::Result::kHeld);
    EXPECT_FALSE(second.Held());
    first.Unlock();
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    EXPECT_EQ(second.TryLock(dir.Path("")), DataDirLock::Result::kAcquired);
    EXPECT_EQ(first.TryLock(dir.Path("")), DataDirLock::Result::kHeld);
    second.Unlock();
    EXPECT_FALSE(std::filesystem::exists(lockFile));

    // No directory to make the file in: an error, not a lock held by someone.
    DataDirLock nowhere;
    EXPECT_EQ(nowhere.TryLock(dir.Path("not-there")), DataDirLock::Result::kError);
}

// A copy that dies without giving the lock back (a crash, a kill) leaves its file behind but no
// lock: the next copy starts.
TEST(DataDirLock, ACrashedHolderLeavesNothingStuck) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(60);  // never outlives a parent that failed before the kill
        DataDirLock lock;
        const char held = lock.TryLock(dir.Path("")) == DataDirLock::Result::kAcquired ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(2);
        for (;;) pause();
    }
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');

    DataDirLock mine;
    EXPECT_EQ(mine.TryLock(dir.Path("")), DataDirLock::Result::kHeld);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(std::filesystem::exists(dir.Path(kLockFileName)));  // left by the dead copy
    EXPECT_EQ(mine.TryLock(dir.Path("")), DataDirLock::Result::kAcquired);
}

}  // namespace
}  // namespace quintor

#pragma once

// One copy of the program per data directory. Two copies on one directory would both write the
// settings and game files, and the last to save would drop the other's hands and statistics. The
// desktop program holds this lock while it runs, and so does every quintor-cli command that writes
// the player's files; reading commands need none.
//
// The lock is flock() on an open file "Quintor.lock" in the data directory: the kernel lets go of
// it when the process ends in any way, so a copy that crashed leaves nothing stuck. The file is
// removed when the lock is given back.

#include <string>

namespace quintor {

inline constexpr const char* kLockFileName = "Quintor.lock";

// The lock of one game file, "NAME.qgm.lock" beside it, held while it is the open game: copies of
// the program on different data directories may open the same game file, and the last to save
// would drop the other's hands. (The game file itself is replaced at every save, so a lock on it
// would not last.) Taken with DataDirLock::TryLockFile.
std::string GameFileLockPath(const std::string& gameFile);

class DataDirLock {
  public:
    enum class Result {
        kAcquired,  // this object holds the lock
        kHeld,      // another copy holds it
        kError,     // the lock file could not be made or locked (a read-only directory, say)
    };

    DataDirLock() = default;
    ~DataDirLock() { Unlock(); }
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;

    // Takes the lock of dataDir without waiting.
    Result TryLock(const std::string& dataDir);
    // Takes the lock on the file at lockPath (made when missing) without waiting.
    Result TryLockFile(const std::string& lockPath);
    // Gives the lock back and removes the file; nothing when not held.
    void Unlock();
    bool Held() const { return fd_ >= 0; }
    // The lock file of the last TryLock.
    const std::string& Path() const { return path_; }

  private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace quintor

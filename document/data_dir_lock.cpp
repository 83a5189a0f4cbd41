#include "document/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace quintor {

namespace {

// True when fd is still the file at path: the holder before us may have removed it between our
// open and our lock, and a lock on a removed file keeps nobody out.
bool StillThere(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

std::string GameFileLockPath(const std::string& gameFile) {
    return gameFile + ".lock";
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)) {
    other.fd_ = -1;
    other.path_.clear();
}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        Unlock();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
        other.path_.clear();
    }
    return *this;
}

DataDirLock::Result DataDirLock::TryLock(const std::string& dataDir) {
    return TryLockFile((dataDir.empty() ? std::string(".") : dataDir) + "/" + kLockFileName);
}

DataDirLock::Result DataDirLock::TryLockFile(const std::string& lockPath) {
    Unlock();
    path_ = lockPath;
    // A few rounds at most: each retry means another copy removed the file just now.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return Result::kError;
        int locked;
        do {
            locked = flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const bool held = errno == EWOULDBLOCK;
            close(fd);
            return held ? Result::kHeld : Result::kError;
        }
        if (StillThere(fd, path_)) {
            fd_ = fd;
            return Result::kAcquired;
        }
        close(fd);
    }
    return Result::kError;
}

void DataDirLock::Unlock() {
    if (fd_ < 0) return;
    // Removed while still locked, so that no other copy can take the lock on a file about to go.
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

}  // namespace quintor

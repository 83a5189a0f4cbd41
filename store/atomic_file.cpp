#include "store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace quintor {

mode_t NewFileMode() {
    mode_t mask = 022;
    // umask() can only be read by changing it, which is not safe beside other threads.
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    return 0666 & ~mask;
}

AtomicFile::~AtomicFile() {
    if (temp_.empty()) return;
    out_.close();
    unlink(temp_.c_str());
}

bool AtomicFile::Open(const std::string& path) {
    path_ = path;
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    struct stat old {};
    fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode());
    close(fd);
    temp_ = temp;
    out_.open(temp_, std::ios::binary | std::ios::trunc);
    return out_.is_open();
}

bool AtomicFile::Commit() {
    if (temp_.empty()) return false;
    out_.flush();
    bool ok = static_cast<bool>(out_);
    out_.close();
    if (out_.fail()) ok = false;
    if (ok) {
        // The data reaches the disk before the name does, so a crash leaves the old file or the
        // new one, whole.
        const int fd = open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
        ok = fd >= 0 && fsync(fd) == 0;
        if (fd >= 0) close(fd);
    }
    if (ok) ok = std::rename(temp_.c_str(), path_.c_str()) == 0;
    if (!ok) unlink(temp_.c_str());
    temp_.clear();
    return ok;
}

}  // namespace quintor

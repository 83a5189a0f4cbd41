#pragma once

// A file written whole or not at all: the text goes to a temporary file beside the target, which
// takes the target's name only once all of it is on the disk. A full disk or a vanished folder
// leaves the earlier file as it was, and no fragment.

#include <sys/types.h>

#include <fstream>
#include <string>

namespace quintor {

// The permissions of a new file: read and write for all, less the process's umask.
mode_t NewFileMode();

class AtomicFile {
  public:
    AtomicFile() = default;
    ~AtomicFile();  // a file not committed is removed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Starts the temporary file beside path; false when it cannot be made.
    bool Open(const std::string& path);
    bool IsOpen() const { return out_.is_open(); }
    std::ostream& Stream() { return out_; }
    // Completes the file: everything written, made durable and renamed over the target. False,
    // with the target left as it was, when any of it failed.
    bool Commit();
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    std::string temp_;
    std::ofstream out_;
};

}  // namespace quintor

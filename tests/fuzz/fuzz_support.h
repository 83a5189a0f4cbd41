#pragma once

// Shared pieces of the fuzz targets: a failed check that libFuzzer reports as a crash, and one
// scratch directory per fuzzing process.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A broken invariant: say which, then abort so that libFuzzer saves the input as a crash.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace quintor::fuzz {

// A directory of our own for the files of one fuzzing process, on a memory file system when there
// is one (the store syncs every file it writes, which is slow on a disk), removed at exit.
class ScratchDir {
  public:
    ScratchDir() {
        std::string base = "/dev/shm";
        if (const char* tmp = std::getenv("QUINTOR_FUZZ_TMPDIR")) base = tmp;
        if (access(base.c_str(), W_OK) != 0) base = std::filesystem::temp_directory_path();
        std::string pattern = base + "/quintor-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Dir() const { return path_; }

    // Replaces the file with exactly these bytes.
    std::string Put(const std::string& name, std::string_view bytes) const {
        const std::string p = Path(name);
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(out.good());
        return p;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The number of entries in the directory.
    int Count() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++n;
        return n;
    }

  private:
    std::string path_;
};

// What the file store's contract says of bytes it reads but would never rewrite: a word of the
// reason it gives (ProfileFile::NotOwnReason) for bytes that are not text, lines ended by a
// carriage return alone, or text without any [section]; empty for bytes it may rewrite (an empty
// or blank file among them).
inline std::string ForeignReason(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return "not text";
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == '\r' && bytes[i + 1] != '\r' && bytes[i + 1] != '\n') {
            return "carriage return alone";
        }
    }
    const bool header =
        (!bytes.empty() && bytes.front() == '[') || bytes.find("\n[") != std::string_view::npos;
    if (!header && bytes.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        return "without any [section]";
    }
    return {};
}

// True when the store's reason for refusing a file agrees with the expected word (both empty, or
// the reason holds the word).
inline bool SameReason(const std::string& reason, const std::string& expected) {
    return expected.empty() ? reason.empty() : reason.find(expected) != std::string::npos;
}

// The process-wide scratch directory (a function-local static, destroyed at exit).
inline ScratchDir& Scratch() {
    static ScratchDir dir;
    return dir;
}

}  // namespace quintor::fuzz

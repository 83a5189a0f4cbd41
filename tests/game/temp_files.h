/*
 * Gives tests real files and a way to make writes fail. TempDir owns a directory for its lifetime,
 * FullDiskAt caps file sizes for the whole process until it is destroyed, and ShippedSettingsFile
 * builds a path under the resource directory.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace quintor::testing_files {

// A fresh directory per test, removed afterwards.
class TempDir {
  public:
    // Needs a running test, whose suite, name and process id form the path; a second TempDir in
    // the same test would empty the first.
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(::testing::TempDir()) /
                ("quintor-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name, const std::string& contents) const {
        const std::string p = (path_ / name).string();
        std::ofstream(p, std::ios::binary) << contents;
        return p;
    }
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// While it lives, no file of the process may grow beyond `bytes`: a full disk, whatever the
// rights of the test.
class FullDiskAt {
  public:
    explicit FullDiskAt(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Passing the limit raises SIGXFSZ, which by default ends the process; with it ignored,
        // the write fails with an error instead.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit drops, so the destructor can raise it again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDiskAt() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDiskAt(const FullDiskAt&) = delete;
    FullDiskAt& operator=(const FullDiskAt&) = delete;

  private:
    rlimit old_{};
    void (*previous_)(int) = SIG_DFL;
};

inline std::string ShippedSettingsFile() {
    return std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";
}

}  // namespace quintor::testing_files

// Saving survives a crash and a full disk. A child process saves a game file over and over, each
// save turning it from one known content into the other; it is killed with SIGKILL at random
// moments, and after every kill the file must be exactly one of the two contents and load in a
// fresh store. A file-size limit stands in for a full disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "store/profile_file.h"

namespace quintor {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string section, key, value;
};

// A game file of about 30 KB: settings, the active tables, and the statistics and error log of a
// few dozen games. The two variants hold the same keys in the same order with other values, so a
// save of either over the other rewrites every value in place.
std::vector<Entry> GameFile(int variant) {
    std::vector<Entry> entries;
    const auto put = [&](const std::string& section, const std::string& key, long a, long b) {
        entries.push_back({section, key, std::to_string(variant == 0 ? a : b)});
    };
    put("main", "Variant", 0, 1);
    put("main", "Mode", 1, 2);
    put("main", "Credits", 1000, 987654);
    put("main", "Bet", 5, 1);
    for (int g = 0; g < 40; ++g) put("ActiveTbl", "Game " + std::to_string(g), 0, g % 3);
    for (int g = 0; g < 40; ++g) {
        const std::string section = "Game " + std::to_string(g) + "(0)";
        for (const char* key : {"CreditsPlayed", "CreditsWon", "HandsPlayed", "HandsWon",
                                "DblUpTrys", "PlayErrors", "NextError"}) {
            put(section, key, 1000L * g + 7, 99999999L - g);
        }
        for (int line = 0; line < 9; ++line) {
            put(section, "PayLine" + std::to_string(line) + "Won", line * g, 100000 + line * g);
        }
        for (int e = 0; e < 8; ++e) {
            // An error log entry: ten card indices and the hold figures.
            entries.push_back({section, "Error" + std::to_string(e),
                               variant == 0 ? "1,2,3,4,5,6,7,8,9,10,31,0.5000,0.2500"
                                            : "51,50,49,48,47,46,45,44,43,42,0,12.2500,1.7500"});
        }
    }
    return entries;
}

struct SectionText {
    std::string name, text;
};

// The entries as whole section texts, in file order.
std::vector<SectionText> Sections(const std::vector<Entry>& entries) {
    std::vector<SectionText> sections;
    for (const Entry& e : entries) {
        if (sections.empty() || sections.back().name != e.section)
            sections.push_back({e.section, ""});
        sections.back().text += e.key + "=" + e.value + "\n";
    }
    return sections;
}

// The bytes the store writes for these entries: every section followed by one blank line.
std::string FileText(const std::vector<Entry>& entries) {
    std::string text;
    for (const SectionText& s : Sections(entries)) text += "[" + s.name + "]\n" + s.text + "\n";
    return text;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Saves the other variant than the one on disk, again and again: each round puts the new section
// texts in memory, sends 'f' down `ready`, flushes, and sends 's'. Never returns.
[[noreturn]] void SaveForever(const std::string& file,
                              const std::vector<SectionText> (&variants)[2], int ready) {
    ProfileFile store;
    const auto send = [ready](char c) {
        if (write(ready, &c, 1) != 1) _exit(4);
    };
    for (;;) {
        const int next = store.GetInt("main", "Variant", 0, file) == 0 ? 1 : 0;
        for (const SectionText& s : variants[next]) store.WriteSection(s.name, s.text, file);
        send('f');
        if (!store.Flush()) _exit(3);
        send('s');
    }
}

class CrashSafeTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "crash_safe_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ + "/Default.qgm";
        a_ = FileText(GameFile(0));
        b_ = FileText(GameFile(1));
        Put(file_, a_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // The temporary files a cut-off save left beside the game file.
    int StrayFiles() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path() != file_) ++n;
        }
        return n;
    }

    std::string dir_, file_, a_, b_;
};

TEST_F(CrashSafeTest, TheStoreWritesExactlyTheExpectedBytes) {
    ASSERT_GT(a_.size(), 25000u);
    ASSERT_NE(a_, b_);
    {
        ProfileFile store;
        for (const Entry& e : GameFile(1)) {
            store.WriteString(e.section.c_str(), e.key.c_str(), e.value.c_str(), file_);
        }
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(Contents(file_), b_);
}

TEST_F(CrashSafeTest, AKilledSaveLeavesTheOldOrTheNewFileNeverAMixture) {
    // How long the write of the file takes here decides the window the kills fall in after the
    // child starts a save: three times that, so that kills land inside the write and after it.
    long flushMicros = 0;
    {
        ProfileFile store;
        for (const int variant : {1, 0}) {
            for (const SectionText& s : Sections(GameFile(variant))) {
                store.WriteSection(s.name, s.text, file_);
            }
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(store.Flush());
            flushMicros += std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
        }
    }
    const long windowMicros = std::clamp<long>(3 * flushMicros / 2, 1000, 30000);
    ASSERT_EQ(Contents(file_), a_);

    const std::vector<SectionText> variants[2] = {Sections(GameFile(0)), Sections(GameFile(1))};
    std::mt19937 random(20261218);
    std::uniform_int_distribution<long> delay(0, windowMicros);
    int seenA = 0, seenB = 0, cutOffSaves = 0, completedSaves = 0;
    constexpr int kKills = 300;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(file_, variants, pipeFds[1]);
        }
        close(pipeFds[1]);
        char started = 0;
        ASSERT_EQ(read(pipeFds[0], &started, 1), 1);
        ASSERT_EQ(started, 'f');
        const long micros = delay(random);
        const timespec pause{micros / 1000000, (micros % 1000000) * 1000};
        nanosleep(&pause, nullptr);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself, status " << status;
        char signals[256];
        for (ssize_t n; (n = read(pipeFds[0], signals, sizeof signals)) > 0;) {
            completedSaves += static_cast<int>(std::count(signals, signals + n, 's'));
        }
        close(pipeFds[0]);

        const std::string onDisk = Contents(file_);
        ASSERT_TRUE(onDisk == a_ || onDisk == b_)
            << "after kill " << kill << " the file holds " << onDisk.size() << " bytes that are "
            << "neither content";
        const bool isA = onDisk == a_;
        (isA ? seenA : seenB)++;
        ProfileFile fresh;
        EXPECT_EQ(fresh.GetInt("main", "Variant", -1, file_), isA ? 0 : 1);
        EXPECT_EQ(fresh.GetInt("main", "Credits", -1, file_), isA ? 1000 : 987654);
        EXPECT_EQ(fresh.GetString("Game 29(0)", "Error3", "", 80, file_),
                  isA ? "1,2,3,4,5,6,7,8,9,10,31,0.5000,0.2500"
                      : "51,50,49,48,47,46,45,44,43,42,0,12.2500,1.7500");
        if (StrayFiles() > 0) ++cutOffSaves;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path() != file_) fs::remove(entry.path());
        }
    }
    // Kills landed both between saves and inside them, and saves went through in between.
    EXPECT_GT(completedSaves, 0);
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenB, 0);
    EXPECT_GT(cutOffSaves, 0);
    std::printf(
        "a write takes about %ld us, kills up to %ld us after a save starts: %d kills, "
        "%d saves completed, %d cut off inside the write, old content %d times, new %d "
        "times\n",
        flushMicros / 2, windowMicros, kKills, completedSaves, cutOffSaves, seenA, seenB);
}

TEST_F(CrashSafeTest, StrayTemporaryFilesDoNotConfuseTheNextSave) {
    // What a save killed inside its write leaves behind: partial temporary files beside the file.
    Put(file_ + ".tmp-AAAAAA", b_.substr(0, 1000));
    Put(file_ + ".tmp-BBBBBB", "");
    {
        ProfileFile store;
        EXPECT_EQ(store.GetInt("main", "Variant", -1, file_), 0);
        for (const Entry& e : GameFile(1)) {
            store.WriteString(e.section.c_str(), e.key.c_str(), e.value.c_str(), file_);
        }
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(Contents(file_), b_);
    EXPECT_EQ(Contents(file_ + ".tmp-AAAAAA"), b_.substr(0, 1000));
    EXPECT_EQ(StrayFiles(), 2);
}

// In a child process, since the limit holds for the whole process: saves beyond the size limit
// fail, and the store keeps the changes until a save succeeds.
void SaveOnAFullDisk(const std::string& file, const std::string& a, const std::string& b) {
    const auto fail = [](const char* what) {
        std::fprintf(stderr, "full disk: %s\n", what);
        std::fflush(stderr);
        _exit(1);
    };
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of killing
    ProfileFile store;
    if (store.GetInt("main", "Variant", -1, file) != 0) fail("the old file did not load");
    for (const Entry& e : GameFile(1)) {
        store.WriteString(e.section.c_str(), e.key.c_str(), e.value.c_str(), file);
    }

    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) fail("getrlimit");
    const rlim_t unlimited = limit.rlim_max;
    limit.rlim_cur = 8192;  // the new file is about 30 KB
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) fail("setrlimit");

    if (store.Flush()) fail("the save beyond the limit reported success");
    if (!store.IsDirty()) fail("the failed save cleared the changes");
    if (store.GetInt("main", "Credits", -1, file) != 987654) fail("the changes left memory");
    if (store.Flush()) fail("a second save beyond the limit reported success");
    if (Contents(file) != a) fail("the old file did not stay whole");
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path())) {
        if (entry.path() != file) fail("the failed save left its temporary file");
    }

    limit.rlim_cur = unlimited;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) fail("lifting the limit");
    if (!store.Flush()) fail("the save after the limit was lifted failed");
    if (store.IsDirty()) fail("the store stayed dirty after the save");
    if (Contents(file) != b) fail("the later save did not write the changes");
    _exit(0);
}

TEST_F(CrashSafeTest, AFullDiskFailsTheSaveAndKeepsTheOldFileAndTheChanges) {
    EXPECT_EXIT(SaveOnAFullDisk(file_, a_, b_), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Contents(file_), b_);
}

}  // namespace
}  // namespace quintor

/*
 * Exercises the ProfileFile store through real files and compares the bytes on disk with what its
 * calls promise. The store holds one file in memory at a time: reads and writes work on that copy,
 * and changes reach the disk at a Flush, when another file is used, or when the store is
 * destroyed. Many tests therefore put the store in an inner block, so that its destructor has
 * saved before the contents are compared. Text writes return the length of the text placed, and 0
 * for a refused write. A rewritten file ends each section with one blank line, which is why
 * expected contents often gain a line end.
 */
#include "store/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace quintor {
namespace {

namespace fs = std::filesystem;

// Every test works in its own fresh directory, removed afterwards.
class ProfileFileTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters inside this string, so pattern must be writable
        // and holds the real directory name afterwards.
        std::string pattern = testing::TempDir() + "profile_file_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // One test makes the directory read-only and may stop there through a skip or a failed
        // assertion. Without the rights given back here, the files inside could not be removed.
        chmod(dir_.c_str(), 0700);
        // The error code overload keeps remove_all from throwing, so a failed clean-up does not
        // fail the test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    // Binary mode keeps carriage returns and NUL bytes as given, which the damaged-file tests rely
    // on. The method must return void because ASSERT_TRUE leaves it with a plain return; that ends
    // this helper, not the calling test.
    void Put(const std::string& name, std::string_view bytes) const {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    // A file that cannot be opened reads as an empty string, so tests that must tell a missing
    // file from an empty one ask Exists as well.
    std::string Contents(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return fs::exists(Path(name)); }
    // Listing the whole directory lets a test name exactly the files it expects, so a temporary
    // file left by a save shows up as an extra entry.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    std::string dir_;
};

// Three readers share one file. Text is read as a number as far as it goes, so "  -17x" gives -17,
// while "abc" and an empty value give 0. The default is for a missing key, and for GetDouble also
// for results that are not finite.
TEST_F(ProfileFileTest, NumbersParseLikeDecimalTextAndClampInsteadOfOverflowing) {
    Put("n.ini",
        "[n]\nlead=0042\nempty=\nblanks=  -17x\nplus=+5\nword=abc\n"
        "intHigh=2147483648\nintLow=-2147483649\nintMax=2147483647\nintMin=-2147483648\n"
        "huge=99999999999999999999999999\nhugeNeg=-99999999999999999999999999\n"
        "longBig=12345678901\nlongHigh=9223372036854775808\nlongMin=-9223372036854775808\n"
        "dbl=1.25\ndblBlank= -2.5x\ndblExp=1e999\ndblNan=nan\ndblInf=-inf\n");
    const std::string file = Path("n.ini");
    ProfileFile store;

    struct IntCase {
        const char* key;
        int expected;
    };
    // The limits are tested on both sides: 2147483647 is INT_MAX and passes unchanged, while
    // 2147483648 is one too many and is clamped back to it. The default -9 occurs nowhere in the
    // file, so seeing it proves the key was not found.
    const IntCase intCases[] = {
        {"lead", 42},        {"empty", 0},         {"blanks", -17},      {"plus", 5},
        {"word", 0},         {"intHigh", INT_MAX}, {"intLow", INT_MIN},  {"intMax", INT_MAX},
        {"intMin", INT_MIN}, {"huge", INT_MAX},    {"hugeNeg", INT_MIN}, {"missing", -9},
    };
    for (const IntCase& c : intCases) {
        EXPECT_EQ(store.GetInt("n", c.key, -9, file), c.expected) << c.key;
    }

    struct LongCase {
        const char* key;
        long expected;
    };
    // The cases expect a 64-bit long: 12345678901, which does not fit a 32-bit int, must come back
    // whole, and 9223372036854775808 is one above LONG_MAX and is clamped.
    const LongCase longCases[] = {
        {"lead", 42L},         {"longBig", 12345678901L}, {"longHigh", LONG_MAX},
        {"longMin", LONG_MIN}, {"huge", LONG_MAX},        {"hugeNeg", LONG_MIN},
        {"missing", -9L},
    };
    for (const LongCase& c : longCases) {
        EXPECT_EQ(store.GetLong("n", c.key, -9, file), c.expected) << c.key;
    }

    struct DoubleCase {
        const char* key;
        double expected;
    };
    // Doubles do not clamp. 1e999 overflows to infinity, so it gives the default -7.5, just as the
    // texts nan and -inf do.
    const DoubleCase doubleCases[] = {
        {"dbl", 1.25},    {"dblBlank", -2.5}, {"empty", 0.0},   {"word", 0.0},
        {"dblExp", -7.5}, {"dblNan", -7.5},   {"dblInf", -7.5}, {"missing", -7.5},
    };
    for (const DoubleCase& c : doubleCases) {
        EXPECT_EQ(store.GetDouble("n", c.key, -7.5, file), c.expected) << c.key;
    }
    // Reading, even of values that had to be clamped or replaced by the default, must not mark the
    // file as changed.
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(ProfileFileTest, NamesAreCaseBlindAndAReplacedKeyKeepsItsSpelling) {
    Put("g.qgm", "[main]\nmode=3\ncoin=1\n");
    const std::string file = Path("g.qgm");
    {
        ProfileFile store;
        EXPECT_EQ(store.GetInt("MAIN", "Mode", 0, file), 3);
        // The result is the length of the text "17", not the number written and not a success flag
        // of 1.
        EXPECT_EQ(store.WriteInt("MAIN", "Mode", 17, file), 2);
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(store.GetInt("main", "MODE", 0, file), 17);
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
    }
    // The write through "MAIN" and "Mode" found the existing section and key, so their lower-case
    // spelling stays and no second entry appears.
    EXPECT_EQ(Contents("g.qgm"), "[main]\nmode=17\ncoin=1\n\n");
}

TEST_F(ProfileFileTest, WritesGoInPlaceAfterTheLastLineOrIntoANewSectionAtTheEnd) {
    Put("w.ini",
        "; lines before the first header are kept\n"
        "[A]\nx=1\nq=b=c\nlast=9\n\n"
        "[B] anything after the bracket is dropped\n\nnote without equals\ny=2\n\n\n");
    const std::string file = Path("w.ini");
    {
        ProfileFile store;
        EXPECT_EQ(store.GetString("B", "y", "-", 80, file), "2");  // blank line before the key
        // The first equals sign ends the key, so "q=b=c" has the value "b=c". A line without an
        // equals sign is no key at all, as the next check shows, yet it survives the rewrite
        // below.
        EXPECT_EQ(store.GetString("A", "q", "-", 80, file), "b=c");
        EXPECT_EQ(store.GetString("B", "note without equals", "-", 80, file), "-");
        // "Q" matches "q", so the value changes in place and the line keeps its position and
        // spelling.
        EXPECT_EQ(store.WriteString("A", "Q", "new=value", file), 9);
        // A new key goes after the last line of its section but before the blank lines that end
        // it; otherwise z would be parted from last=9 by a gap.
        EXPECT_EQ(store.WriteString("A", "z", "3", file), 1);
        // An empty value is a valid write whose length is 0, the same number a refused write
        // returns. The result alone cannot tell the two apart; the line "w=" in the file below
        // does.
        EXPECT_EQ(store.WriteString("B", "w", "", file), 0);
        // The format pads to nine characters, "98.7650" plus two blanks, and these blanks count in
        // the result and are kept in the file.
        EXPECT_EQ(store.WriteDouble("C", "Pct", 98.765, "%-9.4f", file), 9);
        EXPECT_EQ(store.WriteLong("C", "Big", -12345678901L, file), 12);
        EXPECT_EQ(store.WriteDouble("C", "Money", 2.5, "%3.2f", file), 4);
    }
    // The rewrite normalizes section ends and headers: the text after "[B]" goes and the three
    // line ends after y=2 shrink to one blank line, while the blank line inside section B stays
    // where it was.
    EXPECT_EQ(Contents("w.ini"),
              "; lines before the first header are kept\n"
              "[A]\nx=1\nq=new=value\nlast=9\nz=3\n\n"
              "[B]\n\nnote without equals\ny=2\nw=\n\n"
              "[C]\nPct=98.7650  \nBig=-12345678901\nMoney=2.50\n\n");
}

TEST_F(ProfileFileTest, WriteStringWithAbsentArgumentsDeletesOrFlushes) {
    Put("d.ini", "[A]\nk=1\n\n[B]\nx=1\ny=2\nz=3\n");
    const std::string file = Path("d.ini");
    ProfileFile store;

    // A null key deletes the whole section whatever the value argument is, and a null value
    // deletes one key. Both return 1, even where there was nothing to delete, as with the section
    // "missing" below.
    EXPECT_EQ(store.WriteString("a", nullptr, "ignored", file), 1);
    EXPECT_EQ(store.GetString("A", "k", "gone", 80, file), "gone");
    EXPECT_EQ(store.WriteString("B", "Y", nullptr, file), 1);
    EXPECT_EQ(store.GetInt("B", "y", -1, file), -1);
    EXPECT_EQ(store.GetInt("B", "z", -1, file), 3);
    EXPECT_EQ(store.WriteString("missing", "k", nullptr, file), 1);
    EXPECT_EQ(Contents("d.ini"), "[A]\nk=1\n\n[B]\nx=1\ny=2\nz=3\n");  // not yet written

    // With all three names null the call deletes nothing and flushes, so the deletions that so far
    // existed in memory now reach the disk.
    EXPECT_EQ(store.WriteString(nullptr, nullptr, nullptr, file), 1);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(Contents("d.ini"), "[B]\nx=1\nz=3\n\n");

    // Unlike WriteString with null arguments, these calls report whether they found something to
    // change. A false result must leave the store clean, or a needless save would follow.
    EXPECT_FALSE(store.DeleteKey("B", "y", file));
    EXPECT_FALSE(store.DeleteSection("A", file));
    EXPECT_FALSE(store.RenameSection("A", "C", file));
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(ProfileFileTest, ADeletedSectionIsNotWrittenAndComesBackAtTheEnd) {
    Put("s.ini", "[A]\nk=1\n\n[B]\nk=2\n\n[C]\nk=3\n\n");
    const std::string file = Path("s.ini");
    {
        ProfileFile store;
        EXPECT_TRUE(store.DeleteSection("a", file));
        // The deleted section already reads as empty although the file on disk still holds it.
        EXPECT_EQ(store.GetSection("A", file), "");
        // Writing to the deleted section makes a new one at the end of the order. It lands behind
        // C, not in its old place at the front, while the renamed section keeps its place.
        store.WriteString("A", "k", "4", file);
        EXPECT_TRUE(store.RenameSection("b", "Bee", file));
        // The length counts the text as passed: 5 for "one=1", 2 line ends and 5 for "two=2" make
        // 12. The line end missing after "two=2" is added on saving and is not counted.
        EXPECT_EQ(store.WriteSection("C", "one=1\n\ntwo=2", file), 12);
        // Writing an empty text still creates the section, though the result is 0. It is saved as
        // an empty line plus the usual blank line.
        EXPECT_EQ(store.WriteSection("D", "", file), 0);
    }
    EXPECT_EQ(Contents("s.ini"), "[Bee]\nk=2\n\n[C]\none=1\n\ntwo=2\n\n[A]\nk=4\n\n[D]\n\n\n");
}

TEST_F(ProfileFileTest, AWrittenFileReadsBackTheSameAndStaysStable) {
    Put("r.ini", "");
    const std::string file = Path("r.ini");
    {
        ProfileFile store;
        for (int s = 0; s < 5; ++s) {
            for (int k = 0; k < 4; ++k) {
                const std::string section = "Game(" + std::to_string(s) + ")";
                store.WriteInt(section, "Rank" + std::to_string(k), s * 10 + k, file);
            }
        }
        // The semicolon inside the value must survive the round trip, so it does not start a
        // comment there.
        store.WriteString("Text", "Descr0", "FOUR ACES; 4A", file);
    }
    const std::string written = Contents("r.ini");
    {
        ProfileFile store;
        for (int s = 0; s < 5; ++s) {
            for (int k = 0; k < 4; ++k) {
                const std::string section = "game(" + std::to_string(s) + ")";
                EXPECT_EQ(store.GetInt(section, "rank" + std::to_string(k), -1, file), s * 10 + k);
            }
        }
        EXPECT_EQ(store.GetString("Text", "Descr0", "", 80, file), "FOUR ACES; 4A");
        // A change and its undo leave the file byte for byte as it was.
        store.WriteInt("Game(2)", "Rank1", 0, file);
        store.WriteInt("Game(2)", "Rank1", 21, file);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Contents("r.ini"), written);
}

TEST_F(ProfileFileTest, UsingAnotherFileWritesTheFirstBack) {
    Put("a.ini", "[main]\nv=1\n");
    Put("b.ini", "[main]\nv=2\n");
    const std::string a = Path("a.ini");
    const std::string b = Path("b.ini");
    ProfileFile store;
    // The store now holds a changed copy of a. The read from b below needs that place and so must
    // save a first, without any Flush from the caller.
    store.WriteInt("main", "v", 10, a);
    EXPECT_EQ(store.GetInt("main", "v", 0, b), 2);
    EXPECT_EQ(store.FileName(), b);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(Contents("a.ini"), "[main]\nv=10\n\n");
    EXPECT_EQ(Contents("b.ini"), "[main]\nv=2\n");  // read only, not rewritten

    // Leaving for a file that cannot be loaded writes b back too.
    store.WriteInt("main", "v", 20, b);
    EXPECT_EQ(store.GetInt("main", "v", -1, Path("missing.ini")), -1);
    EXPECT_EQ(Contents("b.ini"), "[main]\nv=20\n\n");
    EXPECT_FALSE(store.IsLoaded());
    // With no file loaded and no loss pending there is nothing to save, and that counts as
    // success.
    EXPECT_TRUE(store.Flush());
}

TEST_F(ProfileFileTest, AFileIsLoadedCleanAfterWritesToAMissingFile) {
    // The text has no blank line at its end, so even a rewrite with unchanged values would add one
    // and be caught by the byte comparison.
    const std::string original = "; comment\n[main]\nk=1\n";
    Put("a.ini", original);
    {
        ProfileFile store;
        // The lost write is remembered past the switch to a.ini, but must not be applied to it:
        // a.ini still reads 1 and is not rewritten.
        EXPECT_EQ(store.WriteString("main", "k", "2", Path("missing.ini")), 0);
        EXPECT_EQ(store.GetInt("main", "k", 0, Path("a.ini")), 1);
        EXPECT_FALSE(store.Flush());  // the lost write, reported
        EXPECT_FALSE(store.IsDirty());
    }
    EXPECT_EQ(Contents("a.ini"), original);
    EXPECT_FALSE(Exists("missing.ini"));
}

// A write that cannot reach the disk says so: the write itself fails and changes nothing, and the
// next Flush fails once naming the file; the file is never created. Changes dropped because the
// cached file could not be written back when another file was used are reported the same way.
TEST_F(ProfileFileTest, AWriteThatCannotReachTheDiskReportsFailure) {
    Put("a.ini", "[main]\nk=1\n");
    ASSERT_EQ(mkdir(Path("folder.ini").c_str(), 0700), 0);  // not a file to load
    // Each row wraps one kind of write as a plain function, turning the different result types
    // into one success flag, so the same checks run for every row. Lambdas without captures
    // convert to such pointers.
    struct Write {
        const char* label;
        bool (*write)(ProfileFile&, const std::string&);
    };
    const Write writes[] = {
        {"WriteString",
         [](ProfileFile& f, const std::string& file) {
             return f.WriteString("main", "k", "v", file) != 0;
         }},
        {"WriteInt", [](ProfileFile& f,
                        const std::string& file) { return f.WriteInt("main", "k", 5, file) != 0; }},
        {"WriteLong",
         [](ProfileFile& f, const std::string& file) {
             return f.WriteLong("main", "k", 5L, file) != 0;
         }},
        {"WriteDouble",
         [](ProfileFile& f, const std::string& file) {
             return f.WriteDouble("main", "k", 2.5, "%3.2f", file) != 0;
         }},
        {"WriteSection",
         [](ProfileFile& f, const std::string& file) {
             return f.WriteSection("main", "k=2\n", file) != 0;
         }},
        {"RenameSection",
         [](ProfileFile& f, const std::string& file) {
             return f.RenameSection("main", "other", file);
         }},
    };
    for (const char* name : {"missing.ini", "folder.ini"}) {
        for (const Write& w : writes) {
            SCOPED_TRACE(std::string(name) + " " + w.label);
            const std::string file = Path(name);
            ProfileFile store;
            // Loading a good file first makes the failing write also a change of file, so the test
            // shows that a.ini is not disturbed by it.
            EXPECT_EQ(store.GetInt("main", "k", 0, Path("a.ini")), 1);
            EXPECT_FALSE(w.write(store, file));
            EXPECT_EQ(store.GetString("main", "k", "dflt", 80, file), "dflt");
            EXPECT_TRUE(store.IsDirty());  // a loss not yet reported
            EXPECT_FALSE(store.Flush());
            EXPECT_EQ(store.FailedFile(), file);
            EXPECT_FALSE(store.IsDirty());  // told once, not at every flush
            EXPECT_TRUE(store.Flush());
            // The flush form of WriteString agrees with Flush: once the loss has been told, it
            // succeeds.
            EXPECT_EQ(store.WriteString(nullptr, nullptr, nullptr, file), 1);
            EXPECT_TRUE(store.GetSection("main", file).empty());
        }
    }
    EXPECT_FALSE(Exists("missing.ini"));
    EXPECT_TRUE(fs::is_directory(Path("folder.ini")));
    EXPECT_EQ(Contents("a.ini"), "[main]\nk=1\n");

    // A cached file whose temporary file cannot be made (its name is too long): leaving it for
    // another file drops its change, and the next Flush says which file lost it.
    const std::string stuckName = std::string(246, 's') + ".ini";
    Put(stuckName, "[main]\nk=1\n");
    const std::string stuck = Path(stuckName);
    ProfileFile store;
    EXPECT_EQ(store.WriteInt("main", "k", 2, stuck), 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.FailedFile(), stuck);
    EXPECT_EQ(store.WriteInt("main", "k", 3, Path("a.ini")), 1);
    // This false is about the change dropped for the stuck file. The change to a.ini was saved by
    // the same call, as its contents show, and the Flush after that succeeds.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.FailedFile(), stuck);
    EXPECT_EQ(Contents("a.ini"), "[main]\nk=3\n\n");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Contents(stuckName), "[main]\nk=1\n");

    // Letting go on purpose drops the changes without a report.
    EXPECT_EQ(store.WriteInt("main", "k", 4, stuck), 1);
    store.Release();
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(store.Flush());
}

TEST_F(ProfileFileTest, DamagedFilesReadSafely) {
    struct Case {
        const char* label;
        std::string bytes;
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"empty file", "", "main", "k", "default"},
        {"no header", "k=1\nj=2\n", "main", "k", "default"},
        {"no final line end", "[main]\nk=12", "main", "k", "12"},
        {"cut inside a header", "[main]\nk=1\n[ma", "ma", "k", "default"},
        {"CR LF line ends", "[main]\r\nk=5\r\n\r\n[x]\r\n", "main", "k", "5"},
        {"doubled CRs", "[main]\r\r\nk=6\r\r\n", "main", "k", "6"},
        {"header without bracket", "[main\nk=7\n", "main", "k", "7"},
        {"NUL bytes dropped", std::string("[ma\0in]\nk=ab\0cd\n", 16), "main", "k", "abcd"},
    };
    for (const Case& c : cases) {
        // The bytes replace the previous case in the same file, and a new store per case makes
        // sure they are read from disk and not from an earlier copy.
        Put("damaged.ini", c.bytes);
        ProfileFile store;
        EXPECT_EQ(store.GetString(c.section, c.key, "default", 80, Path("damaged.ini")), c.expected)
            << c.label;
        EXPECT_TRUE(store.IsLoaded()) << c.label;
    }
}

// A file the store could not have written (someone else's, or damaged) is read as far as it goes
// but never rewritten: every kind of change is refused, Flush reports the file with the reason,
// and its bytes stay as they were.
TEST_F(ProfileFileTest, FilesNotItsOwnAreReadButNeverRewritten) {
    // The garbage comes from a fixed seed and is the same on every run; the unsigned arithmetic
    // wraps by definition. Line ends with open brackets and NUL bytes are mixed in so that the
    // reader meets broken section headers as well as noise.
    std::string garbage;
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        garbage += static_cast<char>(state >> 24);
        if (i % 997 == 0) garbage += "\n[";
        if (i % 1301 == 0) garbage += std::string(1, '\0') + "\r\n";
    }
    ASSERT_EQ(mkdir(Path("data").c_str(), 0700), 0);
    Put("outside.txt", "[main]\nCredits=5\n");
    struct Case {
        const char* label;
        std::string bytes;  // empty: data/f.ini links to outside.txt
        int credits;        // what a read of main/Credits answers
        const char* reason;
    };
    const Case cases[] = {
        {"binary bytes", garbage, -1, "not text"},
        {"one NUL in a good file", std::string("[main]\nCredits=3\n\0", 18), 3, "not text"},
        {"carriage returns alone", "[main]\rCredits=3\r", -1, "carriage return alone"},
        {"text without sections", "export PATH=/bin\nalias ll='ls -l'\n", -1, "without any"},
        {"a link out of its folder", "", 5, "outside its folder"},
    };
    const std::string file = Path("data/f.ini");
    for (const Case& c : cases) {
        // Removing a symbolic link takes away the link and leaves its target, so outside.txt stays
        // for the comparison.
        fs::remove(file);
        if (c.bytes.empty()) {
            // The relative target is resolved from the link's own folder, data, and so leads one
            // level up and out of it.
            ASSERT_EQ(symlink("../outside.txt", file.c_str()), 0);
        } else {
            Put("data/f.ini", c.bytes);
        }
        const std::string before = Contents(c.bytes.empty() ? "outside.txt" : "data/f.ini");
        ProfileFile store;
        EXPECT_EQ(store.GetInt("main", "Credits", -1, file), c.credits) << c.label;
        EXPECT_NE(store.NotOwnReason(file).find(c.reason), std::string::npos) << c.label;
        // The refusal is also remembered as a loss, so the Flush below fails with the reason
        // although nothing in memory changed.
        EXPECT_EQ(store.WriteInt("main", "Credits", 500, file), 0) << c.label;
        EXPECT_FALSE(store.Flush()) << c.label;
        EXPECT_EQ(store.FailedFile(), file) << c.label;
        EXPECT_NE(store.FailedReason().find(c.reason), std::string::npos) << c.label;
        EXPECT_EQ(store.WriteSection("x", "k=1\n", file), 0) << c.label;
        EXPECT_FALSE(store.DeleteSection("main", file)) << c.label;
        EXPECT_FALSE(store.DeleteKey("main", "Credits", file)) << c.label;
        EXPECT_FALSE(store.RenameSection("main", "other", file)) << c.label;
        EXPECT_FALSE(store.StartFile(file)) << c.label;
        EXPECT_FALSE(store.Flush()) << c.label;
        EXPECT_EQ(Contents(c.bytes.empty() ? "outside.txt" : "data/f.ini"), before) << c.label;
        // A save that renamed a new file over the path would have turned the link into a regular
        // file; this check would notice even if the target's bytes were untouched.
        EXPECT_EQ(fs::is_symlink(file), c.bytes.empty()) << c.label;
    }
}

TEST_F(ProfileFileTest, LinesBeforeTheFirstSectionSurviveARewrite) {
    const std::string original = "; Quintor settings, kept by hand\n\n[main]\nv=1\n\n";
    Put("a.ini", original);
    {
        ProfileFile store;
        EXPECT_TRUE(store.NotOwnReason(Path("a.ini")).empty());
        store.WriteInt("main", "v", 2, Path("a.ini"));
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Contents("a.ini"), "; Quintor settings, kept by hand\n\n[main]\nv=2\n\n");

    // With every section deleted the lines stay, and the file stays one the store rewrites.
    {
        ProfileFile store;
        EXPECT_TRUE(store.DeleteSection("main", Path("a.ini")));
        EXPECT_TRUE(store.Flush());
    }
    // With no section left, a bare "[]" header is written. Without any header the file would count
    // as text without sections and be refused at the next load; it goes again once a real section
    // is written.
    EXPECT_EQ(Contents("a.ini"), "; Quintor settings, kept by hand\n\n[]\n");
    {
        ProfileFile store;
        EXPECT_TRUE(store.NotOwnReason(Path("a.ini")).empty());
        EXPECT_EQ(store.GetInt("main", "v", -1, Path("a.ini")), -1);
        EXPECT_EQ(store.WriteInt("main", "v", 3, Path("a.ini")), 1);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Contents("a.ini"), "; Quintor settings, kept by hand\n\n[main]\nv=3\n\n");
}

// StartFile makes a new file whole at the first Flush, or leaves nothing when that fails.
TEST_F(ProfileFileTest, AStartedFileComesIntoBeingWholeOrNotAtAll) {
    {
        ProfileFile store;
        ASSERT_TRUE(store.StartFile(Path("new.ini")));
        EXPECT_FALSE(Exists("new.ini"));
        EXPECT_EQ(store.WriteSection("card", "Key=1\n", Path("new.ini")), 6);
        EXPECT_FALSE(Exists("new.ini"));
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Contents("new.ini"), "[card]\nKey=1\n\n");
    // umask can be read only by setting it, so it is set to some value and put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat(Path("new.ini").c_str(), &info), 0);
    // The new file must have the rights an ordinary create gives, for example 0644 under a umask
    // of 022, and not the 0600 that mkstemp gives a temporary file.
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);

    // A folder that went away (as a read-only one, whatever the rights of the test): nothing is
    // made, and the Flush says which file it could not write.
    ProfileFile store;
    ASSERT_TRUE(store.StartFile(Path("gone/new.ini")));
    store.WriteSection("card", "Key=1\n", Path("gone/new.ini"));
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.FailedFile(), Path("gone/new.ini"));
    EXPECT_FALSE(Exists("gone"));
}

// The text is built exactly as the store would save it, one blank line after each section, so a
// change and its undo must give back the same bytes.
TEST_F(ProfileFileTest, LargeFilesSurviveAWriteUnchanged) {
    std::string original;
    for (int s = 0; s < 300; ++s) {
        original += "[Section" + std::to_string(s) + "]\nKey=" + std::to_string(s) + "\n";
        if (s == 150) {
            // Section150 is filled until the file passes 30000 bytes. The 150 sections before it
            // take 3080, so well over 20000 bytes fall into this one section.
            for (int k = 0; original.size() < 30000; ++k) {
                original += "Line" + std::to_string(k) + "=" + std::string(40, 'x') + "\n";
            }
        }
        if (s == 299) original += "Long=" + std::string(3000, 'L') + "\n";
        original += "\n";
    }
    Put("big.ini", original);
    const std::string file = Path("big.ini");
    {
        ProfileFile store;
        EXPECT_GT(store.GetSection("Section150", file).size(), 20000u);
        EXPECT_EQ(store.GetString("Section299", "Long", "", 4000, file), std::string(3000, 'L'));
        store.WriteInt("Section0", "Key", 7, file);
        store.WriteInt("Section0", "Key", 0, file);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Contents("big.ini"), original);
}

TEST_F(ProfileFileTest, BufferFormReadsCutLongTexts) {
    Put("c.ini", "[c]\nk=abcdef\n");
    const std::string file = Path("c.ini");
    ProfileFile store;
    struct Case {
        int size;
        const char* expected;
    };
    // A text that fits with its terminator is kept whole, so six characters need a size of 7.
    // Otherwise it is cut to the size minus 2: 6 gives "abcd", 3 gives "a", and 2 or less gives
    // nothing.
    const Case cases[] = {{80, "abcdef"}, {7, "abcdef"}, {6, "abcd"}, {3, "a"}, {2, ""}, {1, ""}};
    for (const Case& c : cases) {
        // One byte more than the largest size tested, so that buffer[c.size] is a valid mark to
        // check even for 80.
        char buffer[81];
        std::fill(std::begin(buffer), std::end(buffer), '#');
        const int placed = store.GetString("c", "k", "", buffer, c.size, file);
        EXPECT_STREQ(buffer, c.expected) << c.size;
        EXPECT_EQ(placed, static_cast<int>(std::strlen(c.expected))) << c.size;
        EXPECT_EQ(buffer[c.size], '#') << c.size;  // nothing beyond the buffer
        EXPECT_EQ(store.GetString("c", "k", "", c.size, file), c.expected) << c.size;
        // The default is cut by the same rule as a stored value.
        EXPECT_EQ(store.GetString("c", "absent", "abcdef", c.size, file), c.expected) << c.size;
    }

    char buffer[4] = {'#', '#', '#', '#'};
    // A size of zero or less leaves no room even for a terminator, so nothing may be written and
    // the mark must stay.
    EXPECT_EQ(store.GetString("c", "k", "", buffer, 0, file), 0);
    EXPECT_EQ(store.GetString("c", "k", "", buffer, -5, file), 0);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(store.GetString("c", "k", "", nullptr, 10, file), 0);
    EXPECT_EQ(store.GetString("c", "k", "", -1, file), "");

    char sectionBuffer[10];
    // The nine characters would need a size of 10 with the terminator. At 9 the text is cut to 9 -
    // 2 = 7.
    EXPECT_EQ(store.GetSection("c", sectionBuffer, 9, file), 7);  // "k=abcdef\n" is 9 long
    EXPECT_STREQ(sectionBuffer, "k=abcde");
    EXPECT_EQ(store.GetSection("c", sectionBuffer, 10, file), 9);
    EXPECT_STREQ(sectionBuffer, "k=abcdef\n");
    EXPECT_EQ(store.GetSection("none", sectionBuffer, 10, file), 0);
    EXPECT_STREQ(sectionBuffer, "");
}

TEST_F(ProfileFileTest, PathsDifferingInCaseAreDifferentFiles) {
    Put("a.ini", "[main]\nv=1\n");
    Put("A.ini", "[main]\nv=2\n");
    // Where the file system ignores case, the second Put overwrote the first and a.ini now reads
    // v=2, so there are no two files to compare.
    if (Contents("a.ini") != "[main]\nv=1\n") GTEST_SKIP() << "file system ignores case";
    {
        ProfileFile store;
        store.WriteInt("main", "v", 11, Path("a.ini"));
        EXPECT_EQ(store.GetInt("main", "v", 0, Path("A.ini")), 2);
        store.WriteInt("main", "v", 22, Path("A.ini"));
        // Going back to a.ini saves A.ini and loads a.ini again from disk, so 11 shows that the
        // first change was saved under the right name.
        EXPECT_EQ(store.GetInt("main", "v", 0, Path("a.ini")), 11);
    }
    EXPECT_EQ(Contents("a.ini"), "[main]\nv=11\n\n");
    EXPECT_EQ(Contents("A.ini"), "[main]\nv=22\n\n");
}

TEST_F(ProfileFileTest, FlushKeepsPermissionsAndSymbolicLinks) {
    Put("real.ini", "[main]\nv=1\n");
    // A mode that differs from what a newly created file usually gets shows whether the save
    // carries the old rights over.
    ASSERT_EQ(chmod(Path("real.ini").c_str(), 0640), 0);
    // This link stays inside its folder, so the file counts as the store's own and may be
    // rewritten through it, unlike a link leading outside.
    ASSERT_EQ(symlink("real.ini", Path("link.ini").c_str()), 0);
    {
        ProfileFile store;
        store.WriteInt("main", "v", 2, Path("link.ini"));
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_TRUE(fs::is_symlink(Path("link.ini")));
    EXPECT_EQ(Contents("real.ini"), "[main]\nv=2\n\n");
    struct stat info {};
    ASSERT_EQ(stat(Path("real.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), (std::set<std::string>{"link.ini", "real.ini"}));
}

TEST_F(ProfileFileTest, AFailedFlushKeepsTheChangesInMemoryAndLeavesNoTemporaryFile) {
    Put("g.qgm", "[main]\nv=1\n");
    const std::string file = Path("g.qgm");
    ProfileFile store;
    store.WriteInt("main", "v", 2, file);

    // The file was replaced by a directory after loading: the rename cannot succeed.
    ASSERT_EQ(rename(file.c_str(), Path("saved").c_str()), 0);
    ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(Entries(), (std::set<std::string>{"g.qgm", "saved"}));
    // The path is a directory now, so the 2 can come only from the copy in memory.
    EXPECT_EQ(store.GetInt("main", "v", 0, file), 2);

    ASSERT_EQ(rmdir(file.c_str()), 0);
    ASSERT_EQ(rename(Path("saved").c_str(), file.c_str()), 0);
    // The retry needs no new write call: the changes kept after the failure are saved as soon as
    // the path is usable again.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(Contents("g.qgm"), "[main]\nv=2\n\n");

    // The whole directory is gone.
    store.WriteInt("main", "v", 3, file);
    fs::remove_all(dir_);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    // A failed save must not recreate the missing directory.
    EXPECT_FALSE(fs::exists(dir_));
}

TEST_F(ProfileFileTest, AFailedFlushLeavesTheOldFileWhole) {
    Put("g.qgm", "[main]\nv=1\n");
    const std::string file = Path("g.qgm");
    ProfileFile store;
    store.WriteInt("main", "v", 2, file);
    ASSERT_EQ(chmod(dir_.c_str(), 0500), 0);
    // A process such as root can write here in spite of the mode, and then the save would not
    // fail, so the test is skipped.
    if (access(dir_.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running with rights that ignore a read-only directory";
    }
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    // A directory without write permission can still be listed and read, so the old contents can
    // be checked while the save is blocked.
    EXPECT_EQ(Contents("g.qgm"), "[main]\nv=1\n");
    EXPECT_EQ(Entries(), (std::set<std::string>{"g.qgm"}));

    ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Contents("g.qgm"), "[main]\nv=2\n\n");
}

TEST_F(ProfileFileTest, NumbersUseADecimalPointInAnyLocale) {
    const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    // The text is copied because setlocale may reuse the returned storage in the next call, and
    // the name is needed again at the end.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool switched = false;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    }
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed";
    Put("l.ini", "[main]\nrate=1.75\n");
    const std::string file = Path("l.ini");
    ProfileFile store;
    // If the conversions followed the locale, "1.75" would be read as 1, stopping at the point,
    // and 12.5 would be written as "12,50".
    const double rate = store.GetDouble("main", "rate", 0.0, file);
    store.WriteDouble("main", "pct", 12.5, "%.2f", file);
    const std::string pct = store.GetString("main", "pct", "", 80, file);
    // The locale belongs to the whole process, so it is put back before the checks, and later
    // tests do not run with a decimal comma.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(rate, 1.75);
    EXPECT_EQ(pct, "12.50");
}

TEST_F(ProfileFileTest, AMissingFileIsNeverCreated) {
    const std::string file = Path("nothing.ini");
    {
        ProfileFile store;
        EXPECT_EQ(store.GetString("main", "k", "dflt", 80, file), "dflt");
        EXPECT_EQ(store.GetDouble("main", "k", 1.5, file), 1.5);
        EXPECT_EQ(store.GetSection("main", file), "");
        EXPECT_EQ(store.WriteString("main", "k", "v", file), 0);
        EXPECT_EQ(store.GetString("main", "k", "dflt", 80, file), "dflt");
        // The failed write counts as a loss waiting to be reported, although no file is loaded and
        // the value itself was not kept.
        EXPECT_TRUE(store.IsDirty());
    }  // the destructor's flush creates nothing either
    EXPECT_FALSE(Exists("nothing.ini"));
    ASSERT_EQ(mkdir(file.c_str(), 0700), 0);  // a directory is not a file to load
    ProfileFile store;
    EXPECT_EQ(store.GetInt("main", "k", -3, file), -3);
    EXPECT_FALSE(store.IsLoaded());
}

}  // namespace
}  // namespace quintor

namespace quintor {
namespace {

// Writes the file format cannot hold are refused, so they can never split or merge sections when
// the file is read again.
TEST_F(ProfileFileTest, WritesTheFormatCannotHoldAreRefusedAndChangeNothing) {
    const std::string original = "[main]\nMode=2\n\n[Other]\nKey=1\n\n";
    Put("g.qgm", original);
    const std::string file = Path("g.qgm");
    ProfileFile store;
    struct Refused {
        std::string section, key, value;
    };
    // Each case would change how the file is read back: a line end in a value could start a new
    // header, an equals sign would end the key early, a key beginning with a bracket would read as
    // a header, and a closing bracket would cut the section name short.
    const std::vector<Refused> cases = {
        {"main", "Credits", "5\n[Other]"},
        {"main", "Cred\nits", "5"},
        {"main", "Cre=dits", "5"},
        {"main", "[Other]", "5"},
        {"ma]in", "Credits", "5"},
        {"main", "Credits", "5\r"},
        // A carriage return inside a line would make a file whose lines end in one alone, which
        // the store would never rewrite again.
        {"main", "Credits", "5\r6"},
        {"main", "Cre\rdits", "5"},
        {"ma\rin", "Credits", "5"},
    };
    for (const Refused& c : cases) {
        EXPECT_EQ(store.WriteString(c.section.c_str(), c.key.c_str(), c.value.c_str(), file), 0)
            << c.key << " / " << c.value;
    }
    // The text is checked as a whole: one header line inside it refuses all of it, so not even
    // Mode=3 is taken over.
    EXPECT_EQ(store.WriteSection("main", "Mode=3\n[Other]\nKey=9\n", file), 0);
    EXPECT_EQ(store.WriteSection("main", "Mode=3\rKey=9\n", file), 0);
    EXPECT_FALSE(store.RenameSection("main", "ma\rin", file));
    EXPECT_FALSE(store.RenameSection("main", "Other]x", file));
    // A write refused for its form is not a loss to report later. The store stays clean and Flush
    // succeeds, unlike after a write to a file that cannot be loaded.
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Contents("g.qgm"), original);

    EXPECT_EQ(store.WriteString("main", "Credits", "5", file), 1);  // a sound write still works
    // The other section still has its own value and not the 9 from the refused section text.
    EXPECT_EQ(store.GetInt("Other", "Key", 0, file), 1);
}

}  // namespace
}  // namespace quintor

// What the document does with files it did not expect: a damaged settings file, a file opened
// that is no game file, a game file that is missing, one open in another copy of the program, and
// the player's files in a folder the program cannot write.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app_fixture.h"
#include "document/data_dir_lock.h"
#include "document/file_set.h"
#include "document/quintor_doc.h"
#include "store/profile_file.h"

namespace quintor {
namespace {

using testing_app::DataDirTest;
using testing_app::FileExists;
using testing_app::ProgramRun;
using testing_app::ReadFile;

std::string Shipped(const char* name) {
    return ReadFile(std::string(QUINTOR_RESOURCE_DIR) + "/" + name);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A settings file that gives no pay tables is neither dealt from nor taken for an old version:
// the start says why and offers the shipped one, keeping the damaged file aside; declined (or with
// nothing shipped to offer) the program does not go on.
TEST_F(DataDirTest, ADamagedSettingsFileIsSaidAndTheShippedOneOffered) {
    struct Case {
        const char* label;
        std::string bytes;  // empty with `missing`: no settings file at all
        const char* reason;
        bool shipped;  // the shipped Quintor.114 is there to offer
        bool accept;
    };
    const std::string binary(
        "\x7f"
        "ELF\x02\x01\x01\0\0garbage",
        16);
    const Case cases[] = {
        {"empty", "", "it holds no pay tables", true, true},
        {"truncated", "[main]\nVer=1\nCurrGame=", "it holds no pay tables", true, true},
        {"binary", binary, "it holds bytes that are not text", true, true},
        {"carriage returns alone", "[main]\rVer=1\r[Jacks or Better(0)]\rPayLines=9\r",
         "its lines end in a carriage return alone", true, true},
        {"not INI", "<html><body>settings</body></html>\n", "it holds text without any [section]",
         true, true},
        {"declined", binary, "it holds bytes that are not text", true, false},
        {"nothing shipped", binary, "it holds bytes that are not text", false, true},
    };
    { auto first = Start(); }  // the first run puts the shipped files in place
    const std::string ini = InDir("Quintor.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(ini + ".damaged");
        dir.File("Quintor.ini", c.bytes);
        std::filesystem::remove(InDir("Quintor.114"));
        if (c.shipped) testing_app::CopyShippedFiles(Dir());
        auto run = Start();
        EXPECT_EQ(run->doc->SettingsDamage(), c.reason);
        EXPECT_EQ(ReadFile(ini), c.bytes);  // not migrated, not rewritten
        EXPECT_FALSE(FileExists(InDir("Quintor.old")));
        run->ui.answers = {c.accept};
        const bool goesOn = run->doc->OnStartUp();
        EXPECT_EQ(goesOn, c.shipped && c.accept);
        const std::string told =
            c.shipped ? run->ui.questions.at(0).text : run->ui.messages.at(0).text;
        EXPECT_TRUE(Contains(
            told, "\"" + ini + "\" gives Quintor no pay tables to deal from: " + c.reason + "."))
            << told;
        if (goesOn) {
            EXPECT_EQ(ReadFile(ini + ".damaged"), c.bytes);
            EXPECT_EQ(ReadFile(ini), Shipped("Quintor.114"));
            EXPECT_EQ(run->play->ident.gameName, "Jacks or Better");
            EXPECT_GT(run->play->rules->payTable.payLineCount, 0);
            EXPECT_TRUE(run->doc->SettingsDamage().empty());
        } else {
            EXPECT_EQ(ReadFile(ini), c.bytes);
            EXPECT_FALSE(FileExists(ini + ".damaged"));
            EXPECT_FALSE(run->ui.messages.empty());
        }
    }
}

// File > Open of a file that is no game file says so and changes nothing: not the file, not the
// machine, not the current game file.
TEST_F(DataDirTest, OpeningAFileThatIsNoGameFileLeavesItAndTheMachineAlone) {
    struct Case {
        const char* label;
        std::string bytes;
        const char* reason;
    };
    std::string random;
    unsigned state = 99;
    for (int i = 0; i < 4000; ++i) {
        state = state * 1103515245u + 12345u;
        random += static_cast<char>(state >> 24);
    }
    const Case cases[] = {
        {"random bytes", random, "it holds bytes that are not text"},
        {"a text file", "Dear diary,\nno sections here.\n", "it holds text without any [section]"},
        {"another program's INI", "[Desktop Entry]\nName=Editor\n",
         "it holds no [main] section of a game"},
    };
    auto run = Start();
    run->play->settings.credits.Set(480);
    run->play->settings.coinValue = 0.25;
    const std::string current = run->doc->CurrentGameFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = dir.File("other.qgm", c.bytes);
        run->ui.messages.clear();
        run->ui.paths = {path};
        run->doc->OnFileOpen();
        ASSERT_EQ(run->ui.messages.size(), 1u);
        EXPECT_EQ(run->ui.messages[0].text, "\"" + path + "\" is not a Quintor game file: " +
                                                c.reason + ". Quintor left it as it is.");
        EXPECT_EQ(ReadFile(path), c.bytes);
        EXPECT_EQ(run->doc->CurrentGameFile(), current);
        EXPECT_EQ(run->play->settings.credits, 480);
        EXPECT_DOUBLE_EQ(run->play->settings.coinValue, 0.25);
    }
    // An empty file is a game not begun: it opens.
    const std::string empty = dir.File("empty.qgm", "");
    run->ui.messages.clear();
    run->ui.paths = {empty};
    run->doc->OnFileOpen();
    EXPECT_TRUE(run->ui.messages.empty());
    EXPECT_EQ(run->doc->CurrentGameFile(), empty);
}

// A current game file that is not there is made afresh, so that saving works; Default.qgm without
// a word, another one told; one that cannot be made gives way to Default.qgm.
TEST_F(DataDirTest, AMissingGameFileIsMadeAfreshOrSaidExactly) {
    struct Case {
        const char* label;
        std::string currGame;  // empty: the default game file
        std::string used;      // the game file the program goes on with
        const char* told;      // in the start's message; "" for none
    };
    const Case cases[] = {
        {"Default.qgm", "", InDir("Default.qgm"), ""},
        {"another game file", InDir("gone.qgm"), InDir("gone.qgm"),
         "was not there, so Quintor started a new game in it"},
        {"in a folder that is gone", InDir("no-folder/x.qgm"), InDir("Default.qgm"),
         "is not there and cannot be made, so Quintor goes on with"},
    };
    { auto first = Start(); }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(InDir("Default.qgm"));
        {
            ProfileFile editor;
            editor.WriteString("main", "CurrGame",
                               c.currGame.empty() ? nullptr : c.currGame.c_str(),
                               InDir("Quintor.ini"));
            ASSERT_TRUE(editor.Flush());
        }
        auto run = Start();
        EXPECT_EQ(run->doc->CurrentGameFile(), c.used);
        EXPECT_TRUE(FileExists(c.used));
        EXPECT_TRUE(run->doc->OnStartUp());
        if (*c.told == '\0') {
            EXPECT_TRUE(run->ui.messages.empty());
        } else {
            ASSERT_EQ(run->ui.messages.size(), 1u);
            EXPECT_TRUE(Contains(run->ui.messages[0].text, c.told)) << run->ui.messages[0].text;
        }
        run->play->settings.credits.Set(40);
        EXPECT_TRUE(run->Close());  // no "could not write" at exit
        EXPECT_TRUE(run->ui.questions.empty());
        run.reset();
        ProfileFile reader;
        EXPECT_EQ(reader.GetInt("main", "Credits", -1, c.used), 40);
    }
}

// A game file linked to a file in another folder, and a settings file with a byte that is not
// text, are read but never rewritten: the start says so, and so does every save of the game, with
// the reason.
TEST_F(DataDirTest, AGameFileLinkedOutOfItsFolderIsReadButNeverWritten) {
    { auto first = Start(); }
    std::filesystem::create_directory(InDir("elsewhere"));
    const std::string target = InDir("elsewhere/notes.qgm");
    const std::string bytes = "[main]\nGameName=Deuces Wild\nCredits=77\n";
    std::ofstream(target) << bytes;
    std::filesystem::create_symlink(target, InDir("linked.qgm"));
    {
        ProfileFile editor;
        editor.WriteString("main", "CurrGame", InDir("linked.qgm").c_str(), InDir("Quintor.ini"));
        ASSERT_TRUE(editor.Flush());
    }
    // The settings file holds a NUL byte at its end: its tables are read, it is not written.
    std::ofstream(InDir("Quintor.ini"), std::ios::app).write("\0", 1);
    auto run = Start();
    EXPECT_EQ(run->play->ident.gameName, "Deuces Wild");
    EXPECT_EQ(run->play->settings.credits, 77);
    EXPECT_TRUE(run->doc->OnStartUp());
    ASSERT_EQ(run->ui.messages.size(), 2u);
    EXPECT_TRUE(Contains(run->ui.messages[0].text,
                         "Quintor reads its settings file \"" + InDir("Quintor.ini") +
                             "\" but will not write it: it holds bytes that are not text"))
        << run->ui.messages[0].text;
    EXPECT_TRUE(Contains(run->ui.messages[1].text,
                         "will not write it: it is a link to a file outside its folder"))
        << run->ui.messages[1].text;
    run->play->settings.credits.Set(5);
    run->doc->OnFileSave();
    ASSERT_EQ(run->ui.messages.size(), 3u);
    EXPECT_TRUE(Contains(run->ui.messages[2].text,
                         "\"" + InDir("linked.qgm") +
                             "\": it is a link to a file outside its folder, so Quintor leaves it "
                             "as it is."))
        << run->ui.messages[2].text;
    EXPECT_EQ(ReadFile(target), bytes);
    EXPECT_TRUE(std::filesystem::is_symlink(InDir("linked.qgm")));
}

// Two copies of the program on different data directories cannot both have one game file open.
TEST(GameFileLock, AGameFileOpenInAnotherCopyIsRefused) {
    testing_files::TempDir dir;
    const std::string a = dir.Path("a");
    const std::string b = dir.Path("b");
    for (const std::string& d : {a, b}) {
        std::filesystem::create_directory(d);
        testing_app::CopyShippedFiles(d);
    }
    auto first = std::make_unique<ProgramRun>(MakeFileSet(a, a));
    auto second = std::make_unique<ProgramRun>(MakeFileSet(b, b));
    const std::string held = a + "/Default.qgm";
    const std::string own = b + "/Default.qgm";
    const std::string before = ReadFile(held);
    const std::string refused =
        "\"" + held +
        "\" is open in another copy of Quintor. Close it there first, or choose "
        "another game file.";
    struct Command {
        const char* label;
        void (CQuintorDoc::*run)();
    };
    for (const Command& c :
         {Command{"Open", &CQuintorDoc::OnFileOpen}, Command{"New", &CQuintorDoc::OnFileNew},
          Command{"Save As", &CQuintorDoc::OnFileSaveAs}}) {
        SCOPED_TRACE(c.label);
        second->ui.messages.clear();
        second->ui.paths = {held};
        ((*second->doc).*c.run)();
        ASSERT_EQ(second->ui.messages.size(), 1u);
        EXPECT_EQ(second->ui.messages[0].text, refused);
        EXPECT_EQ(second->doc->CurrentGameFile(), own);
    }
    EXPECT_EQ(ReadFile(held), before);

    // At start, the current game file held elsewhere gives way to the copy's own Default.qgm.
    {
        ProfileFile editor;
        editor.WriteString("main", "CurrGame", held.c_str(), b + "/Quintor.ini");
        ASSERT_TRUE(editor.Flush());
    }
    second.reset();
    second = std::make_unique<ProgramRun>(MakeFileSet(b, b));
    EXPECT_EQ(second->doc->CurrentGameFile(), own);
    EXPECT_TRUE(second->doc->OnStartUp());
    ASSERT_EQ(second->ui.messages.size(), 1u);
    EXPECT_TRUE(Contains(second->ui.messages[0].text, "is open in another copy of Quintor"));

    // Once the first copy has let go of it, the file opens; the file left is free again.
    EXPECT_TRUE(first->Close());
    first.reset();
    second->ui.paths = {held};
    second->doc->OnFileOpen();
    EXPECT_EQ(second->doc->CurrentGameFile(), held);
    DataDirLock other;
    EXPECT_EQ(other.TryLockFile(GameFileLockPath(own)), DataDirLock::Result::kAcquired);
    EXPECT_EQ(other.TryLockFile(GameFileLockPath(held)), DataDirLock::Result::kHeld);
}

// The player's files in a folder the program cannot write are copied to the data directory, with
// the current game file, and the player is told; an earlier copy is used as it is.
TEST(ReadOnlyProgramFolder, ThePlayersFilesAreCopiedAndThePlayerTold) {
    testing_files::TempDir dir;
    const std::string program = dir.Path("program");
    const std::string user = dir.Path("user");
    std::filesystem::create_directory(program);
    std::filesystem::create_directory(user);
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114",
                               program + "/Quintor.ini");
    {
        ProfileFile editor;
        editor.WriteString("main", "CurrGame", (program + "/Mine.qgm").c_str(),
                           program + "/Quintor.ini");
        ASSERT_TRUE(editor.Flush());
    }
    std::ofstream(program + "/Mine.qgm") << "[main]\nGameName=Jacks or Better\nCredits=4000\n"
                                            "Coin=0.25\n";
    std::ofstream(program + "/Game Analyses.ini") << "[Jacks or Better(0)]\nER=1\n";

    const FileSet files = MakeFileSet(program, user);
    const std::string notice = CopyPlayersFiles(program, files);
    EXPECT_TRUE(Contains(notice, "Quintor cannot write in \"" + program +
                                     "\", which holds your "
                                     "files"))
        << notice;
    EXPECT_TRUE(Contains(notice, "copied them to \"" + user + "\"")) << notice;
    for (const char* name : {"Quintor.ini", "Mine.qgm", "Game Analyses.ini"}) {
        EXPECT_TRUE(FileExists(user + "/" + name)) << name;
    }
    ProfileFile reader;
    EXPECT_EQ(reader.GetString("main", "CurrGame", "", 256, user + "/Quintor.ini"),
              user + "/Mine.qgm");
    EXPECT_EQ(CopyPlayersFiles(program, files), "");  // copied before: nothing again

    FileSet told = files;
    told.notice = notice;
    ProgramRun run(told);
    EXPECT_EQ(run.doc->CurrentGameFile(), user + "/Mine.qgm");
    EXPECT_EQ(run.play->settings.credits, 4000);  // the player's $1000, seen
    EXPECT_TRUE(run.doc->OnStartUp());
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_EQ(run.ui.messages[0].text, notice);
}

// The same through the program's own choice of folders, where the rights of the test let a folder
// be read-only.
TEST(ReadOnlyProgramFolder, LocateFileSetCopiesThePlayersFiles) {
    testing_files::TempDir dir;
    const std::string program = dir.Path("program");
    const std::string user = dir.Path("user");
    std::filesystem::create_directory(program);
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114",
                               program + "/Quintor.ini");
    std::ofstream(program + "/Default.qgm") << "[main]\nCredits=4000\n";
    std::filesystem::permissions(
        program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool readOnly = access(program.c_str(), W_OK) != 0;
    FileSet files;
    if (readOnly) files = LocateFileSet(program, "", user);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    if (!readOnly) GTEST_SKIP() << "running with rights that ignore a read-only folder";
    EXPECT_EQ(files.dataDir, user);
    EXPECT_TRUE(Contains(files.notice, "Quintor cannot write in \"" + program + "\""));
    EXPECT_EQ(ReadFile(user + "/Default.qgm"), "[main]\nCredits=4000\n");
}

}  // namespace
}  // namespace quintor

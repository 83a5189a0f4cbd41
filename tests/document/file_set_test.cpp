#include "document/file_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "app_fixture.h"
#include "game/game_catalogue.h"
#include "store/profile_file.h"

namespace quintor {
namespace {

using testing_app::DataDirTest;
using testing_app::FileExists;
using testing_app::ReadFile;

std::string Value(const std::string& file, const std::string& section, const std::string& key) {
    ProfileFile reader;
    return reader.GetString(section, key, "<none>", 8192, file);
}

using FirstRun = DataDirTest;

TEST_F(FirstRun, RenamesTheShippedFilesIntoPlaceAndTheNextStartRenamesNothing) {
    const std::string shippedSettings = ReadFile(InDir("Quintor.114"));
    {
        auto run = Start();
        EXPECT_EQ(run->play->ident.gameName, "Jacks or Better");
        EXPECT_EQ(run->play->ident.gameId, 300);
        EXPECT_EQ(run->doc->CurrentGameFile(), InDir("Default.qgm"));
        EXPECT_EQ(run->ui.title, "Jacks or Better");
        EXPECT_TRUE(run->Close());
    }
    EXPECT_TRUE(FileExists(InDir("Quintor.ini")));
    EXPECT_TRUE(FileExists(InDir("Default.qgm")));
    EXPECT_TRUE(FileExists(InDir("Game Analyses.ini")));
    for (const char* gone : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        EXPECT_FALSE(FileExists(InDir(gone))) << gone;
    }
    EXPECT_EQ(Value(InDir("Quintor.ini"), "main", "Ver"), "1");
    EXPECT_EQ(Value(InDir("Quintor.ini"), "main", "CurrGame"), InDir("Default.qgm"));

    // A rebuild puts the shipped files beside the program again; a settings file of this version
    // is no upgrade, so the player's files stay and the shipped ones are left alone.
    ProfileFile editor;
    editor.WriteString("User Games", "3", "9003,Kept Game", InDir("Quintor.ini"));
    editor.WriteString("main", "Credits", "123", InDir("Default.qgm"));
    ASSERT_TRUE(editor.Flush());
    testing_app::CopyShippedFiles(Dir());
    {
        auto run = Start();
        EXPECT_EQ(run->play->settings.credits, 123);
    }
    EXPECT_EQ(ReadFile(InDir("Quintor.114")), shippedSettings);
    EXPECT_TRUE(FileExists(InDir("Default.114")));
    EXPECT_FALSE(FileExists(InDir("Quintor.old")));
    EXPECT_EQ(Value(InDir("Quintor.ini"), "User Games", "3"), "9003,Kept Game");
}

TEST_F(FirstRun, CopiesTheShippedFilesIntoASeparateDataDirectory) {
    const std::string data = InDir("data");
    std::filesystem::create_directory(data);
    files = MakeFileSet(Dir(), data);
    EXPECT_TRUE(files.copyShipped);
    {
        auto run = Start();
        EXPECT_EQ(run->doc->CurrentGameFile(), data + "/Default.qgm");
        EXPECT_EQ(run->ui.title, "Jacks or Better");
        EXPECT_TRUE(run->Close());
    }
    for (const char* name : {"Quintor.ini", "Default.qgm", "Game Analyses.ini"}) {
        EXPECT_TRUE(FileExists(data + "/" + name)) << name;
    }
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        EXPECT_TRUE(FileExists(InDir(name))) << name;  // the installed program stays whole
    }
}

// An installed program: the executables in bin/, the shipped files in share/quintor/, both
// writable here as they are for root. The first run copies the shipped files into the user's data
// directory and leaves the installed folders as they were; a program with its files beside it (a
// build tree, an unpacked folder) keeps them there.
TEST_F(FirstRun, AnInstalledProgramKeepsItsFilesInTheUsersDataDirectory) {
    const std::string bin = InDir("usr/bin");
    const std::string share = InDir("usr/share/quintor");
    const std::string user = InDir("home/.local/share/Quintor");
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share);
    testing_app::CopyShippedFiles(share);

    files = LocateFileSet(bin, share, user);
    EXPECT_EQ(files.programDir, share);
    EXPECT_EQ(files.dataDir, user);
    EXPECT_TRUE(files.copyShipped);
    EXPECT_TRUE(std::filesystem::is_directory(user));
    {
        auto run = Start();
        EXPECT_EQ(run->doc->CurrentGameFile(), user + "/Default.qgm");
        run->play->settings.credits.Set(40);
        EXPECT_TRUE(run->Close());
    }
    for (const char* name : {"Quintor.ini", "Default.qgm", "Game Analyses.ini"}) {
        EXPECT_TRUE(FileExists(user + "/" + name)) << name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bin), {}), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(share), {}), 3);
    EXPECT_EQ(ReadFile(share + "/Quintor.114"), ReadFile(InDir("Quintor.114")));
    // The next start continues from the user's files.
    {
        files = LocateFileSet(bin, share, user);
        auto run = Start();
        EXPECT_EQ(run->play->settings.credits, 40);
    }

    // The shipped or the settings file beside the program: files stay beside it.
    for (const char* beside : {"Quintor.114", "Quintor.ini"}) {
        std::filesystem::copy_file(InDir("Quintor.114"), bin + "/" + beside);
        const FileSet here = LocateFileSet(bin, share, user);
        EXPECT_EQ(here.programDir, bin) << beside;
        EXPECT_EQ(here.dataDir, bin) << beside;
        EXPECT_FALSE(here.copyShipped) << beside;
        std::filesystem::remove(bin + "/" + beside);
    }
    // No shipped files in the share folder either: as before, beside the writable program.
    EXPECT_EQ(LocateFileSet(bin, InDir("nowhere"), user).dataDir, bin);
}

TEST_F(FirstRun, KeepsAGameFileThatIsAlreadyThere) {
    // Only the settings file went missing: the player's money is not replaced by the shipped file.
    dir.File("Default.qgm", "[main]\nCredits=77\n");
    auto run = Start();
    EXPECT_EQ(run->play->settings.credits, 77);
    EXPECT_TRUE(FileExists(InDir("Quintor.ini")));
}

TEST_F(FirstRun, WithoutShippedFilesEveryValueIsItsDefaultAndTheNextStartTriesAgain) {
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        std::filesystem::remove(InDir(name));
    }
    {
        auto run = Start();
        EXPECT_EQ(run->play->ident.gameName, "Jacks or Better");
        EXPECT_EQ(run->play->settings.credits, 0);
        EXPECT_EQ(run->play->settings.mode, 1);
    }
    EXPECT_FALSE(FileExists(InDir("Quintor.ini")));
    testing_app::CopyShippedFiles(Dir());
    auto run = Start();
    EXPECT_TRUE(FileExists(InDir("Quintor.ini")));
    EXPECT_EQ(run->play->settings.mode, 2);  // the shipped game file's Warning mode
}

class Upgrade : public DataDirTest {
  protected:
    void SetUp() override {
        DataDirTest::SetUp();
        // The previous version: no Ver, user games as four characters and a name, a user game's
        // definition under its bare name, statistics sections without a table index.
        oldSettings =
            "[main]\nCurrGame=" + InDir("Mine.qgm") +
            "\n\n[User Games]\n1=U001My Game\n2=abc\n\n"
            "[My Game]\nPaylines=1\nRank0=0\nDescr0=ROYAL FLUSH\nPayout0=250\nMaxPayout0=4000\n"
            "NextIndex=7\nType=3\n";
        dir.File("Quintor.ini", oldSettings);
        dir.File("Quintor.old", "[main]\nStale=1\n");
        dir.File("Game Analyses.ini",
                 "[My Game(0)]\nER=0.9954\nNothing=12\t34\nWins=1\t2\t3\n\n"
                 "[User Game 2(0)]\nER=0\nNothing=5\n");
        dir.File("Mine.qgm",
                 "[main]\nGameName=My Game\nGameID=1\nCredits=55\n\n"
                 "[Jacks or Better]\nCreditsPlayed=100\nFirstError=3\nHandsPlayed=20\n\n"
                 "[My Game]\nCreditsPlayed=7\nFirstError=1\n\n"
                 "[Pick 'Em Poker]\nCreditsPlayed=9\n\n"
                 "[Bonus 5 Aces Poker]\nCreditsPlayed=4\n");
        dir.File("Default.qgm", "[main]\nGameName=deuces wild\n");
    }
    std::string oldSettings;
};

TEST_F(Upgrade, KeepsThePreviousFilesAndCarriesTheUserGamesAcross) {
    {
        auto run = Start();
        // CurrGame came across: the machine continues with the player's own file.
        EXPECT_EQ(run->doc->CurrentGameFile(), InDir("Mine.qgm"));
        EXPECT_EQ(run->play->ident.gameName, "My Game");
        EXPECT_EQ(run->play->ident.gameId, 9001);
        EXPECT_EQ(run->play->settings.credits, 55);
        EXPECT_EQ(run->play->stats.game.creditsPlayed, 7);
        EXPECT_EQ(run->ui.title, "My Game (Mine.qgm)");
    }
    EXPECT_EQ(ReadFile(InDir("Quintor.old")), oldSettings);
    EXPECT_FALSE(FileExists(InDir("Quintor.114")));
    EXPECT_FALSE(FileExists(InDir("Game Analyses.114")));
    EXPECT_TRUE(FileExists(InDir("Default.114")));  // the upgrade keeps the player's game files
    EXPECT_EQ(Value(InDir("Game Analyses.old"), "My Game(0)", "ER"), "0.9954");

    const std::string ini = InDir("Quintor.ini");
    EXPECT_EQ(Value(ini, "main", "Ver"), "1");
    EXPECT_EQ(Value(ini, "main", "CurrGame"), InDir("Mine.qgm"));
    EXPECT_EQ(Value(ini, "User Games", "1"), "9001,My Game");
    EXPECT_EQ(Value(ini, "User Games", "2"), "9002,User Game 2");  // too short: the new file's
    EXPECT_EQ(Value(ini, "My Game(0)", "Descr0"), "ROYAL FLUSH");
    EXPECT_EQ(Value(ini, "My Game(0)", "NextIndex"), "-1");
    EXPECT_EQ(Value(ini, "My Game(0)", "PrevIndex"), "-1");
    EXPECT_EQ(Value(ini, "My Game(0)", "Type"), "1");

    const std::string analyses = InDir("Game Analyses.ini");
    EXPECT_EQ(Value(analyses, "My Game(0)", "Nothing"), "0;12;34");
    EXPECT_EQ(Value(analyses, "My Game(0)", "Wins"), "1;2;3");
    EXPECT_EQ(Value(analyses, "User Game 2(0)", "ER"), "<none>");  // ER 0 stays behind

    const std::string mine = InDir("Mine.qgm");
    EXPECT_EQ(Value(mine, "main", "GameID"), "9001");
    EXPECT_EQ(Value(mine, "ActiveTbl", "Jacks or Better"), "0");
    EXPECT_EQ(Value(mine, "ActiveTbl", "My Game"), "0");
    EXPECT_EQ(Value(mine, "Jacks or Better(0)", "HandsPlayed"), "20");
    EXPECT_EQ(Value(mine, "Jacks or Better(0)", "FirstError"), "<none>");
    EXPECT_EQ(Value(mine, "Jacks or Better", "HandsPlayed"), "<none>");
    EXPECT_EQ(Value(mine, "My Game(0)", "CreditsPlayed"), "7");
    EXPECT_EQ(Value(mine, "Pick Em Poker(0)", "CreditsPlayed"), "9");
    EXPECT_EQ(Value(mine, "5 Aces Bonus Poker(0)", "CreditsPlayed"), "4");
    // Every game file of the data directory is upgraded, not only the current one.
    EXPECT_EQ(Value(InDir("Default.qgm"), "main", "GameID"), "330");
}

TEST_F(Upgrade, WithoutTheShippedSettingsFileLeavesThePlayersFileAlone) {
    std::filesystem::remove(InDir("Quintor.114"));
    {
        auto run = Start();
        EXPECT_EQ(run->play->settings.credits, 55);
    }
    EXPECT_EQ(Value(InDir("Quintor.ini"), "User Games", "1"), "U001My Game");
    EXPECT_EQ(Value(InDir("Quintor.old"), "main", "Stale"), "1");
}

// A settings file of this version made before two built-in tables were corrected and the common
// further tables shipped: the old Super Double Double Bonus table with a table 1 of the player's
// after it, the old 4 Joker Poker table, whose shipped results are taken out to show that stale
// ones go, and the built-in games with only their table 0 (without its name), but for a table 1 of
// the player's after Double Bonus Poker's (with results of its own) and Bonus Poker Deluxe's 8/6,
// which the player has already.
class EarlierTables : public DataDirTest {
  protected:
    void SetUp() override {
        DataDirTest::SetUp();
        const std::string ini = InDir("Quintor.ini");
        const std::string analyses = InDir("Game Analyses.ini");
        std::filesystem::copy_file(InDir("Quintor.114"), ini);
        std::filesystem::copy_file(InDir("Game Analyses.114"), analyses);
        ProfileFile editor;
        editor.DeleteKey("main", "TablesVer", ini);
        for (const BuiltInGame& g : kBuiltInGames) {
            for (int t = 1; t <= 10; ++t) {
                editor.DeleteSection(std::string(g.name) + "(" + std::to_string(t) + ")", ini);
            }
            editor.WriteString((std::string(g.name) + "(0)").c_str(), "NextIndex", "-1", ini);
            editor.DeleteKey(std::string(g.name) + "(0)", "TableName", ini);
        }
        editor.WriteSection(kBpd1, editor.GetSection(kBpd1, InDir("Quintor.114")), ini);
        editor.WriteString("Bonus Poker Deluxe(0)", "NextIndex", "1", ini);
        editor.WriteSection(kDbp1, kPlayersTable, ini);
        editor.WriteString("Double Bonus Poker(0)", "NextIndex", "1", ini);
        editor.WriteString(kSddb, "Descr5", "4 J-K", ini);
        editor.WriteString(kSddb, "Payout5", "120", ini);
        editor.WriteString(kSddb, "MaxPayout5", "600", ini);
        editor.WriteString(kSddb, "NextIndex", "1", ini);
        editor.WriteSection("Super Double Double Bonus(1)",
                            "Type=1\nPayLines=1\nRank0=0\nDescr0=ROYAL FLUSH\nPayout0=250\n"
                            "MaxPayout0=4000\nNextIndex=-1\nPrevIndex=0\n",
                            ini);
        editor.WriteString(kFourJokers, "Payout1", "40", ini);
        editor.WriteString("Jacks or Better(0)", "NextIndex", "2", ini);
        editor.WriteString("User Games", "3", "9003,Kept Game", ini);
        editor.WriteSection("Kept Game(0)", "Type=1\nPayLines=1\nRank0=0\n", ini);
        editor.WriteString(kSddb, "ER", "1.0", analyses);
        editor.WriteString("Super Double Double Bonus(1)", "ER", "2.0", analyses);
        editor.WriteString(kFourJokers, "ER", "3.0", analyses);
        editor.WriteString(kDbp1, "ER", "4.0", analyses);
        editor.DeleteSection(kFourJokers, InDir("Game Analyses.114"));
        ASSERT_TRUE(editor.Flush());
    }
    static constexpr const char* kSddb = "Super Double Double Bonus(0)";
    static constexpr const char* kFourJokers = "4 Joker Poker(0)";
    static constexpr const char* kDbp1 = "Double Bonus Poker(1)";
    static constexpr const char* kBpd1 = "Bonus Poker Deluxe(1)";
    static constexpr const char* kPlayersTable =
        "Type=1\nPayLines=1\nRank0=0\nDescr0=ROYAL FLUSH\nPayout0=300\nMaxPayout0=4000\n"
        "NextIndex=-1\nPrevIndex=0\n";
};

TEST_F(EarlierTables, AreReplacedByTheShippedOnesAndEverythingOfThePlayersStays) {
    const std::string ini = InDir("Quintor.ini");
    const std::string analyses = InDir("Game Analyses.ini");
    std::string playersTable;
    {
        ProfileFile before;
        playersTable = before.GetSection("Super Double Double Bonus(1)", ini);
    }
    {
        auto run = Start();
        EXPECT_EQ(run->play->ident.gameName, "Jacks or Better");
    }
    ProfileFile reader;
    const std::string shipped = InDir("Quintor.114");
    std::string sddb = reader.GetSection(kSddb, ini);
    const std::size_t link = sddb.find("NextIndex=1\n");
    ASSERT_NE(link, std::string::npos) << sddb;  // still leads to the player's table 1
    sddb.replace(link, 11, "NextIndex=-1");
    EXPECT_EQ(sddb, reader.GetSection(kSddb, shipped));
    EXPECT_EQ(reader.GetSection(kFourJokers, ini), reader.GetSection(kFourJokers, shipped));
    EXPECT_EQ(reader.GetSection("Super Double Double Bonus(1)", ini), playersTable);
    // Every shipped table of Jacks or Better, at its shipped index: the chain as shipped (the
    // player's link to a table 2 that was not there is replaced by the link to the first added).
    for (int t = 0; t <= 5; ++t) {
        const std::string section = "Jacks or Better(" + std::to_string(t) + ")";
        EXPECT_EQ(reader.GetSection(section, ini), reader.GetSection(section, shipped)) << t;
    }
    EXPECT_EQ(reader.GetSection("Jacks or Better(6)", ini), "");
    // Double Bonus Poker's shipped tables 1..5 follow the player's table 1, at 2..6.
    EXPECT_EQ(Value(ini, kDbp1, "Payout0"), "300");
    EXPECT_EQ(Value(ini, kDbp1, "NextIndex"), "2");
    for (int t = 2; t <= 6; ++t) {
        const std::string section = "Double Bonus Poker(" + std::to_string(t) + ")";
        const std::string from = "Double Bonus Poker(" + std::to_string(t - 1) + ")";
        EXPECT_EQ(Value(ini, section, "TableName"), Value(shipped, from, "TableName")) << t;
        EXPECT_EQ(Value(ini, section, "Payout5"), Value(shipped, from, "Payout5")) << t;
        EXPECT_EQ(Value(ini, section, "PrevIndex"), std::to_string(t - 1)) << t;
        EXPECT_EQ(Value(ini, section, "NextIndex"), t == 6 ? "-1" : std::to_string(t + 1)) << t;
    }
    // The 8/6 the player had is not added twice; table 0 takes its name.
    EXPECT_EQ(reader.GetSection("Bonus Poker Deluxe(2)", ini), "");
    EXPECT_EQ(Value(ini, "Bonus Poker Deluxe(0)", "NextIndex"), "1");
    EXPECT_EQ(Value(ini, "Bonus Poker Deluxe(0)", "TableName"), "9/6");
    EXPECT_EQ(Value(ini, "User Games", "3"), "9003,Kept Game");
    EXPECT_EQ(Value(ini, "Kept Game(0)", "PayLines"), "1");
    EXPECT_EQ(Value(ini, "main", "TablesVer"), Value(shipped, "main", "TablesVer"));
    EXPECT_EQ(Value(analyses, kSddb, "ER"), Value(InDir("Game Analyses.114"), kSddb, "ER"));
    EXPECT_EQ(Value(analyses, "Super Double Double Bonus(1)", "ER"), "2.0");
    EXPECT_EQ(Value(analyses, kFourJokers, "ER"), "<none>");
    // The results go with the tables: the player's own stay, the shipped ones come at the indices
    // the tables took.
    EXPECT_EQ(Value(analyses, kDbp1, "ER"), "4.0");
    EXPECT_EQ(Value(analyses, "Double Bonus Poker(6)", "Payout%"),
              Value(InDir("Game Analyses.114"), "Double Bonus Poker(5)", "Payout%"));
    EXPECT_EQ(Value(analyses, "Jacks or Better(3)", "Payout%"), "97.2984");
    EXPECT_TRUE(FileExists(shipped));

    // Done once: the next start finds the version it brought and changes nothing.
    const std::string settingsText = ReadFile(ini);
    const std::string analysesText = ReadFile(analyses);
    Start();
    EXPECT_EQ(ReadFile(ini), settingsText);
    EXPECT_EQ(ReadFile(analyses), analysesText);
}

TEST_F(EarlierTables, StayWhenTheFileHoldsTheShippedVersionOrNothingIsShipped) {
    const std::string ini = InDir("Quintor.ini");
    for (const bool shippedGone : {false, true}) {
        SCOPED_TRACE(shippedGone);
        ProfileFile editor;
        if (shippedGone) {
            std::filesystem::remove(InDir("Quintor.114"));
        } else {
            editor.WriteString("main", "TablesVer",
                               Value(InDir("Quintor.114"), "main", "TablesVer").c_str(), ini);
            ASSERT_TRUE(editor.Flush());
        }
        const std::string before = ReadFile(ini);
        Start();
        EXPECT_EQ(ReadFile(ini), before);
        EXPECT_EQ(Value(ini, kSddb, "Payout5"), "120");
    }
}

TEST(DataDirectory, IsTheProgramsDirectoryWhenWritableOtherwiseTheUsersOne) {
    testing_files::TempDir dir;
    const std::string program = dir.Path("program");
    const std::string user = dir.Path("user/Quintor");
    std::filesystem::create_directory(program);
    EXPECT_EQ(ChooseDataDirectory(program, user), program);
    EXPECT_FALSE(FileExists(user));

    const std::string missing = dir.Path("not-there");  // no directory to write in
    EXPECT_EQ(ChooseDataDirectory(missing, user), user);
    EXPECT_TRUE(std::filesystem::is_directory(user));
    EXPECT_EQ(ChooseDataDirectory(missing, ""), missing);

    const FileSet set = MakeFileSet(program, user);
    EXPECT_EQ(set.settingsFile, user + "/Quintor.ini");
    EXPECT_EQ(set.defaultGameFile, user + "/Default.qgm");
    EXPECT_EQ(set.analysesFile, user + "/Game Analyses.ini");
    EXPECT_TRUE(set.copyShipped);
    EXPECT_FALSE(MakeFileSet(program, program).copyShipped);
}

}  // namespace
}  // namespace quintor

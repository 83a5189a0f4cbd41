/*
 * Checks how a player's settings and statistics are loaded from a game file, saved, reset and
 * cleared, using real files in a temporary directory. Open writes a game file, selects Jacks or
 * Better and loads it; a test then changes the game or moves the clock, calls the function under
 * test and compares the game with what is stored. The settings are in the section "main" and the
 * statistics in the section of the game and its table, "Jacks or Better(0)". Where the contents on
 * disk matter, a test reads them with a second ProfileFile or with KeysOf instead of the fixture's
 * store.
 */
#include "play/game_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

class Settings : public ::testing::Test {
  protected:
    // The game object is kept when a test calls this again, so a load has to set each checked
    // value anew and not rely on a fresh object. Such a test should pass another file name,
    // because the store caches the files it has read.
    void Open(const std::string& gameFileText, const std::string& name = "Test.qgm") {
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File(name, gameFileText);
        game.files.clock = &clock;
        // The store, the paths and the clock are set before this point because selecting and
        // loading use them. The game is selected first, as its name and table decide which
        // statistics section is loaded.
        SelectGame(game, 300, "Jacks or Better");
        LoadSettings(game);
    }
    std::string Stored(const std::string& section, const std::string& key) {
        return store.GetString(section, key, "<none>", 256, game.files.gameFile);
    }

    // The game holds pointers to the store and the clock, so they are declared ahead of it and
    // destroyed after it.
    TempDir dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    PokerGame game;
};

TEST_F(Settings, MissingMainSectionGivesTheDefaults) {
    Open("[ActiveTbl]\nJacks or Better=0\n");
    const PlayerSettings& p = game.settings;
    EXPECT_EQ(p.credits, 0);
    EXPECT_EQ(p.bet, 5);
    EXPECT_EQ(p.mode, kModeCasino);
    EXPECT_DOUBLE_EQ(p.coinValue, 1.0);
    EXPECT_EQ(p.dollarIn, 100);
    EXPECT_EQ(p.creditsEntered, 0);
    EXPECT_EQ(p.doubleUpEnabled, 1);
    EXPECT_EQ(p.showDollar, 1);
    EXPECT_EQ(p.sounds, 1);
    EXPECT_EQ(p.speed, 2);
    EXPECT_EQ(p.delayLong, 250);
    EXPECT_EQ(p.delayShort, 100);
    // Loading starts the session at the clock's present time, from which the session's hours are
    // later counted.
    EXPECT_EQ(game.stats.sessionStart, 1700000000);
    EXPECT_DOUBLE_EQ(game.stats.elapsedHours, 0.0);
}

// Every value of "main" is checked where it is read; a bad one becomes a sound default.
TEST_F(Settings, StoredValuesAreRangeChecked) {
    struct Case {
        const char* main;
        int credits, bet, mode;
        double coin;
        // The delays are not stored but follow from the speed: 2 gives 250 and 100, 3 gives 1 and
        // 1. Speed 7 is kept as read and gets the same 500 and 250 as speed 1.
        int speed, delayLong, delayShort;
        // Stored as a part of a dollar and held in cents, from 0 to 99: 0.20 becomes 20, while
        // 1.00, -0.05 and nan become 0. It stands last with a default so that rows without change
        // can omit it.
        int changeCents = 0;
    };
    // A coin is rounded to whole cents before it is checked, so 0.499 passes as 0.50, whereas
    // 0.30, nan and a negative coin fall back to 1.00. A bet of 0, 6 or -2 becomes 5, and a mode
    // of 0, 6 or -1 becomes 1.
    const Case cases[] = {
        {"Credits=-40\n", 0, 5, 1, 1.0, 2, 250, 100},
        {"Credits=77\nBet=3\nMode=4\nCoin=0.25\nSpeed=3\nCoinChange=0.20\n", 77, 3, 4, 0.25, 3, 1,
         1, 20},
        {"Bet=0\nMode=0\nCoin=0.30\nSpeed=7\nCoinChange=1.00\n", 0, 5, 1, 1.0, 7, 500, 250},
        {"Bet=6\nMode=6\nCoin=0.05\nSpeed=1\nCoinChange=-0.05\n", 0, 5, 1, 0.05, 1, 500, 250},
        {"Bet=-2\nMode=-1\nCoin=0.5\nCoinChange=0.99\n", 0, 5, 1, 0.50, 2, 250, 100, 99},
        {"Coin=0.499\nMode=2\nCoinChange=nan\n", 0, 5, 2, 0.50, 2, 250, 100},
        {"Coin=nan\n", 0, 5, 1, 1.0, 2, 250, 100},
        {"Coin=-0.25\n", 0, 5, 1, 1.0, 2, 250, 100},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        // A new name for each case keeps the store from answering with the values of the case
        // before.
        Open(std::string("[main]\n") + c.main, "Case" + std::to_string(n++) + ".qgm");
        EXPECT_EQ(game.settings.credits, c.credits);
        EXPECT_EQ(game.settings.bet, c.bet);
        EXPECT_EQ(game.settings.mode, c.mode);
        EXPECT_DOUBLE_EQ(game.settings.coinValue, c.coin);
        EXPECT_EQ(game.settings.speed, c.speed);
        EXPECT_EQ(game.settings.delayLong, c.delayLong);
        EXPECT_EQ(game.settings.delayShort, c.delayShort);
        EXPECT_EQ(game.settings.credits.ChangeCents(), c.changeCents);
    }
}

TEST_F(Settings, SessionTimeIsAddedOnceInWholeMinutes) {
    Open("[Jacks or Better(0)]\nElapsedTime=2.25\n");
    EXPECT_DOUBLE_EQ(game.stats.elapsedHours, 2.25);

    // 59 seconds are no whole minute yet, so the stored total stays as it was.
    clock.Advance(59);
    ASSERT_TRUE(SaveSettings(game, false));
    EXPECT_EQ(Stored("Jacks or Better(0)", "ElapsedTime"), "2.25");

    // Together with the 59 seconds above this makes 5400 seconds, or 1.5 hours, and 2.25 + 1.5 =
    // 3.75.
    clock.Advance(90 * 60 - 59);  // 90 minutes since the session started
    ASSERT_TRUE(SaveSettings(game, false));
    EXPECT_DOUBLE_EQ(game.stats.sessionHours, 1.5);
    EXPECT_EQ(Stored("Jacks or Better(0)", "ElapsedTime"), "3.75");

    // The session is now 2 hours long and is added to the base of 2.25 from the load, giving 4.25.
    // Adding it to the 3.75 stored by the last save would give 5.75, which is why elapsedHours
    // must not change during a session.
    clock.Advance(30 * 60);  // saved again in the same session: the whole session, not twice
    ASSERT_TRUE(SaveSettings(game, false));
    EXPECT_EQ(Stored("Jacks or Better(0)", "ElapsedTime"), "4.25");
    EXPECT_DOUBLE_EQ(game.stats.elapsedHours, 2.25);

    // A new session takes the stored total as its base and restarts the counters.
    game.stats.session.handsPlayed = 8;
    game.stats.sessionBestER = 3.0;
    game.stats.sessionCreditsEntered = 100;
    game.stats.lineSessionWins[1] = 2;
    // The overall count of the same line, set beside the session's count to show that a new
    // session clears just the latter.
    game.stats.lineWins[1] = 5;
    ASSERT_TRUE(SaveSettings(game, true));
    EXPECT_DOUBLE_EQ(game.stats.elapsedHours, 4.25);
    EXPECT_EQ(game.stats.sessionStart, clock.NowSeconds());
    EXPECT_EQ(game.stats.session.handsPlayed, 0);
    EXPECT_DOUBLE_EQ(game.stats.sessionBestER, 0.0);
    EXPECT_EQ(game.stats.sessionCreditsEntered, 0);
    EXPECT_EQ(game.stats.lineSessionWins[1], 0);
    EXPECT_EQ(game.stats.lineWins[1], 5);
}

TEST_F(Settings, SaveWritesEveryKeyInItsFormat) {
    Open("[main]\nCredits=10\n");
    game.settings.coinValue = 0.25;
    // Keeps the 10 credits and adds 15 cents of change, which is saved under its own key as
    // "0.15".
    game.settings.credits.Set(game.settings.credits, 15);
    game.settings.mode = kModeAutoHold;
    game.stats.countedCoinCents = 25;  // the counters below are credits of that coin
    game.stats.game.creditsPlayed = 1234;
    game.stats.game.playErrors = 7;
    game.stats.bestER = 12.5;
    game.stats.errCost = 0.125;
    game.stats.lineWins[8] = 31;
    game.cards.setCards = {9, 8, 7, 6, 5};
    game.cards.setDraws = {51, 50, 49, 48, 47};
    game.errorLog.nextError = 42;
    ASSERT_TRUE(SaveSettings(game, false));

    // Read the file from disk, as the next run would.
    ProfileFile fresh;
    const std::string& f = game.files.gameFile;
    EXPECT_EQ(fresh.GetString("main", "Coin", "", 64, f), "0.25");
    EXPECT_EQ(fresh.GetString("main", "Mode", "", 64, f), "3");
    EXPECT_EQ(fresh.GetString("main", "Credits", "", 64, f), "10");
    EXPECT_EQ(fresh.GetString("main", "CoinChange", "", 64, f), "0.15");
    EXPECT_EQ(fresh.GetString("main", "GameID", "", 64, f), "300");
    EXPECT_EQ(fresh.GetString("main", "GameName", "", 64, f), "Jacks or Better");
    EXPECT_EQ(fresh.GetString("main", "DollarIn", "", 64, f), "100");
    // The file opened above has no Speed or DollarIn; saving writes their defaults all the same.
    EXPECT_EQ(fresh.GetString("main", "Speed", "", 64, f), "2");
    EXPECT_EQ(fresh.GetString("ActiveTbl", "Jacks or Better", "", 64, f), "0");
    const std::string s = "Jacks or Better(0)";
    EXPECT_EQ(fresh.GetString(s, "CreditsPlayed", "", 64, f), "1234");
    EXPECT_EQ(fresh.GetString(s, "StatsCoin", "", 64, f), "0.25");
    EXPECT_EQ(fresh.GetString(s, "PlayErrors", "", 64, f), "7");
    // "%-12.4f" pads to twelve characters; the store keeps the blanks of a value it wrote.
    EXPECT_EQ(fresh.GetDouble(s, "BestER", 0.0, f), 12.5);
    EXPECT_EQ(fresh.GetDouble(s, "ErrCost", 0.0, f), 0.125);
    // The line's index is part of its key, and a line without wins is written as 0 instead of
    // being left out.
    EXPECT_EQ(fresh.GetString(s, "PayLine8Won", "", 64, f), "31");
    EXPECT_EQ(fresh.GetString(s, "PayLine0Won", "", 64, f), "0");
    EXPECT_EQ(fresh.GetString(s, "SetCard0", "", 64, f), "9");
    EXPECT_EQ(fresh.GetString(s, "SetDraw4", "", 64, f), "47");
    EXPECT_EQ(fresh.GetString(s, "NextError", "", 64, f), "42");
    EXPECT_EQ(fresh.GetString(s, "ElapsedTime", "", 64, f), "0.00");
}

// Reads the file without ProfileFile, so that a mistake in the store cannot hide itself. Keys are
// paired with their section because the same key occurs in several; the order of lines and any
// line without an equals sign are ignored.
std::map<std::pair<std::string, std::string>, std::string> KeysOf(const std::string& path) {
    std::ifstream in(path);
    std::map<std::pair<std::string, std::string>, std::string> keys;
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[') {
            // For "[main]" the bracket is found at 5, so 4 characters are taken from position 1.
            section = line.substr(1, line.find(']') - 1);
        } else if (const auto eq = line.find('='); eq != std::string::npos) {
            // Splits at the first equals sign and keeps blanks, so a change in a value's padding
            // counts as a difference.
            keys[{section, line.substr(0, eq)}] = line.substr(eq + 1);
        }
    }
    return keys;
}

// A saved game file loaded and saved again keeps every key of every section, the other games' and
// tables' sections included, and the second save changes nothing.
TEST_F(Settings, SaveLoadSaveKeepsEveryKey) {
    // Favourite and Note are extra keys that the save must carry along, and Error3 holds text that
    // is no valid entry. The other table and the other game have sections that this save has no
    // reason to touch.
    Open(
        "[main]\nMode=2\nCoin=0.50\nCredits=300\nFavourite=blue\n\n"
        "[ActiveTbl]\nJacks or Better=0\nDeuces Wild=1\n\n"
        "[Jacks or Better(0)]\nHandsPlayed=12\nError0=1,2,3,4,5,6,7,8,9,10,24,16,1.2500,0.8750\n"
        "Note=kept\n\n"
        "[Jacks or Better(1)]\nHandsPlayed=99\n\n"
        "[Deuces Wild(1)]\nCreditsWon=5000\nError3=x\n");
    const auto before = KeysOf(game.files.gameFile);
    clock.Advance(600);
    ASSERT_TRUE(SaveSettings(game, false));
    const auto first = KeysOf(game.files.gameFile);
    for (const auto& [key, value] : before) {
        SCOPED_TRACE(key.first + "/" + key.second);
        ASSERT_EQ(first.count(key), 1u);
        // The saved game's own two sections may be rewritten in another format, so for them the
        // loop checks just that the key is still there.
        if (key.first != "main" && key.first != "Jacks or Better(0)") {
            EXPECT_EQ(first.at(key), value);
        }
    }
    EXPECT_EQ(first.at({"main", "Favourite"}), "blue");
    EXPECT_EQ(first.at({"Jacks or Better(0)", "HandsPlayed"}), "12");
    EXPECT_EQ(first.at({"Jacks or Better(0)", "Note"}), "kept");

    // Load everything again from disk into a new machine and save it at once.
    ProfileFile store2;
    PokerGame again;
    again.files = game.files;
    // Has to follow the copy of files, which would put the first store back. An empty store makes
    // the second machine read from disk.
    again.files.store = &store2;
    SelectGame(again, 300, "Jacks or Better");
    LoadSettings(again);
    // The clock has not moved since this machine loaded, so its session adds no time and the two
    // files can be equal.
    ASSERT_TRUE(SaveSettings(again, false));
    EXPECT_EQ(KeysOf(game.files.gameFile), first);
}

TEST_F(Settings, ResetZeroesStatisticsButKeepsCreditsAndTheFileUntilSaved) {
    Open(
        "[main]\nCredits=250\nCreditsEntered=400\n\n"
        "[Jacks or Better(0)]\nHandsPlayed=50\nPayLine3Won=2\nNextError=7\nElapsedTime=5.5\n"
        "BestER=9.0\n");
    game.stats.session.handsPlayed = 4;
    game.stats.sessionCreditsEntered = 100;
    // An hour of play before the reset, which must not turn up in the total afterwards.
    clock.Advance(3600);
    ResetStatistics(game, false);
    EXPECT_EQ(game.settings.credits, 250);
    EXPECT_EQ(game.settings.creditsEntered, 0);
    EXPECT_EQ(game.stats.sessionCreditsEntered, 0);
    EXPECT_EQ(game.stats.game.handsPlayed, 0);
    EXPECT_EQ(game.stats.session.handsPlayed, 0);
    EXPECT_DOUBLE_EQ(game.stats.bestER, 0.0);
    EXPECT_EQ(game.stats.lineWins[3], 0);
    EXPECT_EQ(game.errorLog.nextError, 0);
    EXPECT_DOUBLE_EQ(game.stats.elapsedHours, 0.0);
    EXPECT_EQ(game.stats.sessionStart, clock.NowSeconds());
    // The elapsed time is the exception: it is written at once, while the other statistics keep
    // their stored values until a save.
    EXPECT_EQ(Stored("Jacks or Better(0)", "ElapsedTime"), "0.00");
    EXPECT_EQ(Stored("Jacks or Better(0)", "HandsPlayed"), "50");
    EXPECT_EQ(Stored("Jacks or Better(0)", "NextError"), "7");

    ResetStatistics(game, true);
    EXPECT_EQ(Stored("Jacks or Better(0)", "HandsPlayed"), "0");
    EXPECT_EQ(Stored("Jacks or Better(0)", "PayLine3Won"), "0");
    EXPECT_EQ(Stored("main", "Credits"), "250");
    // With true the reset also saves, so nothing is left waiting in the store.
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(Settings, ClearErrorLogEmptiesEntriesAndCounters) {
    Open(
        "[Jacks or Better(0)]\nError0=1,2,3,4,5,6,7,8,9,10,24,16,1.2500,0.8750\nError99=x\n"
        "ErrorRule0=1.2.3.4.5|2|High pair|9|4 to a flush\n"
        "NextError=2\nPlayErrors=2\nBestER=5\nErrCost=1\n");
    game.errorLog.replayError = 5;
    ASSERT_TRUE(ClearErrorLog(game));
    EXPECT_EQ(game.errorLog.replayError, 0);
    EXPECT_EQ(game.errorLog.nextError, 0);
    EXPECT_EQ(game.stats.game.playErrors, 0);
    EXPECT_EQ(Stored("Jacks or Better(0)", "Error0"), "");
    EXPECT_EQ(Stored("Jacks or Better(0)", "Error99"), "");
    // The entries stay as keys with empty text, but the rule noted beside an entry is removed with
    // its key.
    EXPECT_EQ(Stored("Jacks or Better(0)", "ErrorRule0"), "<none>");
    EXPECT_EQ(Stored("Jacks or Better(0)", "PlayErrors"), "0");
    EXPECT_EQ(Stored("Jacks or Better(0)", "BestER"), "0.00");
    EXPECT_EQ(Stored("Jacks or Better(0)", "NextError"), "0");
}

TEST(SettingsFailure, SaveReportsAGameFileThatCannotBeWritten) {
    TempDir dir;
    ProfileFile store;
    ManualClock clock{0};
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = testing_files::ShippedSettingsFile();
    // The game file gets a directory of its own, which can be removed while the temporary
    // directory itself remains.
    std::filesystem::create_directories(dir.Path("games"));
    game.files.gameFile = dir.File("games/Test.qgm", "[main]\nCredits=5\n");
    game.files.clock = &clock;
    SelectGame(game, 300, "Jacks or Better");
    LoadSettings(game);
    // Makes sure the file's contents are in the store, so that the failure below comes from
    // writing and not from reading.
    ASSERT_EQ(store.GetInt("main", "Credits", 0, game.files.gameFile), 5);  // cached now
    std::filesystem::remove_all(dir.Path("games"));  // gone under the program's feet
    EXPECT_FALSE(SaveSettings(game, false));
    // The changes stay marked as unsaved after the failure, so they are not taken for written.
    EXPECT_TRUE(store.IsDirty());
}

}  // namespace
}  // namespace quintor

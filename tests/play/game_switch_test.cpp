/*
 * Drives SwitchGame and GameOver against a real settings file and game file in a temporary folder,
 * with no window. The fixture loads Jacks or Better; its tests then switch games and compare three
 * things: the machine's fields, the values held by the profile store, and the ordered calls a
 * recording screen received. The machine and the tests share one store and one hand-set clock, so
 * saved values and elapsed hours can be checked exactly. The GameOver test needs no files and
 * works on a bare machine.
 */
#include "play/game_switch.h"
#include "tests/support/machine_phases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play/game_settings.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

// Records what the core asked of the screen, in order.
class RecordingScreen final : public ScreenSink {
  public:
    void UpdateTitle() override { calls.push_back("title"); }
    void LayoutChanged(bool full) override { calls.push_back(full ? "layout full" : "layout"); }
    // The text is copied into the record because a string_view may not outlive the call.
    void ShowMessage(std::string_view text) override {
        calls.push_back("message " + std::string(text));
    }
    void Repaint() override { calls.push_back("repaint"); }
    void RedrawMeters() override { calls.push_back("meters"); }
    void RedrawCoinSign() override { calls.push_back("coin"); }
    void Beep() override { calls.push_back("beep"); }
    std::vector<std::string> calls;
};

// Each test starts from a fresh machine at Jacks or Better, table 0, whose stored values differ
// from those the tests set, so a save or a load shows up as a changed number.
class Switch : public ::testing::Test {
  protected:
    void SetUp() override {
        // A settings file of our own: two built-in games and a user game with one table each.
        const std::string shipped = testing_files::ShippedSettingsFile();
        ProfileFile reader;
        std::string ini = "[User Games]\n3=9003,My Game\n\n";
        for (const char* name :
             {"Jacks or Better(0)", "Deuces Wild(0)", "Deuces Wild(1)", "Pick Em Poker(0)"}) {
            ini += "[" + std::string(name) + "]\n" + reader.GetSection(name, shipped) + "\n";
        }
        // The user game borrows the Jacks or Better table under its own section name, which is why
        // a switch to it finds nine pay lines.
        ini += "[My Game(0)]\n" + reader.GetSection("Jacks or Better(0)", shipped) + "\n";
        game.files.store = &store;
        game.files.settingsFile = dir.File("Quintor.ini", ini);
        // Deuces Wild is stored with table 1 active and its figures under that table's section, so
        // a switch that ignored the stored table would not find the 70 hands.
        game.files.gameFile = dir.File("Test.qgm",
                                       "[main]\nCredits=40\nBet=5\n\n[ActiveTbl]\nDeuces Wild=1\n\n"
                                       "[Deuces Wild(1)]\nHandsPlayed=70\nElapsedTime=1.00\n\n"
                                       "[Jacks or Better(0)]\nHandsPlayed=10\nElapsedTime=0.50\n");
        game.files.clock = &clock;
        // The store, paths and clock have to be in place first, since selecting and loading work
        // through them.
        SelectGame(game, 300, "Jacks or Better");
        LoadSettings(game);
    }
    std::string Stored(const std::string& section, const std::string& key) {
        return store.GetString(section, key, "<none>", 256, game.files.gameFile);
    }

    // Members are destroyed in reverse order: the machine, which points at the store and clock,
    // goes before them, and the folder goes last.
    TempDir dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    PokerGame game;
    RecordingScreen screen;
};

TEST_F(Switch, SavesTheOldGameLoadsTheNewAtItsTableAndTellsTheScreen) {
    game.stats.game.handsPlayed = 11;
    game.stats.session.handsPlayed = 1;
    game.cards.held = {1, 0, 1, 0, 0};
    game.cards.lineMatched = 1;
    // Half an hour on top of the stored 0.50 hours makes the 1.00 expected in the old game's
    // section.
    clock.Advance(30 * 60);

    EXPECT_EQ(SwitchGame(game, 330, screen), SwitchResult::kSwitched);
    EXPECT_EQ(Stored("Jacks or Better(0)", "HandsPlayed"), "11");
    EXPECT_EQ(Stored("Jacks or Better(0)", "ElapsedTime"), "1.00");
    EXPECT_EQ(game.ident.gameId, 330);
    EXPECT_EQ(game.ident.gameName, "Deuces Wild");
    EXPECT_EQ(game.ident.activeTable, 1);
    EXPECT_EQ(game.ident.statsSection, "Deuces Wild(1)");
    EXPECT_EQ(game.stats.game.handsPlayed, 70);
    EXPECT_EQ(game.stats.session.handsPlayed, 0);
    // This is the new table's own stored time; the half hour just played belongs to the old game.
    EXPECT_DOUBLE_EQ(game.stats.elapsedHours, 1.0);
    EXPECT_EQ(game.stats.sessionStart, clock.NowSeconds());
    EXPECT_EQ(game.settings.credits, 40);
    EXPECT_EQ(game.cards.lineMatched, 0);
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{}));
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kBetweenHands);
    EXPECT_EQ(Stored("main", "GameID"), "330");
    EXPECT_EQ(Stored("main", "GameName"), "Deuces Wild");
    EXPECT_EQ(Stored("ActiveTbl", "Deuces Wild"), "1");
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(screen.calls,
              (std::vector<std::string>{"title", "layout", "message GAME OVER", "repaint"}));

    // To and from Pick 'Em the whole window is repainted.
    screen.calls.clear();
    EXPECT_EQ(SwitchGame(game, 350, screen), SwitchResult::kSwitched);
    EXPECT_EQ(game.rules->type, kTypePickEm);
    // Index 1 is the layout call, which follows the title.
    EXPECT_EQ(screen.calls.at(1), "layout full");
    screen.calls.clear();
    EXPECT_EQ(SwitchGame(game, 300, screen), SwitchResult::kSwitched);
    EXPECT_EQ(screen.calls.at(1), "layout full");
}

TEST_F(Switch, SwitchingToTheSameGameReloadsIt) {
    testing_phase::ReachPhase(game, MachinePhase::kDealt);
    game.stats.session.handsPlayed = 6;
    game.stats.session.creditsPlayed = 30;
    // The file still says 10, so reading 16 after the switch proves the save came before the load.
    game.stats.game.handsPlayed = 16;
    game.cards.dealtPayLine = 4;
    game.cards.finalPayLine = -1;
    EXPECT_EQ(SwitchGame(game, 300, screen), SwitchResult::kSwitched);
    EXPECT_EQ(game.stats.session.handsPlayed, 0);
    EXPECT_EQ(game.stats.session.creditsPlayed, 0);
    EXPECT_EQ(game.stats.game.handsPlayed, 16);  // saved, then read back
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kBetweenHands);
    EXPECT_EQ(game.cards.dealtPayLine, -1);  // the load forgets the hand's lines
    EXPECT_EQ(screen.calls.size(), 4u);
}

TEST_F(Switch, UserGamesAndIdentifiersThatNameNoGame) {
    EXPECT_EQ(SwitchGame(game, 9003, screen), SwitchResult::kSwitched);
    EXPECT_EQ(game.ident.gameName, "My Game");
    EXPECT_EQ(game.rules->payTable.payLineCount, 9);

    screen.calls.clear();
    // 299 lies just below the first game used here and 9002 just below the listed user game; a
    // refused identifier must leave the current game and the screen untouched.
    for (const int id : {0, 299, 357, 9002, 9011}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SwitchGame(game, id, screen), SwitchResult::kNoSuchGame);
        EXPECT_EQ(game.ident.gameId, 9003);
    }
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(Switch, ABetTheNewTableCannotTakeBecomesItsWholeBet) {
    // Written through the shared store after setup has loaded the first game, so the limit is met
    // when the switch loads My Game: a bet of 5 comes down to 3.
    store.WriteInt("My Game(0)", "MaxBet", 3, game.files.settingsFile);
    game.settings.bet = 5;
    EXPECT_EQ(SwitchGame(game, 9003, screen), SwitchResult::kSwitched);
    EXPECT_EQ(game.rules->payTable.maxBet, 3);
    EXPECT_EQ(game.settings.bet, 3);
}

TEST_F(Switch, AGameFileThatCannotBeWrittenIsReported) {
    std::filesystem::create_directories(dir.Path("games"));
    game.files.gameFile = dir.File("games/Test.qgm", "[main]\nCredits=5\n");
    ASSERT_EQ(store.GetInt("main", "Credits", 0, game.files.gameFile), 5);
    // With its folder gone the file cannot be created again, so the save fails. The switch still
    // goes through, and the result reports the failure.
    std::filesystem::remove_all(dir.Path("games"));
    EXPECT_EQ(SwitchGame(game, 330, screen), SwitchResult::kNotSaved);
    EXPECT_EQ(game.ident.gameName, "Deuces Wild");
}

TEST(GameOverTest, KeepsTheDealtLineLitAndDealsNext) {
    RecordingScreen screen;
    PokerGame game;
    game.cards.held = {1, 1, 1, 1, 1};
    game.cards.hand = {0, 1, 2, 3, 4};
    PhaseDealt(game);
    game.cards.dealtPayLine = 5;
    game.cards.finalPayLine = -1;
    GameOver(game, screen);
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{}));
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kBetweenHands);
    EXPECT_EQ(game.cards.finalPayLine, 5);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"message GAME OVER", "repaint"}));

    // The dealt line is still 5 here, so keeping 2 shows that it fills in just for a missing final
    // line (-1).
    game.cards.finalPayLine = 2;  // a final line stays as it is
    GameOver(game, screen);
    EXPECT_EQ(game.cards.finalPayLine, 2);
}

}  // namespace
}  // namespace quintor

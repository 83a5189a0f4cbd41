#include "document/quintor_doc.h"
#include "tests/support/machine_phases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app_fixture.h"
#include "document/command_ids.h"
#include "play/game_settings.h"
#include "store/profile_file.h"

namespace quintor {
namespace {

using testing_app::DataDirTest;
using testing_app::FileExists;
using testing_app::ProgramRun;

std::string Value(const std::string& file, const std::string& section, const std::string& key) {
    ProfileFile reader;
    return reader.GetString(section, key, "<none>", 8192, file);
}

// A file the store can read but never write back: its temporary file's name would be longer than
// a file name may be (stands for a full disk or a file that cannot be replaced, even for root).
std::string UnwritableName() {
    return std::string(246, 'w') + ".qgm";
}

class Document : public DataDirTest {
  protected:
    void SetUp() override {
        DataDirTest::SetUp();
        run = Start();
    }
    // Exit and start again over the same files.
    void Restart() {
        EXPECT_TRUE(run->Close());
        run.reset();
        run = Start();
    }
    PokerGame& play() { return *run->play; }
    testing_app::ScriptedUi& ui() { return run->ui; }
    CQuintorDoc& doc() { return *run->doc; }

    std::unique_ptr<ProgramRun> run;
};

TEST_F(Document, SaveAsSwitchesTheGameFileAndTheTitle) {
    play().settings.credits.Set(40);
    ui().paths = {"", InDir("Mine.qgm")};
    doc().OnFileSaveAs();  // cancelled
    EXPECT_EQ(ui().title, "Jacks or Better");
    EXPECT_FALSE(FileExists(InDir("Mine.qgm")));

    doc().OnFileSaveAs();
    EXPECT_EQ(ui().proposedNames.back(), "Jacks or Better");
    EXPECT_EQ(ui().saveTitles.back(), kSaveAsTitle);
    EXPECT_EQ(doc().CurrentGameFile(), InDir("Mine.qgm"));
    EXPECT_EQ(ui().title, "Jacks or Better (Mine.qgm)");
    EXPECT_EQ(Value(InDir("Mine.qgm"), "main", "Credits"), "40");
    EXPECT_TRUE(ui().messages.empty());

    // The file is remembered across a restart.
    Restart();
    EXPECT_EQ(doc().CurrentGameFile(), InDir("Mine.qgm"));
    EXPECT_EQ(ui().title, "Jacks or Better (Mine.qgm)");
    EXPECT_EQ(play().settings.credits, 40);
}

TEST_F(Document, SaveAsOntoTheCurrentFileKeepsItsStatistics) {
    play().stats.game.handsPlayed = 12;
    play().stats.game.creditsWon = 30;
    doc().OnFileSave();
    ui().paths = {InDir("Default.qgm")};
    doc().OnFileSaveAs();
    EXPECT_EQ(ui().title, "Jacks or Better");
    EXPECT_EQ(Value(InDir("Default.qgm"), "Jacks or Better(0)", "HandsPlayed"), "12");
    EXPECT_EQ(Value(InDir("Default.qgm"), "Jacks or Better(0)", "CreditsWon"), "30");
}

TEST_F(Document, NewStartsAFreshMachineInANewFileThatTheNextStartContinues) {
    play().settings.credits.Set(90, 20);  // and 20 cents kept aside by a coin change
    play().settings.mode = kModeCasino;
    play().settings.bet = 2;
    play().stats.game.handsPlayed = 5;
    play().flow.dealPresetCards = 1;
    ui().paths = {InDir("New.qgm")};
    doc().OnFileNew();
    EXPECT_EQ(ui().saveTitles.back(), kNewGameFileTitle);  // not the dialog's own "Save As"
    // The file left keeps its state.
    EXPECT_EQ(Value(InDir("Default.qgm"), "main", "Credits"), "90");
    EXPECT_EQ(Value(InDir("Default.qgm"), "Jacks or Better(0)", "HandsPlayed"), "5");

    EXPECT_EQ(ui().title, "Jacks or Better (New.qgm)");
    EXPECT_EQ(play().settings.credits, 0);
    EXPECT_EQ(play().settings.credits.ChangeCents(), 0);  // the old file's money stays there
    EXPECT_EQ(play().settings.bet, 5);
    EXPECT_EQ(play().settings.mode, 2);
    EXPECT_EQ(play().settings.dollarIn, 100);
    EXPECT_EQ(play().flow.dealPresetCards, 0);
    EXPECT_EQ(play().stats.game.handsPlayed, 0);
    EXPECT_EQ(Value(InDir("New.qgm"), "main", "Mode"), "2");
    EXPECT_EQ(ui().calls.back(), "repaint");

    Restart();
    EXPECT_EQ(doc().CurrentGameFile(), InDir("New.qgm"));
    EXPECT_EQ(play().settings.credits, 0);
    EXPECT_EQ(play().settings.bet, 5);
    EXPECT_EQ(play().settings.mode, 2);
}

TEST_F(Document, NewOverTheCurrentFileReplacesIt) {
    play().stats.game.handsPlayed = 5;
    ui().paths = {InDir("Default.qgm")};
    doc().OnFileNew();
    EXPECT_EQ(Value(InDir("Default.qgm"), "Jacks or Better(0)", "HandsPlayed"), "0");
    EXPECT_EQ(ui().title, "Jacks or Better");
}

TEST_F(Document, OpenSavesTheFileLeftAndLoadsTheGameOfTheOpenedOne) {
    dir.File("Other.qgm",
             "[main]\nGameID=330\nGameName=Deuces Wild\nCredits=77\nMode=3\n\n"
             "[ActiveTbl]\nDeuces Wild=0\n\n[Deuces Wild(0)]\nHandsPlayed=8\n");
    play().settings.credits.Set(15);
    ui().paths = {InDir("Other.qgm")};
    doc().OnFileOpen();
    EXPECT_EQ(Value(InDir("Default.qgm"), "main", "Credits"), "15");
    EXPECT_EQ(play().ident.gameId, 330);
    EXPECT_EQ(play().ident.gameName, "Deuces Wild");
    EXPECT_EQ(play().settings.credits, 77);
    EXPECT_EQ(play().settings.mode, 3);
    EXPECT_EQ(play().stats.game.handsPlayed, 8);
    EXPECT_EQ(ui().title, "Deuces Wild (Other.qgm)");
    EXPECT_EQ(ui().calls.back(), "layout full");
    EXPECT_EQ(Value(InDir("Other.qgm"), "main", "Bet"), "5");  // saved with a new session
}

TEST_F(Document, AFileThatCannotBeWrittenIsToldAndNothingIsLost) {
    // Save As into a folder that does not exist: the file cannot be created.
    play().settings.credits.Set(33);
    ui().paths = {InDir("no-such-folder/Mine.qgm")};
    doc().OnFileSaveAs();
    ASSERT_EQ(ui().messages.size(), 1u);
    EXPECT_EQ(ui().messages[0].title, "Error");
    EXPECT_NE(ui().messages[0].text.find("no-such-folder/Mine.qgm"), std::string::npos);
    EXPECT_EQ(doc().CurrentGameFile(), InDir("Default.qgm"));

    ui().paths = {InDir("no-such-folder/New.qgm")};
    doc().OnFileNew();
    ASSERT_EQ(ui().messages.size(), 2u);
    EXPECT_NE(ui().messages[1].text.find("New.qgm"), std::string::npos);
    EXPECT_EQ(play().settings.credits, 33);  // the machine was not started afresh

    // A game file that cannot be replaced: created by the copy, refused by every save.
    const std::string stuck = InDir(UnwritableName());
    ui().paths = {stuck};
    doc().OnFileSaveAs();
    ASSERT_EQ(ui().messages.size(), 3u);
    EXPECT_EQ(ui().messages[2].title, "Error");
    EXPECT_NE(ui().messages[2].text.find(stuck), std::string::npos);
    EXPECT_EQ(doc().CurrentGameFile(), stuck);
    EXPECT_EQ(play().settings.credits, 33);

    doc().OnFileSave();
    EXPECT_EQ(ui().messages.size(), 4u);
    doc().OnCommand(cmd::kModeWarning);
    doc().OnCommand(cmd::kResetStatistics);
    EXPECT_EQ(ui().messages.size(), 5u);  // one message for the reset and its cleared log
    doc().OnCommand(330);                 // the game switch saves twice: told once
    EXPECT_EQ(ui().messages.size(), 6u);

    // Leaving the file asks first; No stays with it.
    ui().paths = {InDir("Other.qgm")};
    ui().answers = {false};
    doc().OnFileNew();
    EXPECT_EQ(ui().questions.size(), 1u);
    EXPECT_EQ(doc().CurrentGameFile(), stuck);
    EXPECT_EQ(play().settings.credits, 33);

    // At exit the player decides whether to quit without the save.
    ui().answers = {false};
    EXPECT_FALSE(doc().OnCloseDocument());
    EXPECT_NE(ui().questions.back().text.find(stuck), std::string::npos);

    // Save As to a writable file rescues everything.
    ui().paths = {InDir("Rescued.qgm")};
    doc().OnFileSaveAs();
    EXPECT_EQ(ui().messages.size(), 6u);
    EXPECT_EQ(Value(InDir("Rescued.qgm"), "main", "Credits"), "33");
    EXPECT_EQ(Value(InDir("Rescued.qgm"), "main", "GameID"), "330");
    EXPECT_TRUE(doc().OnCloseDocument());
}

TEST_F(Document, RefusesTheProgramsOwnFilesAsGameFiles) {
    ui().paths = {InDir("Quintor.ini"), InDir("Game Analyses.ini")};
    const std::string settings = testing_app::ReadFile(InDir("Quintor.ini"));
    doc().OnFileNew();
    doc().OnFileSaveAs();
    EXPECT_EQ(ui().messages.size(), 2u);
    EXPECT_EQ(testing_app::ReadFile(InDir("Quintor.ini")), settings);
    EXPECT_EQ(doc().CurrentGameFile(), InDir("Default.qgm"));
}

TEST_F(DataDirTest, ADamagedGameOrSettingsFileStillStarts) {
    {
        auto first = Start();  // the first run puts the files in place
    }
    dir.File("Default.qgm",
             "[main]\nGameID=77\nGameName=No Such Game\nCredits=-40\nMode=9\nCoin=abc\nBet=99\n"
             "\x01\x02garbage line\n[ActiveTbl\nNo Such Game=-3\n");
    {
        auto run = Start();
        EXPECT_EQ(run->play->ident.gameName, "Jacks or Better");
        EXPECT_EQ(run->play->ident.gameId, 300);
        EXPECT_EQ(run->play->ident.activeTable, 0);
        EXPECT_GT(run->play->rules->payTable.payLineCount, 0);
        EXPECT_EQ(run->play->settings.credits, 0);
        EXPECT_EQ(run->play->settings.mode, 1);
        EXPECT_DOUBLE_EQ(run->play->settings.coinValue, 1.0);
        EXPECT_EQ(run->play->settings.bet, 5);
    }
    // A settings file that is no settings file at all: hostile_files_test.cpp.
}

// More cases in hostile_files_test.cpp.
TEST_F(DataDirTest, AMissingCurrentGameFileIsMadeAfreshAndSaid) {
    { auto first = Start(); }
    ProfileFile editor;
    editor.WriteString("main", "CurrGame", InDir("gone.qgm").c_str(), InDir("Quintor.ini"));
    ASSERT_TRUE(editor.Flush());
    auto run = Start();
    EXPECT_EQ(run->ui.title, "Jacks or Better (gone.qgm)");
    EXPECT_EQ(run->play->settings.mode, 1);
    EXPECT_TRUE(run->doc->OnStartUp());
    ASSERT_EQ(run->ui.messages.size(), 1u);
    EXPECT_NE(run->ui.messages[0].text.find("gone.qgm"), std::string::npos);
    run->doc->OnFileSave();
    EXPECT_EQ(run->ui.messages.size(), 1u);  // saved: nothing more to tell
    EXPECT_EQ(Value(InDir("gone.qgm"), "main", "Mode"), "1");
}

TEST_F(Document, CashOutPaysTheCreditsAsMoney) {
    ui().calls.clear();
    doc().OnCommand(cmd::kCashOut);
    EXPECT_EQ(ui().screenMessage, "Paid $0.00");

    play().settings.coinValue = 0.25;
    play().settings.credits.Set(4005);
    play().settings.creditsEntered = 1500;
    play().stats.sessionCreditsEntered = 100;
    play().settings.sounds = 0;
    ui().calls.clear();
    doc().OnCommand(cmd::kCashOut);
    EXPECT_EQ(ui().screenMessage, "Paid $1,001.25");
    EXPECT_EQ(play().settings.credits, 0);
    EXPECT_EQ(play().settings.creditsEntered, 498);  // 1500 - 1001.25, in whole dollars
    EXPECT_EQ(play().stats.sessionCreditsEntered, 0);
    EXPECT_EQ(ui().calls, (std::vector<std::string>{"meters"}));  // no beep with sounds off

    play().settings.sounds = 1;
    ui().calls.clear();
    doc().OnCommand(cmd::kCashOut);
    EXPECT_EQ(ui().calls.front(), "beep");
}

// A standing double-up offer goes with the money: no later loss can take back what was paid out.
// While a pick is awaited the money is at stake, and Cash Out waits for the stage to end.
TEST_F(Document, CashOutWithdrawsTheDoubleUpOfferAndWaitsForAStage) {
    play().settings.coinValue = 1.0;
    play().settings.sounds = 0;
    play().settings.credits.Set(40);
    testing_phase::ReachPhase(play(), MachinePhase::kDoubleUpPick);
    ui().calls.clear();
    doc().OnCommand(cmd::kCashOut);
    EXPECT_EQ(play().settings.credits, 40);
    EXPECT_TRUE(ui().calls.empty());

    testing_phase::ReachPhase(play(), MachinePhase::kDoubleUpOffer);
    doc().OnCommand(cmd::kCashOut);
    EXPECT_EQ(ui().screenMessage, "Paid $40.00");
    EXPECT_EQ(play().settings.credits, 0);
    EXPECT_FALSE(play().flow.DoubleUpOffered());
    EXPECT_EQ(ui().calls.front(), "repaint");  // the DBL UP button is gone from the screen
}

// A game, mode or coin chosen while a stage runs (by an accelerator or any caller that skipped the
// greyed menu) is refused: the stage's cards, amount and money stay as they are.
TEST_F(Document, AStageRefusesAGameSwitchAModeAndACoinChange) {
    play().settings.coinValue = 0.25;
    play().settings.credits.Set(40);
    play().settings.mode = kModeCasino;
    play().stats.bonusWon = 30;
    for (const MachinePhase stage :
         {MachinePhase::kDoubleUpPick, MachinePhase::kDoubleUpSettled, MachinePhase::kSpin,
          MachinePhase::kTarget, MachinePhase::kRedBlack}) {
        testing_phase::ReachPhase(play(), stage);
        ui().calls.clear();
        for (int id : {330, cmd::kModeWarning, cmd::kModeErrorLog, cmd::kCoinDollar, cmd::kCashOut,
                       cmd::kResetStatistics, cmd::kFileNew}) {
            EXPECT_TRUE(doc().OnCommand(id)) << id;
        }
        EXPECT_EQ(play().ident.gameId, 300);
        EXPECT_EQ(play().ident.gameName, "Jacks or Better");
        EXPECT_EQ(play().settings.mode, kModeCasino);
        EXPECT_FALSE(play().flow.dealPresetCards);
        EXPECT_EQ(play().settings.coinValue, 0.25);
        EXPECT_EQ(play().settings.credits, 40);
        EXPECT_EQ(play().stats.bonusWon, 30);
        EXPECT_EQ(play().flow.Phase(), stage);
        EXPECT_TRUE(ui().calls.empty());
    }
    testing_phase::ReachPhase(play(), MachinePhase::kBetweenHands);
    // Once the stage is over the switch goes through.
    doc().OnCommand(330);
    EXPECT_EQ(play().ident.gameId, 330);
}

// No cent is lost to a coin change: what makes no whole credit at the new coin is kept aside,
// written with the coin, given back when a change makes a credit of it again, and paid out.
TEST_F(Document, ChangingTheCoinKeepsEveryCent) {
    struct Step {
        int command;
        int credits;
        const char* coin;
        const char* change;  // kept aside, in dollars
    };
    play().settings.coinValue = 0.25;
    play().settings.credits.Set(25);
    for (const Step& step :
         {Step{cmd::kCoinDollar, 6, "1.00", "0.25"}, Step{cmd::kCoinQuarter, 25, "0.25", "0.00"},
          Step{cmd::kCoinHalf, 12, "0.50", "0.25"}, Step{cmd::kCoinHalf, 12, "0.50", "0.25"},
          Step{cmd::kCoinNickel, 125, "0.05", "0.00"}, Step{cmd::kCoinDollar, 6, "1.00", "0.25"}}) {
        EXPECT_TRUE(doc().OnCommand(step.command));
        const std::string& file = doc().CurrentGameFile();
        EXPECT_EQ(play().settings.credits, step.credits) << step.command;
        EXPECT_EQ(run->store->GetString("main", "Coin", "", 16, file), step.coin);
        EXPECT_EQ(run->store->GetString("main", "CoinChange", "", 16, file), step.change);
        EXPECT_EQ(run->store->GetInt("main", "Credits", -1, file), step.credits);
    }
    EXPECT_DOUBLE_EQ(play().settings.coinValue, 1.00);

    // The change survives a save and a load, and Cash Out pays it with the credits.
    ASSERT_TRUE(SaveSettings(play(), false));
    play().settings.credits.Set(play().settings.credits, 0);
    LoadSettings(play());
    EXPECT_EQ(play().settings.credits.ChangeCents(), 25);
    play().settings.creditsEntered = 10;
    doc().OnCommand(cmd::kCashOut);
    EXPECT_EQ(ui().screenMessage, "Paid $6.25");
    EXPECT_EQ(play().settings.credits.ChangeCents(), 0);
    EXPECT_EQ(play().settings.creditsEntered, 3);  // 10 - 6.25, in whole dollars
}

TEST_F(Document, ModesTogglesAndSpeedsChangeTheMachine) {
    play().flow.dealPresetCards = true;
    testing_phase::ReachPhase(play(), MachinePhase::kDealt);
    play().cards.held = {1, 1, 0, 0, 0};
    doc().OnCommand(cmd::kModeCasino);
    EXPECT_EQ(play().settings.mode, 1);
    EXPECT_FALSE(play().flow.dealPresetCards);
    EXPECT_EQ(play().flow.Phase(), MachinePhase::kBetweenHands);
    EXPECT_EQ(play().cards.held[0], 0);
    EXPECT_EQ(ui().screenMessage, "GAME OVER");
    doc().OnCommand(cmd::kModeAutoHold);
    EXPECT_EQ(play().settings.mode, 3);

    // Error Log mode restarts the replay at the first entry each time.
    for (int i = 0; i < 2; ++i) {
        play().errorLog.replayError = 7;
        ui().screenMessage.clear();
        doc().OnCommand(cmd::kModeErrorLog);
        EXPECT_EQ(play().settings.mode, 4);
        EXPECT_EQ(play().flow.dealPresetCards, 1);
        EXPECT_EQ(play().errorLog.replayError, 0);
        EXPECT_EQ(ui().screenMessage, "");
    }
    // Fixed Hand given while preset play is on turns it off, with no dialog.
    EXPECT_TRUE(doc().OnCommand(cmd::kFixedHand));
    EXPECT_EQ(play().flow.dealPresetCards, 0);
    EXPECT_EQ(ui().screenMessage, "GAME OVER");
    EXPECT_FALSE(doc().OnCommand(cmd::kFixedHand));  // assigning a hand needs its dialog

    play().settings.sounds = 7;
    doc().OnCommand(cmd::kSoundEffects);
    EXPECT_EQ(play().settings.sounds, 1);
    doc().OnCommand(cmd::kSoundEffects);
    EXPECT_EQ(play().settings.sounds, 0);
    doc().OnCommand(cmd::kDoubleUp);
    EXPECT_EQ(play().settings.doubleUpEnabled, 0);
    ui().calls.clear();
    doc().OnCommand(cmd::kShowCash);
    EXPECT_EQ(play().settings.showDollar, 0);
    EXPECT_EQ(ui().calls, (std::vector<std::string>{"meters"}));

    struct Speed {
        int command, speed, delayLong, delayShort;
    };
    for (const Speed& s : {Speed{cmd::kSpeedFast, 3, 1, 1}, Speed{cmd::kSpeedSlow, 1, 500, 250},
                           Speed{cmd::kSpeedNormal, 2, 250, 100}}) {
        doc().OnCommand(s.command);
        EXPECT_EQ(play().settings.speed, s.speed);
        EXPECT_EQ(play().settings.delayLong, s.delayLong);
        EXPECT_EQ(play().settings.delayShort, s.delayShort);
    }
    // They reach the game file with the next save.
    doc().OnFileSave();
    EXPECT_EQ(Value(doc().CurrentGameFile(), "main", "Mode"), "4");
    EXPECT_EQ(Value(doc().CurrentGameFile(), "main", "Sounds"), "0");
    EXPECT_EQ(Value(doc().CurrentGameFile(), "main", "DoubleUp"), "0");
}

TEST_F(Document, ResetStatisticsKeepsTheCreditsAndEmptiesTheErrorLog) {
    const std::string file = doc().CurrentGameFile();
    run->store->WriteString("Jacks or Better(0)", "Error0", "1,2,3,4,5", file);
    run->store->WriteString("Jacks or Better(0)", "PlayErrors", "3", file);
    play().settings.credits.Set(250);
    play().stats.game.handsPlayed = 40;
    play().stats.game.playErrors = 3;
    play().errorLog.nextError = 3;
    doc().OnCommand(cmd::kResetStatistics);
    EXPECT_EQ(play().settings.credits, 250);
    EXPECT_EQ(play().stats.game.handsPlayed, 0);
    EXPECT_EQ(play().stats.game.playErrors, 0);
    EXPECT_EQ(Value(file, "Jacks or Better(0)", "HandsPlayed"), "0");
    EXPECT_EQ(Value(file, "Jacks or Better(0)", "PlayErrors"), "0");
    EXPECT_EQ(Value(file, "Jacks or Better(0)", "Error0"), "");
    EXPECT_EQ(Value(file, "Jacks or Better(0)", "NextError"), "0");
    EXPECT_EQ(Value(file, "main", "Credits"), "250");

    // With the log empty, View Error Log says so.
    EXPECT_TRUE(doc().OnCommand(cmd::kViewErrorLog));
    ASSERT_EQ(ui().messages.size(), 1u);
    EXPECT_EQ(ui().messages[0].text, "No errors in log");
    EXPECT_EQ(ui().messages[0].title, "Empty Error Log");
    EXPECT_EQ(ui().messages[0].icon, MessageIcon::kNone);
}

TEST_F(Document, EnterCreditsCountsTheDollarsAskedFor) {
    play().settings.creditsEntered = 300;
    play().stats.sessionCreditsEntered = 100;
    play().settings.credits.Set(7);
    play().settings.coinValue = 0.25;
    play().settings.dollarIn = 25;
    int asked = 0;
    // The dialog's part: it opens with the last amount and answers 40 dollars.
    doc().OnEnterCredits([&](unsigned& amount) {
        ++asked;
        EXPECT_EQ(amount, 25u);
        amount = 40;
        return true;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(play().settings.dollarIn, 40);
    EXPECT_EQ(play().settings.credits, 167);
    EXPECT_EQ(play().settings.creditsEntered, 340);
    EXPECT_EQ(play().stats.sessionCreditsEntered, 140);
    EXPECT_EQ(std::count(ui().calls.begin(), ui().calls.end(), "meters"), 2);

    // Cancelled: nothing is counted, the meters are redrawn once before asking.
    ui().calls.clear();
    doc().OnEnterCredits([&](unsigned&) { return false; });
    EXPECT_EQ(play().settings.creditsEntered, 340);
    EXPECT_EQ(play().stats.sessionCreditsEntered, 140);
    EXPECT_EQ(std::count(ui().calls.begin(), ui().calls.end(), "meters"), 1);
}

TEST_F(Document, ViewErrorLogOpensTheViewerOnlyForALogWithErrors) {
    int opened = 0;
    EXPECT_TRUE(doc().OnViewErrorLog([&] { ++opened; }));
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(ui().messages.size(), 1u);
    EXPECT_EQ(ui().messages[0].text, "No errors in log");

    run->store->WriteString("Jacks or Better(0)", "PlayErrors", "3", doc().CurrentGameFile());
    EXPECT_TRUE(doc().OnViewErrorLog([&] { ++opened; }));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(doc().OnViewErrorLog());  // no viewer: the window's to open
    EXPECT_EQ(ui().messages.size(), 1u);
}

TEST_F(Document, GamesSwitchTheMachineAndTheTitle) {
    EXPECT_TRUE(doc().OnCommand(330));
    EXPECT_EQ(play().ident.gameName, "Deuces Wild");
    EXPECT_EQ(play().ident.gameId, 330);
    EXPECT_EQ(ui().title, "Deuces Wild");
    EXPECT_EQ(ui().screenMessage, "GAME OVER");
    EXPECT_EQ(Value(doc().CurrentGameFile(), "main", "GameName"), "Deuces Wild");
    EXPECT_FALSE(doc().OnCommand(399));  // no such game

    // A user game whose first table exists is played at once; one without waits for its table.
    const std::string ini = doc().Files().settingsFile;
    ProfileFile& store = *run->store;
    store.WriteString("User Games", "3", "9003,My Game", ini);
    store.WriteSection("My Game(0)", store.GetSection("Jacks or Better(0)", ini), ini);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(doc().OnCommand(9003));
    EXPECT_EQ(play().ident.gameName, "My Game");
    EXPECT_EQ(play().ident.gameId, 9003);
    EXPECT_EQ(ui().title, "My Game");
    // "User Game 4" has no table yet: it goes to the pay table manager (none is connected here),
    // and the machine stays where it was.
    EXPECT_TRUE(doc().OnCommand(9004));
    EXPECT_EQ(play().ident.gameName, "My Game");

    Restart();
    EXPECT_EQ(play().ident.gameName, "My Game");
    EXPECT_EQ(play().ident.gameId, 9003);
}

TEST_F(Document, AMachineLeftInErrorLogModeDealsFromTheLog) {
    doc().OnCommand(cmd::kModeErrorLog);
    play().flow.dealPresetCards = 0;
    Restart();
    EXPECT_EQ(play().settings.mode, 4);
    EXPECT_EQ(play().flow.dealPresetCards, 0);
    doc().OnWindowShown();
    EXPECT_EQ(play().flow.dealPresetCards, 1);
}

}  // namespace
}  // namespace quintor

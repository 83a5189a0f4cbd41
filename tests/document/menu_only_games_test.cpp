// The five games only the Options menu's More Games reaches are in neither lookup between names
// and identifiers, yet every path that takes a game by name must still give each its own
// identifier: Autoplay, Hand Analysis, the Game Analysis report, the pay table manager and its
// reload of the play game, and the upgrade of a previous version's game file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/game_analysis_report.h"
#include "document/pay_table_editor_ui.h"
#include "document/pay_table_manager.h"
#include "game/game_catalogue.h"
#include "play/autoplay.h"
#include "play/game_names.h"
#include "play/hand_analysis_setup.h"
#include "store/profile_file.h"
#include "tests/document/app_fixture.h"

namespace quintor {
namespace {

using testing_app::CopyShippedFiles;
using testing_app::DataDirTest;

struct MenuOnlyGame {
    const char* name;
    int id;
};

constexpr MenuOnlyGame kMenuOnly[] = {
    {"Red and Black Poker", 352}, {"5 Card Charlie", 353},    {"Spin Bonus Poker", 354},
    {"Target Bonus Poker", 355},  {"Super Bonus Poker", 356},
};

class QuietProgress final : public ProgressSink {
  public:
    void Show(const std::string&, int) override {}
    void Pump() override {}
};

// Answers every question Yes, except the overwrite question of Save Table, which it answers No so
// that the table is added as a new one; Select Game answers the scripted names.
class AddingPrompter final : public ManagerPrompter {
  public:
    void Message(std::string_view text, std::string_view, MessageIcon) override {
        messages.emplace_back(text);
    }
    Answer AskYesNoCancel(std::string_view, std::string_view) override { return Answer::kNo; }
    bool AskOkCancel(std::string_view, std::string_view) override { return true; }
    bool SelectGame(const std::vector<std::string>& games, std::string& name) override {
        offered = games;
        // The window's list lets the player choose only a game it offers.
        if (names.empty() || std::find(games.begin(), games.end(), names.front()) == games.end())
            return false;
        name = names.front();
        names.erase(names.begin());
        return true;
    }
    bool RenameGame(std::string&) override { return false; }
    void Focus(int) override {}
    std::vector<std::string> messages, names, offered;
};

class ScriptedEditor final : public PayTableEditorUi {
  public:
    ScriptedEditor(Machine& play, const FileSet& files) : play_(play), files_(files) {}
    bool SelectGame(const std::vector<std::string>& games, std::string& name) override {
        return prompter.SelectGame(games, name);
    }
    bool RunPayTableManager(const ManagerOpening& opening) override {
        openings.push_back(opening);
        PayTableManager manager(play_, files_, prompter, opening);
        managerIds.push_back(manager.GameId());
        shownIndex.push_back(manager.form.index.text);
        return user ? user(manager) : false;
    }
    std::function<bool(PayTableManager&)> user;
    AddingPrompter prompter;
    std::vector<ManagerOpening> openings;
    std::vector<int> managerIds;
    std::vector<std::string> shownIndex;

  private:
    Machine& play_;
    const FileSet& files_;
};

// The manager's user: steps from the shown first table to the second, pays more for a royal flush,
// saves that as a new table after the chain and makes it the play game's (a built-in game's first
// table is never overwritten).
bool AddDearerTableAndMakeItActive(PayTableManager& m) {
    if (!m.NextTbl()) return false;
    m.form.rows[0].maxPayout.text = "4400";
    return m.SaveTbl() && m.MakeActive();
}

class MenuOnlyGames : public DataDirTest {
  protected:
    void SetUp() override {
        DataDirTest::SetUp();
        run = Start();
        editor = std::make_unique<ScriptedEditor>(*run->playMachine, files);
        run->doc->ConnectPayTableEditor(*editor);
    }
    std::unique_ptr<testing_app::ProgramRun> run;
    std::unique_ptr<ScriptedEditor> editor;
};

TEST_F(MenuOnlyGames, EveryPathByNameGivesTheGameItsOwnIdentifier) {
    PokerGame& play = *run->play;
    for (const MenuOnlyGame& g : kMenuOnly) {
        SCOPED_TRACE(g.name);
        // The lookup itself still leaves them out; the played game's lookup knows them.
        EXPECT_EQ(NameToId(play, g.name), 0);
        EXPECT_EQ(PlayableGameId(play, g.name), g.id);

        // More Games switches the machine to the game.
        run->doc->OnSwitchGame(g.id);
        ASSERT_EQ(play.ident.gameName, g.name);
        ASSERT_EQ(play.ident.gameId, g.id);

        // Autoplay's set-up, on a game of its own over the same files.
        {
            PokerGame autoplay;
            autoplay.files = play.files;
            QuietProgress progress;
            AutoplayOptions options;
            options.gameName = g.name;
            options.table = 0;
            options.hands = 20;
            options.seeded = true;
            options.seed = 5;
            const AutoplayResult result = Autoplay(autoplay, options, progress);
            EXPECT_TRUE(result.started);
            EXPECT_EQ(autoplay.ident.gameId, g.id);
            EXPECT_EQ(autoplay.rules->gameId, g.id);
            EXPECT_EQ(autoplay.stats.game.handsPlayed, 20);
        }

        // Hand Analysis of a play game whose identifier a damaged game file left at 0.
        {
            PokerGame source = play;
            source.ident.gameId = 0;
            PokerGame analysis;
            analysis.files = play.files;
            PrepareHandAnalysis(analysis, source);
            EXPECT_EQ(analysis.ident.gameId, g.id);
            EXPECT_EQ(analysis.rules->gameId, g.id);
        }

        // The Game Analysis report of the game's first table.
        {
            Machine machine;
            const PokerGame& shown = machine.View();
            machine.UseStore(play.files.store, play.files.settingsFile);
            machine.SetGameFile(play.files.gameFile);
            machine.SetGameName(g.name);
            machine.SetActiveTable(0);
            const std::string report = GameAnalysisReport(machine);
            EXPECT_EQ(report.rfind(std::string("Game:\t") + g.name, 0), 0u) << report;
            EXPECT_EQ(shown.ident.gameId, g.id);
            EXPECT_EQ(shown.rules->gameId, g.id);
        }

        // Edit Pay Table on the game: its identity in the manager, and the table index shown.
        editor->user = nullptr;
        editor->openings.clear();
        editor->managerIds.clear();
        editor->shownIndex.clear();
        editor->prompter.names = {g.name};
        run->doc->OnEditPayTable();
        ASSERT_EQ(editor->openings.size(), 1u);
        EXPECT_EQ(editor->openings[0].gameId, g.id);
        EXPECT_EQ(editor->managerIds[0], g.id);
        EXPECT_EQ(editor->shownIndex[0], "0");
    }
}

// The manager moves the play game to a new table of a menu-only game, from Jacks or Better (the
// game changed in the manager) and from the game itself: the machine reloads that game and table,
// not Jacks or Better, and plays it.
TEST_F(MenuOnlyGames, TheManagersTableChangeReloadsTheGameAndTable) {
    PokerGame& play = *run->play;
    ProfileFile& store = *run->store;
    const std::string& ini = files.settingsFile;
    for (const MenuOnlyGame& g : kMenuOnly) {
        // A second table after the shipped first one.
        const std::string first = std::string(g.name) + "(0)";
        const std::string second = std::string(g.name) + "(1)";
        store.WriteSection(second, store.GetSection(first, ini), ini);
        store.WriteInt(first, "NextIndex", 1, ini);
        store.WriteInt(second, "PrevIndex", 0, ini);
        store.WriteInt(second, "NextIndex", -1, ini);
        for (const bool fromJacks : {true, false}) {
            SCOPED_TRACE(std::string(g.name) + (fromJacks ? " from Jacks or Better" : ""));
            // The game is played, or reached in the manager, on its first table.
            run->doc->OnSwitchGame(300);
            store.WriteInt("ActiveTbl", g.name, 0, play.files.gameFile);
            if (!fromJacks) run->doc->OnSwitchGame(g.id);
            // Edit Pay Table on Jacks or Better, then Change Game; or on the game itself.
            editor->prompter.names = fromJacks ? std::vector<std::string>{"Jacks or Better", g.name}
                                               : std::vector<std::string>{g.name};
            editor->user = [fromJacks](PayTableManager& m) {
                return (!fromJacks || m.ChangeGame()) && AddDearerTableAndMakeItActive(m);
            };
            run->doc->OnEditPayTable();
            EXPECT_EQ(play.ident.gameName, g.name);
            EXPECT_EQ(play.ident.gameId, g.id);
            EXPECT_EQ(play.ident.activeTable, fromJacks ? 2 : 3);
            EXPECT_EQ(play.rules->gameId, g.id);
            EXPECT_EQ(play.rules->payTable.lines[0].maxPayout, 4400);
            EXPECT_EQ(run->store->GetInt("main", "GameID", 0, play.files.gameFile), g.id);
            EXPECT_EQ(run->store->GetInt("ActiveTbl", g.name, 0, play.files.gameFile),
                      play.ident.activeTable);
        }
    }
    EXPECT_TRUE(editor->prompter.messages.empty()) << editor->prompter.messages.front();
}

// A previous version's game file that was left on one of the five keeps its game's identifier
// through the upgrade, and the machine starts on that game.
TEST_F(DataDirTest, AnUpgradedGameFileOfAMenuOnlyGameKeepsItsIdentifier) {
    for (const MenuOnlyGame& g : kMenuOnly) {
        SCOPED_TRACE(g.name);
        CopyShippedFiles(Dir());
        dir.File("Quintor.ini", "[main]\nCurrGame=" + InDir("Mine.qgm") + "\n");
        dir.File("Mine.qgm", std::string("[main]\nGameName=") + g.name + "\nGameID=1\n");
        auto run = Start();
        EXPECT_EQ(run->play->ident.gameName, g.name);
        EXPECT_EQ(run->play->ident.gameId, g.id);
        EXPECT_EQ(run->store->GetInt("main", "GameID", 0, InDir("Mine.qgm")), g.id);
        run.reset();
        std::filesystem::remove(InDir("Quintor.ini"));
        std::filesystem::remove(InDir("Quintor.old"));
        std::filesystem::remove(InDir("Game Analyses.ini"));
        std::filesystem::remove(InDir("Game Analyses.old"));
    }
}

}  // namespace
}  // namespace quintor

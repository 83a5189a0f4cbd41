// A user game's whole life through the document's commands: defined from a template when its
// empty slot is chosen, played, analysed, renamed and deleted, with the settings, results and game
// files checked after each step and across a restart.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "document/pay_table_editor_ui.h"
#include "document/pay_table_manager.h"
#include "game_analysis/game_analysis.h"
#include "play/deal_or_draw.h"
#include "play/game_analysis_input.h"
#include "store/profile_file.h"
#include "strategy/hold_analysis.h"
#include "tests/document/app_fixture.h"
#include "tests/support/draw_oracle.h"
#include "tests/support/oracle_compare.h"

namespace quintor {
namespace {

using testing_app::DataDirTest;

// Answers every question with Yes or OK and every dialog from `names`.
class YesManagerPrompter final : public ManagerPrompter {
  public:
    void Message(std::string_view text, std::string_view, MessageIcon) override {
        messages.emplace_back(text);
    }
    Answer AskYesNoCancel(std::string_view, std::string_view) override { return Answer::kYes; }
    bool AskOkCancel(std::string_view, std::string_view) override { return true; }
    bool SelectGame(const std::vector<std::string>&, std::string& name) override {
        return Take(name);
    }
    bool RenameGame(std::string& name) override { return Take(name); }
    void Focus(int) override {}
    bool Take(std::string& name) {
        if (names.empty()) return false;
        name = names.front();
        names.erase(names.begin());
        return true;
    }
    std::vector<std::string> messages;
    std::vector<std::string> names;
};

// The manager's window as a script: it runs `user` on a manager opened as the document asks.
class ScriptedEditor final : public PayTableEditorUi {
  public:
    ScriptedEditor(Machine& play, const FileSet& files) : play_(play), files_(files) {}
    bool SelectGame(const std::vector<std::string>&, std::string& name) override {
        return prompter.Take(name);
    }
    bool RunPayTableManager(const ManagerOpening& opening) override {
        openings.push_back(opening);
        PayTableManager manager(play_, files_, prompter, opening);
        return user ? user(manager) : false;
    }
    std::function<bool(PayTableManager&)> user;
    YesManagerPrompter prompter;
    std::vector<ManagerOpening> openings;

  private:
    Machine& play_;
    const FileSet& files_;
};

class UserGameLife : public DataDirTest {
  protected:
    std::string Get(const std::string& section, const std::string& key, const std::string& file) {
        return run->store->GetString(section, key, "<absent>", 256, file);
    }
    bool Has(const std::string& section, const std::string& file) {
        return !run->store->GetSection(section, file).empty();
    }
    void Restart() {
        ASSERT_TRUE(run->Close());
        editor.reset();
        run.reset();
        run = Start();
        editor = std::make_unique<ScriptedEditor>(*run->playMachine, files);
        run->doc->ConnectPayTableEditor(*editor);
    }
    std::unique_ptr<testing_app::ProgramRun> run;
    std::unique_ptr<ScriptedEditor> editor;
};

TEST_F(UserGameLife, DefinedPlayedAnalysedRenamedAndDeleted) {
    run = Start();
    editor = std::make_unique<ScriptedEditor>(*run->playMachine, files);
    run->doc->ConnectPayTableEditor(*editor);
    const std::string& ini = files.settingsFile;
    const std::string& qgm = files.defaultGameFile;
    const std::string& results = files.analysesFile;

    // Defined: choosing the empty slot opens the manager on it; the player names the game, starts
    // from Deuces Wild, pays more for four deuces, and saves.
    editor->prompter.names = {"Deuces Wild"};
    editor->user = [](PayTableManager& m) {
        m.form.name.text = "Life Poker";
        if (!m.LoadTemplate()) return false;
        m.form.rows[1].maxPayout.text = "1250";
        return m.SaveTbl();
    };
    run->doc->OnSelectUserGame(9004);
    ASSERT_EQ(editor->openings.size(), 1u);
    EXPECT_EQ(editor->openings[0].gameName, "User Game 4");
    EXPECT_TRUE(editor->openings[0].isNew);
    EXPECT_TRUE(editor->prompter.messages.empty()) << editor->prompter.messages.front();
    EXPECT_EQ(Get("User Games", "4", ini), "9004,Life Poker");
    const std::string deucesLines = Get("Deuces Wild(0)", "PayLines", ini);
    EXPECT_EQ(Get("Life Poker(0)", "PayLines", ini), deucesLines);
    EXPECT_EQ(Get("Life Poker(0)", "WildCard", ini), "2");
    EXPECT_EQ(Get("Life Poker(0)", "MaxPayout1", ini), "1250");
    PokerGame& play = *run->play;
    EXPECT_EQ(play.ident.gameName, "Life Poker");
    EXPECT_EQ(play.ident.gameId, 9004);
    EXPECT_EQ(std::to_string(play.rules->payTable.payLineCount), deucesLines);
    EXPECT_EQ(play.rules->payTable.lines[1].maxPayout, 1250);
    EXPECT_EQ(Get("main", "GameName", qgm), "Life Poker");

    // Played.
    play.settings.credits.Set(1000);
    for (int hand = 0; hand < 6; ++hand) {
        play.settings.credits.Take(play.settings.bet);
        DealOrDraw(play);
        DealOrDraw(play);
    }
    EXPECT_EQ(play.stats.game.handsPlayed, 6);
    Restart();
    EXPECT_EQ(run->play->ident.gameName, "Life Poker");
    EXPECT_EQ(Get("Life Poker(0)", "HandsPlayed", qgm), "6");

    // Analysed: a run cut short leaves the results as they were (here none), a complete one
    // writes them; Deuces Wild's shipped results stand for the complete run.
    {
        PokerGame analysis = *run->play;
        GameAnalysis a;
        a.threads = 2;
        struct CutShort : ProgressSink {
            void Show(const std::string&, int percent) override {
                if (percent >= 1) cancelled.store(true);
            }
        } progress;
        TakeAnalysisOutcome(analysis, a.Run(AnalysisInputOf(analysis), progress, 0));
        EXPECT_TRUE(a.cancelled);
    }
    EXPECT_FALSE(Has("Life Poker(0)", results));
    run->store->WriteSection("Life Poker(0)", run->store->GetSection("Deuces Wild(0)", results),
                             results);
    ASSERT_TRUE(run->store->Flush());
    EXPECT_TRUE(Has("Life Poker(0)", results));

    // Renamed, from the pay table manager on the current game (the T key).
    editor->prompter.names = {"Life Poker II"};
    editor->user = [](PayTableManager& m) { return m.RenameGame(); };
    run->doc->OnPayTableManager();
    EXPECT_EQ(editor->openings.back().gameName, "Life Poker");
    EXPECT_EQ(run->play->ident.gameName, "Life Poker II");
    EXPECT_EQ(run->play->ident.gameId, 9004);
    EXPECT_EQ(Get("User Games", "4", ini), "9004,Life Poker II");
    EXPECT_FALSE(Has("Life Poker(0)", ini) || Has("Life Poker(0)", results));
    EXPECT_TRUE(Has("Life Poker II(0)", ini) && Has("Life Poker II(0)", results));
    EXPECT_EQ(Get("main", "GameName", qgm), "Life Poker II");
    EXPECT_EQ(Get("Life Poker II(0)", "HandsPlayed", qgm), "6");
    EXPECT_EQ(Get("ActiveTbl", "Life Poker II", qgm), "0");
    EXPECT_EQ(Get("ActiveTbl", "Life Poker", qgm), "<absent>");
    Restart();
    EXPECT_EQ(run->play->ident.gameName, "Life Poker II");
    EXPECT_EQ(run->play->stats.game.handsPlayed, 6);

    // Deleted: table 0 takes the whole game, and the machine goes back to Jacks or Better.
    editor->user = [](PayTableManager& m) { return m.DeleteTbl(); };
    run->doc->OnPayTableManager();
    EXPECT_EQ(run->play->ident.gameName, "Jacks or Better");
    EXPECT_EQ(run->play->ident.gameId, 300);
    EXPECT_EQ(Get("User Games", "4", ini), "9004,User Game 4");
    EXPECT_FALSE(Has("Life Poker II(0)", ini) || Has("Life Poker II(0)", results) ||
                 Has("Life Poker II(0)", qgm));
    EXPECT_EQ(Get("ActiveTbl", "Life Poker II", qgm), "<absent>");
    EXPECT_EQ(Get("main", "GameName", qgm), "Jacks or Better");
    Restart();
    EXPECT_EQ(run->play->ident.gameName, "Jacks or Better");
    EXPECT_FALSE(Has("Life Poker II(0)", qgm));
}

// A game of More Games (in neither lookup between names and identifiers) that the manager gives a
// second table and makes it active stays the machine's game, on that table.
TEST_F(UserGameLife, AGameOfMoreGamesKeepsItsPlaceWhenAnotherTableIsMadeActive) {
    run = Start();
    editor = std::make_unique<ScriptedEditor>(*run->playMachine, files);
    run->doc->ConnectPayTableEditor(*editor);
    ASSERT_TRUE(run->doc->OnCommand(354));
    PokerGame& play = *run->play;
    ASSERT_EQ(play.ident.gameName, "Spin Bonus Poker");
    // The player's second table of the game, linked after the first.
    ProfileFile& store = *run->store;
    const std::string& ini = files.settingsFile;
    store.WriteSection("Spin Bonus Poker(1)", store.GetSection("Spin Bonus Poker(0)", ini), ini);
    store.WriteString("Spin Bonus Poker(1)", "MaxPayout0", "4700", ini);
    store.WriteString("Spin Bonus Poker(1)", "PrevIndex", "0", ini);
    store.WriteString("Spin Bonus Poker(1)", "NextIndex", "-1", ini);
    store.WriteString("Spin Bonus Poker(0)", "NextIndex", "1", ini);
    editor->user = [](PayTableManager& m) { return m.NextTbl() && m.MakeActive(); };
    run->doc->OnPayTableManager();
    EXPECT_TRUE(editor->prompter.messages.empty()) << editor->prompter.messages.front();
    EXPECT_EQ(play.ident.gameName, "Spin Bonus Poker");
    EXPECT_EQ(play.ident.gameId, 354);
    EXPECT_EQ(play.ident.activeTable, 1);
    EXPECT_EQ(play.rules->payTable.lines[0].maxPayout, 4700);
    EXPECT_EQ(Get("main", "GameID", files.defaultGameFile), "354");
}

// Tables only the manager makes (a joker beside the deuces, a line the closed form does not
// count, lines out of their usual order) play, and every hold of a dealt hand is valued exactly, as
// dealing out the draws counts it: draws, losers and the hold's value.
TEST_F(UserGameLife, UnusualTablesArePlayedAndValuedExactly) {
    run = Start();
    struct Case {
        const char* what;
        std::function<void(PayTableManager&)> edit;
        int fixed[5][2];  // rank and suit of a hand to deal, or all 0 for a random one
    };
    const Case cases[] = {
        {"joker and five of a kind with one wild",
         [](PayTableManager& m) {
             m.form.jokers.text = "1";
             PayLineRow& row = m.form.rows[10];
             row.rank = kFiveOfAKindOneWild;
             m.OnRankChanged(10);
             row.bonusQuads.text = "A";
             row.payout.text = "100";
             row.maxPayout.text = "500";
             std::swap(m.form.rows[10], m.form.rows[2]);
         },
         {{7, kClubs}, {11, kHearts}, {6, kClubs}, {2, kClubs}, {2, kSpades}}},
        {"three of a kind above the straight flush",
         [](PayTableManager& m) { std::swap(m.form.rows[9], m.form.rows[4]); },
         {}},
    };
    int slot = 5;
    for (const Case& c : cases) {
        YesManagerPrompter prompter;
        prompter.names = {"Deuces Wild"};
        const int id = 9000 + slot;
        PayTableManager m(*run->playMachine, files, prompter,
                          {"User Game " + std::to_string(slot), 0, true, id});
        m.form.name.text = std::string("Odd ") + std::to_string(slot);
        ASSERT_TRUE(m.LoadTemplate());
        c.edit(m);
        ASSERT_TRUE(m.SaveTbl()) << c.what << ": " << prompter.messages.front();
        ++slot;

        PokerGame game = *run->play;
        SelectGame(game, id, m.GameName(), 0);
        game.settings.credits.Set(100);
        if (c.fixed[0][0] != 0) {
            // A hand whose draws can make five wild cards (the joker beside four deuces).
            for (int i = 0; i < 5; ++i) {
                game.cards.setCards[i] = game.deck.FindCard(c.fixed[i][0], c.fixed[i][1]);
            }
            game.flow.dealPresetCards = true;
        }
        DealOrDraw(game);  // values every hold of the dealt hand
        game.flow.dealPresetCards = false;
        for (int mask : {31, 30, 28, 24, 3}) {
            const testing_support::OracleCounts o = testing_support::EnumerateDraws(game, mask);
            const auto m2 = static_cast<std::size_t>(mask);
            EXPECT_EQ(game.holds.holdDraws[m2], o.draws) << c.what << " hold " << mask;
            EXPECT_EQ(game.holds.holdLosers[m2], o.losers) << c.what << " hold " << mask;
            // The value priced from the oracle's line counts.
            double value = 0.0;
            for (int l = 0; l < game.rules->payTable.payLineCount; ++l) {
                value += LineValue(*game.rules, game.settings.bet, l,
                                   static_cast<int>(o.lineCounts[static_cast<std::size_t>(l)]),
                                   static_cast<int>(o.draws));
            }
            value *= game.settings.coinValue;
            EXPECT_NEAR(game.holds.holdValue[m2], value, 1e-9 * (1.0 + value))
                << c.what << " " << testing_support::HandText(game) << " hold " << mask;
        }
        DealOrDraw(game);
        EXPECT_EQ(game.stats.game.handsPlayed, 1) << c.what;
    }
}

}  // namespace
}  // namespace quintor

/*
 * Drives a pay table manager through its form, as its window would, and checks what it leaves in
 * the settings, analyses and game files and in the play game. A manager test opens a manager on a
 * game and table, types into plain form fields, calls the matching handler or command, and reads
 * the stored keys back. Messages, questions and name prompts go to one scripted prompter: answers
 * must be queued before the call that uses them, and what it was told stays recorded until a test
 * clears it. The rank list notation typed into the form is checked first, without a manager.
 */
#include "document/pay_table_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "document/rank_list.h"
#include "store/profile_file.h"
#include "tests/document/app_fixture.h"

namespace quintor {
namespace {

using testing_app::DataDirTest;
using testing_app::ProgramRun;
using testing_app::Shown;

// Records what the manager tells and answers from scripts (Cancel when a script runs dry).
class ScriptedManagerUi final : public ManagerPrompter {
  public:
    void Message(std::string_view text, std::string_view title, MessageIcon icon) override {
        messages.push_back({std::string(text), std::string(title), icon});
    }
    // The question is recorded before an answer is looked up, so a test can check its text even
    // when the answer is Cancel. Answers are used up from the front, one for each question.
    Answer AskYesNoCancel(std::string_view text, std::string_view title) override {
        questions.push_back({std::string(text), std::string(title), MessageIcon::kQuestion});
        if (answers.empty()) return Answer::kCancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Shares the question record and the answer queue with AskYesNoCancel. Yes stands for OK,
    // while No, Cancel and an empty queue all count as Cancel.
    bool AskOkCancel(std::string_view text, std::string_view title) override {
        return AskYesNoCancel(text, title) == Answer::kYes;
    }
    // The scripted name is returned without checking that it is among the offered games, so a test
    // that depends on the offer must look at `offered` itself. That list holds the latest call's
    // games, not a history.
    bool SelectGame(const std::vector<std::string>& games, std::string& name) override {
        offered = games;
        return Next(name);
    }
    // `name` comes in as the text the prompt starts from and goes out as the typed one, so it has
    // to be recorded before Next overwrites it.
    bool RenameGame(std::string& name) override {
        renameStarts.push_back(name);
        return Next(name);
    }
    // Keeps the last control asked for. A test that expects no focus change sets it back to 0
    // beforehand.
    void Focus(int control) override { focus = control; }

    // Gives an empty string when nothing was told, so a case that expects no message can compare
    // with "" like the others.
    std::string LastMessage() const { return messages.empty() ? "" : messages.back().text; }

    std::vector<Shown> messages, questions;
    std::deque<Answer> answers;
    std::deque<std::string> names;  // for Select Game and Rename Game; "" is Cancel
    std::vector<std::string> offered, renameStarts;
    int focus = 0;

  private:
    // An empty entry is a scripted Cancel and is used up, so the names behind it serve later
    // prompts. On Cancel or an empty queue `name` keeps the caller's text. For example {"A", ""}
    // answers one prompt with A and cancels the next.
    bool Next(std::string& name) {
        if (names.empty() || names.front().empty()) {
            if (!names.empty()) names.pop_front();
            return false;
        }
        name = names.front();
        names.pop_front();
        return true;
    }
};

TEST(RankListTest, ParsesFormatsAndRefuses) {
    // For a refused list `stored` and `shown` are not read: the text is compared with `typed`
    // instead.
    struct Case {
        const char* typed;
        bool ok;
        const char* stored;  // after ParseRankList
        const char* shown;   // FormatRankList of the stored text
    };
    // Letters become numbers and blanks can separate items as commas do: "J q K" is stored as
    // "11,12,13" and shown as "J,Q,K". An ace is stored as 1 in a list. Thirteen items are the
    // most a list takes, so the fourteenth, a repeated 2, gets the whole list refused.
    const Case cases[] = {
        {"2,7", true, "2,7", "2,7"},
        {"2, 7", false, "2, 7", ""},  // the blank after the comma leaves an empty item
        {"t,a", true, "10,1", "T,A"},
        {"J q K", true, "11,12,13", "J,Q,K"},
        {"", true, "", ""},
        {"2,3,4,5,6,7,8,9,T,J,Q,K,A", true, "2,3,4,5,6,7,8,9,10,11,12,13,1",
         "2,3,4,5,6,7,8,9,T,J,Q,K,A"},
        {"2,3,4,5,6,7,8,9,T,J,Q,K,A,2", false, "", ""},
        {"0", false, "", ""},
        {"X", false, "", ""},
        {"15", false, "", ""},
        {"-3", false, "", ""},
        {"2,,7", false, "", ""},
        {" 9", false, "", ""},  // a leading blank ends an empty item
    };
    for (const Case& c : cases) {
        // ParseRankList rewrites its argument in place, so it works on a copy and `typed` stays
        // available for the comparison.
        std::string text = c.typed;
        EXPECT_EQ(ParseRankList(text), c.ok) << c.typed;
        if (c.ok) {
            EXPECT_EQ(text, c.stored) << c.typed;
            EXPECT_EQ(FormatRankList(text), c.shown) << c.typed;
        } else {
            EXPECT_EQ(text, c.typed) << "a refused list stays as typed";
        }
    }
    // A single rank may have leading blanks, though a list may not, and the number 14 is taken as
    // it is.
    EXPECT_EQ(RankFromText("  k"), 13);
    EXPECT_EQ(RankFromText("14"), 14);
    // An ace is shown as A from 14 as well as from the 1 that a parsed list stores. A number that
    // is no rank, such as 99, is shown unchanged.
    EXPECT_EQ(FormatRankList("14,99"), "A,99");
}

class ManagerTest : public DataDirTest {
  protected:
    // The order matters: the base set-up comes first because the trimming works on the files in
    // Dir(), and the trimming comes before Start() so that the program run begins with the
    // shortened chain.
    void SetUp() override {
        DataDirTest::SetUp();
        // A single table, as these tests build the chains they step through.
        testing_app::KeepOnlyFirstTable(Dir(), "Jacks or Better");
        run = Start();
    }
    PokerGame& Play() { return *run->play; }
    ProfileFile& Store() { return *run->store; }
    const std::string& Settings() { return files.settingsFile; }
    // The default text tells a key that is not there from one stored empty. A blank MinPair reads
    // back as "", while a removed TableName reads back as "<absent>".
    std::string Get(const std::string& section, const std::string& key, const std::string& file) {
        return Store().GetString(section, key, "<absent>", 256, file);
    }
    // A section counts as present when it has text, so one without any content is reported as not
    // there.
    bool HasSection(const std::string& section, const std::string& file) {
        return !Store().GetSection(section, file).empty();
    }
    // The caller owns the manager, but all managers of a test work on the same play machine, files
    // and `ui`. Messages and unused answers of an earlier manager are therefore still there when
    // the next one runs.
    std::unique_ptr<PayTableManager> Open(const std::string& name, int table, bool isNew, int id) {
        return std::make_unique<PayTableManager>(*run->playMachine, files, ui,
                                                 ManagerOpening{name, table, isNew, id});
    }
    // A new user game in slot 3 typed as a small deuces-wild table.
    std::unique_ptr<PayTableManager> NewUserGame(const std::string& name) {
        // The slot and the identifier belong together: a save from here is listed under key 3 of
        // "User Games" as "9003,Mine". The opening name is the slot's own name, and the form's
        // name field decides what the game is saved as.
        auto m = Open("User Game 3", 0, true, 9003);
        PayTableForm& f = m->form;
        f.name.text = name;
        f.wilds.checked = true;
        // Changing a form field runs nothing by itself, so the click handler is called by hand. It
        // opens the wild card fields and ticks the wilds box of the pay lines.
        m->OnWildsClicked();
        f.wildRanks.text = "2";
        f.minPair.text = "";
        SetRow(*m, 0, kRoyalFlush, "800", "4000");
        SetRow(*m, 1, kFourWilds, "200", "1000");
        SetRow(*m, 2, kWildRoyalFlush, "25", "125");
        SetRow(*m, 3, kFiveOfAKind, "15", "75");
        SetRow(*m, 4, kStraightFlush, "9", "45");
        SetRow(*m, 5, kFourOfAKind, "5", "25");
        SetRow(*m, 6, kFullHouse, "3", "15");
        SetRow(*m, 7, kFlush, "2", "10");
        SetRow(*m, 8, kStraight, "2", "10");
        SetRow(*m, 9, kThreeOfAKind, "1", "5");
        return m;
    }
    // The handler must run after the rank is set, as it fills in the description from it, and a
    // line with a blank description is refused. The payouts go in last, so they stand whatever the
    // handler does to the row.
    static void SetRow(PayTableManager& m, int row, int rank, const char* pay, const char* max) {
        m.form.rows[static_cast<std::size_t>(row)].rank = rank;
        m.OnRankChanged(row);
        m.form.rows[static_cast<std::size_t>(row)].payout.text = pay;
        m.form.rows[static_cast<std::size_t>(row)].maxPayout.text = max;
    }
    // Writes table `index` of `name` as a copy of Jacks or Better's first table with links.
    void WriteTable(const std::string& name, int index, int prev, int next) {
        // The copied text brings its own links, so PrevIndex and NextIndex are written after it.
        // Only this table's links are set: a caller that wants a complete chain must also point
        // the neighbours here. A link of -1 means no table on that side. The copy has nine pay
        // lines, whatever game it is written for.
        std::string text = Store().GetSection("Jacks or Better(0)", Settings());
        Store().WriteSection(name + "(" + std::to_string(index) + ")", text, Settings());
        const std::string section = name + "(" + std::to_string(index) + ")";
        Store().WriteInt(section, "PrevIndex", prev, Settings());
        Store().WriteInt(section, "NextIndex", next, Settings());
    }

    std::unique_ptr<ProgramRun> run;
    ScriptedManagerUi ui;
};

TEST_F(ManagerTest, BuiltInGameKeepsOnlyItsPayoutsOpen) {
    auto m = Open("Jacks or Better", 0, false, 300);
    const PayTableForm& f = m->form;
    EXPECT_EQ(f.name.text, "Jacks or Better");
    EXPECT_FALSE(f.name.enabled);
    EXPECT_EQ(f.index.text, "0");
    // Even the boxes that say what kind of game it is are locked, since a built-in game's rules
    // are fixed and its payouts are all a player may vary.
    for (const CheckState* box : {&f.oej, &f.fiveAces, &f.pickEm, &f.wilds}) {
        EXPECT_FALSE(box->enabled);
    }
    EXPECT_FALSE(f.minPair.enabled);
    EXPECT_EQ(f.minPair.text, "J");
    EXPECT_FALSE(f.loadTemplateEnabled || f.deleteEnabled || f.renameEnabled);
    EXPECT_EQ(f.rows[0].rank, kRoyalFlush);
    EXPECT_EQ(f.rows[0].maxPayout.text, "4000");
    // The table has nine pay lines, so payouts are open in rows 0 to 8 and closed in the unused
    // rows after them. Rank, description, bonus and kicker are closed in all rows.
    for (int L = 0; L < kMaxPayLines; ++L) {
        const PayLineRow& r = f.rows[static_cast<std::size_t>(L)];
        EXPECT_FALSE(r.rankEnabled || r.descr.enabled || r.bonusQuads.enabled || r.kicker.enabled);
        EXPECT_EQ(r.payout.enabled, L < 9) << L;
        EXPECT_EQ(r.maxPayout.enabled, L < 9) << L;
    }
    // The fixture left this game a single table, so there is nowhere to step to.
    EXPECT_FALSE(f.prevEnabled || f.nextEnabled);

    // Its first table can be neither overwritten nor deleted.
    const std::string before = Store().GetSection("Jacks or Better(0)", Settings());
    m->form.rows[0].maxPayout.text = "4700";
    EXPECT_FALSE(m->SaveTbl());
    EXPECT_EQ(ui.LastMessage(),
              "You can not overwrite the default pay table for a pre-defined game");
    EXPECT_EQ(ui.messages.back().title, "Error");
    // Nor made active with other payouts; as it is, it becomes the active table unwritten.
    Play().ident.activeTable = 3;
    // SaveTbl and MakeActive refuse with the same text, so the first message is cleared or it
    // would satisfy the next check. The active table was set to 3 so that a refused MakeActive,
    // which must leave it, can be told from a successful one, which sets 0.
    ui.messages.clear();
    EXPECT_FALSE(m->MakeActive());
    EXPECT_EQ(ui.LastMessage(),
              "You can not overwrite the default pay table for a pre-defined game");
    EXPECT_EQ(ui.messages.back().title, "Error");
    EXPECT_EQ(Play().ident.activeTable, 3);
    EXPECT_EQ(Store().GetSection("Jacks or Better(0)", Settings()), before);
    // The leading blank shows that payouts are compared as numbers, not as text: " 4000" still
    // counts as the shipped pay, so the table may become active and its section stays exactly as
    // it was.
    m->form.rows[0].maxPayout.text = " 4000";
    ui.messages.clear();
    EXPECT_TRUE(m->MakeActive());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Play().ident.activeTable, 0);
    EXPECT_EQ(Play().ident.gameName, "Jacks or Better");
    EXPECT_EQ(Store().GetSection("Jacks or Better(0)", Settings()), before);
    // The changed payout goes back in, so the section comparison at the end would show it if the
    // refused delete or rename wrote the form to the file.
    m->form.rows[0].maxPayout.text = "4700";
    EXPECT_FALSE(m->DeleteTbl());
    EXPECT_EQ(ui.LastMessage(), "You can not delete the default pay table for a pre-defined game");
    EXPECT_FALSE(m->RenameGame());
    EXPECT_EQ(ui.LastMessage(), "You can not rename a pre-defined game");
    EXPECT_EQ(Store().GetSection("Jacks or Better(0)", Settings()), before);
}

TEST_F(ManagerTest, TypeAndWildsRules) {
    auto m = Open("User Game 1", 0, true, 9001);
    PayTableForm& f = m->form;
    EXPECT_TRUE(f.name.enabled);
    EXPECT_FALSE(f.jokers.enabled);

    // Wild cards open the joker and wild rank fields and close the Charlie and red-black types,
    // which do not go with them.
    f.wilds.checked = true;
    m->OnWildsClicked();
    EXPECT_TRUE(f.jokers.enabled && f.wildRanks.enabled);
    EXPECT_FALSE(f.charlie.enabled || f.redBlack.enabled);
    for (const PayLineRow& r : f.rows) EXPECT_TRUE(r.wildsOk.checked && r.wildsOk.enabled);

    // A wild rank is typed first so that its clearing can be seen. Five aces rules wild cards out:
    // the handler empties the list, unticks and locks the wilds box, and does the same to the box
    // on each pay line.
    f.wildRanks.text = "2";
    f.fiveAces.checked = true;
    m->OnTypeClicked(ptm::kFiveAces);
    EXPECT_EQ(f.wildRanks.text, "");
    EXPECT_FALSE(f.wilds.checked || f.wilds.enabled);
    EXPECT_FALSE(f.oej.enabled || f.pickEm.enabled || f.acesBonus.enabled);
    EXPECT_FALSE(f.jokers.enabled);
    for (const PayLineRow& r : f.rows) EXPECT_FALSE(r.wildsOk.checked || r.wildsOk.enabled);
    // Unticking the type opens the other choices again.
    f.fiveAces.checked = false;
    m->OnTypeClicked(ptm::kFiveAces);
    EXPECT_TRUE(f.wilds.enabled && f.oej.enabled && f.pickEm.enabled);

    // This type works the other way round from five aces: it needs wild cards, so the handler
    // ticks the wilds box and locks it, together with the joker and rank fields. Unticking the
    // type takes the tick away again and unlocks the box.
    f.oej.checked = true;
    m->OnTypeClicked(ptm::kOej);
    EXPECT_TRUE(f.wilds.checked);
    EXPECT_FALSE(f.wilds.enabled || f.fiveAces.enabled || f.jokers.enabled || f.wildRanks.enabled);
    EXPECT_TRUE(f.rows[4].wildsOk.checked);
    f.oej.checked = false;
    m->OnTypeClicked(ptm::kOej);
    EXPECT_FALSE(f.wilds.checked);
    EXPECT_TRUE(f.wilds.enabled && f.fiveAces.enabled);

    // The description holds the long text and the short label, separated by a semicolon. Choosing
    // the end marker as a rank replaces it with a plain note.
    m->form.rows[2].rank = kRoyalFlush;
    m->OnRankChanged(2);
    EXPECT_EQ(f.rows[2].descr.text, "ROYAL FLUSH;ROY FL");
    m->form.rows[3].rank = kEndOfTable;
    m->OnRankChanged(3);
    EXPECT_EQ(f.rows[3].descr.text, "End of Table");
}

TEST_F(ManagerTest, ValidateRefusesWithEachMessage) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the edits capture nothing and work on the form
        // they are given.
        void (*edit)(PayTableForm&);
        const char* message;  // empty: passes
        int focus;
    };
    const Case cases[] = {
        {"valid", [](PayTableForm&) {}, "", 0},
        {"blank name", [](PayTableForm& f) { f.name.text = ""; }, "Game name can not be blank",
         ptm::kName},
        {"bracket", [](PayTableForm& f) { f.name.text = "My]Game"; },
         "A game name cannot contain [, ], =, / or \\, line breaks or other control characters",
         ptm::kName},
        {"equals", [](PayTableForm& f) { f.name.text = "a=b"; },
         "A game name cannot contain [, ], =, / or \\, line breaks or other control characters",
         ptm::kName},
        {"path", [](PayTableForm& f) { f.name.text = "../x"; },
         "A game name cannot contain [, ], =, / or \\, line breaks or other control characters",
         ptm::kName},
        {"tab", [](PayTableForm& f) { f.name.text = "a\tb"; },
         "A game name cannot contain [, ], =, / or \\, line breaks or other control characters",
         ptm::kName},
        {"blank end", [](PayTableForm& f) { f.name.text = "Mine "; },
         "A game name cannot start or end with a blank", ptm::kName},
        {"built-in name", [](PayTableForm& f) { f.name.text = "deuces wild"; },
         "\"deuces wild\" already exists. A user-defined game can not have the same name as a "
         "pre-defined game.",
         ptm::kName},
        // Only More Games lists it, but its tables are a built-in game's all the same.
        {"menu-only built-in name", [](PayTableForm& f) { f.name.text = "Spin Bonus Poker"; },
         "\"Spin Bonus Poker\" already exists. A user-defined game can not have the same name as "
         "a pre-defined game.",
         ptm::kName},
        {"jokers", [](PayTableForm& f) { f.jokers.text = "6"; },
         "Number of jokers must be numberic and not greater than 5", ptm::kJokers},
        {"six wilds", [](PayTableForm& f) { f.wildRanks.text = "2,3,4,5,6,7"; },
         "You can not specify more than 5 wild cards and they must be 2-9,T,J,Q,K, or A and "
         "seperated by a comma",
         ptm::kWildRanks},
        {"wilds blank", [](PayTableForm& f) { f.wildRanks.text = ""; },
         "You must specify either the number of jokers or a wild card if the Uses Wilds box is "
         "checked",
         ptm::kWildRanks},
        {"one joker instead", [](PayTableForm& f) { f.wildRanks.text = "", f.jokers.text = "1"; },
         "", 0},
        {"min pair", [](PayTableForm& f) { f.minPair.text = "X"; },
         "Min pair can be only one character and must 2-9,T,J,Q,K, or A", ptm::kMinPair},
        {"wild rank without wilds",
         [](PayTableForm& f) { f.wilds.checked = false, f.wildRanks.text = ""; },
         "A hand rank that requires wild cards can not be used if there are no wild cards\n\n"
         "Pay line 2: 4 WILDS",
         ptm::RowControl(1, ptm::kRankColumn)},
        {"description", [](PayTableForm& f) { f.rows[2].descr.text = ""; },
         "Description can not be blank\n\nPay line 3: ROYAL FLUSH W/WILD",
         ptm::RowControl(2, ptm::kDescrColumn)},
        {"payout", [](PayTableForm& f) { f.rows[3].payout.text = "x"; },
         "Payout can not be blank and must be numeric\n\nPay line 4: 5 OF A KIND",
         ptm::RowControl(3, ptm::kPayoutColumn)},
        {"max payout", [](PayTableForm& f) { f.rows[3].maxPayout.text = "0"; },
         "Max Payout can not be blank and must be numeric\n\nPay line 4: 5 OF A KIND",
         ptm::RowControl(3, ptm::kMaxPayoutColumn)},
        // A payout is a whole number of credits from 1 to the loader's limit, and five coins pay
        // no less than four.
        {"payout with a letter", [](PayTableForm& f) { f.rows[7].payout.text = "2x"; },
         "Payout can not be blank and must be numeric\n\nPay line 8: FLUSH",
         ptm::RowControl(7, ptm::kPayoutColumn)},
        {"payout with decimals", [](PayTableForm& f) { f.rows[7].payout.text = "2.5"; },
         "Payout can not be blank and must be numeric\n\nPay line 8: FLUSH",
         ptm::RowControl(7, ptm::kPayoutColumn)},
        {"payout in blanks", [](PayTableForm& f) { f.rows[7].payout.text = " 2 "; }, "", 0},
        {"negative payout", [](PayTableForm& f) { f.rows[6].payout.text = "-3"; },
         "Payout cannot be negative.\n\nPay line 7: FULL HOUSE",
         ptm::RowControl(6, ptm::kPayoutColumn)},
        {"negative max payout", [](PayTableForm& f) { f.rows[6].maxPayout.text = "-15"; },
         "Max Payout cannot be negative.\n\nPay line 7: FULL HOUSE",
         ptm::RowControl(6, ptm::kMaxPayoutColumn)},
        {"payout at the limit",
         [](PayTableForm& f) {
             // Both fields sit exactly on their limits, 10,000,000 a coin and five times that for
             // five coins, and must still pass.
             f.rows[0].payout.text = "10000000", f.rows[0].maxPayout.text = "50000000";
         },
         "", 0},
        {"payout above the limit",
         [](PayTableForm& f) {
             // Both fields are over their limits, and the message names Payout: within a line it
             // is checked before Max Payout.
             f.rows[0].payout.text = "10000001", f.rows[0].maxPayout.text = "50000005";
         },
         "Payout cannot be more than 10,000,000 credits a coin.\n\nPay line 1: ROYAL FLUSH",
         ptm::RowControl(0, ptm::kPayoutColumn)},
        {"max payout above the limit",
         [](PayTableForm& f) { f.rows[0].maxPayout.text = "50000001"; },
         "Max Payout cannot be more than 50,000,000 credits, the five-coin pay.\n\nPay line 1: "
         "ROYAL FLUSH",
         ptm::RowControl(0, ptm::kMaxPayoutColumn)},
        {"five coins pay less than four", [](PayTableForm& f) { f.rows[4].maxPayout.text = "35"; },
         "Max Payout cannot be less than 4 times Payout: the line would pay less at 5 coins (35) "
         "than at 4 (36).\n\nPay line 5: STRAIGHT FLUSH",
         ptm::RowControl(4, ptm::kMaxPayoutColumn)},
        {"five coins pay as four", [](PayTableForm& f) { f.rows[4].maxPayout.text = "36"; }, "", 0},
        {"no five-coin column at four coins",
         [](PayTableForm& f) { f.rows[4].maxPayout.text = "35", f.maxBet.text = "4"; }, "", 0},
        {"bonus blank", [](PayTableForm& f) { f.rows[5].rank = kBonusFourOfAKind; },
         "Bonus quad can not be blank if Bonus 4/5 of a Kind or 5K w/1 Wild rank is selected\n\n"
         "Pay line 6: 4 OF A KIND",
         ptm::RowControl(5, ptm::kBonusColumn)},
        {"four wilds without bonus ranks", [](PayTableForm&) {}, "", 0},
        {"fourteen bonus items",
         [](PayTableForm& f) { f.rows[5].bonusQuads.text = "2,3,4,5,6,7,8,9,T,J,Q,K,A,A"; },
         "You can not specify more than 13 Bonus quads and they must be 2-9,T,J,Q,K, or A and "
         "seperated by a comma\n\nPay line 6: 4 OF A KIND",
         ptm::RowControl(5, ptm::kBonusColumn)},
        {"thirteen bonus items",
         [](PayTableForm& f) { f.rows[5].bonusQuads.text = "2,3,4,5,6,7,8,9,T,J,Q,K,A"; }, "", 0},
        {"kicker", [](PayTableForm& f) { f.rows[5].kicker.text = "2,,3"; },
         "You can not specify more than 13 Trailers and they must be 2-9,T,J,Q,K, or A and "
         "seperated by a comma\n\nPay line 6: 4 OF A KIND",
         ptm::RowControl(5, ptm::kKickerColumn)},
        {"pair without min pair", [](PayTableForm& f) { f.rows[9].rank = kOnePair; },
         "Minimum pair can not be blank if 1 Pair rank is selected\n\nPay line 10: 3 OF A KIND",
         ptm::kMinPair},
        {"blank table", [](PayTableForm& f) { f.rows[0].rank = kEndOfTable; },
         "The pay table is blank. You must enter at least one pay line.",
         ptm::RowControl(0, ptm::kRankColumn)},
    };
    // A new manager for each case keeps one edit from reaching the next. The recorded message and
    // focus are cleared after the form is built, so what is compared comes from Validate alone.
    for (const Case& c : cases) {
        auto m = NewUserGame("Mine");
        c.edit(m->form);
        ui.messages.clear();
        ui.focus = 0;
        // An empty expected message marks a form that must pass. The same value then checks that
        // nothing was told, and a focus of 0 that no control was pointed at.
        EXPECT_EQ(m->Validate(), c.message[0] == '\0') << c.what;
        EXPECT_EQ(ui.LastMessage(), c.message) << c.what;
        if (c.message[0] != '\0') {
            EXPECT_EQ(ui.messages.back().title, "Input Error") << c.what;
            EXPECT_EQ(ui.messages.back().icon, MessageIcon::kStop) << c.what;
        }
        EXPECT_EQ(ui.focus, c.focus) << c.what;
    }
}

TEST_F(ManagerTest, StoresListsAndMinPairAsCodes) {
    struct Case {
        const char* wilds;
        const char* minPair;
        const char* storedWilds;
        const char* storedMinPair;
        const char* shownWilds;
        const char* shownMinPair;
    };
    // An ace has two codes: 1 in the wild card list and 14 as the minimum pair, where it ranks
    // above the king. "t,a" with pair A is therefore stored as "10,1" and "14", and both are shown
    // as letters again.
    const Case cases[] = {
        {"2,7", "J", "2,7", "11", "2,7", "J"},
        {"t,a", "A", "10,1", "14", "T,A", "A"},
        {"2", "7", "2", "7", "2", "7"},
        {"K", "", "13", "", "K", ""},
    };
    for (const Case& c : cases) {
        auto m = NewUserGame("Mine");
        m->form.wildRanks.text = c.wilds;
        m->form.minPair.text = c.minPair;
        // No answer is scripted, so the save must go through without a question: a cancelled one
        // would make SaveTbl return false.
        ASSERT_TRUE(m->SaveTbl()) << ui.LastMessage();
        EXPECT_EQ(Get("Mine(0)", "WildCard", Settings()), c.storedWilds);
        EXPECT_EQ(Get("Mine(0)", "MinPair", Settings()), c.storedMinPair);
        // A second manager reads the table back from the settings file, so the shown texts come
        // from the stored codes and not from what was typed.
        auto shown = Open("Mine", 0, false, 9003);
        EXPECT_EQ(shown->form.wildRanks.text, c.shownWilds);
        EXPECT_EQ(shown->form.minPair.text, c.shownMinPair);
    }
    // The slot number is the key, and the value joins identifier and name. The numbered keys of a
    // table count from 0, so Descr3 belongs to the fourth line, and a NextIndex of -1 marks a game
    // with a single table.
    EXPECT_EQ(Get("User Games", "3", Settings()), "9003,Mine");
    EXPECT_EQ(Get("Mine(0)", "PayLines", Settings()), "10");
    EXPECT_EQ(Get("Mine(0)", "Descr3", Settings()), "5 OF A KIND;5K");
    EXPECT_EQ(Get("Mine(0)", "NextIndex", Settings()), "-1");
    EXPECT_EQ(Get("Mine(0)", "UsesWilds", Settings()), "1");
    EXPECT_EQ(Get("Mine(0)", "WildsOK0", Settings()), "1");
}

// A shipped further table keeps its short name while it pays as shipped: overwritten with the same
// pays (a description changed) it stays "9/5", with other pays the name goes, as it no longer
// says what the table pays. A copy saved as a new table has no name.
TEST_F(ManagerTest, ATablesNameGoesWithItsPays) {
    const std::string section = "Double Bonus Poker(3)";
    // The rest of the test means nothing unless the shipped table has a name to keep or lose, so
    // this is asserted first.
    ASSERT_EQ(Get(section, "TableName", Settings()), "9/5");
    auto m = Open("Double Bonus Poker", 3, false, 302);
    m->form.rows[0].descr.text = "ROYAL;RF";
    ui.answers = {Answer::kYes};
    ASSERT_TRUE(m->SaveTbl());
    EXPECT_EQ(Get(section, "Descr0", Settings()), "ROYAL;RF");
    EXPECT_EQ(Get(section, "TableName", Settings()), "9/5");

    // The save as a new table moves the manager on to that table, here 6, which is why table 3 is
    // opened again for the last part.
    ui.answers = {Answer::kNo};
    ASSERT_TRUE(m->SaveTbl());
    EXPECT_EQ(m->TableIndex(), 6);
    EXPECT_EQ(Get("Double Bonus Poker(6)", "TableName", Settings()), "<absent>");

    m = Open("Double Bonus Poker", 3, false, 302);
    // Both pays change together to stay valid: 30 is five times 6, above the floor of 24.
    m->form.rows[6].payout.text = "6";
    m->form.rows[6].maxPayout.text = "30";
    ui.answers = {Answer::kYes};
    ASSERT_TRUE(m->SaveTbl());
    EXPECT_EQ(Get(section, "Payout6", Settings()), "6");
    EXPECT_EQ(Get(section, "TableName", Settings()), "<absent>");
}

TEST_F(ManagerTest, SaveTblOverwritesOrAppendsToTheChain) {
    // Jacks or Better with the chain 0 -> 1 -> 3.
    Store().WriteInt("Jacks or Better(0)", "NextIndex", 1, Settings());
    // The gap at index 2 is deliberate. It shows that the chain is followed by its links and that
    // a new table does not fill the gap.
    WriteTable("Jacks or Better", 1, 0, 3);
    WriteTable("Jacks or Better", 3, 1, -1);
    const std::string chainText = "Jacks or Better(1)";

    auto m = Open("Jacks or Better", 1, false, 300);
    EXPECT_TRUE(m->form.prevEnabled && m->form.nextEnabled);
    m->form.rows[0].maxPayout.text = "4700";

    // Cancel must stop the save altogether: the file still has the old 4000 although the form
    // shows 4700.
    ui.answers = {Answer::kCancel};
    EXPECT_FALSE(m->SaveTbl());
    EXPECT_EQ(ui.questions.back().text,
              "Do you wish to overwrite table 1? If NO, the current table will be added as a new "
              "index.");
    EXPECT_EQ(ui.questions.back().title, "Overwrite?");
    EXPECT_EQ(Get(chainText, "MaxPayout0", Settings()), "4000");

    // Overwriting replaces the pays but must keep the table's place in the chain, so its link to 3
    // is checked too.
    ui.answers = {Answer::kYes};
    EXPECT_TRUE(m->SaveTbl());
    EXPECT_EQ(Get(chainText, "MaxPayout0", Settings()), "4700");
    EXPECT_EQ(Get(chainText, "NextIndex", Settings()), "3");
    EXPECT_EQ(m->TableIndex(), 1);

    // The new table goes to the end of the chain, not behind table 1 from which it was saved. It
    // takes index 4, table 3 now points to it, and table 1 keeps the 4700 saved before.
    m->form.rows[0].maxPayout.text = "4800";
    ui.answers = {Answer::kNo};
    EXPECT_TRUE(m->SaveTbl());
    EXPECT_EQ(m->TableIndex(), 4);
    EXPECT_EQ(m->form.index.text, "4");
    EXPECT_EQ(Get("Jacks or Better(4)", "PrevIndex", Settings()), "3");
    EXPECT_EQ(Get("Jacks or Better(4)", "NextIndex", Settings()), "-1");
    EXPECT_EQ(Get("Jacks or Better(4)", "MaxPayout0", Settings()), "4800");
    EXPECT_EQ(Get("Jacks or Better(3)", "NextIndex", Settings()), "4");
    EXPECT_EQ(Get(chainText, "MaxPayout0", Settings()), "4700");

    // Prev and Next walk the chain: 4 -> 3 -> 1 -> 0.
    EXPECT_TRUE(m->PrevTbl());
    EXPECT_EQ(m->TableIndex(), 3);
    EXPECT_TRUE(m->PrevTbl());
    EXPECT_EQ(m->TableIndex(), 1);
    // The form last held 4800, so 4700 shows that stepping loads the table from the file.
    EXPECT_EQ(m->form.rows[0].maxPayout.text, "4700");
    EXPECT_TRUE(m->PrevTbl());
    EXPECT_EQ(m->TableIndex(), 0);
    EXPECT_FALSE(m->form.prevEnabled);
    // A step beyond the first table is refused and leaves the manager where it is: the next step
    // forward reaches table 1.
    EXPECT_FALSE(m->PrevTbl());
    EXPECT_TRUE(m->NextTbl());
    EXPECT_EQ(m->TableIndex(), 1);

    // Make Active puts the play game on the shown table.
    EXPECT_TRUE(m->MakeActive());
    EXPECT_EQ(Play().ident.gameName, "Jacks or Better");
    EXPECT_EQ(Play().ident.activeTable, 1);

    // Clear empties only a built-in game's payouts.
    m->Clear();
    // Rank and description survive the clearing because the player could not enter them again in a
    // built-in game's locked fields.
    EXPECT_EQ(m->form.rows[0].payout.text, "");
    EXPECT_EQ(m->form.rows[0].rank, kRoyalFlush);
    // The stored description, with its short label after the ";".
    EXPECT_EQ(m->form.rows[0].descr.text, "ROYAL FLUSH;ROY FL");
}

TEST_F(ManagerTest, DeletingATableRepairsTheChainResultsAndGameFiles) {
    auto m = NewUserGame("Mine");
    ASSERT_TRUE(m->SaveTbl());
    // Together with the link written into table 0 this makes the chain 0, 1, 3, with the table to
    // be deleted in the middle.
    WriteTable("Mine", 1, 0, 3);
    WriteTable("Mine", 3, 1, -1);
    Store().WriteInt("Mine(0)", "NextIndex", 1, Settings());
    // A table's analysis is kept in two sections, the second with " Rounds" after the name, and
    // both have to go with the table.
    Store().WriteString("Mine(1)", "Cost", "1.00", files.analysesFile);
    Store().WriteString("Mine(1) Rounds", "DealVar", "1.0", files.analysesFile);
    const std::string other = dir.File("Other.qgm", "[main]\n");
    Store().WriteString("main", "GameName", "Mine", other.c_str());
    // The second file is not the default game file, so the delete has to find it in the data
    // directory. Table 3's results are there to show that deleting one table leaves those of the
    // others alone.
    for (const std::string& file : {files.defaultGameFile, other}) {
        Store().WriteInt("ActiveTbl", "Mine", 1, file);
        Store().WriteInt("Mine(1)", "CreditsPlayed", 50, file);
        Store().WriteInt("Mine(3)", "CreditsPlayed", 70, file);
    }
    Play().ident.gameName = "Mine";
    Play().ident.activeTable = 1;

    auto d = Open("Mine", 1, false, 9003);
    // A cancelled question must leave the table in place before the same manager is told Yes.
    ui.answers = {Answer::kCancel};
    EXPECT_FALSE(d->DeleteTbl());
    EXPECT_TRUE(HasSection("Mine(1)", Settings()));
    ui.answers = {Answer::kYes};
    EXPECT_TRUE(d->DeleteTbl());
    EXPECT_EQ(ui.questions.back().text, "Are you sure you want to delete this pay table?");
    EXPECT_EQ(ui.questions.back().title, "Confirm Delete");

    EXPECT_FALSE(HasSection("Mine(1)", Settings()));
    // The neighbours are joined over the gap and keep their own indexes: 0 now points to 3 and 3
    // back to 0. Renumbering would part table 3 from its results, which are stored under
    // "Mine(3)".
    EXPECT_EQ(Get("Mine(0)", "NextIndex", Settings()), "3");
    EXPECT_EQ(Get("Mine(3)", "PrevIndex", Settings()), "0");
    EXPECT_FALSE(HasSection("Mine(1)", files.analysesFile));
    EXPECT_FALSE(HasSection("Mine(1) Rounds", files.analysesFile));
    for (const std::string& file : {files.defaultGameFile, other}) {
        // A game file that was on the deleted table falls back to the first one, as does the play
        // game below.
        EXPECT_EQ(Get("ActiveTbl", "Mine", file), "0") << file;
        EXPECT_FALSE(HasSection("Mine(1)", file)) << file;
        EXPECT_EQ(Get("Mine(3)", "CreditsPlayed", file), "70") << file;
    }
    EXPECT_EQ(Play().ident.activeTable, 0);
    // The deleted table is no longer shown: the form is blank and the index is back at 0.
    EXPECT_EQ(d->form.name.text, "");
    EXPECT_EQ(d->TableIndex(), 0);
}

TEST_F(ManagerTest, DeletingTheFirstTableOfAUserGameDeletesTheGame) {
    auto m = NewUserGame("Mine");
    ASSERT_TRUE(m->SaveTbl());
    WriteTable("Mine", 1, 0, -1);
    WriteTable("Mine", 5, -1, -1);  // outside the chain and after a gap
    Store().WriteString("Mine(0)", "Cost", "1.00", files.analysesFile);
    Store().WriteString("Mine(0) Rounds", "DealVar", "1.0", files.analysesFile);
    // The extension is in capitals here, so game files must be found whatever its case.
    const std::string other = dir.File("Other.QGM", "[main]\n");
    for (const std::string& file : {files.defaultGameFile, other}) {
        Store().WriteString("main", "GameName", "Mine", file.c_str());
        Store().WriteInt("ActiveTbl", "Mine", 1, file);
        Store().WriteInt("Mine(0)", "CreditsPlayed", 50, file);
        Store().WriteInt("Mine(1)", "CreditsPlayed", 60, file);
    }
    // Deleting the game sends the play game to Jacks or Better, so that game's active table is
    // fixed here for the check at the end.
    Store().WriteInt("ActiveTbl", "Jacks or Better", 0, files.defaultGameFile);
    Play().ident.gameName = "Mine";
    Play().ident.gameId = 9003;

    auto d = Open("Mine", 0, false, 9003);
    ui.answers = {Answer::kYes};
    EXPECT_TRUE(d->DeleteTbl());
    EXPECT_EQ(ui.questions.back().text,
              "Deleting the default pay table will delete the entire game? Continue?");
    // Table 5 has no links and follows unused indexes, so neither walking the chain nor stopping
    // at the first gap would remove it.
    for (int t : {0, 1, 5}) {
        EXPECT_FALSE(HasSection("Mine(" + std::to_string(t) + ")", Settings())) << t;
    }
    EXPECT_FALSE(HasSection("Mine(0)", files.analysesFile));
    EXPECT_FALSE(HasSection("Mine(0) Rounds", files.analysesFile));
    // The slot itself stays: it keeps its identifier and gets back its unused name, ready for
    // another game.
    EXPECT_EQ(Get("User Games", "3", Settings()), "9003,User Game 3");
    for (const std::string& file : {files.defaultGameFile, other}) {
        // A game file may not go on naming a deleted game, so it is moved to Jacks or Better, and
        // the deleted game's active table and results are removed from it.
        EXPECT_EQ(Get("main", "GameName", file), "Jacks or Better") << file;
        EXPECT_EQ(Get("ActiveTbl", "Mine", file), "<absent>") << file;
        EXPECT_FALSE(HasSection("Mine(0)", file) || HasSection("Mine(1)", file)) << file;
    }
    EXPECT_EQ(Play().ident.gameName, "Jacks or Better");
    EXPECT_EQ(Play().ident.gameId, 300);
    EXPECT_EQ(Play().ident.activeTable, 0);
}

TEST_F(ManagerTest, RenamingMovesTheGameEverywhere) {
    auto m = NewUserGame("Mine");
    ASSERT_TRUE(m->SaveTbl());
    // Table 0 still has a NextIndex of -1, as nothing links it to this table. The rename must move
    // the table all the same.
    WriteTable("Mine", 1, 0, -1);
    Store().WriteString("Mine(1)", "Cost", "1.00", files.analysesFile);
    Store().WriteString("Mine(1) Rounds", "DealVar", "1.5", files.analysesFile);
    Store().WriteString("main", "GameName", "Mine", files.defaultGameFile.c_str());
    Store().WriteInt("ActiveTbl", "Mine", 1, files.defaultGameFile);
    Store().WriteInt("Mine(1)", "CreditsPlayed", 60, files.defaultGameFile);
    Play().ident.gameName = "Mine";

    auto r = Open("Mine", 0, false, 9003);
    // The name field is locked for a saved game, so its name changes through RenameGame, which
    // moves all that is stored under it.
    EXPECT_FALSE(r->form.name.enabled);
    // Refused names ask again, from the old name; Cancel changes nothing.
    ui.names = {"Jacks or Better", "Bad]Name", ""};
    // One call goes through three prompts: a built-in game's name and a forbidden character are
    // refused with a message each, and the empty entry cancels.
    EXPECT_FALSE(r->RenameGame());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "\"Jacks or Better\" already exists");
    EXPECT_EQ(ui.messages[0].title, "Input Error");
    EXPECT_EQ(ui.renameStarts, (std::vector<std::string>{"Mine", "Mine", "Mine"}));
    EXPECT_TRUE(HasSection("Mine(0)", Settings()));

    ui.names = {"Yours"};
    EXPECT_TRUE(r->RenameGame());
    EXPECT_EQ(r->form.name.text, "Yours");
    EXPECT_EQ(r->GameName(), "Yours");
    EXPECT_EQ(Get("User Games", "3", Settings()), "9003,Yours");
    for (const char* section : {"Mine(0)", "Mine(1)"}) {
        EXPECT_FALSE(HasSection(section, Settings())) << section;
    }
    // The different line counts, ten as typed and nine from the copied table, show that each
    // section arrived with its own contents.
    EXPECT_EQ(Get("Yours(0)", "PayLines", Settings()), "10");
    EXPECT_EQ(Get("Yours(1)", "PayLines", Settings()), "9");
    EXPECT_EQ(Get("Yours(1)", "Cost", files.analysesFile), "1.00");
    EXPECT_FALSE(HasSection("Mine(1)", files.analysesFile));
    EXPECT_EQ(Get("Yours(1) Rounds", "DealVar", files.analysesFile), "1.5");
    EXPECT_FALSE(HasSection("Mine(1) Rounds", files.analysesFile));
    EXPECT_EQ(Get("main", "GameName", files.defaultGameFile), "Yours");
    // The active table is stored under the game's name, so the key is renamed while its value 1 is
    // kept.
    EXPECT_EQ(Get("ActiveTbl", "Yours", files.defaultGameFile), "1");
    EXPECT_EQ(Get("ActiveTbl", "Mine", files.defaultGameFile), "<absent>");
    EXPECT_EQ(Get("Yours(1)", "CreditsPlayed", files.defaultGameFile), "60");
    EXPECT_EQ(Play().ident.gameName, "Yours");
}

TEST_F(ManagerTest, TemplatesAndChangingGames) {
    auto m = Open("User Game 2", 0, true, 9002);
    // The name is typed before the template is loaded, to show that a template brings the rules
    // and pays but not its own name.
    m->form.name.text = "From Deuces";
    ui.names = {"Deuces Wild"};
    ASSERT_TRUE(m->LoadTemplate());
    EXPECT_EQ(m->form.name.text, "From Deuces");
    EXPECT_TRUE(m->form.wilds.checked);
    EXPECT_EQ(m->form.wildRanks.text, "2");
    EXPECT_TRUE(m->form.rows[0].rankEnabled) << "a user game's lines stay editable";
    EXPECT_EQ(ui.offered.front(), "Jacks or Better");
    ASSERT_TRUE(m->SaveTbl()) << ui.LastMessage();
    EXPECT_EQ(Get("From Deuces(0)", "WildCard", Settings()), "2");
    EXPECT_EQ(Get("From Deuces(0)", "PayLines", Settings()),
              Get("Deuces Wild(0)", "PayLines", Settings()));
    // The saved game is offered from now on.
    ui.names = {"From Deuces"};
    // Change Game finds the saved game by its name. The manager then treats it as an existing game
    // with its slot's identifier, so delete and rename open up.
    ASSERT_TRUE(m->ChangeGame());
    EXPECT_EQ(ui.offered.back(), "From Deuces");
    EXPECT_FALSE(m->IsNew());
    EXPECT_EQ(m->GameId(), 9002);
    EXPECT_TRUE(m->form.deleteEnabled && m->form.renameEnabled);

    // Going from a user game to a built-in one must close again all that the user game had open,
    // and take over the built-in identifier.
    ui.names = {"Bonus Poker"};
    ASSERT_TRUE(m->ChangeGame());
    EXPECT_EQ(m->GameId(), 301);
    EXPECT_FALSE(m->form.deleteEnabled || m->form.renameEnabled || m->form.loadTemplateEnabled);
    EXPECT_EQ(m->form.name.text, "Bonus Poker");
    EXPECT_FALSE(m->form.rows[0].rankEnabled);
}

}  // namespace
}  // namespace quintor

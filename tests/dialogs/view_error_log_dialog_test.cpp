/*
 * Exercises the dialog that pages through a game's logged play errors. The fixture selects a game
 * whose files lie in a temporary directory; a test then writes log entries as text into that
 * game's statistics section, builds the dialog over the game and reads back its panes, buttons and
 * card images. The section name comes from the selected game, so a game has to be loaded before
 * its entries are logged. Statistics and entries are in place before the dialog is built. Further
 * helpers measure the laid-out text, to catch lines that wrap or figures that do not line up.
 */
#include "dialogs/view_error_log_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <set>
#include <string>

#include "dialogs/dialog_units.h"
#include "play/machine_settings.h"
#include "play/poker_game.h"
#include "qt_app.h"
#include "screen/artwork.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

// Five card indices of the hand, five more cards, the best and the player's hold as bit masks,
// then the best and the player's return. The highest of a mask's five bits is the first card: 24
// is 11000 and holds cards 3 and 17, 16 is 10000 and holds card 3 alone.
const char* kExample = "3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750";

class ViewErrorLog : public ::testing::Test {
  protected:
    void SetUp() override {
        // Widgets and pixmaps need a running QApplication, so this comes before any dialog is
        // built.
        testing_dialogs::App();
        Load(300, "Jacks or Better");
    }
    // Starts from a fresh PokerGame, so nothing set for an earlier game carries over; the store
    // and file names therefore have to be assigned again before SelectGame. A test that calls this
    // a second time must log its entries afterwards.
    void Load(int id, const std::string& name) {
        game = PokerGame{};
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", "[main]\nCoin=0.25\n");
        SelectGame(game, id, name, 0);
        // Pins the coin after the selection, because the expected cost in coins is the cost in
        // dollars divided by it.
        game.settings.coinValue = 0.25;
    }
    // Slots count from 0 while the dialog numbers errors from 1: slot 0 is key "Error0" and shows
    // as "Error 1".
    void Log(int slot, const std::string& entry) {
        const std::string key = "Error" + std::to_string(slot);
        store.WriteString(game.ident.statsSection.c_str(), key.c_str(), entry.c_str(),
                          game.files.gameFile);
    }
    // The callback captures the fixture and draws from its artwork, so it must not be used after
    // the test ends.
    SuitPicture Suits() {
        return [this](int suit, int pixels) { return art.SuitSymbol(suit, pixels); };
    }

    // Members are destroyed in reverse order: the game goes before the store it points to, and the
    // store before the directory that holds its files.
    testing_files::TempDir dir;
    ProfileFile store;
    PokerGame game;
    Artwork art;
};

std::string Text(const QPlainTextEdit* pane) {
    return pane->toPlainText().toStdString();
}

// Two null pixmaps would compare equal as images, so a picture that was never set is ruled out
// first.
bool SameImage(const QPixmap& shown, const QPixmap& expected) {
    return !shown.isNull() && shown.toImage() == expected.toImage();
}

TEST_F(ViewErrorLog, PagesThroughTheLog) {
    Log(0, kExample);
    Log(1, "0,1,2,3,4,5,6,7,8,9,31,0,0.5000,0.1000");
    Log(2, "10,11,12,13,14,15,16,17,18,19,1,2,2.0000,1.0000");
    ViewErrorLogDialog dialog(game, Suits());
    EXPECT_EQ(dialog.windowTitle(), "View Error Log");
    EXPECT_EQ(dialog.size(), DialogUnits(dialog).Size(299, 229));
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    // In a QDialog a focused auto-default button takes over the Enter key from the default one;
    // Next must leave it to OK.
    EXPECT_FALSE(dialog.NextButton()->autoDefault());

    // What the dialog must show after a press; a null button checks the state it opens in.
    struct Step {
        QPushButton* press;
        const char* number;
        bool prev, next;
        double best;
    };
    const Step steps[] = {
        {nullptr, "Error 1", false, true, 1.25},
        {dialog.NextButton(), "Error 2", true, true, 0.5},
        {dialog.NextButton(), "Error 3", true, false, 2.0},
        {dialog.NextButton(), "Error 3", true, false, 2.0},  // nothing after the last entry
        {dialog.PrevButton(), "Error 2", true, true, 0.5},
        {dialog.PrevButton(), "Error 1", false, true, 1.25},
    };
    for (const Step& s : steps) {
        // click() on a disabled button does nothing, which is why the second press at the last
        // entry leaves everything as it was.
        if (s.press != nullptr) s.press->click();
        EXPECT_EQ(dialog.EntryNumber()->text().toStdString(), s.number);
        EXPECT_EQ(dialog.PrevButton()->isEnabled(), s.prev) << s.number;
        EXPECT_EQ(dialog.NextButton()->isEnabled(), s.next) << s.number;
        EXPECT_DOUBLE_EQ(dialog.Entry().bestValue, s.best) << s.number;
    }
    // exec() blocks until the dialog closes, so the click is queued beforehand and delivered once
    // its event loop runs.
    QTimer::singleShot(0, [&] { dialog.OkButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST_F(ViewErrorLog, AFullLogEndsOnError100) {
    for (int slot = 0; slot < 100; ++slot) Log(slot, kExample);
    Log(100, kExample);  // a stray key beyond the log is never shown
    ViewErrorLogDialog dialog(game, Suits());
    // The dialog opens on slot 0, so 99 presses reach slot 99, shown as "Error 100".
    for (int slot = 0; slot < 99; ++slot) {
        ASSERT_TRUE(dialog.NextButton()->isEnabled()) << slot;
        dialog.NextButton()->click();
    }
    EXPECT_EQ(dialog.EntryNumber()->text(), "Error 100");
    EXPECT_EQ(dialog.EntryIndex(), 99);
    EXPECT_FALSE(dialog.NextButton()->isEnabled());
    dialog.NextButton()->click();
    EXPECT_EQ(dialog.EntryIndex(), 99);
}

TEST_F(ViewErrorLog, ShowsTheEntrysCardsPicturesAndCosts) {
    Log(0, kExample);
    // 10 errors in 200 hands make 5% errors and 95% correct plays.
    game.stats.game.handsPlayed = 200;
    game.stats.game.playErrors = 10;
    game.stats.bestER = 180.5;
    game.stats.errCost = 1234.5;
    ViewErrorLogDialog dialog(game, Suits());
    const std::string pane = Text(dialog.EntryPane());
    // Rank letters are looked up in the loaded deck, so the expected text does not depend on how
    // the deck orders its cards.
    const auto letter = [&](int card) { return RankChar(game.deck.cards[card].rank)[0]; };
    // Cost is 1.2500 - 0.8750 = 0.3750 dollars, and 0.3750 / 0.25 = 1.5 coins. Cards that were not
    // held show as underscores.
    EXPECT_EQ(pane, std::string("Best Play\t") + letter(3) + letter(17) + "___\nYour Play\t" +
                        letter(3) +
                        "____\n\nBest Return ($)\t1.2500\nYour Return ($)\t0.8750\n"
                        "Cost ($)\t0.3750\nCost in Coin\t1.5000");
    const int cards[5] = {3, 17, 29, 41, 50};
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(dialog.ShownCard(position), cards[position]);
        const Card& c = game.deck.cards[cards[position]];
        EXPECT_TRUE(SameImage(
            dialog.CardImage(position, true),
            ViewErrorLogDialog::RankImage(c, dialog.CardButton(0, true)->iconSize().width())))
            << position;
        EXPECT_EQ(dialog.CardButton(position, true)->objectName(),
                  QString::number(2070 + 2 * position));
    }
    const std::string summary = Text(dialog.SummaryPane());
    for (const char* line : {"Pct Correct Plays\t95.0000", "Pct Play Errors\t5.0000",
                             "Cost of Errors ($)\t1,234.5000"}) {
        // The added newline makes the figure end its line, so a longer number starting with the
        // same digits does not pass.
        EXPECT_NE(summary.find(std::string(line) + "\n"), std::string::npos) << line;
    }
    // isVisibleTo() tells whether the box would appear if the dialog were shown, so the test need
    // not show it.
    EXPECT_FALSE(dialog.PeekBox(0)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.PeekBox(1)->isVisibleTo(&dialog));
}

TEST_F(ViewErrorLog, PickEmShowsThePileCards) {
    Load(350, "Pick Em Poker");
    // The log stores deck indices, so the cards are looked up in the deck of the game just loaded.
    const int king = game.deck.FindCard(kKing, kSpades);
    const int queen = game.deck.FindCard(kQueen, kHearts);
    const int jack = game.deck.FindCard(kJack, kClubs);
    const int nine = game.deck.FindCard(9, kDiamonds);
    // Here the sixth field is the nine, the card of the pile the player took. Mask 28 is 11100 and
    // holds king, queen and jack; 25 is 11001 and holds king, queen and nine.
    Log(0, std::to_string(king) + "," + std::to_string(queen) + "," + std::to_string(jack) +
               ",0,1," + std::to_string(nine) + ",-1,-1,-1,-1,28,25,1.0000,0.5000");
    ViewErrorLogDialog dialog(game, Suits());
    // The two lines are 16 characters each: label, tab, five places and newline.
    EXPECT_EQ(Text(dialog.EntryPane()).substr(0, 32), "Best Play\tKQ_J_\nYour Play\tKQ__9\n");
    // The middle place stays empty and the two pile cards stand right of it, so the jack, third in
    // the entry, is shown at position 3. The fields 0 and 1 between jack and nine are not shown.
    const int shown[5] = {king, queen, kNoCard, jack, nine};
    const int pixels = dialog.CardButton(0, true)->iconSize().width();
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(dialog.ShownCard(position), shown[position]) << position;
    }
    EXPECT_TRUE(SameImage(dialog.CardImage(2, true), ViewErrorLogDialog::BlankImage(pixels)));
    EXPECT_TRUE(SameImage(dialog.CardImage(2, false), ViewErrorLogDialog::BlankImage(pixels)));
    EXPECT_FALSE(SameImage(dialog.CardImage(4, false), ViewErrorLogDialog::BlankImage(pixels)));
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_view_error_log_pick_em.png"));
}

TEST_F(ViewErrorLog, ADamagedEntryShowsBlankCardsAndZeros) {
    // One bad field discards the whole entry: the four valid cards and both returns are blanked
    // too. The next entry fails by having too few fields.
    Log(0, "3,17,29,41,500,8,12,22,35,47,24,16,1.2500,0.8750");  // card 500
    Log(1, "3,17,29");
    Log(2, kExample);
    ViewErrorLogDialog dialog(game, Suits());
    for (int slot = 0; slot < 2; ++slot) {
        if (slot > 0) dialog.NextButton()->click();
        const int pixels = dialog.CardButton(0, true)->iconSize().width();
        for (int position = 0; position < 5; ++position) {
            EXPECT_EQ(dialog.ShownCard(position), kNoCard);
            for (bool top : {true, false}) {
                EXPECT_TRUE(SameImage(dialog.CardImage(position, top),
                                      ViewErrorLogDialog::BlankImage(pixels)));
            }
        }
        EXPECT_EQ(Text(dialog.EntryPane()),
                  "Best Play\t_____\nYour Play\t_____\n\nBest Return ($)\t0.0000\n"
                  "Your Return ($)\t0.0000\nCost ($)\t0.0000\nCost in Coin\t0.0000");
        EXPECT_TRUE(dialog.NextButton()->isEnabled());  // the log goes on behind it
    }
    // Paging on to the intact third entry shows that nothing blank is left over from the damaged
    // ones.
    dialog.NextButton()->click();
    EXPECT_EQ(dialog.ShownCard(0), 3);
}

TEST_F(ViewErrorLog, SneakPeakShowsItsTwoBoxes) {
    Load(351, "Sneak Peak Poker");
    Log(0, kExample);
    ViewErrorLogDialog dialog(game, Suits());
    EXPECT_TRUE(dialog.PeekBox(0)->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.PeekBox(1)->isVisibleTo(&dialog));
}

// Counts the lines of a pane that it had to wrap.
int WrappedLines(QPlainTextEdit& pane) {
    // The pane lays out its text lazily; grabbing it renders it, without which the line counts
    // could still be zero.
    pane.grab();
    int wrapped = 0;
    for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next()) {
        // Each block is one line of the text, so one that wraps into three rows still counts once.
        if (b.layout() != nullptr && b.layout()->lineCount() > 1) ++wrapped;
    }
    return wrapped;
}

// The x at which each line's text after its tab starts; a single value when the figures line up.
std::set<int> ValueColumns(QPlainTextEdit& pane) {
    pane.grab();
    std::set<int> columns;
    for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next()) {
        const int tab = b.text().indexOf(QLatin1Char('\t'));
        // Blank lines and sentences without a tab have no figure to align and are left out.
        if (tab < 0 || b.layout() == nullptr || b.layout()->lineCount() == 0) continue;
        // Rounding to whole pixels keeps tiny fractional differences from counting as separate
        // columns.
        columns.insert(qRound(b.layout()->lineAt(0).cursorToX(tab + 1)));
    }
    return columns;
}

TEST_F(ViewErrorLog, ALogOfSeveralErrorsFitsItsPanes) {
    Log(0, "0,13,26,40,51,1,2,3,4,5,24,16,1.2500,0.8750");
    Log(1, "9,22,35,48,8,6,7,10,11,12,31,15,1.5370,0.3592");
    Log(2, "12,25,1,14,44,15,16,17,18,19,3,0,0.6350,0.3211");
    Log(3, "11,24,37,50,3,20,21,23,27,28,30,1,4.0000,1.2500");
    game.stats.game.handsPlayed = 12345;
    game.stats.game.playErrors = 4;
    game.stats.bestER = 2534.8125;
    game.stats.errCost = 1234.5;
    // The second error was logged with the strategy card at hand, the others without.
    store.WriteString(game.ident.statsSection.c_str(), "ErrorRule1",
                      "9.22.35.48.8|12|2 deuces + 3 to a straight flush, 1 high|27|"
                      "2 deuces + 2 to a royal flush",
                      game.files.gameFile);
    // Its replay was held right often enough to be retired; the third error's count is another
    // hand's, so it shows none.
    store.WriteString(game.ident.statsSection.c_str(), "ErrorRight1", "9.22.35.48.8|3",
                      game.files.gameFile);
    store.WriteString(game.ident.statsSection.c_str(), "ErrorRight2", "9.22.35.48.8|1",
                      game.files.gameFile);
    ViewErrorLogDialog dialog(game, Suits());
    // Showing the dialog lets its layouts give the panes their real sizes, on which the wrapping
    // checks depend.
    dialog.show();
    EXPECT_FALSE(dialog.HasRules());
    EXPECT_EQ(Text(dialog.RulesPane()), "No strategy card was at hand when this error was logged.");
    dialog.NextButton()->click();
    ASSERT_TRUE(dialog.HasRules());
    EXPECT_EQ(dialog.Rules().bestPlace, 12);
    EXPECT_EQ(Text(dialog.RulesPane()),
              "Best play follows\t12. 2 deuces + 3 to a straight flush, 1 high\n"
              "Your hold follows\t27. 2 deuces + 2 to a royal flush\n"
              "Replay held right 3 times: retired from the replay");
    EXPECT_EQ(WrappedLines(*dialog.RulesPane()), 0) << Text(dialog.RulesPane());
    // Exactly one column is expected; an empty set, from a pane without any tabbed line, fails as
    // well.
    EXPECT_EQ(ValueColumns(*dialog.RulesPane()).size(), 1u) << Text(dialog.RulesPane());
    EXPECT_EQ(WrappedLines(*dialog.EntryPane()), 0) << Text(dialog.EntryPane());
    EXPECT_EQ(WrappedLines(*dialog.SummaryPane()), 0) << Text(dialog.SummaryPane());
    EXPECT_EQ(ValueColumns(*dialog.EntryPane()).size(), 1u) << Text(dialog.EntryPane());
    EXPECT_EQ(ValueColumns(*dialog.SummaryPane()).size(), 1u) << Text(dialog.SummaryPane());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_view_error_log.png"));
    dialog.NextButton()->click();
    // The full text is compared, so this also proves that the count logged for another hand adds
    // no replay line.
    EXPECT_EQ(Text(dialog.RulesPane()), "No strategy card was at hand when this error was logged.");
}

// The retire choice beside OK shows the machine's count (a count from the file among the offered
// ones), hands the chosen count to the window and shows at once whether the entry is retired.
TEST_F(ViewErrorLog, TheRetireChoiceSetsTheCountAndTheEntryFollowsIt) {
    Log(0, kExample);
    store.WriteString(game.ident.statsSection.c_str(), "ErrorRight0", "3.17.29.41.50|3",
                      game.files.gameFile);
    const std::string held = "Replay held right 3 times";
    const std::string retired = held + ": retired from the replay";
    const auto lastLine = [](const QPlainTextEdit* pane) {
        const std::string text = Text(pane);
        // For a single line rfind() gives npos, and adding 1 wraps it to 0, so the whole text is
        // returned.
        return text.substr(text.rfind('\n') + 1);
    };
    std::vector<int> chosen;
    // Stands in for the window: records each count the dialog hands over and stores it in the
    // game, where the dialog finds it when it rewrites the entry's last line.
    const RetireChoice choose = [&](int after) {
        chosen.push_back(after);
        EXPECT_TRUE(SetRetireErrors(game, after));
    };

    game.errorLog.retireAfter = 7;  // as a file can hold
    {
        ViewErrorLogDialog dialog(game, Suits());
        EXPECT_FALSE(dialog.RetireBox()->isEnabled());  // no choice to hand it to
        QStringList items;
        for (int i = 0; i < dialog.RetireBox()->count(); ++i) {
            items << dialog.RetireBox()->itemText(i);
        }
        // A count that is not among the four offered is put in front of them. With 3 replays held
        // right against 7 the entry is not yet retired.
        EXPECT_EQ(items, QStringList({"7", "Never", "1", "3", "5"}));
        EXPECT_EQ(dialog.RetireBox()->currentText(), "7");
        EXPECT_EQ(lastLine(dialog.RulesPane()), held);
    }

    game.errorLog.retireAfter = 3;
    ViewErrorLogDialog dialog(game, Suits(), choose);
    QComboBox* box = dialog.RetireBox();
    ASSERT_TRUE(box->isEnabled());
    // 3 is already on offer, so no extra item is added.
    EXPECT_EQ(box->count(), 4);
    EXPECT_EQ(box->currentText(), "3");
    EXPECT_EQ(lastLine(dialog.RulesPane()), retired);
    struct Step {
        const char* item;
        int after;
        std::string line;
    };
    // The entry has 3 right replays: short of 5, enough for 1 and exactly enough for 3. "Never" is
    // stored as 0 and must not count as a limit already reached.
    const Step steps[] = {{"5", 5, held}, {"Never", 0, held}, {"1", 1, retired}, {"3", 3, retired}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        const int index = box->findText(QString::fromLatin1(s.item));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the test sends it itself.
        emit box->activated(index);
        EXPECT_EQ(chosen.back(), s.after);
        EXPECT_EQ(game.errorLog.retireAfter, s.after);
        EXPECT_EQ(lastLine(dialog.RulesPane()), s.line);
    }
    // Comparing the whole sequence shows that neither building the dialog nor setting the index in
    // code called the callback an extra time.
    EXPECT_EQ(chosen, (std::vector<int>{5, 0, 1, 3}));
}

}  // namespace
}  // namespace quintor

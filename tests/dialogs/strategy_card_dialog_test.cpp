/*
 * Shows a small five-rule Jacks or Better card in the strategy card dialog and checks the page,
 * the saved files and the buttons. Most checks flatten the page into one string and search it for
 * runs of neighbouring cells, so they pin the order of the text as well as its words. Tests that
 * need a different card change a copy before building a dialog from it. Where a note must appear
 * both in the window and in the text form, the page and FormatCard are checked side by side.
 */
#include "dialogs/strategy_card_dialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <string>

#include "qt_app.h"
#include "tests/game/temp_files.h"
#include "tests/support/strategy_card_fixture.h"

namespace quintor {
namespace {

// A file that can't be opened reads as empty, so a save that wrote nothing fails the comparison
// with the expected text. The file is opened without text mode, so the bytes come back exactly as
// stored.
QByteArray Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The page as shown: its paragraphs and table cells, in order, joined by "|".
std::string Shown(const StrategyCardDialog& dialog) {
    // Plain text puts each paragraph and each table cell on a line of its own. Dropping the empty
    // lines leaves single bars, so a label and its figure read as "Return of this card|98.1234%".
    QStringList lines = dialog.Page()->toPlainText().split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines.join(QLatin1Char('|')).toStdString();
}

TEST(StrategyCardDialog, ShowsTheRanksAndFiguresOfTheChosenTier) {
    testing_dialogs::App();
    StrategyCardDialog dialog(testing_support::SmallJacksCard(), CardTier::k15, QString());
    EXPECT_EQ(dialog.windowTitle(), "Strategy Card");
    EXPECT_TRUE(dialog.CloseButton()->isDefault());
    EXPECT_TRUE(dialog.TierButton(CardTier::k15)->isChecked());
    dialog.show();

    // The expected figures agree with each other: 99.5439 less 98.1234 is 1.4205, which is also
    // the sum of the five costs (0.0123 + 0.0456 + 0.3789 + 0.9837, the first being 0). The five
    // shares under Decides add up to 100%.
    const std::string page = Shown(dialog);
    // The heading and the tier's figures, then one row per rule in rank order: place, name, how
    // often it decides the hold, what it costs there.
    const char* parts[] = {
        "Jacks or Better|Pay table 0 \u2014 At most 15 rules (5 here)|"
        "Return of this card|98.1234%|Return of best play|99.5439%|Cost against best play|"
        "1.4205%|",
        "|#|Hold|Decides|Costs|1|High pair (J-A)|13.000%|0.0000%|2|4 to a flush|4.000%|0.0123%|"
        "3|Low pair (2-10)|30.000%|0.0456%|4|2 high cards|15.000%|0.3789%|"
        "5|Discard everything|38.000%|0.9837%|",
    };
    for (const char* part : parts) EXPECT_NE(page.find(part), std::string::npos) << page;
    // The heading is left out altogether for this tier, where the full list below has it.
    EXPECT_EQ(page.find("Exceptions"), std::string::npos);
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_strategy_card.png"));

    // The full list adds its exceptions.
    dialog.TierButton(CardTier::kFull)->click();
    // Clicking a tier's button both changes the tier and redraws the page, so the page has to be
    // read again.
    EXPECT_EQ(dialog.Tier(), CardTier::kFull);
    const std::string full = Shown(dialog);
    const char* fullParts[] = {
        "|Pay table 0 \u2014 Full list, 5 rules|",
        "|Cost against best play|0.0000%|",
        // The words of the rule names are explained.
        "|high card: a card of a rank whose pair pays.|",
        "|Exceptions|On 2 kinds of starting hand (1.250% of the deals) the first fitting rule is "
        "not best play. The return above plays them best; by the rules alone the list returns "
        "98.1234%.|",
        // The cards with their suits' symbols.
        ("|Dealt|Best play keeps|Instead of rule|Costs|"
         "K\u2660 Q\u2660 J\u2660 T\u2665 9\u2665|K\u2660 Q\u2660 J\u2660 T\u2665|4|0.0210%|"
         "2\u2663 3\u2666 4\u2665 8\u2660 9\u2663|nothing|5|0.0011%"),
    };
    for (const char* part : fullParts) EXPECT_NE(full.find(part), std::string::npos) << full;

    // An exception that costs next to nothing is not among the costliest.
    StrategyCard cheap = testing_support::SmallJacksCard();
    // A reference into the copy, so the dialog opened above keeps its own two exceptions.
    CardTierResult& list = cheap.tiers[static_cast<int>(CardTier::kFull)];
    // The last figure, 0.00004, lies under the 0.0001% named in the page's note, so this hand is
    // counted but gets no row.
    list.exceptions.push_back({"AS AH 2C 3D 4H", "AS AH", 3, 0.001, 0.00004});
    // The number of kinds is kept apart from the list and must be raised with it. With 3 kinds and
    // 2 rows shown, the page says it lists the 2 costliest.
    list.exceptionClasses = 3;
    StrategyCardDialog withCheap(cheap, CardTier::kFull, QString());
    const std::string cheapPage = Shown(withCheap);
    EXPECT_EQ(cheapPage.find("A\u2660 A\u2665 2\u2663"), std::string::npos) << cheapPage;
    EXPECT_NE(cheapPage.find("The 2 costliest of them; the others cost less than 0.0001% of the "
                             "bet each."),
              std::string::npos)
        << cheapPage;
    // Back on the first dialog. The 30 in the heading is the tier's limit and the 5 is the number
    // of rules the card has.
    dialog.TierButton(CardTier::k30)->click();
    EXPECT_NE(Shown(dialog).find("|Pay table 0 \u2014 At most 30 rules (5 here)|"),
              std::string::npos);
}

TEST(StrategyCardDialog, SavesReadablePdfAndTextFiles) {
    testing_dialogs::App();
    testing_files::TempDir dir;
    const StrategyCard card = testing_support::SmallJacksCard();
    // The last argument is the folder where the save questions start, here the temporary one, so
    // nothing lands outside it.
    StrategyCardDialog dialog(card, CardTier::k30, QString::fromStdString(dir.Path("")));

    const std::string text = dir.Path("card.txt");
    ASSERT_TRUE(dialog.SaveText(QString::fromStdString(text)));
    // The file must equal the formatted text byte for byte, for the tier the dialog is showing.
    EXPECT_EQ(Contents(text).toStdString(), FormatCard(card, CardTier::k30));

    const std::string pdf = dir.Path("card.pdf");
    ASSERT_TRUE(dialog.SavePdf(QString::fromStdString(pdf)));
    const QByteArray bytes = Contents(pdf);
    // A PDF opens with this signature and closes with this end mark. The trim allows for a line
    // break after the mark, and the size check rules out a file that is little more than those
    // two.
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_GT(bytes.size(), 1000);
    // After a successful save no file with the added .part ending may remain beside the finished
    // one.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf + ".part")));

    // A folder that does not exist: refused, nothing written.
    const std::string nowhere = dir.Path("missing/card");
    EXPECT_FALSE(dialog.SaveText(QString::fromStdString(nowhere + ".txt")));
    EXPECT_FALSE(dialog.SavePdf(QString::fromStdString(nowhere + ".pdf")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere + ".pdf")));

    // The buttons ask where, starting in the export folder with the game's name; a cancelled
    // question writes nothing.
    QString suggested;
    QString answer = QString::fromStdString(dir.Path("chosen.txt"));
    // The chooser stands in for the file dialog. It captures both strings by reference, so a later
    // change to answer takes effect without setting the chooser again.
    dialog.SetSaveChooser([&](const QString&, const QString& start, const QString&) {
        suggested = start;
        return answer;
    });
    dialog.TextButton()->click();
    // The suggested name is made of the game, its pay table in brackets and the tier's number,
    // with the ending of the button pressed.
    EXPECT_EQ(suggested.toStdString(), dir.Path("Jacks or Better(0) Strategy 30.txt"));
    EXPECT_EQ(Contents(dir.Path("chosen.txt")).toStdString(), FormatCard(card, CardTier::k30));
    // An empty answer is how a cancelled question looks. The suggested path must not be used in
    // its place, which the last check makes sure of.
    answer.clear();
    dialog.PdfButton()->click();
    EXPECT_EQ(suggested.toStdString(), dir.Path("Jacks or Better(0) Strategy 30.pdf"));
    EXPECT_FALSE(
        QFile::exists(QString::fromStdString(dir.Path("Jacks or Better(0) Strategy 30.pdf"))));
}

// A bonus-round game's card says, under its returns and in its text, that the rounds are not in
// them; other cards say nothing of the kind.
TEST(StrategyCardDialog, SaysWhatTheReturnsLeaveOut) {
    testing_dialogs::App();
    PayTable table;
    table.spinBonus = 1;
    StrategyCard card = testing_support::SmallJacksCard();
    // Checked before leftOut is filled in, to show that an ordinary card's text has no such note.
    EXPECT_EQ(FormatCard(card, CardTier::k15).find("bonus round"), std::string::npos);
    card.leftOut = BonusRoundsLeftOut(table);
    EXPECT_EQ(card.leftOut,
              "The Spin Bonus bonus round is not in these returns, which are those of the pay "
              "table alone.");
    StrategyCardDialog dialog(card, CardTier::k15, QString());
    // Searching with the cost row in front fixes the place of the note as well: directly under the
    // figures.
    EXPECT_NE(Shown(dialog).find("|Cost against best play|1.4205%|" + card.leftOut + "|"),
              std::string::npos)
        << Shown(dialog);
    EXPECT_NE(FormatCard(card, CardTier::k15)
                  .find("Optimal play returns 99.5439%.\n" + card.leftOut + "\n"),
              std::string::npos);
    // With more than one round switched on, the names are joined by commas and a final "and", and
    // the verb changes from "is" to "are".
    table.rbBonus = 1;
    table.charlieBonus = 1;
    EXPECT_TRUE(BonusRoundsLeftOut(table).starts_with(
        "The Spin Bonus, Red and Black and 5 Card Charlie bonus rounds are not"));
}

TEST(StrategyCardDialog, ACardThatIsNotReadyShowsWhy) {
    testing_dialogs::App();
    // Only the status, the name and the reason are set, so the page has no ranked rules to show
    // and must give the reason instead.
    StrategyCard card;
    card.status = CardStatus::kUnsupported;
    card.gameName = "Sneak Peak Poker";
    card.reason = "Sneak Peak Poker shows a replacement card before the hold.";
    StrategyCardDialog dialog(card, CardTier::k15, QString());
    EXPECT_TRUE(dialog.Page()->toPlainText().contains(
        "Sneak Peak Poker shows a replacement card before the hold."));
    // Without a ready card there is nothing to print or save, so those three buttons are off,
    // while Close still works.
    for (QPushButton* b : {dialog.PrintButton(), dialog.PdfButton(), dialog.TextButton()}) {
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_TRUE(dialog.CloseButton()->isEnabled());
}

// A tier whose rules speak of penalty cards says what they are, in the window and in the text;
// a tier without such rules says nothing of them.
TEST(StrategyCardDialog, SaysWhatPenaltyCardsAreWhereItsRulesNameThem) {
    testing_dialogs::App();
    StrategyCard card = testing_support::SmallJacksCard();
    // The second rule of this tier is "4 to a flush". Only this tier of the copy is changed, so
    // the 30-rule tier can serve as the one without penalties.
    CardRule& flush = card.tiers[static_cast<std::size_t>(CardTier::k15)].rules[1];
    // A maximum of 0 means that the rule fits only when no card of the flush suit is thrown away.
    flush.rule.suitPenaltyMax = 0;
    // The name is stored as text beside the rule, so it has to be made again after the rule
    // changes.
    flush.name = RuleName(flush.rule, card.context, card.lineNames);
    EXPECT_EQ(flush.name, "4 to a flush, no flush penalty");
    const std::string note =
        "A flush penalty is a discarded card of the suit of the cards kept; a straight penalty is "
        "a discarded card of another rank that could make a straight with them.";
    EXPECT_EQ(PenaltyNote(card.Tier(CardTier::k15)), note);
    EXPECT_EQ(PenaltyNote(card.Tier(CardTier::k30)), "");
    StrategyCardDialog dialog(card, CardTier::k15, QString());
    EXPECT_NE(Shown(dialog).find("|" + note + "|"), std::string::npos) << Shown(dialog);
    // The text form breaks the note into lines, here after "straight penalty is", while the page
    // holds it as one unbroken paragraph. That is why the two searches differ.
    EXPECT_NE(FormatCard(card, CardTier::k15)
                  .find("lowest cards.\nA flush penalty is a discarded card of the suit of the "
                        "cards kept; a straight penalty is\na discarded card of another rank that "
                        "could make a straight with them.\n\n"),
              std::string::npos)
        << FormatCard(card, CardTier::k15);
    dialog.TierButton(CardTier::k30)->click();
    EXPECT_EQ(Shown(dialog).find("penalty"), std::string::npos);
    EXPECT_EQ(FormatCard(card, CardTier::k30).find("penalty"), std::string::npos);
}

}  // namespace
}  // namespace quintor

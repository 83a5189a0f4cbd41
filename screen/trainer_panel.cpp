/*
 * Turns the const state of a poker machine into the trainer's texts, figures and lit strategy
 * rule. The constructor builds the widgets once; after that Refresh does the work, taking the
 * figures from ComputeTrainerFigures, having FillCard rebuild the rule list when the card changes,
 * and then marking the rule that fits the hand. The figures stay in figures_ between refreshes,
 * and the hint button answers from that copy, so Refresh has to run after each change of the
 * machine's state. Nothing here writes to the machine: the hint leaves as a signal.
 * MachineWidthNeeded stands apart and works from a height alone.
 */
#include "screen/trainer_panel.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "dialogs/card_symbols.h"
#include "play/multi_hand_round.h"
#include "play/play_check.h"
#include "play/progressive_meter.h"
#include "screen/screen_layout.h"

namespace quintor {

namespace {

// The format must take exactly one double. Output beyond 63 characters is cut off, not overrun.
QString Number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return QString::fromLatin1(text);
}

// The sign goes before the dollar mark, so -1.5 gives "-$1.50" and not "$-1.50".
QString Dollars(double value) {
    return (value < 0 ? QStringLiteral("-$") : QStringLiteral("$")) +
           Number("%.2f", value < 0 ? -value : value);
}

}  // namespace

// Session totals are filled in at any time; the hold, the lit rule and the exception only while
// the player is choosing what to hold. The card may be null and is passed on to ExplainError as it
// is.
TrainerFigures ComputeTrainerFigures(const PokerGame& game, const StrategyCard* card) {
    TrainerFigures f;
    const Counters& s = game.stats.session;
    f.hands = s.handsPlayed;
    f.errors = s.playErrors;
    // An error is counted once for the hold that plays every hand of its round.
    const long plays = RoundsOf(s);
    // Errors are set against rounds, not hands, because one hold plays every hand of a round: 2
    // errors in 50 rounds give 96.0. Testing for zero first avoids a division by zero and shows
    // 100 before any play.
    f.correctPct = plays > 0
                       ? 100.0 * static_cast<double>(plays - f.errors) / static_cast<double>(plays)
                       : 100.0;
    f.errorCost = game.stats.sessionErrCost;
    // This one is per hand, unlike the percentage above: 1.50 dollars lost over 200 hands gives
    // 0.75 per hundred.
    f.costPer100 = f.hands > 0 ? f.errorCost * 100.0 / static_cast<double>(f.hands) : 0.0;
    f.checked = game.settings.mode == kModeWarning || game.settings.mode == kModeAutoHold;
    // Leaving here keeps litRule at 0 and exception false, which Refresh shows as no lit row.
    if (!game.flow.Holding()) return f;
    f.bestHold = game.cards.bestHold;
    ErrorReasons reasons;
    if (ExplainError(game, card, PlayerHoldMask(game), reasons)) {
        f.litRule = reasons.why.cardPlay.place;
        f.exception = reasons.exception;
    }
    return f;
}

// Height 480 leaves a lower band of 480 - 217 = 263 and 170 for the cards, so they are 120 wide
// and need 750. Height 700 leaves 249, so they are 160 wide and need 1000. The 90 wide cards would
// need only 562, so the machine's minimum of 640 applies. The percentages must stay in step with
// the screen layout, or the panel would take width the cards need.
int MachineWidthNeeded(int height) {
    // The card size the height allows (screen/screen_layout.cpp): the lower band below 45 % of
    // the height gives the cards 65 % of itself.
    const int lowerBand = height - (height * 45 / 100 + 1);
    const int roomH = lowerBand * 65 / 100;
    // 220 and 160 are the heights of the large and medium cards; anything lower gets the small
    // one.
    const int cardW = roomH >= 220 ? 160 : roomH >= 160 ? 120 : 90;
    // Five cards in 80 % of the width.
    return std::max(kMachineMinWidth, cardW * 5 * 100 / 80);
}

// The panel keeps a reference to the game, so the game must outlive it. The widgets belong to
// their Qt parents and are deleted with them.
TrainerPanel::TrainerPanel(const PokerGame& play, QWidget* parent) : QWidget(parent), play_(play) {
    setObjectName(QStringLiteral("trainerPanel"));
    // Read from the distance the machine is played at: a little larger than the dialogs' text.
    QFont larger = font();
    // Qt reports a point size of -1 for a font set in pixels; such a font keeps its size.
    if (larger.pointSizeF() > 0) larger.setPointSizeF(larger.pointSizeF() * 1.25);
    setFont(larger);
    auto* layout = new QVBoxLayout(this);

    auto* tableBox = new QGroupBox(QStringLiteral("This table"), this);
    auto* tableLayout = new QVBoxLayout(tableBox);
    table_ = new QLabel(tableBox);
    table_->setWordWrap(true);
    meter_ = new QLabel(tableBox);
    // Unwrapped, the meter's line would hold the box wider than the panel and cut both texts.
    meter_->setWordWrap(true);
    meter_->setVisible(false);  // while the table has a progressive meter
    tableLayout->addWidget(table_);
    tableLayout->addWidget(meter_);
    layout->addWidget(tableBox);

    auto* sessionBox = new QGroupBox(QStringLiteral("Your play this session"), this);
    auto* sessionLayout = new QVBoxLayout(sessionBox);
    session_ = new QLabel(sessionBox);
    session_->setWordWrap(true);
    session_->setToolTip(
        QStringLiteral("Correct plays: the hands held as best play holds them. Cost of errors: "
                       "what the worse holds lose on average against best play, in dollars at "
                       "your coin. The machine checks holds in Warning and AutoHold modes."));
    sessionLayout->addWidget(session_);
    hintButton_ = new QPushButton(QStringLiteral("Hint (?)"), sessionBox);
    hintButton_->setToolTip(
        QStringLiteral("Marks the cards best play holds, without holding them (key: ?)"));
    hint_ = new QLabel(sessionBox);
    // HoldHtml returns markup, so the format is fixed instead of left to Qt's detection.
    hint_->setTextFormat(Qt::RichText);
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(hintButton_);
    hintRow->addWidget(hint_, 1);
    sessionLayout->addLayout(hintRow);
    layout->addWidget(sessionBox);
    // The phase is read live, but the hold comes from the last Refresh.
    connect(hintButton_, &QPushButton::clicked, this, [this] {
        if (!play_.flow.Holding()) return;
        if (play_.rules->variant.pickEmPiles) {
            hint_->setText(figures_.bestHold == pick_em::kSecondPile
                               ? QStringLiteral("Best play: the second pile")
                               : QStringLiteral("Best play: the first pile"));
        } else {
            hint_->setText(QStringLiteral("Best play: ") +
                           HoldHtml(play_.cards.faces, figures_.bestHold));
        }
        emit hintRequested();
    });

    auto* cardBox = new QGroupBox(QStringLiteral("Strategy card"), this);
    auto* cardLayout = new QVBoxLayout(cardBox);
    cardTitle_ = new QLabel(cardBox);
    cardTitle_->setWordWrap(true);
    rules_ = new QListWidget(cardBox);
    rules_->setObjectName(QStringLiteral("rules"));
    rules_->setSelectionMode(QAbstractItemView::NoSelection);
    rules_->setFocusPolicy(Qt::NoFocus);
    rules_->setWordWrap(true);
    rules_->setToolTip(
        QStringLiteral("Play by the first rule, from the top, that fits the dealt hand; the lit "
                       "rule is the one that fits this hand.\n1 way, 2 ways ...: in how many runs "
                       "of five ranks in a row the kept cards can still make a straight (an "
                       "inside draw has 1). Kicker: a single card kept beside a pair or three of "
                       "a kind. High card: a card of a rank whose pair pays."));
    cardNote_ = new QLabel(cardBox);
    cardNote_->setWordWrap(true);
    cardLayout->addWidget(cardTitle_);
    cardLayout->addWidget(rules_, 1);
    cardLayout->addWidget(cardNote_);
    cardLayout->addStretch(0);  // below the texts while there is no list
    layout->addWidget(cardBox, 1);
    // The machine keeps the keyboard: nothing here takes it from a click.
    setFocusPolicy(Qt::NoFocus);
    hintButton_->setFocusPolicy(Qt::NoFocus);
}

// Rebuilds the list only when game, table index or table key differ from the card shown, which
// keeps the rows and the scroll position across ordinary refreshes. A null card hides the list and
// says how to get one.
void TrainerPanel::FillCard(const StrategyCard* card) {
    const std::string key =
        card == nullptr
            ? std::string()
            : card->gameName + "/" + std::to_string(card->tableIndex) + "/" + card->tableKey;
    // With no card the key is empty, as shownCard_ is at the start; the count test lets that first
    // call through so that the message is set.
    if (key == shownCard_ && rules_->count() > 0) return;
    shownCard_ = key;
    rules_->clear();
    rules_->setVisible(card != nullptr);
    if (card == nullptr) {
        cardTitle_->setText(QStringLiteral(
            "No strategy card of this table yet: Analyze, Strategy makes it (about a minute)."));
        cardNote_->clear();
        return;
    }
    const CardTierResult& full = card->Tier(CardTier::kFull);
    cardTitle_->setText(QStringLiteral("%1 rules, best first").arg(full.rules.size()));
    // Rows are numbered from 1, matching litRule.
    for (std::size_t i = 0; i < full.rules.size(); ++i) {
        rules_->addItem(
            QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(full.rules[i].name)));
    }
    cardNote_->setText(QStringLiteral("Played by these rules (and their exceptions held best), "
                                      "the card returns %1%.")
                           .arg(Number("%.2f", full.returnPct)));
}

// A hidden panel skips all work and keeps its old figures, so it needs a Refresh once it is shown.
void TrainerPanel::Refresh() {
    if (!isVisible()) return;
    const StrategyCard* card = cardAtHand_ ? cardAtHand_() : nullptr;
    // A card that is not ready counts as none, so the code below only has to test for null.
    if (card != nullptr && card->status != CardStatus::kReady) card = nullptr;
    figures_ = ComputeTrainerFigures(play_, card);

    QString table = QString::fromStdString(play_.ident.gameName);
    if (!play_.rules->payTable.name.empty()) {
        table += QStringLiteral(" ") + QString::fromStdString(play_.rules->payTable.name);
    }
    std::optional<double> ret;
    if (card != nullptr) ret = card->optimalReturnPct;
    // The analysis is asked only when no card gave a return.
    if (!ret && tableReturn_) ret = tableReturn_();
    table += ret ? QStringLiteral(": returns %1% by best play").arg(Number("%.2f", *ret))
                 : QStringLiteral(": not analysed yet (Analyze, Game)");
    table_->setText(table);
    const ProgressiveMeter& meter = play_.progressive.meter;
    meter_->setVisible(meter.on);
    if (meter.on) {
        meter_->setText(QStringLiteral("Progressive meter: %1 for a royal flush at five coins")
                            .arg(QString::fromStdString(MeterText(meter.micros))) +
                        (card != nullptr ? QStringLiteral("\nStrategy card: ") +
                                               QString::fromStdString(CardMeterNote(play_, *card))
                                         : QString()));
    }

    const TrainerFigures& f = figures_;
    QString session = QStringLiteral("Hands: %1   Play errors: %2\nCorrect plays: %3%\n")
                          .arg(f.hands)
                          .arg(f.errors)
                          .arg(Number("%.1f", f.correctPct));
    session += QStringLiteral("Cost of errors: %1 (%2 per 100 hands)")
                   .arg(Dollars(f.errorCost), Dollars(f.costPer100));
    if (!f.checked) session += QStringLiteral("\nHolds are checked in Warning and AutoHold modes.");
    session_->setText(session);
    hintButton_->setEnabled(play_.flow.Holding());
    if (!play_.flow.Holding()) hint_->clear();

    // This must come before the lighting, since a refill replaces the rows that are lit.
    FillCard(card);
    for (int i = 0; i < rules_->count(); ++i) {
        QListWidgetItem* item = rules_->item(i);
        // A litRule of 0 matches no row, because i + 1 starts at 1.
        const bool lit = i + 1 == f.litRule;
        QFont font = item->font();
        font.setBold(lit);
        item->setFont(font);
        // Unlit rows are reset too, which clears the mark left by the previous hand.
        item->setBackground(lit ? QColor(255, 236, 130) : QColor(Qt::transparent));
        if (lit) rules_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
    if (card != nullptr && f.exception) {
        cardNote_->setText(
            QStringLiteral("This hand is an exception of the card: best play "
                           "holds another hand than the lit rule."));
    } else if (card != nullptr) {
        // FillCard returns early for an unchanged card, so the usual note is put back here after
        // an exception hand.
        cardNote_->setText(QStringLiteral("Played by these rules (and their exceptions held "
                                          "best), the card returns %1%.")
                               .arg(Number("%.2f", card->Tier(CardTier::kFull).returnPct)));
    }
}

}  // namespace quintor

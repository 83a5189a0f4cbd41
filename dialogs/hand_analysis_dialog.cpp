#include "dialogs/hand_analysis_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "dialogs/assign_fixed_hand_dialog.h"
#include "dialogs/card_images.h"
#include "dialogs/dialog_units.h"
#include "play/hand_analysis.h"
#include "play/hand_analysis_setup.h"

namespace quintor {

HandAnalysisDialog::HandAnalysisDialog(Machine& analysis, const PokerGame& source, QWidget* parent)
    : QDialog(parent), analysisMachine_(analysis), analysis_(analysis.View()) {
    setWindowTitle(QStringLiteral("Hand Analysis"));
    analysisMachine_.PrepareHandAnalysis(source);
    const DialogUnits units(*this);

    table_ = new QPlainTextEdit(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setReadOnly(true);
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceControl(*table_, units, 7, 7, 368, 145);

    auto* handBox = new QGroupBox(QStringLiteral("Starting Hand"), this);
    PlaceControl(*handBox, units, 7, 155, 128, 50);
    for (int i = 0; i < 5; ++i) {
        for (int half = 0; half < 2; ++half) {
            auto* b = new QPushButton(handBox);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            PlaceControl(*b, units, 6 + i * 24, 10 + half * 19, 22, 18);
            b->setIconSize(b->size() - QSize(4, 4));
            hand_[i * 2 + half] = b;
        }
    }
    for (int k = 0; k < 2; ++k) {
        peek_[k] = new QLabel(this);
        peek_[k]->setFrameShape(QFrame::Box);
        peek_[k]->setStyleSheet(QStringLiteral("background: white"));
        PlaceControl(*peek_[k], units, 140 + k * 24, 162, 22, 37);
        // Sneak Peak Poker shows its previewed card there.
        peek_[k]->setVisible(analysis_.rules->variant.sneakPeak);
    }

    auto* display = new QGroupBox(QStringLiteral("Display"), this);
    PlaceControl(*display, units, 192, 155, 106, 50);
    const char* names[] = {"Hands", "Odds", "% of Return"};
    const char* ids[] = {"Hands", "Odds", "Return"};
    for (int v = 0; v < 3; ++v) {
        views_[v] = new QRadioButton(QString::fromLatin1(names[v]), display);
        views_[v]->setObjectName(QString::fromLatin1(ids[v]));
        PlaceControl(*views_[v], units, 8, 10 + v * 12, 90, 11);
        connect(views_[v], &QRadioButton::clicked, this,
                [this, v] { SetView(static_cast<AnalysisView>(v)); });
    }

    changeHand_ = new QPushButton(QStringLiteral("Change Hand"), this);
    changeHand_->setObjectName(QStringLiteral("ChangeHand"));
    changeHand_->setAutoDefault(false);
    PlaceControl(*changeHand_, units, 308, 163, 67, 14);
    connect(changeHand_, &QPushButton::clicked, this, &HandAnalysisDialog::ChangeHand);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);
    PlaceControl(*ok_, units, 308, 184, 67, 14);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    SizeDialog(*this, units, 382, 209);
    SetTabStops();
    views_[0]->setChecked(true);
    Fill();
    DrawHand();
    ok_->setFocus();
}

QRadioButton* HandAnalysisDialog::ViewButton(AnalysisView view) const {
    return views_[static_cast<int>(view)];
}

QString HandAnalysisDialog::TableText() const {
    return table_->toPlainText();
}

void HandAnalysisDialog::SetTabStops() {
    // One stop per column: the hold, the value, draws, winners and losers, then each pay line;
    // each as wide as its widest figure plus three blanks.
    const QFont& font = table_->font();
    const int gap = TextTabUnits(QStringLiteral("   "), font);
    const int hold = TextTabUnits(QStringLiteral("WWWWW"), font) + gap;
    const int figure = TextTabUnits(QStringLiteral("999,999,999.99"), font) + gap;
    const int line = TextTabUnits(QStringLiteral("4 2-4 WA-4"), font) + gap;
    std::vector<int> stops;
    int at = hold;
    stops.push_back(at);
    for (int c = 0; c < 4; ++c) stops.push_back(at += figure);
    const int lines =
        std::clamp(std::min<int>(analysis_.rules->payTable.payLineCount,
                                 static_cast<int>(analysis_.rules->payTable.lines.size())),
                   0, kMaxPayLines);
    for (int l = 0; l < lines; ++l) stops.push_back(at += line);
    quintor::SetTabStops(*table_, DialogUnits(font), stops);
}

void HandAnalysisDialog::SetView(AnalysisView view) {
    for (int v = 0; v < 3; ++v) views_[v]->setChecked(v == static_cast<int>(view));
    view_ = view;
    Fill();
}

void HandAnalysisDialog::Fill() {
    if (!HandComplete(analysis_)) {
        table_->setPlainText(
            QStringLiteral("No hand has been dealt yet: choose one with \"Change Hand\"."));
        return;
    }
    analysisMachine_.AnalyzeHand(false);
    QString text = QString::fromStdString(
        HandAnalysisTable(*analysis_.rules, HoldInputOf(analysis_, false), analysis_.holds, view_));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    table_->setPlainText(text);
}

void HandAnalysisDialog::DrawHand() {
    const HandState& c = analysis_.cards;
    std::array<int, 5> shown = c.hand;
    if (analysis_.rules->variant.pickEmPiles) {
        // The two kept cards, a gap, and the piles' face cards.
        shown = {c.hand[0], c.hand[1], -1, c.hand[2], c.drawCards[0]};
    }
    const Deck& deck = analysis_.deck;
    for (int i = 0; i < 5; ++i) {
        const int index = shown[i];
        const bool known = index >= 0 && index < std::min(deck.Size(), kMaxDeckSize);
        const int rank = known ? deck.cards[index].rank : -1;
        const int suit = known ? deck.cards[index].suit : 0;
        QPushButton* upper = hand_[i * 2];
        QPushButton* lower = hand_[i * 2 + 1];
        upper->setIcon(QIcon(RankImage(rank, suit, upper->iconSize())));
        lower->setIcon(QIcon(SuitImage(suit, lower->iconSize())));
    }
}

void HandAnalysisDialog::ChangeHand() {
    for (;;) {
        AssignFixedHandDialog fixed(analysisMachine_, this);
        if (fixed.exec() != QDialog::Accepted) {
            reject();
            return;
        }
        if (analysisMachine_.TakeFixedHand()) break;
        QMessageBox missing(
            QMessageBox::Critical, QStringLiteral("Missing Card"),
            QStringLiteral(
                "You must assign a card to each hand position to perform a hand analysis"),
            QMessageBox::Ok | QMessageBox::Cancel, this);
        if (missing.exec() != QMessageBox::Ok) {
            reject();
            return;
        }
    }
    Fill();
    DrawHand();
}

}  // namespace quintor

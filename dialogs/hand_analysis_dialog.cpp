/*
 * Shows the analysis of one poker hand as two text panes side by side, the holds and their
 * figures, above pictures of the five starting cards. The constructor loads the analysis machine
 * from the source game and then builds the controls; what is drawn afterwards is read through
 * analysis_, the view of that same machine. Fill runs the analysis, builds one text and cuts each
 * line at its first tab between the two panes, while DrawHand sets the card images. A click on a
 * view button refills the panes; a new hand refills them and redraws the cards.
 */
#include "dialogs/hand_analysis_dialog.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "dialogs/assign_fixed_hand_dialog.h"
#include "dialogs/card_images.h"
#include "dialogs/card_symbols.h"
#include "dialogs/dialog_units.h"
#include "play/hand_analysis.h"
#include "play/hand_analysis_setup.h"

namespace quintor {

// analysis_ is a reference taken before the machine is loaded, so it shows whatever
// PrepareHandAnalysis and later calls leave there. The load must come before the controls are
// built, since the variant decides whether the peek labels show and the pay table decides the tab
// stops.
HandAnalysisDialog::HandAnalysisDialog(Machine& analysis, const PokerGame& source, QWidget* parent)
    : QDialog(parent), analysisMachine_(analysis), analysis_(analysis.View()) {
    setWindowTitle(QStringLiteral("Hand Analysis"));
    analysisMachine_.PrepareHandAnalysis(source);
    const DialogUnits units(*this);

    // The Hand column stays in place while the figures beside it scroll both ways; the two
    // scroll down together.
    holds_ = new QPlainTextEdit(this);
    holds_->setObjectName(QStringLiteral("holds"));
    holds_->setReadOnly(true);
    holds_->setLineWrapMode(QPlainTextEdit::NoWrap);
    holds_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The disabled bar stays visible because the figures pane has one too: with equal viewport
    // heights, the same scroll value shows the same rows in both panes.
    holds_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    holds_->horizontalScrollBar()->setEnabled(false);
    holds_->setToolTip(
        QStringLiteral("The hold: the cards kept, \"_\" for each card drawn to; best first"));
    table_ = new QPlainTextEdit(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setReadOnly(true);
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setMinimumSize(units.Size(300, 145));
    table_->setToolTip(QStringLiteral(
        "Exp Ret ($): what the hold returns on average, in dollars at your bet and coin. Hands: "
        "the different draws; Winners and Losers: how many of them pay and how many do not; "
        "then, per pay line, the draws that end on it"));
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, holds_->verticalScrollBar(),
            &QScrollBar::setValue);
    // Room for five cards, each a wide letter and a suit symbol, plus the frame and document
    // margin on both sides and 6 spare pixels.
    const QFontMetrics metrics(holds_->font());
    holds_->setFixedWidth(
        metrics.horizontalAdvance(QStringLiteral("W\u2660W\u2660W\u2660W\u2660W\u2660")) +
        2 * holds_->frameWidth() + 2 * static_cast<int>(holds_->document()->documentMargin()) + 6);

    auto* handBox = new QGroupBox(QStringLiteral("Starting Hand"), this);
    handBox->setFixedSize(units.Size(128, 50));
    for (int i = 0; i < 5; ++i) {
        for (int half = 0; half < 2; ++half) {
            auto* b = new QPushButton(handBox);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            // Card i takes two entries of hand_, the rank half first: the lower half of card 3 is
            // entry 7, placed at x 78 and y 29. HandImage and DrawHand rely on this order.
            PlaceControl(*b, units, 6 + i * 24, 10 + half * 19, 22, 18);
            b->setIconSize(b->size() - QSize(4, 4));
            hand_[i * 2 + half] = b;
        }
    }
    auto* peeks = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        peek_[k] = new QLabel(this);
        peek_[k]->setFrameShape(QFrame::Box);
        peek_[k]->setStyleSheet(QStringLiteral("background: white"));
        peek_[k]->setFixedSize(units.Size(22, 37));
        // Sneak Peak Poker shows its previewed card there.
        peek_[k]->setVisible(analysis_.rules->variant.sneakPeak);
        peeks->addWidget(peek_[k]);
    }

    auto* display = new QGroupBox(QStringLiteral("Display"), this);
    display->setFixedSize(units.Size(106, 50));
    const char* names[] = {"Hands", "Odds", "% of Return"};
    const char* ids[] = {"Hands", "Odds", "Return"};
    const char* tips[] = {"How many draws end on each pay line",
                          "The same as chances: 1 in how many draws",
                          "How much of the hold's return each pay line brings"};
    // v doubles as the AnalysisView value, so the three lists must keep the order of that
    // enumeration.
    for (int v = 0; v < 3; ++v) {
        views_[v] = new QRadioButton(QString::fromLatin1(names[v]), display);
        views_[v]->setObjectName(QString::fromLatin1(ids[v]));
        views_[v]->setToolTip(QString::fromLatin1(tips[v]));
        PlaceControl(*views_[v], units, 8, 10 + v * 12, 90, 11);
        connect(views_[v], &QRadioButton::clicked, this,
                [this, v] { SetView(static_cast<AnalysisView>(v)); });
    }

    changeHand_ = new QPushButton(QStringLiteral("Change Hand"), this);
    changeHand_->setObjectName(QStringLiteral("ChangeHand"));
    changeHand_->setAutoDefault(false);
    connect(changeHand_, &QPushButton::clicked, this, &HandAnalysisDialog::ChangeHand);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* b : {changeHand_, ok_}) b->setMinimumSize(units.Size(67, 14));

    auto* panes = new QHBoxLayout;
    panes->setSpacing(0);
    panes->addWidget(holds_);
    panes->addWidget(table_, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(changeHand_);
    buttons->addWidget(ok_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(handBox);
    bottom->addLayout(peeks);
    bottom->addStretch(1);
    bottom->addWidget(display);
    bottom->addSpacing(units.X(10));
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(bottom);
    resize(units.Size(382, 209).expandedTo(minimumSizeHint()));
    SetTabStops();
    // setChecked does not emit clicked, so SetView does not run here and the first Fill has to be
    // called directly.
    views_[0]->setChecked(true);
    Fill();
    DrawHand();
    ok_->setFocus();
}

QRadioButton* HandAnalysisDialog::ViewButton(AnalysisView view) const {
    return views_[static_cast<int>(view)];
}

QString HandAnalysisDialog::TableText() const {
    return text_;
}

void HandAnalysisDialog::SetTabStops() {
    // One stop per column of the figures (the hold has its own pane): the value, draws, winners
    // and losers, then each pay line; each as wide as its widest figure plus three blanks.
    const QFont& font = table_->font();
    const int gap = TextTabUnits(QStringLiteral("   "), font);
    const int figure = TextTabUnits(QStringLiteral("999,999,999.99"), font) + gap;
    const int line = TextTabUnits(QStringLiteral("4 2-4 WA-4"), font) + gap;
    std::vector<int> stops;
    int at = 0;
    for (int c = 0; c < 4; ++c) stops.push_back(at += figure);
    // The smallest of the stated count, the stored lines and kMaxPayLines, but not below 0: a
    // count of 9 with 12 lines stored adds 9 stops.
    const int lines =
        std::clamp(std::min<int>(analysis_.rules->payTable.payLineCount,
                                 static_cast<int>(analysis_.rules->payTable.lines.size())),
                   0, kMaxPayLines);
    for (int l = 0; l < lines; ++l) stops.push_back(at += line);
    // The namespace is needed because the member of the same name hides the free function.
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
    // Must run before the text is built, which reads analysis_.holds.
    analysisMachine_.AnalyzeHand(false);
    QString text = QString::fromStdString(
        HandAnalysisTable(*analysis_.rules, HoldInputOf(analysis_, false), analysis_.holds, view_));
    // Otherwise the split at line feeds would leave a carriage return at the end of each piece.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_ = text;
    // The first field of each line goes to the Hand column, the holds with their cards' suits.
    QStringList holds, figures;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The first two lines go over unchanged; suits are added from the third on. A line without a
    // tab goes whole to the Hand column and leaves an empty line in the figures, so the rows of
    // the two panes stay level.
    for (int i = 0; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].indexOf(QLatin1Char('\t'));
        const QString first = tab < 0 ? lines[i] : lines[i].left(tab);
        holds << (i >= 2 ? HoldWithSuits(first) : first);
        figures << (tab < 0 ? QString() : lines[i].mid(tab + 1));
    }
    holds_->setPlainText(holds.join(QLatin1Char('\n')));
    table_->setPlainText(figures.join(QLatin1Char('\n')));
}

// Adds a suit after each letter that names the card at its place. With the ace of spades first and
// the king of hearts third, "A_K__" becomes "A♠_K♥__". Text past the fifth character is appended
// as it is.
QString HandAnalysisDialog::HoldWithSuits(const QString& picture) const {
    // Place i of the picture is the card shown at place i of the starting hand.
    const std::array<int, 5> shown = ShownCards();
    const Deck& deck = analysis_.deck;
    QString out;
    for (int i = 0; i < 5 && i < picture.size(); ++i) {
        const QChar c = picture[i];
        out += c;
        const int index = shown[static_cast<std::size_t>(i)];
        // A drawn place has no card to name, and an index of -1 or one past the deck must not
        // reach deck.cards below.
        if (c == QLatin1Char('_') || index < 0 || index >= std::min(deck.Size(), kMaxDeckSize)) {
            continue;
        }
        const Card& card = deck.cards[index];
        // The letter stands for the card there (Sneak Peak's "D" does not).
        if (c != QString::fromUtf8(RankChar(card.rank)).front()) continue;
        out += SuitSymbolText(card.suit);
    }
    return out + picture.mid(5);
}

// The card pictures and the suits in the Hand column both take their cards from here, so a place
// means the same card in both. Callers must test for -1 before indexing the deck.
std::array<int, 5> HandAnalysisDialog::ShownCards() const {
    const HandState& c = analysis_.cards;
    if (analysis_.rules->variant.pickEmPiles) {
        // The two kept cards, a gap, and the piles' face cards.
        return {c.hand[0], c.hand[1], -1, c.hand[2], c.drawCards[0]};
    }
    return c.hand;
}

void HandAnalysisDialog::DrawHand() {
    const std::array<int, 5> shown = ShownCards();
    const Deck& deck = analysis_.deck;
    for (int i = 0; i < 5; ++i) {
        const int index = shown[i];
        // When this is false the deck is not read, and rank -1 with suit 0 goes to the image
        // functions instead.
        const bool known = index >= 0 && index < std::min(deck.Size(), kMaxDeckSize);
        const int rank = known ? deck.cards[index].rank : -1;
        const int suit = known ? deck.cards[index].suit : 0;
        QPushButton* upper = hand_[i * 2];
        QPushButton* lower = hand_[i * 2 + 1];
        upper->setIcon(QIcon(RankImage(rank, suit, upper->iconSize())));
        lower->setIcon(QIcon(SuitImage(suit, lower->iconSize())));
    }
}

// Repeats until the machine takes a full hand or the user gives up. Each round opens a new
// fixed-hand dialog on the same analysis machine; OK in the missing-card box starts another round.
// Cancelling either the dialog or the box closes the whole analysis window, not just the
// selection. After a successful choice the table is rebuilt in the view already selected.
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

/*
 * Builds a modal dialog that shows one logged play error at a time beside a summary of the whole
 * log. The constructor makes the controls, measures the tab stop, fills the summary once and then
 * calls ShowEntry for the first entry. Opening, Prev, Next and a new retire choice all go through
 * ShowEntry, which reads the entry again, refills the entry and rules panes, redraws the cards and
 * sets the buttons. The game is held by const reference and must outlive the dialog; a retire
 * choice leaves through the caller's callback.
 */
#include "dialogs/view_error_log_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "dialogs/dialog_units.h"
#include "dialogs/report_pane.h"
#include "play/poker_game.h"

namespace quintor {

namespace {

// These numbers become the controls' object names. Five positions use 2070 to 2079, right up to
// the first peek box at 2080, so a sixth card would share ids with the peek boxes.
constexpr int kFirstCardButton = 2070;  // top of position p: 2070 + 2p, bottom 2071 + 2p
constexpr int kPeekBoxes[2] = {2080, 2081};
constexpr int kEntryNumber = 2096;
constexpr int kEntryPane = 2092;
constexpr int kPrevButton = 2094;
constexpr int kNextButton = 2093;
constexpr int kSummaryPane = 2095;
constexpr int kRulesPane = 2097;
constexpr int kRetireBox = 2098;
// The right replays offered for retiring an entry; 0 never retires.
constexpr int kRetireCounts[] = {0, 1, 3, 5};
// Left edges in dialog units. The step of 18 leaves 3 units between buttons 15 wide, and the last
// one ends at 97, inside the frame that ends at 100.
constexpr int kCardColumns[5] = {10, 28, 46, 64, 82};

const QColor kBlackInk(20, 20, 20);
const QColor kRedInk(200, 0, 0);
const QColor kJokerInk(30, 60, 200);

// The labels of both panes; the one tab stop clears the widest of them.
constexpr const char* kPaneLabels[] = {"Pct Play Errors ",   "Hands Played",    "Errors",
                                       "Pct Correct Plays",  "Best Return ($)", "Your Return ($)",
                                       "Cost of Errors ($)", "Pct Return",      "Cost in Coin",
                                       "Best Play",          "Your Play",       "Cost ($)"};

// Makes a button that serves as a picture holder: flat, and kept out of the tab order.
// Auto-default is turned off because push buttons in a QDialog have it on, and could then become
// the one that Enter presses.
QPushButton* ImageButton(QWidget& dialog, const DialogUnits& units, int id, int x, int y) {
    auto* button = new QPushButton(&dialog);
    button->setObjectName(QString::number(id));
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    PlaceControl(*button, units, x, y, 15, 14);
    return button;
}

// Auto-default is off here too, so that Prev and Next do not take over as default button when
// focused. The constructor turns it back on for OK alone.
QPushButton* TextButton(QWidget& dialog, const DialogUnits& units, int id, const char* text, int x,
                        int y) {
    auto* button = new QPushButton(QString::fromLatin1(text), &dialog);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    PlaceControl(*button, units, x, y, 50, 14);
    return button;
}

// The fill is needed because a new QImage of a given size starts with undefined pixels.
QImage WhiteSquare(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Other suits, stars included, are drawn in black.
bool IsRed(int suit) {
    return suit == kHearts || suit == kDiamonds;
}

}  // namespace

QPixmap ViewErrorLogDialog::BlankImage(int pixels) {
    return QPixmap::fromImage(WhiteSquare(pixels));
}

// The joker is tested before the suit, so it is blue whatever suit it carries. Its three letters
// need a smaller font than a single rank: at 20 pixels "JOK" is 8 pixels high and a rank 16, with
// 6 as the floor for small pictures.
QPixmap ViewErrorLogDialog::RankImage(const Card& card, int pixels) {
    QImage image = WhiteSquare(pixels);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool joker = card.rank == kJokerRank;
    QFont font(QStringLiteral("Liberation Sans"));
    // Lets Qt pick another sans-serif face where the named font is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(6, joker ? pixels * 2 / 5 : pixels * 4 / 5));
    p.setFont(font);
    p.setPen(joker ? kJokerInk : IsRed(card.suit) ? kRedInk : kBlackInk);
    const QString text = joker ? QStringLiteral("JOK") : QString::fromLatin1(RankChar(card.rank));
    p.drawText(QRect(0, 0, pixels, pixels), Qt::AlignCenter, text);
    // Painting must be finished before the image is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(image);
}

ViewErrorLogDialog::ViewErrorLogDialog(const PokerGame& play, SuitPicture suitPicture,
                                       RetireChoice retireChoice, QWidget* parent)
    : QDialog(parent),
      play_(play),
      suitPicture_(std::move(suitPicture)),
      retireChoice_(std::move(retireChoice)) {
    setWindowTitle(QStringLiteral("View Error Log"));
    setModal(true);
    const DialogUnits units(*this);
    SizeDialog(*this, units, 299, 229);

    // The frame first, so that the card buttons lie on top of it.
    auto* hand = new QGroupBox(QStringLiteral("Starting Hand"), this);
    PlaceControl(*hand, units, 7, 6, 93, 47);
    for (int position = 0; position < 5; ++position) {
        const int id = kFirstCardButton + 2 * position;
        const int x = kCardColumns[position];
        cardButtons_[static_cast<std::size_t>(2 * position)] = ImageButton(*this, units, id, x, 18);
        cardButtons_[static_cast<std::size_t>(2 * position + 1)] =
            ImageButton(*this, units, id + 1, x, 34);
    }
    {
        const QSize button = cardButtons_[0]->size();
        // The pictures are square, so the shorter side of the button sets their size, less 2
        // pixels: a button of 26 by 24 gets 22. ShowCards draws at this size, so it must be known
        // before the first entry is shown.
        imagePixels_ = std::max(8, std::min(button.width(), button.height()) - 2);
        for (QPushButton* b : cardButtons_) b->setIconSize(QSize(imagePixels_, imagePixels_));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        auto* box = new QFrame(this);
        box->setObjectName(QString::number(kPeekBoxes[i]));
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Without this the frame would not paint the white set in its palette below.
        box->setAutoFillBackground(true);
        QPalette white = box->palette();
        white.setColor(QPalette::Window, Qt::white);
        box->setPalette(white);
        PlaceControl(*box, units, 105, i == 0 ? 17 : 33, 16, 14);
        // The previewed draw card is shown beside the hand, in the two framed boxes.
        box->setVisible(play_.rules->variant.sneakPeak);
        peekBoxes_[i] = box;
    }

    entryNumber_ = new QLineEdit(this);
    entryNumber_->setObjectName(QString::number(kEntryNumber));
    entryNumber_->setReadOnly(true);
    entryNumber_->setFocusPolicy(Qt::NoFocus);
    PlaceControl(*entryNumber_, units, 7, 63, 40, 12);
    entryPane_ = MakeReportPane(*this, units, kEntryPane, 7, 77, 135, 65, false);
    prev_ = TextButton(*this, units, kPrevButton, "Prev", 7, 146);
    next_ = TextButton(*this, units, kNextButton, "Next", 79, 146);
    auto* summaryLabel = new QLabel(QStringLiteral("Game Summary"), this);
    PlaceControl(*summaryLabel, units, 148, 62, 80, 10);
    summaryPane_ = MakeReportPane(*this, units, kSummaryPane, 148, 76, 146, 83, true);
    // The strategy-card rules of the entry, and how its replay was held, under both panes.
    auto* rulesLabel = new QLabel(QStringLiteral("Strategy Card"), this);
    PlaceControl(*rulesLabel, units, 7, 164, 80, 10);
    rulesPane_ = MakeReportPane(*this, units, kRulesPane, 7, 175, 287, 28, false);
    ok_ = TextButton(*this, units, 1, "OK", 113, 208);
    ok_->setAutoDefault(true);
    ok_->setDefault(true);
    auto* retireLabel = new QLabel(QStringLiteral("Retire after right replays"), this);
    PlaceControl(*retireLabel, units, 170, 210, 84, 10);
    retireBox_ = new QComboBox(this);
    retireBox_->setObjectName(QString::number(kRetireBox));
    PlaceControl(*retireBox_, units, 254, 208, 40, 14);
    // A count outside the offered ones is put first, so that findData below has an item to select.
    // With 4 the box lists 4, Never, 1, 3, 5 and selects index 0; with 3 it lists Never, 1, 3, 5
    // and selects index 2.
    const int after = play_.errorLog.retireAfter;
    if (std::find(std::begin(kRetireCounts), std::end(kRetireCounts), after) ==
        std::end(kRetireCounts)) {
        retireBox_->addItem(QString::number(after), after);  // a count set in the file
    }
    for (const int count : kRetireCounts) {
        retireBox_->addItem(count == 0 ? QStringLiteral("Never") : QString::number(count), count);
    }
    retireBox_->setCurrentIndex(retireBox_->findData(after));
    retireBox_->setEnabled(static_cast<bool>(retireChoice_));
    // The activated signal comes only from the player's own choice, not from setCurrentIndex, so
    // preselecting an item in code does not call the callback.
    connect(retireBox_, &QComboBox::activated, this, &ViewErrorLogDialog::OnRetireChosen);
    connect(prev_, &QPushButton::clicked, this, &ViewErrorLogDialog::OnPrev);
    connect(next_, &QPushButton::clicked, this, &ViewErrorLogDialog::OnNext);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // The added space keeps a gap between the widest label and its value. The stop is measured in
    // the summary pane's font, and ShowEntry uses the same one for the entry pane.
    for (const char* label : kPaneLabels) {
        tabStop_ = std::max(tabStop_, TextTabUnits(QString::fromLatin1(label) + QLatin1Char(' '),
                                                   summaryPane_->font()));
    }
    SetTabStops(*summaryPane_, units, {tabStop_});
    SetTabStops(*rulesPane_, units,
                {TextTabUnits(QStringLiteral("Your hold follows  "), rulesPane_->font())});
    // Filled once: paging and retiring do not refresh the summary.
    SetReportText(*summaryPane_, ErrorLogSummaryText(play_));
    // Comes after all controls and tabStop_ are ready, since ShowEntry writes to the panes, card
    // buttons and Prev and Next.
    ShowEntry(0);
    ok_->setFocus();
}

// A slot outside the log falls back to the first entry. The entry has to be parsed before the
// rest, because the hands, the rules and the cards are all looked up from entry_.
void ViewErrorLogDialog::ShowEntry(int slot) {
    if (slot < 0 || slot >= play_.errorLog.errorLogSize) slot = 0;
    entryIndex_ = slot;
    entryNumber_->setText(QStringLiteral("Error %1").arg(slot + 1));
    ParsePlayErrorEntry(play_, ReadErrorLogText(play_, slot), entry_);
    // The entry pane gets its tab stop here; the constructor sets only those of the other two
    // panes.
    SetTabStops(*entryPane_, DialogUnits(*this), {tabStop_});
    SetReportText(*entryPane_,
                  ErrorEntryPaneText(play_, entry_, ReadErrorHands(play_, slot, entry_)));
    // rules_ is meant to be used only while hasRules_ is true, so the pane text gets a null
    // pointer otherwise.
    hasRules_ = ReadErrorRules(play_, slot, entry_, rules_);
    std::string rulesText = ErrorRulesPaneText(hasRules_ ? &rules_ : nullptr);
    const std::string replay = ErrorReplayText(play_, slot);
    if (!replay.empty()) rulesText += "\r\n" + replay;
    SetReportText(*rulesPane_, rulesText);
    ShowCards();
    EnableButtons(slot);
}

void ViewErrorLogDialog::ShowCards() {
    for (int position = 0; position < 5; ++position) {
        const int card = ShownErrorCard(play_, entry_, position);
        // A parsed entry only names cards of the deck; anything else is drawn blank.
        const bool inDeck = card >= 0 && card < play_.deck.Size() && card < kDeckSlots;
        shown_[static_cast<std::size_t>(position)] = inDeck ? card : kNoCard;
        // Both halves start blank, so a position without a card also clears the picture left by
        // the entry shown before.
        QPixmap top = BlankImage(imagePixels_);
        QPixmap bottom = top;
        if (inDeck) {
            const Card& c = play_.deck.cards[static_cast<std::size_t>(card)];
            top = RankImage(c, imagePixels_);
            // The callback is tested because calling an empty std::function throws. Without it, or
            // with a suit outside the range, the rank is shown over a blank square.
            if (c.suit >= kSpades && c.suit <= kStars && suitPicture_) {
                QImage image = WhiteSquare(imagePixels_);
                QPainter p(&image);
                // Drawn over white, so any transparent part of the suit picture shows as white.
                p.drawPixmap(0, 0, suitPicture_(c.suit, imagePixels_));
                p.end();
                bottom = QPixmap::fromImage(image);
            }
        }
        const auto index = static_cast<std::size_t>(2 * position);
        cardImages_[index] = top;
        cardImages_[index + 1] = bottom;
        cardButtons_[index]->setIcon(QIcon(top));
        cardButtons_[index + 1]->setIcon(QIcon(bottom));
    }
}

int ViewErrorLogDialog::ShownCard(int position) const {
    if (position < 0 || position > 4) return kNoCard;
    return shown_[static_cast<std::size_t>(position)];
}

// Top and bottom alternate in the array: position 3 has its top at index 6 and its bottom at 7.
// Unlike ShownCard, which answers kNoCard, a position outside 0 to 4 throws here, through at().
QPushButton* ViewErrorLogDialog::CardButton(int position, bool top) const {
    return cardButtons_.at(static_cast<std::size_t>(2 * position + (top ? 0 : 1)));
}

const QPixmap& ViewErrorLogDialog::CardImage(int position, bool top) const {
    return cardImages_.at(static_cast<std::size_t>(2 * position + (top ? 0 : 1)));
}

// The size is tested first, so HasErrorLogEntry is not asked about a slot past the end: in a log
// of 50, slot 49 disables Next at once.
void ViewErrorLogDialog::EnableButtons(int slot) {
    // The last slot of the log has no successor, whatever a damaged file holds beyond it.
    next_->setEnabled(slot + 1 < play_.errorLog.errorLogSize && HasErrorLogEntry(play_, slot + 1));
    prev_->setEnabled(slot >= 1);
}

// The limits are checked again because ShowEntry turns a slot past the end into 0, which would
// make Next jump from the last entry back to the first.
void ViewErrorLogDialog::OnNext() {
    const int next = entryIndex_ + 1;
    if (next < play_.errorLog.errorLogSize && HasErrorLogEntry(play_, next)) ShowEntry(next);
}

void ViewErrorLogDialog::OnPrev() {
    if (entryIndex_ >= 1) ShowEntry(entryIndex_ - 1);
}

// The count comes from the item's data, not its label, so "Never" passes 0. The callback runs
// before the entry is shown again, so that the new text can reflect the choice.
void ViewErrorLogDialog::OnRetireChosen(int index) {
    if (!retireChoice_ || index < 0) return;
    retireChoice_(retireBox_->itemData(index).toInt());
    ShowEntry(entryIndex_);  // the entry's replay line says whether it is retired now
}

// Returns only once the dialog is closed, so play needs to stay valid for the length of this call.
void ShowErrorLog(const PokerGame& play, SuitPicture suitPicture, RetireChoice retireChoice,
                  QWidget* parent) {
    ViewErrorLogDialog dialog(play, std::move(suitPicture), std::move(retireChoice), parent);
    dialog.exec();
}

}  // namespace quintor

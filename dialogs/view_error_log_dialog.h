#pragma once

// "View Error Log": pages through the play errors logged for the play game's current game and
// table, one entry at a time: the dealt hand as small rank and suit pictures, best play and the
// player's play as hold pictures, their values and the cost of the error, beside a summary of the
// game's error figures, and the strategy-card rules kept with the entry. Entries are read from the
// file store each time one is shown; the dialog writes nothing. Beside OK the player chooses after
// how many right replays Error Log mode retires an entry; the window applies the choice.

#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>

#include "play/error_log_text.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quintor {

struct PokerGame;

// The picture of a suit (1 spades, 2 hearts, 3 clubs, 4 diamonds, 5 stars) at a pixel size. The
// window passes the machine screen's suit symbols.
using SuitPicture = std::function<QPixmap(int suit, int pixels)>;
// Called with the right replays the player chose (0: never retire).
using RetireChoice = std::function<void(int after)>;

class ViewErrorLogDialog final : public QDialog {
    Q_OBJECT
  public:
    // Opens on the first entry of play's log. Without a suit picture the suit buttons stay
    // blank; without a retire choice the choice is shown but cannot be changed.
    ViewErrorLogDialog(const PokerGame& play, SuitPicture suitPicture,
                       RetireChoice retireChoice = {}, QWidget* parent = nullptr);

    // Shows the entry at slot (0 is "Error0", shown as Error 1).
    void ShowEntry(int slot);

    int EntryIndex() const { return entryIndex_; }
    const PlayErrorEntry& Entry() const { return entry_; }
    // The strategy-card rules kept with the entry shown, when it has them.
    bool HasRules() const { return hasRules_; }
    const ErrorRules& Rules() const { return rules_; }
    // The deck index of the card pictured at hand position 0..4, or kNoCard for a blank card.
    int ShownCard(int position) const;
    // The rank (top) or suit (bottom) button of a hand position, and the picture it shows.
    QPushButton* CardButton(int position, bool top) const;
    const QPixmap& CardImage(int position, bool top) const;
    QWidget* PeekBox(int index) const { return peekBoxes_.at(static_cast<std::size_t>(index)); }
    QLineEdit* EntryNumber() const { return entryNumber_; }
    QPlainTextEdit* EntryPane() const { return entryPane_; }
    QPlainTextEdit* SummaryPane() const { return summaryPane_; }
    QPlainTextEdit* RulesPane() const { return rulesPane_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* PrevButton() const { return prev_; }
    QPushButton* OkButton() const { return ok_; }
    // "Never", "1", "3", "5" (and a count from the file that is none of them), showing play's.
    QComboBox* RetireBox() const { return retireBox_; }

    // The pictures a card button shows: the rank letter (black, red, or "JOK" in blue for the
    // joker) and the suit, on white; white alone for no card.
    static QPixmap RankImage(const Card& card, int pixels);
    static QPixmap BlankImage(int pixels);

  private:
    void EnableButtons(int slot);
    void OnNext();
    void OnPrev();
    void ShowCards();
    void OnRetireChosen(int index);

    const PokerGame& play_;
    SuitPicture suitPicture_;
    RetireChoice retireChoice_;
    int entryIndex_ = 0;
    PlayErrorEntry entry_;
    ErrorRules rules_;
    bool hasRules_ = false;
    std::array<int, 5> shown_{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
    int imagePixels_ = 20;
    int tabStop_ = 0;
    std::array<QPushButton*, 10> cardButtons_{};  // top and bottom of position 0, then 1 ...
    std::array<QPixmap, 10> cardImages_;          // what each button shows
    std::array<QWidget*, 2> peekBoxes_{};
    QLineEdit* entryNumber_;
    QPlainTextEdit* entryPane_;
    QPlainTextEdit* summaryPane_;
    QPlainTextEdit* rulesPane_;
    QPushButton* prev_;
    QPushButton* next_;
    QPushButton* ok_;
    QComboBox* retireBox_;
};

// Options > View Error Log for a log with entries: the dialog, modally over parent.
void ShowErrorLog(const PokerGame& play, SuitPicture suitPicture, RetireChoice retireChoice,
                  QWidget* parent);

}  // namespace quintor

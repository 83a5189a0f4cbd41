#pragma once

// The play-error check: compares the player's hold with best play after the hold analysis of the
// dealt hand, keeps the best-play and error-cost totals, writes every counted error to the
// play-error log of the game file ("Error0".."Error99" of the statistics section), and asks the
// player through a Prompter whether to go on. With the game's strategy card at hand, the question
// and the log also name the card's rules that the player's hold and best play follow.

#include <string>
#include <string_view>

#include "play/error_log_text.h"
#include "play/poker_game.h"
#include "strategy/strategy_card.h"

namespace quintor {

// The Best Play Error question: the window shows its dialog, tests script the answers.
class Prompter {
  public:
    virtual ~Prompter() = default;
    // Shows the message; true for Yes, false for No.
    virtual bool AskYesNo(std::string_view message) = 0;
};

// Answers Yes without showing anything (autoplay: best play is held, so nothing should be asked).
class YesPrompter final : public Prompter {
  public:
    bool AskYesNo(std::string_view) override {
        ++asked;
        return true;
    }
    long asked = 0;
};

// The player's answer to "Draw Again?" in the double-draw games.
enum class DrawAgainAnswer { kNone, kYes, kNo };

// What the full list of a strategy card says about an error: the rules the player's hold and
// best play follow and the list's length. The hand is an exception of the list when the list's
// own hold (its first fitting rule) is worth less than best play.
struct ErrorReasons {
    HoldExplanation why;
    int rules = 0;
    bool exception = false;
};

// The reasons for the player's mask of the dealt hand, from `card`, the card of the game's table;
// false without a card or with one that is not ready.
bool ExplainError(const PokerGame& game, const StrategyCard* card, HoldMask playerMask,
                  ErrorReasons& reasons);

// Standard check (drawAgainAsked false): true when the player's hold (the held flags) is worth as
// much as best play, or the player chose to go on; false when the player chose not to draw. With
// countIt set and the mode not Error Log, adds best play to the totals and counts and logs an
// error. Double-draw check (drawAgainAsked true): whether the second draw is made, given the
// player's answer and the threshold line of the hold; counts nothing. In Pick 'Em the caller sets
// the held flags to the chosen pile's pattern first (positions 0, 1, 2 for the first pile, mask 28;
// 0, 1, 4 for the second, mask 25). `card` is the strategy card of the game's table when one is
// at hand (never made here: without it the check says and logs what it always did).
bool CheckPlay(PokerGame& game, bool countIt, bool drawAgainAsked, DrawAgainAnswer answer,
               Prompter& prompter, const StrategyCard* card = nullptr);

// The held flags as a hold.
HoldMask PlayerHoldMask(const PokerGame& game);

// The log entry of the current hand: the five hand cards, the five replacement cards, best play
// and the player's mask, and both values in dollars ("%.4f"), comma-separated without blanks.
std::string ErrorLogEntry(const PokerGame& game, HoldMask playerMask);

// The Best Play Error message for the player's mask; with reasons, it ends in two lines naming
// the rule of best play (with its place of the list's length) and the rule of the player's hold.
std::string BestPlayMessage(const PokerGame& game, HoldMask playerMask,
                            const ErrorReasons* reasons = nullptr);

// The rules of an error as the log keeps them.
ErrorRules LoggedRules(const ErrorReasons& reasons);

// Writes an entry to the log: shifts every entry down one slot when slot 99 is taken, writes the
// entry at nextError and moves nextError on (it stays at the last slot once the log is full).
// The entry's rules ("ErrorRule%i") move with it; without rules the slot keeps none.
// The replay of a slot's entry was held right: one more to its count ("ErrorRight%i"), which
// stops at kMaxRetireErrorAfter. Nothing for a slot whose entry is damaged or missing.
void CountErrorHeldRight(PokerGame& game, int slot);

void AppendErrorLogEntry(PokerGame& game, const std::string& entry,
                         const ErrorRules* rules = nullptr);

}  // namespace quintor

#pragma once

// The play-error check: compares the player's hold with best play after the hold analysis of the
// dealt hand, keeps the best-play and error-cost totals, writes every counted error to the
// play-error log of the game file ("Error0".."Error99" of the statistics section), and asks the
// player through a Prompter whether to go on.

#include <string>
#include <string_view>

#include "game/poker_game.h"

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

// Standard check (drawAgainAsked false): true when the player's hold (the held flags) is worth as
// much as best play, or the player chose to go on; false when the player chose not to draw. With
// countIt set and the mode not Error Log, adds best play to the totals and counts and logs an
// error. Double-draw check (drawAgainAsked true): whether the second draw is made, given the
// player's answer and the threshold line of the hold; counts nothing. In Pick 'Em the caller sets
// the held flags to the chosen pile's pattern first (positions 0, 1, 2 for the first pile, mask 28;
// 0, 1, 4 for the second, mask 25).
bool CheckPlay(PokerGame& game, bool countIt, bool drawAgainAsked, DrawAgainAnswer answer,
               Prompter& prompter);

// The held flags as a hold mask (position 0 = 16 ... position 4 = 1).
int PlayerHoldMask(const PokerGame& game);

// The log entry of the current hand: the five hand cards, the five replacement cards, best play
// and the player's mask, and both values in dollars ("%.4f"), comma-separated without blanks.
std::string ErrorLogEntry(const PokerGame& game, int playerMask);

// The Best Play Error message for the player's mask.
std::string BestPlayMessage(const PokerGame& game, int playerMask);

// Writes an entry to the log: shifts every entry down one slot when slot 99 is taken, writes the
// entry at nextError and moves nextError on (it stays at the last slot once the log is full).
void AppendErrorLogEntry(PokerGame& game, const std::string& entry);

}  // namespace quintor

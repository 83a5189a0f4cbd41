#pragma once

// The texts of the statistics ("Game Play Analysis") of a machine: the Hands, Credits, Errors and
// pay table panes. Each line is a label, a tab, the session value, a tab, the game value, with
// "\r\n" between lines (the Hands, Credits and Errors panes end without one). They only read the
// counters; the window shows them in its panes, the command-line tool prints them.

#include <string>

#include "play/poker_game.h"

namespace quintor {

enum class PayTablePaneMode { kHands, kFrequency, kPercentOfReturn };

std::string HandsPaneText(const PokerGame& game);
std::string CreditsPaneText(const PokerGame& game);
std::string ErrorsPaneText(const PokerGame& game);
std::string PayTablePaneText(const PokerGame& game, PayTablePaneMode mode);

// Hours as the panes show them: whole hours, ":", whole minutes of the rest, no leading zeros
// (2 hours 5 minutes is "2:5").
std::string HoursText(double hours);

}  // namespace quintor

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quintor::cli {

struct AnalyzeHandOptions {
    std::string game;
    int table = 0;
    int bet = 0;  // 0: the table's most coins
    double coin = 0.25;
    std::vector<std::string> cards;  // five hand cards, then up to five replacement cards
    double royal = -1.0;  // a progressive royal meter in dollars; below 0: the table's own royal
};

// Prints the hand analysis table of the hand: all 32 holds, best first, counts in the Hands view.
// Cards are rank then suit ("AH", "TC"), "W" for a joker, "A$" for the Ace of Stars; cards past
// the fifth are the replacement cards (the Pick 'Em pile and the Sneak Peak card read the first).
// Returns the process exit status.
int RunAnalyzeHandCommand(const std::string& settingsFile, const AnalyzeHandOptions& options,
                          std::ostream& out, std::ostream& err);

}  // namespace quintor::cli

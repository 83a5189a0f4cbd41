/*
 * Turns typed cards into a printed hand analysis for one pay table. The game, bet, coin and any
 * royal meter are loaded first, because a card text can only be read against the loaded deck. The
 * cards are then checked, filled up to ten, placed on the machine as a hand and its draws, and
 * analysed, and the table is built from what the machine then holds. A failure returns 1 before
 * anything reaches `out`, so the output is a complete table or nothing.
 */
#include "cli/analyze_hand_command.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "cli/game_setup.h"
#include "game/game_catalogue.h"
#include "play/hand_analysis.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "play/progressive_meter.h"
#include "store/profile_file.h"
#include "strategy/hand_analysis_text.h"
#include "strategy/hand_text.h"
#include "strategy/hold_analysis.h"

namespace quintor::cli {

namespace {

// Tests the form alone, not whether the deck holds the card, so that NotACard can tell a wrong
// card from a wrong spelling. "K$" passes here though it may be no card of the game; "10" fails,
// since '1' is no rank, and so reaches the hint about T.
bool IsNotation(const std::string& text) {
    const auto upper = [](char c) {
        // toupper is undefined for a negative value, which a plain char outside ASCII can be,
        // hence the cast.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    };
    if (text.size() == 1) return upper(text[0]) == 'W';
    if (text.size() != 2) return false;
    static constexpr std::string_view kRanks = "A23456789TJQK";
    static constexpr std::string_view kSuits = "SHCD$";
    return kRanks.find(upper(text[0])) != std::string_view::npos &&
           kSuits.find(upper(text[1])) != std::string_view::npos;
}

// Why a card text names no card of the game, with the notation when the text is not in it.
std::string NotACard(const std::string& text, const std::string& game) {
    const std::string quoted = "\"" + text + "\"";
    if (IsNotation(text)) return quoted + " is not a card of " + game;
    if (text.starts_with("10")) return quoted + " is not a card: write T for ten";
    return quoted +
           " is not a card: write the rank (A 2-9 T J Q K) then the suit (S H C D), W for a joker, "
           "A$ for the Ace of Stars";
}

}  // namespace

int RunAnalyzeHandCommand(const std::string& settingsFile, const AnalyzeHandOptions& options,
                          std::ostream& out, std::ostream& err) {
    ProfileFile store;
    Machine machine;
    // The view is taken before the load but read after it, so the names, rules and deck below are
    // those of the loaded game.
    const PokerGame& game = machine.View();
    if (!LoadRequestedGame(settingsFile, {options.game, options.table, options.bet, options.coin},
                           store, machine, err) ||
        !SetRoyalMeter(options.royal, machine, err)) {
        return 1;
    }
    const std::string& name = game.ident.gameName;
    if (options.cards.size() < 5 || options.cards.size() > 10) {
        err << "quintor-cli: give the five cards of the hand (and up to five replacement cards)\n";
        return 1;
    }
    std::vector<int> cards;
    int jokers = 0;
    for (const std::string& text : options.cards) {
        // Jokers share one text, so the count of those already read tells them apart: the first W
        // asks for joker 0, the second for joker 1, and the two do not count as the same card
        // given twice.
        const bool joker = text == "W" || text == "w";
        const int c = CardFromText(game.deck, text, joker ? jokers : 0);
        if (joker) ++jokers;
        if (c < 0) {
            err << "quintor-cli: " << NotACard(text, name) << '\n';
            return 1;
        }
        if (std::find(cards.begin(), cards.end(), c) != cards.end()) {
            err << "quintor-cli: the card " << text << " is given twice\n";
            return 1;
        }
        cards.push_back(c);
    }
    // Fills the list to ten with the lowest-numbered cards of the deck not yet in it. If the hand
    // is cards 0, 1, 2, 3 and 12, the replacements become 4 to 8. Typed replacements keep their
    // places in front of these.
    for (int i = 0; cards.size() < 10 && i < game.deck.Size(); ++i) {
        if (std::find(cards.begin(), cards.end(), i) == cards.end()) cards.push_back(i);
    }
    std::array<int, 5> hand{};
    std::array<int, 5> draws{};
    for (int p = 0; p < 5; ++p) {
        hand[p] = cards[p];
        draws[p] = cards[5 + p];
    }
    // The hand must be on the machine before AnalyzeHand, and the analysis must have run before
    // the table is built from game.holds.
    machine.PlaceHand(hand, draws);
    machine.AnalyzeHand(false);

    std::string table =
        HandAnalysisTable(*game.rules, HoldInputOf(game, false), game.holds, AnalysisView::kHands);
    // Lines end with "\r\n" for the dialog's text box; a terminal wants "\n".
    table.erase(std::remove(table.begin(), table.end(), '\r'), table.end());
    const int bet = game.settings.bet;
    // The limits lie between the coins, so no exact comparison of doubles is needed: 0.25 is not
    // below 0.1 but is below 0.3, and prints as 0.25.
    out << name << " (" << options.table << "), " << bet << (bet == 1 ? " coin" : " coins")
        << " of $"
        << (options.coin < 0.1   ? "0.05"
            : options.coin < 0.3 ? "0.25"
            : options.coin < 0.6 ? "0.50"
                                 : "1.00")
        << "\n";
    if (options.royal >= 0.0) out << MeterLineText(game) << '\n';
    out << '\n' << table;
    return 0;
}

}  // namespace quintor::cli

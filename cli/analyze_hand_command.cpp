#include "cli/analyze_hand_command.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "game/game_catalogue.h"
#include "game/poker_game.h"
#include "store/profile_file.h"
#include "strategy/hand_analysis_text.h"
#include "strategy/hand_text.h"
#include "strategy/hold_analysis.h"

namespace quintor::cli {

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A built-in game by any spelling of its name (hidden ones too), else a user game.
int GameIdOf(PokerGame& game, const std::string& name, std::string& canonical) {
    for (const BuiltInGame& g : kBuiltInGames) {
        if (SameName(name, g.name)) {
            canonical = g.name;
            return g.id;
        }
    }
    const int id = NameToId(game, name);
    if (id != 0) canonical = IdToName(game, id);
    return id;
}

bool IsCoin(double coin) {
    for (const double c : {0.05, 0.25, 0.50, 1.00}) {
        if (coin > c - 1e-9 && coin < c + 1e-9) return true;
    }
    return false;
}

}  // namespace

int RunAnalyzeHandCommand(const std::string& settingsFile, const AnalyzeHandOptions& options,
                          std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::exists(settingsFile, ec)) {
        err << "quintor-cli: settings file not found: " << settingsFile << '\n';
        return 1;
    }
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = settingsFile;
    std::string name;
    const int id = GameIdOf(game, options.game, name);
    if (id == 0 || name.empty()) {
        err << "quintor-cli: no game named \"" << options.game << "\"\n";
        return 1;
    }
    if (options.table < 0) {
        err << "quintor-cli: bad table index " << options.table << '\n';
        return 1;
    }
    SelectGame(game, id, name, options.table);
    if (game.payTable.payLineCount <= 0) {
        err << "quintor-cli: " << name << " has no pay table " << options.table << '\n';
        return 1;
    }
    if (options.bet < 1 || options.bet > game.payTable.maxBet) {
        err << "quintor-cli: the bet must be 1 to " << game.payTable.maxBet << " coins\n";
        return 1;
    }
    if (!IsCoin(options.coin)) {
        err << "quintor-cli: the coin must be 0.05, 0.25, 0.50 or 1.00\n";
        return 1;
    }
    if (options.cards.size() < 5 || options.cards.size() > 10) {
        err << "quintor-cli: give the five cards of the hand (and up to five replacement cards)\n";
        return 1;
    }
    std::vector<int> cards;
    int jokers = 0;
    for (const std::string& text : options.cards) {
        const bool joker = text == "W" || text == "w";
        const int c = CardFromText(game, text, joker ? jokers : 0);
        if (joker) ++jokers;
        if (c < 0) {
            err << "quintor-cli: \"" << text << "\" is not a card of " << name << '\n';
            return 1;
        }
        if (std::find(cards.begin(), cards.end(), c) != cards.end()) {
            err << "quintor-cli: the card " << text << " is given twice\n";
            return 1;
        }
        cards.push_back(c);
    }
    for (int i = 0; cards.size() < 10 && i < game.deck.Size(); ++i) {
        if (std::find(cards.begin(), cards.end(), i) == cards.end()) cards.push_back(i);
    }
    for (int p = 0; p < 5; ++p) {
        game.cards.hand[p] = cards[p];
        game.cards.drawCards[p] = cards[5 + p];
    }
    game.cards.dealtHand = game.cards.hand;
    game.settings.bet = options.bet;
    game.settings.coinValue = options.coin;
    AnalyzeHand(game, false);

    std::string table = HandAnalysisTable(game, AnalysisView::kHands);
    // Lines end with "\r\n" for the dialog's text box; a terminal wants "\n".
    table.erase(std::remove(table.begin(), table.end(), '\r'), table.end());
    out << name << " (" << options.table << "), " << options.bet << " coins of $"
        << (options.coin < 0.1   ? "0.05"
            : options.coin < 0.3 ? "0.25"
            : options.coin < 0.6 ? "0.50"
                                 : "1.00")
        << "\n\n"
        << table;
    return 0;
}

}  // namespace quintor::cli

#include "play/hold_tables.h"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "play/hand_analysis.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"

namespace quintor {

namespace {

bool TablesFit(const PokerGame& game, const HoldTables& tables) {
    return tables.Fits(*game.rules, game.deck.CardsInUse(), game.settings.bet);
}

// Takes the finished (or, with wait, the running) build when it is for the game as it is now.
void TakePendingTables(PokerGame& game, bool wait) {
    if (!game.pendingTables.valid()) return;
    if (!wait && game.pendingTables.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    std::shared_ptr<const HoldTables> built = game.pendingTables.get();
    game.pendingTables = {};
    if (built != nullptr && built->CountsFit(*game.rules, game.deck.CardsInUse()))
        game.holdTables = std::move(built);
}

// The machine's own deal as deck indices when they are five distinct cards of its deck.
bool DealtIndicesValid(const PokerGame& game) {
    const int n = game.deck.Size();
    const std::array<int, 5>& hand = game.cards.hand;
    for (int p = 0; p < 5; ++p) {
        if (hand[p] < 0 || hand[p] >= n) return false;
        for (int q = 0; q < p; ++q) {
            if (hand[q] == hand[p]) return false;
        }
    }
    return true;
}

bool ValueHolds(PokerGame& game, const HoldTables& tables, bool handIsSet, bool bestLines,
                bool everyLine) {
    if (!handIsSet) {
        if (!DealtIndicesValid(game)) return false;
        LoadHandFromDeck(game);
    }
    const std::optional<HoldChoice> choice =
        AnalyzeHandByTables(tables, *game.rules, HoldInputOf(game, handIsSet), game.eval,
                            game.holds, bestLines, everyLine);
    if (!choice) return false;
    TakeHoldChoice(game, handIsSet, *choice);
    return true;
}

}  // namespace

void PrepareHoldTables(PokerGame& game) {
    TakePendingTables(game, true);
    game.holdTables =
        TablesFor(*game.rules, game.deck.CardsInUse(), game.settings.bet, game.holdTables);
}

void StartHoldTables(PokerGame& game) {
    TakePendingTables(game, false);
    if (game.pendingTables.valid()) return;  // one build at a time
    if (!HoldTables::ServesPlay(*game.rules)) return;
    if (game.holdTables != nullptr &&
        game.holdTables->CountsFit(*game.rules, game.deck.CardsInUse()))
        return;
    // The worker reads its own copies: the shared rules never change, the deck's cards and the
    // bet are copied here.
    const std::shared_ptr<const Rules> rules = game.rules;
    const std::span<const Card> inUse = game.deck.CardsInUse();
    std::vector<Card> deck(inUse.begin(), inUse.end());
    const int bet = game.settings.bet;
    game.pendingTables = std::async(std::launch::async, [rules, deck = std::move(deck), bet] {
                             return HoldTables::Build(*rules, deck, bet);
                         }).share();
}

bool AnalyzeHandByTables(PokerGame& game, bool handIsSet, bool bestLines) {
    const HoldTables* tables = game.holdTables.get();
    if (tables == nullptr || !TablesFit(game, *tables)) return false;
    return ValueHolds(game, *tables, handIsSet, bestLines, false);
}

void AnalyzeDealtHand(PokerGame& game) {
    if (HoldTables::ServesPlay(*game.rules)) {
        if (game.holdTables == nullptr || !TablesFit(game, *game.holdTables))
            PrepareHoldTables(game);
        const HoldTables* tables = game.holdTables.get();
        // Every hold's line counts too, so that the results keep the closed form's promise: the
        // counts and the losers share the draws.
        if (tables != nullptr && ValueHolds(game, *tables, false, false, true)) return;
    }
    AnalyzeHand(game, false);
}

}  // namespace quintor

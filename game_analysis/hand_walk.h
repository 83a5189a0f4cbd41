#pragma once

// The walk over every starting hand of a game. Most games walk the multisets of five ranks and, for
// each, the suit-class table of its pattern, weighting each evaluated hand by the real deals it
// stands for. One-eyed jacks games, whose wild cards depend on suit, walk every set of five cards.
//
// The walk places each hand to evaluate in PlacedHand::cards and hands its weight to a visitor;
// what is done with the hand is the caller's business (the analysis runs the hold engine on it, the
// tests count). The walk is cut into pieces that can be evaluated on different copies of the game
// and put together again in walk order.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "cards/card.h"
#include "game/combinatorics.h"
#include "game/hand_stats.h"
#include "game/rules.h"
#include "game_analysis/suit_classes.h"

namespace quintor {

// The hand the walk has placed, by position (a rank of 0 a joker, suits 0 while the suit classes
// are not yet applied), and what it is placed from: the rules, and for the card walk the deck's
// cards in use by deck index.
struct PlacedHand {
    const Rules* rules = nullptr;
    std::span<const Card> deck;
    HandCards cards;
};

// Five ranks r1 <= ... <= r5 (0 a joker). Pick 'Em uses only the first four.
struct RankPattern {
    std::array<std::int8_t, 5> rank{};
};

// What the pattern of the placed ranks is: equal natural ranks (jokers and the hidden Pick 'Em
// card left out) counted as pairs (0 none, 1 a pair, 2 two pair, 3 three of a kind, 4 full house,
// 6 four of a kind, 10 five aces), the aces and jacks among them, and the jokers.
struct PatternCounts {
    int pairMatches = 0;
    int aces = 0;
    int jacks = 0;
    int jokers = 0;
};

// The rank patterns in walk order: ascending lexicographic, jokers (0) allowed in the first k
// places of a deck with k jokers, five natural cards of one rank only as the five aces of a
// five-aces game; Pick 'Em walks four ranks, four of a kind included.
std::vector<RankPattern> RankPatterns(const Rules& rules);

// The pattern of the placed hand. hiddenPosition (-1 for none) is left out.
PatternCounts CountPattern(const std::array<int, 5>& ranks, int hiddenPosition);

// Reorders the placed ranks and wild flags into the position order of the suit-class tables:
// jokers first, then the largest group of equal ranks, the other groups after it, single cards
// last in ascending order (the exact moves are fixed per pattern so that the tables fit).
void CanonicalOrder(PlacedHand& placed, int pairs, int jokersInHand);

// The suit-class table of the placed pattern (after CanonicalOrder), or nullptr for a pattern no
// table covers (such a pattern is skipped).
const SuitClassTable* SelectSuitClasses(const PlacedHand& placed,
                                        const SuitClassCatalogue& catalogue,
                                        const PatternCounts& counts);

// Whether a table's shape describes the placed ranks position by position (equal letters for equal
// ranks, J for jokers, A for the aces of a five-aces or Ace$ table, _ for the hidden card).
bool ShapeFits(const SuitClassTable& table, const std::array<int, 5>& ranks);

// A contiguous piece of the walk: rank patterns [first, end) of the list, or for the card walk
// `hands` hands starting at the five deck indices `start`.
struct WalkPiece {
    int first = 0;
    int end = 0;
    std::array<int, 5> start{};
    int hands = 0;
};

struct WalkPlan {
    bool cardWalk = false;
    std::vector<RankPattern> patterns;
    std::vector<WalkPiece> pieces;
    double total = 0.0;  // the dealing events the walk covers, for the progress figure
};

// Pieces of about patternsPerPiece patterns or handsPerPiece hands; the cut does not change what
// is evaluated or in which order.
WalkPlan PlanWalk(const Rules& rules, int patternsPerPiece = 16, int handsPerPiece = 4096);

namespace walk_detail {

// Places the ranks of a pattern (Pick 'Em: r1, r2, hidden, r3, r4) with wild flags; suits 0.
void PlacePattern(PlacedHand& placed, const RankPattern& pattern);
// Pick 'Em: the next choice of the kept pair (arrangement 1..5 follows arrangement 0..4).
void NextPickEmArrangement(PlacedHand& placed, int arrangement);
// Type 5: a placement of a hand's cards, standing for `orders` of the hand's 120 orders.
struct AcesBonusPlacement {
    std::array<int, 5> from{};  // position p shows the hand's card from[p]
    long orders = 0;
};
inline constexpr int kMaxAcesBonusPlacements = 10;

// The placements of a hand that the four aces in order can tell apart; their orders add up to 120.
// The order counts only through the holds that can still show the aces in positions 0-3 or 1-4:
// every ace of the hand in its place there, and the fifth position's card held or drawn. So a hand
// with aces needs, per form, one placement for each other card in the fifth position (the rest of
// the order is drawn away), and one with an ace out of place for every order that shows neither
// form; a hand without aces needs one per pair of cards in positions 0 and 4. What a hand is worth
// over all its orders does not depend on which aces it holds, so the suit classes still stand for
// their hands. Writes the placements into out and returns their number.
int AcesBonusPlacements(const HandCards& hand,
                        std::array<AcesBonusPlacement, kMaxAcesBonusPlacements>& out);

// Shows the hand in the order of the placement.
void PlaceInOrder(PlacedHand& placed, const HandCards& hand, const AcesBonusPlacement& placement);
void PlaceCards(PlacedHand& placed, const std::array<int, 5>& indices);
bool NextCombination(std::array<int, 5>& c, int n);

}  // namespace walk_detail

// Visits every evaluation of one rank pattern, in walk order: visit(weight) with the hand placed.
// visit returns false to stop at once; WalkPattern then returns false.
template <class Visit>
bool WalkPattern(PlacedHand& placed, const SuitClassCatalogue& catalogue,
                 const RankPattern& pattern, Visit&& visit) {
    using namespace walk_detail;
    const VariantFacts& variant = placed.rules->variant;
    const int deckJokers = placed.rules->payTable.jokers;
    PlacePattern(placed, pattern);
    const int arrangements = variant.pickEmPiles ? 6 : 1;
    for (int arrangement = 0; arrangement < arrangements; ++arrangement) {
        if (arrangement > 0) NextPickEmArrangement(placed, arrangement);
        const PatternCounts counts = CountPattern(placed.cards.rank, variant.pickEmPiles ? 2 : -1);
        const SuitClassTable* table = SelectSuitClasses(placed, catalogue, counts);
        if (table == nullptr) continue;
        if (counts.pairMatches > 0 && !variant.pickEmPiles) {
            CanonicalOrder(placed, counts.pairMatches, counts.jokers);
        }
        // Jokers are one kind of card to the tables; a hand with some of several jokers stands for
        // every choice of which jokers.
        long jokerFactor = 1;
        if (deckJokers >= 2 && counts.jokers >= 1 && counts.jokers < deckJokers) {
            jokerFactor = kSmallCombinations[deckJokers][counts.jokers];
        }
        for (const SuitClass& entry : table->entries) {
            for (int p = 0; p < 5; ++p) placed.cards.suit[p] = entry.suits[p];
            if (deckJokers >= 2) {
                if (!visit(static_cast<long>(entry.weight) * jokerFactor)) return false;
            } else if (variant.acesBonusOrder) {
                // Every order of the hand is dealt: one placement per group of orders alike.
                const HandCards hand = placed.cards;
                std::array<AcesBonusPlacement, kMaxAcesBonusPlacements> placements;
                const int n = AcesBonusPlacements(hand, placements);
                for (int i = 0; i < n; ++i) {
                    PlaceInOrder(placed, hand, placements[i]);
                    if (!visit(placements[i].orders * entry.weight)) return false;
                }
                PlaceInOrder(placed, hand, AcesBonusPlacement{{0, 1, 2, 3, 4}, 0});
            } else {
                if (!visit(static_cast<long>(entry.weight))) return false;
            }
        }
    }
    return true;
}

// Visits `hands` hands of the card walk from the deck indices `start` (ascending), weight 1 each.
template <class Visit>
bool WalkCards(PlacedHand& placed, std::array<int, 5> start, int hands, Visit&& visit) {
    for (int h = 0; h < hands; ++h) {
        walk_detail::PlaceCards(placed, start);
        if (!visit(1L)) return false;
        if (!walk_detail::NextCombination(start, placed.rules->payTable.deckSize)) break;
    }
    return true;
}

// Visits one piece of the plan.
template <class Visit>
bool WalkPieceOf(PlacedHand& placed, const SuitClassCatalogue& catalogue, const WalkPlan& plan,
                 const WalkPiece& piece, Visit&& visit) {
    if (plan.cardWalk) return WalkCards(placed, piece.start, piece.hands, visit);
    for (int p = piece.first; p < piece.end; ++p) {
        if (!WalkPattern(placed, catalogue, plan.patterns[p], visit)) return false;
    }
    return true;
}

}  // namespace quintor

#pragma once

// The table engine: exact hold values from tables built once per pay table and deck.
//
// Every final hand of the deck is paid by the evaluator, once. For every set S of at most five deck
// cards the tables keep, per pay line, how many final hands contain S (a five-card set keeps its
// own line). The draws of a hold H of the dealt hand D end in the final hands that contain H and
// none of the discarded cards D \ H; by inclusion and exclusion their count is the sum over the
// sets T in D \ H of (-1)^|T| times the count of H u T. The 32 sets of D are looked up once and
// one superset transform gives all 32 holds. Sets are indexed by their colex rank.
//
// When renaming the four suits changes no pay (no one-eyed jacks, no red/black line), sets that
// differ only so have the same counts: the build pays one hand of each such class and sums one
// set of each, and copies the rest; the five-card lines are kept for those hands alone and looked
// up through the renaming. The build runs on every core it is given and gives the same tables
// whatever their number.
//
// The method holds wherever a final hand's pay depends on its five cards alone: Type 1, 2 and 3
// tables of any line order, trusted by the closed form or not. Pick 'Em (piles) keeps the closed
// form. So do, in whole-game analysis and strategy cards, the four aces in order (a line that
// reads card places), the double draw (Types 4 to 6) and Sneak Peak Poker (a sixth card is
// known); play values their tables that the closed form does not trust by the tables too: the few
// final hands holding the four aces paid again place by place, the double draw's second draw by
// its own pass, Sneak Peak's options counted over the six cards out of the deck.
//
// A built table is immutable and shared by the copies of a game (worker threads read it at once).
// The tables read the rules, the deck's cards and the bet they are given, nothing else.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "cards/card.h"
#include "game/hand_stats.h"
#include "game/hold_mask.h"
#include "game/hold_results.h"
#include "game/pay_table.h"
#include "game/rules.h"
#include "strategy/hold_analysis.h"

namespace quintor {

// Integer results of the 32 holds of one dealt hand: pay in credits at the bet the tables were
// priced for, summed over every draw; draws; draws that pay.
struct HoldSums {
    std::array<std::int64_t, kHoldMasks> pay{};
    std::array<int, kHoldMasks> draws{};
    std::array<int, kHoldMasks> winners{};
};

// What the evaluator reads of one pay line.
struct TableLineKey {
    int rank = 0;
    int pairMatches = 0, straightLinks = 0, suitMatches = 0, royalCards = 0, wildsNeeded = 0;
    int wildsOk = 0;
    std::array<int, kRankListPlaces> bonusQuads{};
    std::array<int, kRankListPlaces> trailer{};
    bool operator==(const TableLineKey&) const = default;
};

// What the final hands' lines depend on: the table's rules and lines and the deck's cards.
struct TableKey {
    int gameId = 0;
    int type = 0;
    int deckSize = 0;
    int usesWilds = 0;
    int minPair = 0;
    int lineCount = 0;
    std::array<int, kWildRankPlaces> wildRanks{};
    std::array<TableLineKey, kMaxPayLines> lines{};
    std::array<std::array<std::int8_t, 3>, kMaxDeckSize> cards{};  // rank, suit, wild
    bool operator==(const TableKey&) const = default;
};

// Not a hand of its own but the tables' index into one: a hand of five distinct deck indices
// (HandOf), its cards in ascending order, and per subset b of them (bit j the j-th smallest card)
// its colex rank and the hold that keeps it.
struct TableHand {
    std::array<int, 5> sorted{};
    std::array<int, kHoldMasks> rank{};
    std::array<HoldMask, kHoldMasks> hold{};
};

using LineCountsByHold = std::array<std::array<int, kMaxPayLines>, kHoldMasks>;

class HoldTables {
  public:
    // Whether the tables count this game's final hands (see the top of this file): every game
    // whose pay depends on the five cards alone, the double draw's included.
    static bool CountsApply(const Rules& rules);
    // Whether they value its holds wherever the closed form does (whole-game analysis, strategy
    // cards): CountsApply but the double draw, whose second draw the closed form values its own
    // way.
    static bool Applies(const Rules& rules);
    // Whether play values its dealt hands by the tables: where they apply, and for a double-draw
    // table the closed form does not trust (its first draw counted by the tables instead of
    // every draw dealt out, the second valued by the double draw's pass as the closed form
    // values it).
    static bool ServesPlay(const Rules& rules);

    // Tables for the rules' pay table, the deck's cards in use (deck index to card) and the bet,
    // built on `threads` threads (0: every core); nullptr when they do not apply, the deck is not
    // the table's size, or a line pays more than the 32-bit sums hold (over a million credits; the
    // closed form values such a table). The tables are the same whatever the number of threads.
    static std::shared_ptr<const HoldTables> Build(const Rules& rules, std::span<const Card> deck,
                                                   int bet, int threads = 0);
    // The same counts priced for another bet (a few milliseconds, no hand paid again); nullptr
    // as for Build.
    std::shared_ptr<const HoldTables> Repriced(const Rules& rules, int bet) const;

    // Built for these rules and deck; and priced for this bet too.
    bool CountsFit(const Rules& rules, std::span<const Card> deck) const;
    bool Fits(const Rules& rules, std::span<const Card> deck, int bet) const;

    // The hand as five distinct deck indices of the deck the tables were built for; each look-up
    // below also takes the hand as HandOf gives it, for callers that look up one hand often.
    static TableHand HandOf(const std::array<int, 5>& hand);
    void Sums(const std::array<int, 5>& hand, HoldSums& out) const;
    void Sums(const TableHand& hand, HoldSums& out) const;
    // Final hands per pay line of one hold (lines past the table's count are 0).
    void LineCounts(const std::array<int, 5>& hand, HoldMask hold,
                    std::array<int, kMaxPayLines>& counts) const;
    void LineCounts(const TableHand& hand, HoldMask hold,
                    std::array<int, kMaxPayLines>& counts) const;
    // Sums and the line counts of every hold at once (one look-up per subset of the hand).
    void AllLineCounts(const TableHand& hand, HoldSums& out, LineCountsByHold& counts) const;
    // Where a line reads the cards' places (the four aces in order): makes the 31 draws' results
    // of AllLineCounts those of the hand as dealt (input.hand, deck indices `hand`), counting every
    // order of the drawn cards in the aces bonus game as the closed form deals them (d! per draw),
    // the draws in deck order elsewhere. Only the final hands holding all four aces are paid
    // again, place by place.
    void CountPlaces(const Rules& rules, const HoldInput& input, const std::array<int, 5>& hand,
                     HandStatsWork& work, HoldSums& sums, LineCountsByHold& counts) const;
    // Sneak Peak Poker: the counts of every option of the hand (deck indices) and its previewed
    // card (the deck index PreviewIndex gives).
    void SneakPeakCountsOf(const std::array<int, 5>& hand, int preview, SneakPeakCounts& out) const;
    // The deck index of the previewed card (a joker: the first of the deck's jokers the hand does
    // not hold), -1 when the deck has no such card outside the hand.
    int PreviewIndex(const std::array<int, 5>& hand, int rank, int suit) const;
    // The line the five cards make, -1 for none.
    int FinalLine(const std::array<int, 5>& hand) const;
    int FinalLine(const TableHand& hand) const;
    // Deck indices for a placed hand's cards by rank and suit (jokers take the deck's jokers in
    // turn); false when the deck has no such cards.
    bool IndicesOf(const HandCards& hand, std::array<int, 5>& indices) const;

    // FullDeckLeft of the rules the tables were built for.
    const RankTable& FullDeck() const;

    std::size_t Bytes() const;

  private:
    struct Counts;
    std::shared_ptr<const Counts> counts_;
    std::array<int, kMaxPayLines> pays_{};
    // Per set of up to four cards: the pay summed over the final hands containing it, and how many
    // of them pay, side by side so that one look-up reads one cache line. Sets of three and four
    // cards (most of the look-ups) hold their pay in 32 bits: Build refuses a table whose pays
    // would not fit.
    struct BigSums {
        std::int64_t pay;
        std::int64_t winners;
    };
    struct SetSums {
        std::int32_t pay;
        std::int32_t winners;
    };
    std::vector<BigSums> smallSetSums_;  // sets of 0..2 cards
    std::vector<SetSums> setSums_;       // sets of 3 and 4 cards, from offset[3]
};

// The tables the rules, deck and bet need, reusing `have` when it fits (or only its price differs);
// nullptr when they do not count the game's hands (CountsApply). Pure: safe on a worker thread.
// Built on `threads` threads (0: every core).
std::shared_ptr<const HoldTables> TablesFor(const Rules& rules, std::span<const Card> deck, int bet,
                                            std::shared_ptr<const HoldTables> have,
                                            int threads = 0);

// Values the 32 holds of input.hand from tables that fit the rules, deck and input.bet, into `out`
// (holdValue, holdDraws, holdLosers, holdCardsDrawn, the hold-all line, bestValue) with best play
// chosen as AnalyzeHand chooses it; leaves work.deckLeft set up for the hand. Values are exact
// quotients, so holds of equal value are equal. With bestLines (whole-game analysis) the best
// hold's line counts are filled too, and the holds within rounding of the best are valued line
// by line as the closed form sums them before best play is chosen, so that the choice among
// equal holds is the closed form's. With everyLine (play) every hold's line counts are filled, so
// that the counts and the losers share the draws as the closed form's do; otherwise the line
// counts not asked for are 0. A double-draw game gets every hold's line counts and the double
// draw's pass after them (bestLines aside). Nothing, and nothing written, when a card of the hand
// is not in the tables' deck. Allocates nothing.
std::optional<HoldChoice> AnalyzeHandByTables(const HoldTables& tables, const Rules& rules,
                                              const HoldInput& input, HandStatsWork& work,
                                              HoldResults& out, bool bestLines,
                                              bool everyLine = false);

}  // namespace quintor

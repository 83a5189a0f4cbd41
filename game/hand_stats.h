#pragma once

#include <array>
#include <cstdint>

#include "cards/hand_cards.h"
#include "game/hold_mask.h"
#include "game/pay_table.h"

namespace quintor {

// Rows of the rank tables: rank code 0 (jokers) .. 13, and row 14 a copy of the aces counted high.
// Columns: 0 the total, 1..5 the count per suit code.
inline constexpr int kRankRows = 15;
inline constexpr int kRankColumns = 6;
using RankTable = std::array<std::array<int, kRankColumns>, kRankRows>;

// Which cards are wild while a hand is described: the table's wild ranks, or only the jokers (a
// line made only naturally is being matched or counted, and the wild ranks play as the natural
// cards they are).
enum class WildView : std::uint8_t { kTable, kNatural };

// The counts that describe a whole hand (to pay it) or its held part (to value a hold).
struct HandStats {
    int pairMatches = 0;    // pairs of counted natural cards of equal rank (1, 2, 3, 4, 6, 10)
    int straightLinks = 0;  // neighbours in the sorted ranks one apart (4 = straight)
    int suitMatches = 0;    // pairs of counted natural cards of equal suit (10 = flush)
    int highPairs = 0;      // equal-rank pairs at or above MinPair, or aces
    int highCards = 0;      // counted cards at or above MinPair, or aces
    int royalCards = 0;     // natural tens to aces (wild cards added in whole-hand mode)
    int wildCards = 0;
    int redCards = 0;
    int blackCards = 0;
    int heldCount = 0;  // hold mode only
    int drawCount = 0;  // 5 - heldCount
    int flushSuit = 0;  // the suit shared by the counted natural cards, when flushPossible
    int lowCards = 0;
    int lowPairs = 0;
    int heldWilds = 0;  // set by ComputeHoldStats
    int deckWilds = 0;  // set by ComputeHoldStats
    int savedWilds = 0;
    int heldNaturals = 0;
    int jokerWild = 0;
    int aces = 0;
    int jacks = 0;
    std::array<int, 4> distinctRanks{-1, -1, -1, -1};  // held natural ranks, ascending
    int spanLow = -1;
    int spanHigh = -1;
    int distinctCount = 0;
    std::uint8_t spadeJackWild = 0;  // one-eyed jacks: that jack was left and counted wild
    std::uint8_t heartJackWild = 0;
    std::uint8_t spare = 0;
    std::uint8_t flushPossible = 0;
};

// The backup copy taken by SaveHandStats: the record and the cards it was computed from.
struct SavedHandStats {
    HandStats stats;
    HandCards cards;
    std::array<int, 5> sortedRanks{};
    RankTable heldByRank{};
};

// Straight windows with low rank 1..10: entry 0 the natural straights counted, 10..14 one wild
// card standing in slot 0..4, 20..29 two wild cards in the slot pairs (0,1) (0,2) (0,3) (0,4)
// (1,2) (1,3) (1,4) (2,3) (2,4) (3,4).
using StraightWindow = std::array<int, 30>;

// Pattern codes counted by BuildPatternCounts, in table order.
inline constexpr std::array<int, 14> kPatternCodes{100, 110, 111, 200, 210, 211, 220,
                                                   221, 300, 310, 311, 320, 400, 410};

// What the lines above a line took for the current hold, filled while the lines are counted in
// table order and cleared for every hold.
struct HoldAccumulators {
    int royalCount = 0;          // the natural royal flush line
    int wildRoyalTotal = 0;      // type 3 lines
    int straightFlushTotal = 0;  // type 4 lines
    int fourKindTotal = 0;       // type 5 lines
    int flushTotal = 0;          // type 7 lines
    int straightTotal = 0;       // type 8 lines
    int fiveKindTotal = 0;       // types 14 and 15
    int orderedAcesBonus = 0;    // type 16, ordered draws already
    // Lines made only naturally in a wild game, where the wild cards play as the cards they are.
    int naturalStraightFlushTotal = 0;     // natural straight flush lines
    int naturalStraightFlushWithWild = 0;  // those holding a card of a wild rank
    // By suit: the natural card sets that make, with exactly one wild card, a wild royal or a
    // straight flush of that suit (a natural flush when the wild card has that suit too).
    std::array<int, 5> oneWildSuitedSets{};
    // Index of the last line of types 3, 4, 5, 7, 8 counted, -1 when none.
    int wildRoyalLine = -1;
    int straightFlushLine = -1;
    int fourKindLine = -1;
    int flushLine = -1;
    int straightLine = -1;
};

// The evaluator's and the counting's work area, owned by its caller (one per thread: a machine
// has its own, the analysis workers theirs). Everything is fixed size: valuing a hand allocates
// nothing.
struct HandStatsWork {
    HandCards cards;           // the hand being described, copied in by the caller
    HandStats handStats;       // the live record
    SavedHandStats heldStats;  // SaveHandStats / RestoreHandStats
    std::array<int, 5> sortedRanks{-1, -1, -1, -1, -1};
    RankTable heldByRank{};               // held cards by rank and suit (ComputeHoldStats)
    RankTable deckLeft{};                 // cards left in the deck by rank and suit (hold analysis)
    std::array<int, 6> rankHistogram{};   // [k]: untouched natural ranks with k cards left
    std::array<int, 14> patternCounts{};  // by index into kPatternCodes
    std::array<std::array<int, 5>, kMaxPayLines> lineWildBreakdown{};
    std::array<std::array<int, 14>, 14> rankKickerCounts{};
    std::array<StraightWindow, 11> straightWindows{};
    HoldAccumulators accum;
    HoldMask holdMask = HoldMask::All();  // the hold ComputeHoldStats described last
    // The counting's view of the wild cards while it counts the lines of a hold: kNatural while
    // a line made only naturally is counted (the evaluator takes it as an argument instead).
    WildView countingWilds = WildView::kTable;
};

}  // namespace quintor

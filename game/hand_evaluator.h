#pragma once

// The hand evaluator: reduces a hand (or its held part) to the counts of HandStats and finds the
// first pay line whose pattern values those counts meet. It is pure: the rules and the cards come
// in, the line goes out, and everything it writes lives in the work area its caller owns. It books
// nothing (the machine's MatchPayLine, play/match_pay_line.h, pays and counts the hand) and
// allocates nothing.

#include <array>
#include <cstdint>
#include <optional>

#include "game/hand_stats.h"
#include "game/hold_mask.h"
#include "game/rules.h"

namespace quintor {

// The first pay line `hand` makes, -1 if none. secondPileRank is given for a dealt Pick 'Em hand
// only: the rank of the second pile's card (the first replacement card), since that hand is paid
// on the pairs the two piles can show. Fills work.cards, handStats, heldStats and sortedRanks.
int FindPayLine(const Rules& rules, const HandCards& hand, HandStatsWork& work,
                std::optional<int> secondPileRank = std::nullopt);

// The first pay line of the hand work.cards already described by ComputeHandStats(nullopt,
// UsesWilds) and SaveHandStats(): the step the enumerations repeat for millions of hands.
int MatchLines(const Rules& rules, HandStatsWork& work);

// Fills work.handStats and work.sortedRanks from work.cards. Without `held` it describes the
// whole hand (to pay it); with it only the positions the hold keeps (to value the hold).
// countWilds says whether wild cards are wild. Leaves heldWilds, deckWilds and jokerWild alone
// (they belong to ComputeHoldStats). secondPileRank as for FindPayLine (whole hands only).
void ComputeHandStats(const Rules& rules, HandStatsWork& work, std::optional<HoldMask> held,
                      bool countWilds, WildView wilds = WildView::kTable,
                      std::optional<int> secondPileRank = std::nullopt);

// ComputeHandStats(held, countWilds), then work.heldByRank and the wild counts heldWilds,
// deckWilds, jokerWild, heldNaturals. With countWilds clear the held cards' wild flags in
// work.cards are cleared (RestoreHandStats brings them back). In a one-eyed jacks game with
// countWilds set, the wild jacks still in the deck are taken out of work.deckLeft row 11
// (spadeJackWild, heartJackWild say which).
void ComputeHoldStats(const Rules& rules, HandStatsWork& work, HoldMask held, bool countWilds,
                      WildView wilds = WildView::kTable);

// Copy the live record, the cards, sortedRanks and heldByRank into work.heldStats, and back.
void SaveHandStats(HandStatsWork& work);
void RestoreHandStats(HandStatsWork& work);

// Writes work.sortedRanks: -1 for a rank of -1, 0 for a wild card, else the rank; ascending.
void SortRanks(HandStatsWork& work, const std::array<int, 5>& ranks,
               const std::array<std::uint8_t, 5>& wildFlags);

// Rank 0 (joker) is always wild; other ranks are wild when in the game's wild-rank list, unless
// `wilds` is kNatural (a line made only naturally is being matched or counted). Inline: the
// counting asks it for every rank of every hold.
inline bool IsWildRank(const Rules& rules, int rank, WildView wilds = WildView::kTable) {
    if (rank == kJokerRank) return true;
    if (wilds == WildView::kNatural) return false;
    for (const int r : rules.payTable.wildRanks) {
        if (r == -1) return false;
        if (r == rank) return true;
    }
    return false;
}

// Blackjack total of 21, one ace counted as 11 if that helps; jacks to kings count 10.
bool IsTwentyOne(int r0, int r1, int r2, int r3, int r4);

// Walks sortedRanks[start..4]. Mode 2: distinct natural ranks (wild ranks and -1 skipped), at most
// four. Mode 1: the first four values other than -1, duplicates kept; the result counts values
// that differ from the one before. Returns the count.
int CollectDistinctRanks(const Rules& rules, const HandStatsWork& work, int start, int mode,
                         int& r1, int& r2, int& r3, int& r4, WildView wilds = WildView::kTable);

// Low and high end of ascending held ranks (-1 for none); the ace plays high (14) when every other
// rank is ten or more.
void StraightSpan(int r1, int r2, int r3, int r4, int& low, int& high);

}  // namespace quintor

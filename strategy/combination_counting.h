#pragma once

// Closed-form counting of the draws of one hold: for each pay line, the number of draws whose
// final hand the evaluator pays on that line. It works from three small tables of the caller's work
// area:
// deckLeft (cards left by rank and suit), heldByRank (the held cards) and rankHistogram (how many
// untouched natural ranks have 1..5 cards left), and never deals a draw out.
//
// Precondition of every function below: ComputeHoldStats(mask, UsesWilds) for the hold and
// BuildPatternCounts(); CountLine is called for the lines in table order, once each, after the
// per-hold tables (lineWildBreakdown, rankKickerCounts, accum) were cleared.

#include <cstdint>

#include "game/hand_stats.h"
#include "game/rules.h"

namespace quintor {

// C(n, k): 1 for n == k, 0 unless n >= k >= 1; from the small table or the factorials.
int Choose(int n, int k);

// The Combinations calculator's C(n, k), exact for every n the factorial table reaches (57; the
// largest value, C(57, 28), fits 64 bits). Follows Choose: 1 for n == k, 0 unless n >= k >= 1.
// False, with count untouched, for n above 57.
bool CountCombinations(int n, int k, std::int64_t& count);

// Ways to end with exactly k cards of natural rank r, counting the held ones (r == -1 or k == 0:
// 1).
int WaysRank(const HandStatsWork& work, int k, int r);
// The same for the cards of rank r in suit s (used with k = 1).
int WaysRankSuit(const HandStatsWork& work, int k, int r, int s);
// Ways to end with exactly k wild cards.
int WaysWild(const HandStatsWork& work, int k);

// Fills rankHistogram from deckLeft and heldByRank, then patternCounts.
void BuildPatternCounts(const Rules& rules, HandStatsWork& work);
// Recomputes patternCounts from rankHistogram as it stands (after a caller took a rank out).
void RebuildPatternCounts(HandStatsWork& work);
// The number of ways to draw the groups of a pattern code (100, 110, ..., 410) from distinct
// untouched natural ranks; 0 for an unknown code.
int PatternCount(const HandStatsWork& work, int code);

// Draws of `draws` cards made only of cards of ranks low..high in `column` (0 any suit, 1..5 that
// suit) and wild cards, with at most maxWilds wild cards in the final hand. Adds each part to
// lineWildBreakdown[line][wild cards in the final hand].
int WaysInRanks(const Rules& rules, HandStatsWork& work, int draws, int low, int high, int maxWilds, int column, int line);

// Ways to complete the straight window r0..r4 (an entry of -1 is a slot taken by a wild card)
// without all natural cards of one suit, times wildWays.
int StraightWays(const HandStatsWork& work, int r0, int r1, int r2, int r3, int r4, int wildSlots,
                 int wildWays);

// The count of one pay line for the current hold (unordered draws times drawCount! in Type 5
// games, except the ordered 4 ACE$ BONUS count).
int CountLine(const Rules& rules, HandStatsWork& work, int line);

}  // namespace quintor

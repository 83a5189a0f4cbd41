#pragma once

// The hand evaluator: reduces a hand (or its held part) to the counts of HandStats and finds the
// first pay line whose pattern values those counts meet. It books nothing: the machine's
// MatchPayLine (play/match_pay_line.h) pays and counts the hand. Everything it reads and writes
// lives in the PokerGame: the hand arrays cards.cardRank / cardSuit / cardWild, the pay table, and
// the work area game.eval. Nothing allocates.

#include <array>
#include <cstdint>

#include "game/poker_game.h"

namespace quintor {

// Fills eval.handStats and eval.sortedRanks. useMask false describes the whole hand (to pay it);
// true only the positions of `mask` (to value a hold). countWilds says whether wild cards are
// wild. Leaves heldWilds, deckWilds and jokerWild alone (they belong to ComputeHoldStats). Reads
// flow.readyToDeal and the game type for the Pick 'Em dealt hand rule.
void ComputeHandStats(PokerGame& game, bool useMask, int mask, bool countWilds);

// ComputeHandStats(true, mask, countWilds), then eval.heldByRank and the wild counts heldWilds,
// deckWilds, jokerWild, heldNaturals. With countWilds clear the hand's own cardWild flags are
// cleared (RestoreHandStats brings them back). In a one-eyed jacks game with countWilds set, the
// wild jacks still in the deck are taken out of eval.deckLeft row 11 (spadeJackWild,
// heartJackWild say which).
void ComputeHoldStats(PokerGame& game, int mask, bool countWilds);

// Copy the live record, cardWild, cardRank, cardSuit, hand, sortedRanks and heldByRank into
// eval.heldStats, and back.
void SaveHandStats(PokerGame& game);
void RestoreHandStats(PokerGame& game);

// Writes eval.sortedRanks: -1 for a rank of -1, 0 for a wild card, else the rank; ascending.
void SortRanks(PokerGame& game, const std::array<int, 5>& ranks,
               const std::array<std::uint8_t, 5>& wildFlags);

// Rank 0 (joker) is always wild; other ranks are wild when in the game's wild-rank list, unless
// the work area's wildsAsNatural is set (a line made only naturally is being matched or counted).
bool IsWildRank(const PokerGame& game, int rank);

// Blackjack total of 21, one ace counted as 11 if that helps; jacks to kings count 10.
bool IsTwentyOne(int r0, int r1, int r2, int r3, int r4);

// Walks sortedRanks[start..4]. Mode 2: distinct natural ranks (wild ranks and -1 skipped), at most
// four. Mode 1: the first four values other than -1, duplicates kept; the result counts values
// that differ from the one before. Returns the count.
int CollectDistinctRanks(PokerGame& game, int start, int mode, int& r1, int& r2, int& r3, int& r4);

// Low and high end of ascending held ranks (-1 for none); the ace plays high (14) when every other
// rank is ten or more.
void StraightSpan(int r1, int r2, int r3, int r4, int& low, int& high);

// The index of the first pay line the hand makes, -1 if none, with no statistics, flag or line
// marker touched. Precondition: ComputeHandStats(false, 31, UsesWilds) and SaveHandStats() for
// the current hand. Used by the enumerations that pay millions of hands.
int FindPayLine(PokerGame& game);

// Credits a line pays at the current bet: MaxPayout at five coins, else Payout x bet.
int LinePay(const PokerGame& game, int line);

}  // namespace quintor

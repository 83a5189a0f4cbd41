#pragma once

// The hold expected-value engine: for each of the 32 holds of a hand, its value in dollars at the
// bet, its number of draws, losers and draws per pay line, and best play. It is pure: the rules,
// the hand (and the replacement card a variant shows) and a work area that belongs to the caller
// (one per thread) come in, the results go out. Nothing allocates.

#include "game/hand_stats.h"
#include "game/hold_input.h"
#include "game/hold_results.h"
#include "game/rules.h"

namespace quintor {

// Analyses input.hand into `out`. Pick 'Em and Sneak Peak Poker have their own procedures
// (game/variants.h); double-draw games get the double-draw pass. Leaves work.deckLeft set up for
// the hand.
HoldChoice AnalyzeHand(const Rules& rules, const HoldInput& input, HandStatsWork& work,
                       HoldResults& out);
// The same with ClosedFormTrusted(rules.payTable) given, for callers that analyse many hands of
// one table and need not check the table again for each.
HoldChoice AnalyzeHand(const Rules& rules, const HoldInput& input, HandStatsWork& work,
                       HoldResults& out, bool closedFormTrusted);

// The value in dollars of holding `hold` of `hand`; fills that mask's holdDraws, holdLosers,
// holdLineCounts and holdCardsDrawn. cardsOut is the number of cards no longer in the deck: 5
// normally, 4 for a Pick 'Em pile, 6 for a Sneak Peak option. Precondition (mask other than 31):
// work.deckLeft set up for the cards out, and out.exactEnumeration set for the table.
double HoldValue(const Rules& rules, const HoldInput& input, const HandCards& hand, HoldMask hold,
                 int cardsOut, HandStatsWork& work, HoldResults& out);

// Counts of Sneak Peak Poker's options, for a caller that counts them another way than the closed
// form: per position p the previewed card replaces the card at p, and counts[p][m] are the final
// hands per pay line of holding the changed hand's cards of m (m with p's bit, not 31); draws[m]
// their number.
struct SneakPeakCounts {
    std::array<std::array<std::array<int, kMaxPayLines>, kHoldMasks>, 5> counts{};
    std::array<int, kHoldMasks> draws{};
};

// Sneak Peak Poker's analysis (AnalyzeHand's): its options counted by the closed form, or taken
// from `counted` and valued line by line as the closed form values its counts.
HoldChoice AnalyzeSneakPeak(const Rules& rules, const HoldInput& input, HandStatsWork& work,
                            HoldResults& out, const SneakPeakCounts* counted);

// pay x count / total in credits, pay being the line's credits at `bet`.
double LineValue(const Rules& rules, int bet, int line, int count, int total);

// work.deckLeft: the full deck by rank and suit, less the cards of `hand` (places whose rank is -1
// are skipped); row 14 copies row 1.
void SetUpDeckLeft(const Rules& rules, const HandCards& hand, HandStatsWork& work);
// The same from FullDeckLeft(rules), for callers that set it up for many hands of one table.
RankTable FullDeckLeft(const Rules& rules);
void SetUpDeckLeft(const RankTable& fullDeck, const HandCards& hand, HandStatsWork& work);

// Whether the closed-form counting can be trusted on this pay table: its lines are ordered so
// that every line comes after the better lines whose hands its rule subtracts, and it uses no
// line kind the closed form does not count. Other tables are counted by enumerating every draw.
bool ClosedFormTrusted(const PayTable& table);

}  // namespace quintor

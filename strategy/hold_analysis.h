#pragma once

// The hold expected-value engine: for each of the 32 holds of a hand, its value in dollars at the
// bet, its number of draws, losers and draws per pay line, and best play. It is pure: the rules,
// the hand (and the replacement card a variant shows) and a work area that belongs to the caller
// (one per thread) come in, the results go out. Nothing allocates.

#include <cstdint>

#include "game/hand_stats.h"
#include "game/hold_results.h"
#include "game/poker_game.h"
#include "game/rules.h"

namespace quintor {

// What the engine values.
struct HoldInput {
    HandCards hand;  // the dealt cards, or the cards the whole-game walk placed
    // The first replacement card: Pick 'Em's second pile, Sneak Peak's previewed card (a rank of
    // -1 for none).
    HandCards draw;
    int bet = 5;
    double coinValue = 1.0;
    // The whole-game walk placed the hand itself: a Pick 'Em hand then holds its first pile's card
    // at position 3 and its second pile's card at position 4 (game/variants.h).
    bool placed = false;
};

// The engine's choice beside the per-hold results.
struct HoldChoice {
    std::uint8_t bestHold = 0;
    // The line the hand held whole makes, -1 none; Pick 'Em, whose hands are never held whole,
    // leaves patLineKnown false.
    int patLine = -1;
    bool patLineKnown = false;
};

// Analyses input.hand into `out`. Pick 'Em and Sneak Peak Poker have their own procedures
// (game/variants.h); double-draw games get the double-draw pass. Leaves work.deckLeft set up for
// the hand.
HoldChoice AnalyzeHand(const Rules& rules, const HoldInput& input, HandStatsWork& work,
                       HoldResults& out);

// The machine's analysis of its hand: handIsSet false loads the hand arrays (cards.cardRank ...
// and cards.drawRank ...) from the deck records of cards.hand and cards.drawCards first (play,
// hand analysis); true takes the hand arrays as the caller placed them (whole-game analysis) and
// resets cards.dealtPayLine. Results to game.holds and cards.bestHold, the work area game.eval;
// sets flow.lineMatched and, on a fresh deal, cards.dealtPayLine from the hand held whole.
void AnalyzeHand(PokerGame& game, bool handIsSet);

// The engine's input from the machine's hand arrays, bet and coin.
HoldInput HoldInputOf(const PokerGame& game, bool placed);

// Books an engine's choice on the machine as AnalyzeHand(game, handIsSet) does: cards.bestHold,
// flow.lineMatched and, on a fresh deal, cards.dealtPayLine (reset first for a placed hand).
void TakeHoldChoice(PokerGame& game, bool handIsSet, const HoldChoice& choice);

// The value in dollars of holding `mask` of `hand`; fills that mask's holdDraws, holdLosers,
// holdLineCounts and holdCardsDrawn. cardsOut is the number of cards no longer in the deck: 5
// normally, 4 for a Pick 'Em pile, 6 for a Sneak Peak option. Precondition (mask other than 31):
// work.deckLeft set up for the cards out, and out.exactEnumeration set for the table.
double HoldValue(const Rules& rules, const HoldInput& input, const HandCards& hand, int mask,
                 int cardsOut, HandStatsWork& work, HoldResults& out);

// pay x count / total in credits, pay being the line's credits at `bet`.
double LineValue(const Rules& rules, int bet, int line, int count, int total);

// work.deckLeft: the full deck by rank and suit, less the cards of `hand` (places whose rank is -1
// are skipped); row 14 copies row 1.
void SetUpDeckLeft(const Rules& rules, const HandCards& hand, HandStatsWork& work);

// Ranks, suits and wild flags of cards.hand and cards.drawCards from the deck records.
void LoadHandFromDeck(PokerGame& game);

// Whether the closed-form counting can be trusted on this pay table: its lines are ordered so
// that every line comes after the better lines whose hands its rule subtracts, and it uses no
// line kind the closed form does not count. Other tables are counted by enumerating every draw.
bool ClosedFormTrusted(const PayTable& table);

}  // namespace quintor

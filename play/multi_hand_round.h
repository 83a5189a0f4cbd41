#pragma once

// Multi-hand rounds on the machine: which games play them, what a round costs and how its extra
// hands are drawn and paid (play/round_hands.h holds them). A single-hand round goes exactly as
// a hand always went; nothing here draws a random number for it.

#include "play/poker_game.h"

namespace quintor {

// Whether the loaded game can play more than one hand a round: the game types of one hold and
// one draw (standard, wild and joker tables, five aces, one-eyed jacks), and neither Sneak Peak
// Poker nor a table with a bonus round (5 Card Charlie, Red and Black, Spin, Target).
bool MultiPlayAllowed(const PokerGame& game);

// Whether n is one of the Hands choices.
bool IsHandsChoice(int n);

// The hands the next round deals: the Hands setting where the game allows more than one, else 1
// (and 1 in Drill mode).
int HandsPerRound(const PokerGame& game);

// The credits the next round costs: the bet of one hand times the hands.
long RoundBet(const PokerGame& game);

// The Hands choice: false, and nothing changes, for a count that is no choice or while a hand is
// held (a preset hand excepted: its next deal takes the count) or a stage runs. A game that plays
// single hands keeps the setting for the next game that does not.
bool SetHandsPerRound(PokerGame& game, int hands);

// At the deal: the round takes its hand count and its extra hands are emptied.
void StartRound(PokerGame& game);

// After the dealt hand's draw: each extra hand takes the held cards and draws the others from a
// fresh deck without the five dealt cards (the deck's own random source, so a seeded deck repeats
// its rounds), is paid by the pay table and counted like the dealt hand (not in preset play).
// The round is counted as one round played; round.win is the whole round's pay.
void DrawExtraHands(PokerGame& game);

// The credits the round just drawn paid, all hands together.
long RoundWin(const PokerGame& game);

// The rounds the counters tell: roundsPlayed where it can count rounds of those hands (1 up to
// handsPlayed), else handsPlayed, one hand a round (counters set up without rounds, or damaged).
long RoundsOf(const Counters& counters);

// The round has hands beside the dealt one.
inline bool MultiHandRound(const PokerGame& game) {
    return game.round.hands > 1;
}

}  // namespace quintor

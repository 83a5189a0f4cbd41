#pragma once

// Drill mode on the machine: hands dealt without credits (as in Error Log mode), chosen by the
// drill's schedule (play/drill_schedule.h) from the logged errors and fresh hands of the rules the
// player misses most; each first hold is the answer the schedule books.

#include <string>

#include "game/hold_mask.h"
#include "play/poker_game.h"

namespace quintor {

struct StrategyCard;

// Drill mode from the next deal: preset play, a fresh score, and the logged errors and the rules
// missed most put on the schedule (due at once unless already there).
void EnterDrillMode(PokerGame& game);

// Sets the preset cards for the next drill hand: the item the schedule says is due (a logged hand,
// or a fresh hand that the card's first fitting rule plays by the item's rule), else a random
// hand. Returns the key dealt ("" for a random hand).
std::string PrepareDrillHand(PokerGame& game, const StrategyCard* card);

// A dealt hand, at random from the deck, that the card's full list plays by `rule`; false when
// none turns up in a bounded number of deals (the preset cards are then left as they were).
bool DealHandForRule(PokerGame& game, const StrategyCard& card, const std::string& rule);

// Books the first hold of the drill hand: right when it is worth as much as best play.
void RecordDrillHold(PokerGame& game, const StrategyCard* card, HoldMask mask);

}  // namespace quintor

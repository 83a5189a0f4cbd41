#pragma once

// Cards as short rich text with suit symbols: the rank letter and the suit's symbol, hearts and
// diamonds in red, the Ace of Stars with a star, a joker as "JOK". For the panes and labels that
// name cards (holds, exceptions, hints).

#include <QString>
#include <array>
#include <string>

#include "cards/hand_cards.h"
#include "game/hold_mask.h"

namespace quintor {

// A suit's symbol as plain text (1 spades .. 4 diamonds, 5 the star); empty for anything else.
QString SuitSymbolText(int suit);

// One card of rank 1..13 (14 is an ace counted high) and suit 1..5; an empty string for no card
// (rank -1), "JOK" for the joker (rank 0).
QString CardHtml(int rank, int suit);

// Cards written as two characters each ("KS QS JS TH 9H", "W" for a joker, "A$" the Ace of
// Stars), separated by blanks; what cannot be read is kept as it is, escaped.
QString CardCodesHtml(const std::string& codes);

// The cards of a hand the hold keeps, "_" for each card thrown away.
QString HoldHtml(const HandCards& hand, HoldMask hold);

}  // namespace quintor

#pragma once

// Money in and out of the machine: dollars entered (the Enter Dollar Amount dialog, Enter Credits,
// autoplay's top-ups) and Cash Out. The dialogs only ask for the amount; the machine books it.

#include "play/poker_game.h"

namespace quintor {

// The whole credits a number of dollars buys at the coin value (20 dollars at 0.25 are 80
// credits); 0 without a coin value.
long CreditsForDollars(double dollars, double coinValue);

// Puts dollars into the machine: their whole credits are added (the credits stop at the largest
// int) and the dollars count as entered, in the game and in the session.
void PutInDollars(PokerGame& game, unsigned dollars);

// The player entered an amount in Enter Dollar Amount: it becomes dollarIn, the amount the dialog
// offers next time, and is put in.
void EnterDollars(PokerGame& game, unsigned dollars);

struct CashOutResult {
    bool paid = false;            // false: a stage is running and nothing changed
    double dollars = 0.0;         // what was paid: the credits at the coin and the change aside
    bool offerWithdrawn = false;  // a standing double-up offer went with the money
};

// Cash Out: the credits and the change a coin change kept aside are paid out and come off the
// dollars entered (never below nothing). A standing double-up offer goes with the money, so no
// later loss can take back credits already paid out. Refused while a stage runs.
CashOutResult CashOut(PokerGame& game);

}  // namespace quintor

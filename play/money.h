#pragma once

// Money in and out of the machine: dollars entered (the Enter Dollar Amount dialog, Enter Credits,
// autoplay's top-ups), Cash Out, and what the credit meter's ceiling refuses. The dialogs only ask
// for the amount; the machine books it.

#include <cstdint>
#include <string>

#include "play/poker_game.h"

namespace quintor {

// The whole credits a number of dollars buys at the coin value (20 dollars at 0.25 are 80
// credits); 0 without a coin value.
std::int64_t CreditsForDollars(double dollars, double coinValue);

// Puts dollars into the machine: their whole credits are added and the dollars count as entered,
// in the game and in the session. False, and nothing changes, when the credits would pass the
// meter's ceiling (CreditLimitText(kMoneyIn) says so).
bool PutInDollars(PokerGame& game, unsigned dollars);

// The player entered an amount in Enter Dollar Amount: it becomes dollarIn, the amount the dialog
// offers next time, and is put in. False, and nothing changes, as PutInDollars refuses.
bool EnterDollars(PokerGame& game, unsigned dollars);

// The most one hand at the current bet can pay into the credits: the best line at the bet (five
// times over with 5 Card Charlie's bonus), and on a table with a Spin or Target bonus the largest
// prize of those stages, with Red and Black's first win.
std::int64_t LargestHandPay(const PokerGame& game);
// The bet is on the meter and whatever the hand pays fits under the ceiling afterwards. A deal is
// refused when not (CreditLimitText(kDeal)), so no pay of the hand is ever lost.
bool HandPayFits(const PokerGame& game);

enum class CreditLimit { kMoneyIn, kDeal, kDoubleUp, kCoinChange };
// The message of a refusal by the meter's ceiling, and its title.
std::string CreditLimitText(CreditLimit what);
inline constexpr const char* kCreditLimitTitle = "Credit Limit";

// A new game file starts without money: no credits, no change kept aside, and the Enter Dollar
// Amount dialog offers 100 again. (The dollars entered go with the statistics' reset.)
void EmptyForNewGameFile(PokerGame& game);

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

#include "play/money.h"

#include <climits>
#include <cmath>

#include "play/game_settings.h"
#include "play/play_sequence.h"

namespace quintor {

long CreditsForDollars(double dollars, double coinValue) {
    if (coinValue <= 0.0 || dollars <= 0.0) return 0;
    // A hair of tolerance so that, say, 3 dollars at 0.05 give 60 credits and not 59.
    const double credits = std::floor(dollars / coinValue + 1e-9);
    return credits >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<long>(credits);
}

void PutInDollars(PokerGame& game, unsigned dollars) {
    PlayerSettings& s = game.settings;
    const double total = static_cast<double>(s.credits) +
                         static_cast<double>(CreditsForDollars(dollars, s.coinValue));
    s.credits = total >= INT_MAX ? INT_MAX : static_cast<int>(total);
    s.creditsEntered += dollars;
    game.stats.sessionCreditsEntered += dollars;
}

void EnterDollars(PokerGame& game, unsigned dollars) {
    game.settings.dollarIn = dollars;
    PutInDollars(game, dollars);
}

CashOutResult CashOut(PokerGame& game) {
    CashOutResult result;
    if (StageActive(game)) return result;
    result.paid = true;
    result.offerWithdrawn = game.flow.DoubleUpOffered();
    PhaseWithdrawOffer(game);
    PlayerSettings& s = game.settings;
    result.dollars = MachineMoney(s);
    const auto takeOff = [&result](long entered) {
        const double left = static_cast<double>(entered) - result.dollars;
        return left > 0.0 ? static_cast<long>(left) : 0L;
    };
    s.creditsEntered = takeOff(s.creditsEntered);
    game.stats.sessionCreditsEntered = takeOff(game.stats.sessionCreditsEntered);
    s.credits = 0;
    s.changeCents = 0;
    return result;
}

}  // namespace quintor

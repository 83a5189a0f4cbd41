/*
 * Turns dollars into credits and back, and keeps the credits under the meter's ceiling. Money in
 * is converted at the current coin and refused whole if it does not fit. Before a deal the largest
 * possible win is worked out and tested against the room left, which is what lets the paying code
 * assert that its additions succeed. Cash out empties the meter and reduces the recorded money in.
 */
#include "play/money.h"

#include <algorithm>
#include <cmath>

#include "game/number_text.h"
#include "play/bonus_rounds.h"
#include "play/game_settings.h"
#include "play/multi_hand_round.h"
#include "play/play_sequence.h"

namespace quintor {

namespace {

int LargestMultiplier(const PrizeTable& table) {
    int largest = 0;
    for (const PrizeRow& row : table) largest = std::max(largest, row.multiplier);
    return largest;
}

std::string CeilingText() {
    return CountText(static_cast<long>(CreditMeter::kMaxCredits));
}

}  // namespace

std::int64_t CreditsForDollars(double dollars, double coinValue) {
    if (coinValue <= 0.0 || dollars <= 0.0) return 0;
    // A hair of tolerance so that, say, 3 dollars at 0.05 give 60 credits and not 59.
    const double credits = std::floor(dollars / coinValue + 1e-9);
    // Anything above the ceiling is refused by the meter, so the figure only needs to stay above.
    constexpr double kAboveCeiling = 2.0 * static_cast<double>(CreditMeter::kMaxCredits);
    // Limiting the figure before the cast matters, since converting a double too large for the
    // integer type is undefined.
    return static_cast<std::int64_t>(std::min(credits, kAboveCeiling));
}

bool PutInDollars(PokerGame& game, unsigned dollars) {
    PlayerSettings& s = game.settings;
    // The meter goes first: if it refuses, the totals stay untouched and nothing is saved.
    if (!s.credits.Add(CreditsForDollars(dollars, s.coinValue))) return false;
    s.creditsEntered += dollars;
    game.stats.sessionCreditsEntered += dollars;
    SavePoint(game);
    return true;
}

bool EnterDollars(PokerGame& game, unsigned dollars) {
    // Tested ahead of PutInDollars so that a refused amount does not replace the remembered
    // dollarIn.
    if (!game.settings.credits.CanAdd(CreditsForDollars(dollars, game.settings.coinValue))) {
        return false;
    }
    game.settings.dollarIn = dollars;
    return PutInDollars(game, dollars);
}

// An upper bound for one hand, stages included. Spin and Target cannot both follow one hand, so
// the larger counts, while Red and Black can join either and adds one more bet. If the best line
// pays 4000 at bet 5 and the larger wheel prize is 20 times the bet, Red and Black makes it 4000 +
// 21 * 5 = 4105.
std::int64_t LargestHandPay(const PokerGame& game) {
    const Rules& rules = *game.rules;
    const PayTable& t = rules.payTable;
    const int bet = game.settings.bet;
    std::int64_t line = 0;
    for (int i = 0; i < rules.LineCount(); ++i) {
        line = std::max<std::int64_t>(line, rules.LinePay(i, bet));
    }
    // Matches MatchPayLine, which pays the line once and then four times more.
    if (t.charlieBonus != 0) line *= 5;
    std::int64_t stage = 0;
    if (t.spinBonus != 0) stage = std::max<std::int64_t>(stage, LargestMultiplier(kSpinPrizes));
    if (t.tgtBonus != 0) {
        stage = std::max<std::int64_t>(stage, static_cast<std::int64_t>(TargetStage::kShots) *
                                                  LargestMultiplier(kTargetPrizes));
    }
    if (t.rbBonus != 0) stage += 1;
    return line + stage * bet;
}

bool HandPayFits(const PokerGame& game) {
    const CreditMeter& meter = game.settings.credits;
    const std::int64_t hands = HandsPerRound(game);
    const std::int64_t bet = RoundBet(game);
    // The bet leaves the meter before any win arrives, so only the net gain needs room.
    return meter >= bet && meter.CanAdd(hands * LargestHandPay(game) - bet);
}

std::string CreditLimitText(CreditLimit what) {
    const std::string limit = "The machine holds at most " + CeilingText() + " credits.";
    switch (what) {
        case CreditLimit::kMoneyIn:
            return limit + " The amount was not put in: Cash Out first, or enter less.";
        case CreditLimit::kDeal:
            return limit +
                   " The credits are too close to it to pay this hand's largest win: "
                   "Cash Out to play on.";
        case CreditLimit::kDoubleUp:
            return limit + " The credits are too close to it to double this win.";
        case CreditLimit::kCoinChange:
            return limit + " At the new coin the credits would be more: Cash Out first.";
    }
    return limit;
}

void EmptyForNewGameFile(PokerGame& game) {
    game.settings.credits.Empty();
    game.settings.dollarIn = 100;
}

CashOutResult CashOut(PokerGame& game) {
    CashOutResult result;
    if (StageActive(game)) return result;
    result.paid = true;
    // Asked before the withdrawal, after which the answer would be false.
    result.offerWithdrawn = game.flow.DoubleUpOffered();
    PhaseWithdrawOffer(game);
    PlayerSettings& s = game.settings;
    // The amount has to be taken before the meter is emptied below.
    result.dollars = MachineMoney(s);
    const auto takeOff = [&result](long entered) {
        const double left = static_cast<double>(entered) - result.dollars;
        // Cents are cut off and the result stops at zero: 100 entered and 37.50 paid out leaves
        // 62, while 20 entered and 50 paid out leaves 0.
        return left > 0.0 ? static_cast<long>(left) : 0L;
    };
    s.creditsEntered = takeOff(s.creditsEntered);
    game.stats.sessionCreditsEntered = takeOff(game.stats.sessionCreditsEntered);
    s.credits.Empty();
    SavePoint(game);  // paid out once: a restart cannot bring the money back
    return result;
}

}  // namespace quintor

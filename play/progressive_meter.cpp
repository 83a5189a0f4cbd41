/*
 * Keeps a progressive royal in force by swapping the rules the machine holds. Feeding, resetting,
 * restoring or setting the meter changes its amount and then calls SyncRulesToMeter, which
 * installs a copy of the table's rules with the royal repriced, or puts the table's own back.
 * Amounts are whole millionths of a dollar, so small shares of bets add up without rounding. A
 * royal's reset can be undone until the next bet is fed or the meter is set anew.
 */
#include "play/progressive_meter.h"

#include <algorithm>
#include <cmath>

#include "game/number_text.h"
#include "game_analysis/break_even.h"
#include "play/game_settings.h"
#include "play/multi_hand_round.h"
#include "play/poker_game.h"
#include "play/record_codec.h"
#include "strategy/strategy_card.h"

namespace quintor {

namespace {

const std::int64_t kMaxMicros = static_cast<std::int64_t>(kMaxMeterDollars) * kMeterMicrosPerDollar;

// The machine holds rules of its own making at the meter.
bool AtMeter(const PokerGame& game) {
    // Compares pointers, not contents: as soon as other rules are loaded into the machine, the
    // kept pair stops counting.
    const ProgressiveState& p = game.progressive;
    return p.meterRules != nullptr && p.tableRules != nullptr && game.rules == p.meterRules;
}

}  // namespace

std::int64_t MeterMicrosOf(double dollars) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0 and never
    // reaches llround.
    if (!(dollars > 0.0)) return 0;
    if (dollars >= kMaxMeterDollars) return kMaxMicros;
    return std::llround(dollars * static_cast<double>(kMeterMicrosPerDollar));
}

double MeterDollars(std::int64_t micros) {
    return static_cast<double>(micros) / static_cast<double>(kMeterMicrosPerDollar);
}

std::int64_t MeterRoyalCredits(std::int64_t micros, double coinValue) {
    // A cent is 10,000 micros. At a 25 cent coin that makes 250,000, so a meter of $1,220.00 pays
    // 1,220,000,000 / 250,000 = 4,880 credits. The check below also keeps a zero coin out of the
    // division.
    const std::int64_t coinMicros = static_cast<std::int64_t>(CoinCentsOf(coinValue)) * 10'000;
    if (coinMicros <= 0 || micros <= 0) return 0;
    return micros / coinMicros;
}

std::shared_ptr<const Rules> RulesWithRoyalPay(const std::shared_ptr<const Rules>& rules,
                                               std::int64_t credits) {
    const int line = RoyalFlushLine(*rules);
    if (line < 0) return rules;
    // Rules are shared between copies of the machine, so the new pay goes into a fresh copy. The
    // clamp comes before the cast, which keeps the value within an int.
    auto copy = std::make_shared<Rules>(*rules);
    copy->payTable.lines[static_cast<std::size_t>(line)].maxPayout =
        static_cast<int>(std::clamp<std::int64_t>(
            credits, 0, static_cast<std::int64_t>(kMaxBetCoins) * kMaxPayPerCoin));
    return copy;
}

std::string MeterText(std::int64_t micros) {
    // Whole cents, a share of a cent left out, as a casino's meter shows it.
    const double dollars = static_cast<double>(micros / 10'000) / 100.0;
    return NumberText("%.2f", dollars, true);
}

int MeterLine(const Rules& rules) {
    return RoyalFlushLine(rules);
}

bool MeterApplies(const Rules& rules) {
    return RoyalFlushLine(rules) >= 0 && rules.payTable.maxBet >= kMaxBetCoins;
}

std::string MeterCardNote(const PokerGame& game) {
    // A meter worth less than one coin also comes out as 0 credits and gives no note.
    const std::int64_t credits = MeterRoyalOf(game);
    if (credits <= 0) return "";
    return "Made for a progressive royal flush of " + CountText(static_cast<long>(credits)) +
           " credits at five coins: a meter of " + MeterText(game.progressive.meter.micros) +
           " at " + NumberText("%.2f", game.settings.coinValue, true) + ".";
}

std::string CardMeterNote(const PokerGame& game, const StrategyCard& card) {
    if (!ShowsMeter(game)) return "";
    if (card.meterRoyal <= 0) {
        // The table's own rules are asked because the machine's may carry the meter's pay.
        // ShowsMeter has already established that the royal line exists, so the index is not
        // negative.
        const Rules& table = TableRulesOf(game);
        const int line = RoyalFlushLine(table);
        return "Made for the table's own royal flush of " +
               CountText(static_cast<long>(
                   table.payTable.lines[static_cast<std::size_t>(line)].maxPayout)) +
               " credits at five coins.";
    }
    // Works back from the card's credits, not from the current meter: 4,880 credits at 25 cents
    // read as $1,220.00, even if the meter has since grown.
    const std::int64_t coinMicros =
        static_cast<std::int64_t>(CoinCentsOf(game.settings.coinValue)) * 10'000;
    return "Made for a progressive royal flush of " +
           CountText(static_cast<long>(card.meterRoyal)) + " credits at five coins: a meter of " +
           MeterText(card.meterRoyal * coinMicros) + " at " +
           NumberText("%.2f", game.settings.coinValue, true) + ".";
}

bool ShowsMeter(const PokerGame& game) {
    return game.progressive.meter.on && MeterApplies(TableRulesOf(game));
}

const std::shared_ptr<const Rules>& TableRulesPtrOf(const PokerGame& game) {
    return AtMeter(game) ? game.progressive.tableRules : game.rules;
}

const Rules& TableRulesOf(const PokerGame& game) {
    return *TableRulesPtrOf(game);
}

std::int64_t MeterRoyalOf(const PokerGame& game) {
    if (!AtMeter(game)) return 0;
    // Rules at the meter are made only for tables that pass MeterApplies, so the line is found.
    return game.rules->payTable.lines[static_cast<std::size_t>(RoyalFlushLine(*game.rules))]
        .maxPayout;
}

void SyncRulesToMeter(PokerGame& game) {
    ProgressiveState& p = game.progressive;
    // Held by value, so the table's rules keep an owner while the pointers below are reassigned.
    const std::shared_ptr<const Rules> table = TableRulesPtrOf(game);
    if (!p.meter.on || !MeterApplies(*table)) {
        game.rules = table;
        p.tableRules = nullptr;
        p.meterRules = nullptr;
        return;
    }
    const std::int64_t credits = MeterRoyalCredits(p.meter.micros, game.settings.coinValue);
    // Growth of less than a credit keeps the same rules object: at a 25 cent coin, $1,220.00 and
    // $1,220.10 both pay 4,880.
    if (AtMeter(game) && MeterRoyalOf(game) == credits) return;
    p.tableRules = table;
    p.meterRules = RulesWithRoyalPay(table, credits);
    game.rules = p.meterRules;
}

void FeedMeter(PokerGame& game) {
    ProgressiveMeter& m = game.progressive.meter;
    // Cleared even with the meter off, so a reset from an earlier hand cannot be undone after a
    // new bet.
    game.progressive.beforeRoyal = -1;
    if (!m.on) return;
    const std::int64_t coinCents = CoinCentsOf(game.settings.coinValue);
    // coins bet (every hand of a round) x coin cents x share (1/100 %) = millionths of a dollar.
    m.micros = std::min(kMaxMicros, m.micros + RoundBet(game) * coinCents * m.share);
    SyncRulesToMeter(game);
}

void ResetMeterAfterRoyal(PokerGame& game, int line) {
    ProgressiveState& p = game.progressive;
    if (!AtMeter(game) || game.settings.bet != kMaxBetCoins || line != RoyalFlushLine(*game.rules))
        return;
    // Saved before it is overwritten, for UndoMeterReset. The sync below lowers the royal's pay to
    // the reset value at once, so a caller that needs the pay just won must read it first.
    p.beforeRoyal = p.meter.micros;
    p.meter.micros = p.meter.resetMicros;
    SyncRulesToMeter(game);
}

void UndoMeterReset(PokerGame& game) {
    ProgressiveState& p = game.progressive;
    // The test is for a negative value because 0 is a possible meter. Going back to -1 makes a
    // second call do nothing.
    if (p.beforeRoyal < 0) return;
    p.meter.micros = p.beforeRoyal;
    p.beforeRoyal = -1;
    SyncRulesToMeter(game);
}

void SetMeter(PokerGame& game, const ProgressiveMeter& meter, bool keepInFile) {
    ProgressiveMeter m = meter;
    m.micros = std::clamp<std::int64_t>(m.micros, 0, kMaxMicros);
    m.resetMicros = std::clamp<std::int64_t>(m.resetMicros, 0, kMaxMicros);
    m.share = std::clamp(m.share, 0, kMaxMeterShare);
    game.progressive.meter = m;
    // Forgets any pending undo, which would otherwise replace the amount just set with an older
    // one.
    game.progressive.beforeRoyal = -1;
    SyncRulesToMeter(game);
    if (keepInFile) WriteRecords(game, ProgressiveRows(game));
}

}  // namespace quintor

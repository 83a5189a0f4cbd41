#pragma once

// A progressive royal flush. The player may give a game and table a meter in dollars: at five coins
// the royal flush pays the meter (its whole credits at the machine's coin), below five the table's
// own pay. Each bet feeds the meter a share of the money bet; a royal paid from it sets it back to
// its reset value. The machine plays and values every hand at the meter by holding rules whose
// royal pays it (the table's own rules kept beside them), so the hold values, the hand and game
// analyses, the strategy card and the trip planner all see the meter with no code of their own.
//
// The meter is kept per game and table in the game file's statistics section ("Progressive",
// "ProgMeter", "ProgReset", "ProgShare"); a file without those keys has no meter (the fixed royal).

#include <cstdint>
#include <memory>
#include <string>

#include "game/rules.h"

namespace quintor {

struct PokerGame;
struct StrategyCard;

inline constexpr std::int64_t kMeterMicrosPerDollar = 1'000'000;
// The largest meter: at the smallest coin it pays a million credits, well inside what the hold
// tables price and what a pay line may pay.
inline constexpr double kMaxMeterDollars = 50'000.0;
// The largest share of each bet fed to the meter, in hundredths of a percent (10%).
inline constexpr int kMaxMeterShare = 1000;

struct ProgressiveMeter {
    bool on = false;
    std::int64_t micros = 0;       // the meter, in millionths of a dollar (shares of cents add up)
    std::int64_t resetMicros = 0;  // where a paid royal sets it back to
    int share = 0;                 // of each bet, in hundredths of a percent (100: 1%)
    bool operator==(const ProgressiveMeter&) const = default;
};

// What a machine keeps of its meter: the meter, the table's own rules while the machine holds
// rules at the meter, and the meter before a royal reset it (for a draw taken back).
struct ProgressiveState {
    ProgressiveMeter meter;
    std::shared_ptr<const Rules> tableRules;  // the loaded table's rules, fixed royal
    std::shared_ptr<const Rules> meterRules;  // what the machine holds while at the meter
    std::int64_t beforeRoyal = -1;            // the meter a royal of this hand reset, or -1
};

// Dollars to the meter's unit and back; a value outside 0..kMaxMeterDollars is clamped to it.
std::int64_t MeterMicrosOf(double dollars);
double MeterDollars(std::int64_t micros);

// The royal's pay in credits at five coins of `coinValue` dollars: the meter's whole credits (a
// part of a credit left out).
std::int64_t MeterRoyalCredits(std::int64_t micros, double coinValue);

// The rules with the natural royal flush paying `credits` at five coins; the rules themselves (a
// copy of the pointer) when the table has no royal flush line.
std::shared_ptr<const Rules> RulesWithRoyalPay(const std::shared_ptr<const Rules>& rules,
                                               std::int64_t credits);

// The meter as the player reads it ("$4,512.75").
std::string MeterText(std::int64_t micros);

// The line a meter pays: the table's natural royal flush line, -1 for none.
int MeterLine(const Rules& rules);

// Whether the machine's table can have a meter: a natural royal flush line and a five-coin bet.
bool MeterApplies(const Rules& rules);

// What a strategy card made at the machine's meter says of it ("Made for a progressive royal
// flush of 4,880 credits at five coins: a meter of $1,220.00 at $0.25."); "" without a meter.
std::string MeterCardNote(const PokerGame& game);

// What a strategy card in use at the machine's meter says of the meter it was made for (its
// meterRoyal): a meter's royal as above, with the meter at the card's whole credits, or "Made for
// the table's own royal flush of 4,000 credits at five coins."; "" without a meter.
std::string CardMeterNote(const PokerGame& game, const StrategyCard& card);

// Whether the machine plays its table at a meter (and the screen shows it).
bool ShowsMeter(const PokerGame& game);

// The table's own rules, whatever the machine holds now.
const Rules& TableRulesOf(const PokerGame& game);
const std::shared_ptr<const Rules>& TableRulesPtrOf(const PokerGame& game);

// The royal's pay the machine's rules carry for the meter: 0 without a meter.
std::int64_t MeterRoyalOf(const PokerGame& game);

// Makes the machine's rules those of its meter at its coin (or the table's own without a meter).
// Cheap when nothing changed; a change only replaces the rules (the hold tables are repriced at
// the next deal, not rebuilt). Call after the rules, the coin or the meter change.
void SyncRulesToMeter(PokerGame& game);

// A bet was taken (every hand of a round): the meter grows by its share, then the rules follow.
void FeedMeter(PokerGame& game);
// A hand paid on `line`: when that is a royal flush at five coins paid from the meter, the meter
// goes back to its reset value.
void ResetMeterAfterRoyal(PokerGame& game, int line);
// The draw that paid the royal was taken back: the meter it reset comes back.
void UndoMeterReset(PokerGame& game);

// The player sets the meter: it is kept (clamped to its ranges) and, with keepInFile, written to
// the game file at once; the rules follow.
void SetMeter(PokerGame& game, const ProgressiveMeter& meter, bool keepInFile = true);

}  // namespace quintor

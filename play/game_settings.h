#pragma once

// The player's settings and money (section "main" of the game file) and the statistics of the
// current game and table (its statistics section), moved between the game state and the file store.
// Time is read only through game.files.clock, so tests can replace it.

#include "play/poker_game.h"

namespace quintor {

// The four coins a machine takes, in dollars.
inline constexpr double kCoinValues[4] = {0.05, 0.25, 0.50, 1.00};

// The cents of one of the four coins within half a cent of `dollars`; 0 for anything else.
int CoinCentsOf(double dollars);

// Brings the credit counters of the table, of the game and of the session, from the coin they
// were counted in (stats.countedCoinCents) to the machine's coin, each rounded to the nearest
// credit, so that every money figure of the statistics is in one unit. Done once per change: at
// LoadSettings, a coin change, each save and each bet.
void CountStatisticsAtCoin(PokerGame& game);

// Reads section "main" (all settings but GameID and GameName), ElapsedTime of the statistics
// section, derives the pacing delays from the speed and starts a new session clock, all by the rows
// of play/record_codec.h. Needs the pay table loaded (LoadGame) because the bet is checked against
// its MaxBet. Bad stored values (out of range, no number, empty) are replaced, never used: a
// Credits below 0 or above the credit meter's ceiling reads as 0, a Mode outside 1..4 as 1
// (Casino), a Coin that is none of the four coins as 1.00, a Bet outside 1..MaxBet as MaxBet; a
// CreditsEntered outside 0..kMaxStoredCount as 0, a DollarIn outside 1..999999 as 100, a
// CoinChange (the change kept aside, absent from older files) outside 0..0.99 as 0, a DoubleUp,
// ShowDollar or Sounds other than 0 or 1 as 1, a Speed that is no number as 2 (any number is a
// speed: 1 and every value but 2 and 3 are slow), an ElapsedTime below 0 as 0.
void LoadSettings(PokerGame& game);

// Writes section "main", the game's active table, the statistics of the current table (with
// StatsCoin, the coin their credits are counted in, after CountStatisticsAtCoin), updates the
// time played (ending the session, or starting a new one when newSession) and flushes the file
// store. Returns the flush result: false when the game file could not be written (the values stay
// in the store, which keeps trying at the next flush).
bool SaveSettings(PokerGame& game, bool newSession);

// Zeroes the statistics of the current game and table and of the session (credits stay), writes
// ElapsedTime 0 at once, and saves everything with a new session when save is set.
void ResetStatistics(PokerGame& game, bool save);

// The session-time step of SaveSettings. newSession: restart the session clock and zero every
// session counter. Otherwise write ElapsedTime as the stored total plus the whole minutes of this
// session (elapsedHours itself is kept, so saving twice never counts the session twice).
void UpdateSessionTime(PokerGame& game, bool newSession);

// Sets the speed and the pacing delays it gives: 3 fast (1 and 1 ms), 2 normal (250 and 100 ms),
// any other value slow (500 and 250 ms).
void ApplySpeed(PokerGame& game, int speed);

// Whole minutes since the session start divided by 60.
double SessionHoursNow(const PokerGame& game);

// Changes the coin: the money on the machine (credits times the coin, plus the change kept aside)
// becomes whole credits of the new coin and the rest is kept aside as change, so nothing is lost
// and a change back gives the credits back. Writes Coin, Credits and CoinChange at once (no
// flush). False, changing nothing, for a value that is none of the four coins or credits above
// the meter's ceiling (CreditLimitText(kCoinChange) says so).
bool ConvertCoin(PokerGame& game, double newValue);

// The money on the machine in dollars: the credits at the coin and the change kept aside.
double MachineMoney(const PlayerSettings& p);

// Empties the play-error log of the current table: the counters, the replay position, the
// "Error0".."Error99" entries, and writes NextError, PlayErrors, BestER and ErrCost, then flushes.
// Returns the flush result.
bool ClearErrorLog(PokerGame& game);

}  // namespace quintor

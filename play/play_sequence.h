#pragma once

// The machine's steps of one hand: taking the bet, the hold checks, best play held, the second
// draw of the double-draw games, the Pick 'Em piles and the double-up offer. The window and
// autoplay drive the same steps; they change the machine only, and whoever drives them draws,
// paces and asks the player around them.

#include "play/play_check.h"
#include "play/poker_game.h"

namespace quintor {

// A double-up or bonus stage is in progress. The player finishes it before anything else: no bet,
// deal, other game or mode, cash out or coin change until it has ended.
bool StageActive(const PokerGame& game);
// A bonus stage (Spin, Target, Red and Black) is in progress.
bool BonusStageActive(const PokerGame& game);

// The machine between hands showing five card backs, no replacement card on show (start-up, a new
// document, a switch from or to Pick 'Em, whose screen shows the hand differently).
void ShowCardBacks(PokerGame& game);

// Show Credits as Cash: the meters and messages show cash instead of credits, or back.
void ToggleShowCash(PokerGame& game);
// Seeds the machine's own source of the bonus draws (the window from the clock, autoplay from its
// seed); `scripted`, when given, draws in its place (tests).
void SeedBonusDraws(PokerGame& game, std::uint32_t seed);
void ScriptBonusDraws(PokerGame& game, BonusRandom scripted);

// The bet can change: between hands and outside a stage.
bool CanChangeBet(const PokerGame& game);
// BET 1: one coin more, back to 1 after the table's largest bet. MAX BET: the largest bet. Both do
// nothing when the bet cannot change.
void RaiseBet(PokerGame& game);
void SetMaxBet(PokerGame& game);

// Flips the hold of position i (0..4) while a standard hand is held; false (nothing changes)
// otherwise: between hands, in Pick 'Em, or for no position.
bool ToggleHold(PokerGame& game, int i);

// A hand is over and the credits do not cover the bet: money must come in before the next deal.
bool NeedsMoney(const PokerGame& game);

// Takes the bet for a new hand from the credits: the machine is dealing (busy), double up is no
// longer offered, the status no longer tells the last stage's amount, and the first hold check of
// the hand counts. False, and nothing changes, when the bet is not on the meter or the hand's
// largest pay would not fit under its ceiling (HandPayFits).
bool StartHand(PokerGame& game);
// The hand is over: this is a save point (SavePoint).
void EndHand(PokerGame& game);

// Whether the mode checks the player's hold against best play before the draw.
bool ChecksHold(const PokerGame& game);
// Fixed Hand and Error Log check the hold in Error Log mode too.
bool ChecksPresetHold(const PokerGame& game);
// The hold check before a draw: true to draw. Only the first check of a hand counts (a refused
// draw leaves the next check uncounted). `card`, the strategy card of the game's table when one is
// at hand, lets the question and the log name the rules of the two holds.
bool CheckHold(PokerGame& game, Prompter& prompter, const StrategyCard* card = nullptr);
// The same check, a refusal leaving the next check counted as this one was (the preset Pick 'Em
// piles).
bool CheckHoldKeepingCount(PokerGame& game, Prompter& prompter, const StrategyCard* card = nullptr);

// After the deal: in AutoHold mode best play is held.
void FinishDeal(PokerGame& game);

// After a winning first draw of a double-draw game: whether "Draw Again?" is asked (a hand dealt
// two aces, not all five held). The caller asks it after the first draw only.
bool SecondDrawOffered(const PokerGame& game);
// The answer to "Draw Again?": true when the second draw is made, the first draw's booking taken
// back out and new replacement cards drawn.
bool TakeSecondDraw(PokerGame& game, bool yes, Prompter& prompter);

// Pick 'Em: the held pattern a pile is checked by (the first pile positions 0, 1, 2; the second
// 0, 1, 4), and the pattern the draw takes (the first pile keeps all five, the second keeps the
// first two and draws the pile's three cards).
void HoldPileForCheck(PokerGame& game, bool firstPile);
void HoldPileForDraw(PokerGame& game, bool firstPile);
void HoldNothing(PokerGame& game);

// A winning hand offers double up when it is enabled; returns whether it is offered.
bool OfferDoubleUp(PokerGame& game);

// Fixed Hand and Error Log: the preset hand is dealt (again) and its first check counts; the
// machine back at the deal of the preset hand (a held hand is given up).
void StartPresetHand(PokerGame& game);
void RestartPresetHand(PokerGame& game);

// Error Log mode: whether an entry can be replayed (the one due, or the first again when the log
// ran out); false when the log is empty.
bool ErrorLogHandReady(PokerGame& game);
// The entries the error log holds (0 without files).
int ErrorLogEntries(const PokerGame& game);
// Where the next replay is among the entries still replayed (not retired), as the next deal
// finds it: the entry's place among them (1 is the first) and how many there are; 0 and 0 when
// none is.
struct ErrorLogPlace {
    int entry = 0;
    int replayed = 0;
};
ErrorLogPlace ErrorLogReplayPlace(const PokerGame& game);

}  // namespace quintor

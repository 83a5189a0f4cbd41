#pragma once

// One standard hand, the same for the window and for autoplay: the bet, the deal, the hold check,
// the draw, the second draw of the double-draw games, the double-up offer and the bonus stages.
// The sequence changes the machine; whoever drives it is told after each step (the window draws,
// paces and asks; autoplay shuffles and shows nothing) and answers the player's questions.

#include <optional>

#include "play/play_check.h"
#include "play/poker_game.h"
#include "play/stages.h"

namespace quintor {

class HandDriver {
  public:
    virtual ~HandDriver() = default;
    // The bet is taken and the machine is busy; the deck deals next.
    virtual void DealStarting() {}
    // The cards are dealt and valued (no holds yet).
    virtual void CardsDealt() {}
    // The deal is over: the machine holds (in AutoHold mode best play is held).
    virtual void DealFinished() {}
    // The hold check let the draw go ahead; the replacement cards come next.
    virtual void DrawStarting() {}
    // The draw is made and paid; secondDraw: it was the second draw of a double-draw hand.
    virtual void CardsDrawn(bool secondDraw) { (void)secondDraw; }
    // "Draw Again?" after a winning first draw: the answer, or nothing when the player is not asked
    // (the first draw stands).
    virtual std::optional<bool> AskDrawAgain() { return std::nullopt; }
    // The second draw will be made: the first draw's payout is back out, the holds stay.
    virtual void SecondDrawStarting() {}
    // The hand won; doubleUpOffered: DBL UP is offered (the player may take it later).
    virtual void HandWon(bool doubleUpOffered) { (void)doubleUpOffered; }
    // The bonus draws after the hand started these stages.
    virtual void BonusStagesStarted(const BonusStarts& started) { (void)started; }
    // Error Log mode with no entry to replay: nothing is dealt.
    virtual void ErrorLogEmpty() {}
    // The strategy card of the game's table when one is at hand (never made on the spot): with it
    // the hold check names the rules of the player's hold and of best play.
    virtual const StrategyCard* CardAtHand() { return nullptr; }
    // Whether the hands are the player's own, graded into the skill records (autoplay's are not).
    virtual bool RecordsPlay() { return true; }
    // Error Log and Drill modes: the hold of the hand replayed passed its check and the hand is
    // over; right: it was best play. The next press deals the next hand.
    virtual void PresetHandJudged(bool right) { (void)right; }
    // Drill mode: the drill's last hand is over; its score (the next hand starts a new drill).
    virtual void DrillOver(const DrillScore& score) { (void)score; }
};

// Deals a standard hand (not Pick 'Em, not preset cards): StartHand, the deal, FinishDeal. False,
// and nothing changes, when StartHand refuses the bet.
bool DealStandardHand(PokerGame& game, HandDriver& driver);

// Draws the held hand: the hold check of the modes that make it (through `checks`; a refusal leaves
// the hand held and returns false), the draw, the second draw when offered and taken, the double-up
// offer of a winning hand and the bonus draws, which may start stages (play/stages.h), EndHand.
bool DrawStandardHand(PokerGame& game, Prompter& checks, HandDriver& driver);

// Fixed Hand, Error Log and Drill (not Pick 'Em): deals the preset hand, taking no bet. While it
// is held, a press deals it again after the hold check of the modes that check preset hands (a
// refusal returns false; once it passed the driver hears DrawStarting); in Error Log and Drill
// modes the passed check ends the hand instead (PresetHandJudged, and DrillOver after a drill's
// last hand) and the next press deals the next one; Fixed Hand on a round of several hands draws
// every hand once the check passed (CardsDrawn; no money, no counts) and the next press deals the
// preset hand again. In Error Log mode a log with no entry to
// replay deals nothing (ErrorLogEmpty when the machine has its files) and returns false; Drill
// mode deals the hand its schedule chooses (play/drill_play.h).
bool DealPresetHand(PokerGame& game, Prompter& checks, HandDriver& driver);

// Fixed Hand and Error Log in Pick 'Em: deals the preset piles (again), taking no bet. With a pile
// (firstPile: the first) taken while the piles are held, the modes that check preset hands check
// it first, leaving the first-check flag as it was (a refusal leaves no holds and returns false),
// and Error Log mode needs an entry to replay (ErrorLogEmpty when the machine has its files).
// Without a pile the preset piles are dealt and true is returned; with one, false while no piles
// are held.
bool DealPresetPickEm(PokerGame& game, std::optional<bool> firstPile, Prompter& checks,
                      HandDriver& driver);

// Pick 'Em, the deal: the bet, then the two cards kept and the top cards of the two piles. False,
// and nothing changes, while a hand is held or when StartHand refuses the bet.
bool DealPickEm(PokerGame& game, HandDriver& driver);

// Pick 'Em, a pile taken (firstPile: the first). With `checks`, the modes that check a hold check
// the pile first; a refusal leaves no holds and the piles on offer, and returns false. Then the
// draw (reported as CardsDrawn), the double-up offer of a winning hand, EndHand. False, and
// nothing changes, between hands.
bool PickPile(PokerGame& game, bool firstPile, Prompter* checks, HandDriver& driver);

}  // namespace quintor

/*
 * Draws prizes from 200-step tables, keeps each stage's amount and pays it through one helper that
 * adds the credits, counts them and saves. Spin keeps its amount in stats.bonusWon between Step
 * and Pay, while Target and Red and Black add up their own sums and only show them there. The
 * phase in game.flow gates each call that counts a try or pays, and the payment comes before the
 * call that ends the phase.
 */
#include "play/bonus_rounds.h"

#include <cassert>

#include "play/poker_game.h"

namespace quintor {

namespace {

// The member pointer names one counter, and the same amount goes to it in both the session and the
// game totals, so the two cannot drift apart here.
void CountBoth(Statistics& s, long Counters::*field, long amount) {
    s.session.*field += amount;
    s.game.*field += amount;
}

// Pays a stage's amount into the credits and counts it. The deal made sure the largest prize of
// Spin and Target fits (HandPayFits); Red and Black ends before a win it could not pay.
void PayBonus(PokerGame& game, long amount) {
    if (amount > 0) {
        // Add stays outside the assert because a build without asserts would drop the payment
        // along with the check.
        [[maybe_unused]] const bool paid = game.settings.credits.Add(amount);
        assert(paid);
        CountBoth(game.stats, &Counters::bonusCredits, amount);
    }
    SavePoint(game);  // the round is over, won or not
}

// Only the suit decides: a wild heart is still red, and a suit outside these four has no colour.
int Colour(const Card& c) {
    if (c.suit == kHearts || c.suit == kDiamonds) return kRedGuess;
    if (c.suit == kSpades || c.suit == kClubs) return kBlackGuess;
    return kNoColour;
}

}  // namespace

// The rows meet without gap or overlap, so a row's width over 200 is its chance: 8..10 pays 50
// bets 3 times in 200. An average step shows 3331 / 200, about 16.7 bets.
const PrizeTable kSpinPrizes{{{1, 7, 8},
                              {8, 10, 50},
                              {11, 35, 7},
                              {36, 65, 6},
                              {66, 95, 9},
                              {96, 125, 35},
                              {126, 155, 20},
                              {156, 185, 15},
                              {186, 195, 25},
                              {196, 200, 30}}};

// Each target draws on its own, so prizes can repeat: three shots pay at most 3 x 20 = 60 bets.
const PrizeTable kTargetPrizes{{{1, 7, 1},
                                {8, 10, 20},
                                {11, 35, 2},
                                {36, 65, 7},
                                {66, 95, 10},
                                {96, 125, 4},
                                {126, 155, 3},
                                {156, 185, 5},
                                {186, 195, 8},
                                {196, 200, 15}}};

int PrizeMultiplier(const PrizeTable& table, int draw) {
    for (const PrizeRow& row : table) {
        // Both ends belong to the row: in the Spin table 10 gives 50 and 11 gives 7.
        if (row.low <= draw && draw <= row.high) return row.multiplier;
    }
    return 0;
}

BonusTrigger DrawBonusTrigger(const PokerGame& game, const BonusRandom& random) {
    const PayTable& t = game.rules->payTable;
    if (!t.spinBonus && !t.tgtBonus) return BonusTrigger::kNone;
    // One draw serves both stages, so a hand can start only one of them, each with a chance of 1
    // in 150. With Spin off, a 2 starts nothing.
    const int r = random(1, 150);
    if (t.spinBonus && r == 2) return BonusTrigger::kSpin;
    if (t.tgtBonus && r == 149) return BonusTrigger::kTarget;
    return BonusTrigger::kNone;
}

bool RedBlackTriggered(const PokerGame& game) {
    if (!game.rules->payTable.rbBonus) return false;
    int red = 0, black = 0;
    for (int card : game.cards.hand) {
        // A place without a real card rules the hand out before the index reaches the deck.
        if (card < 0 || card >= kDeckSlots || card == kCardBackIndex) return false;
        const int colour = Colour(game.deck.cards[card]);
        red += colour == kRedGuess;
        black += colour == kBlackGuess;
    }
    return red == 5 || black == 5;
}

int SpinStepPause(int step) {
    if (step < 0) step = 0;
    if (step >= kSpinSteps) step = kSpinSteps - 1;
    // The whole-number division makes groups of five steps: 0..4 wait 150 ms, 5..9 wait 200 and
    // 25..29 wait 400.
    return 150 + 50 * (step / 5);
}

bool SpinStage::BeginSpin(PokerGame& game) {
    if (!game.flow.InSpin()) return false;
    // Cleared before the first step, so a Pay that follows no step pays nothing.
    game.stats.bonusWon = 0;
    CountBoth(game.stats, &Counters::bonusTrys, 1);
    return true;
}

long SpinStage::Step(PokerGame& game, const BonusRandom& random) {
    const int r = random(1, 200);
    // Replaces the amount of the step before instead of adding to it: a draw of 9 at a bet of 5
    // shows 250.
    game.stats.bonusWon = static_cast<long>(PrizeMultiplier(kSpinPrizes, r)) * game.settings.bet;
    return game.stats.bonusWon;
}

void SpinStage::Pay(PokerGame& game) {
    if (!game.flow.InSpin()) return;
    PayBonus(game, game.stats.bonusWon);
    PhaseEndSpinOrTarget(game);
}

void TargetStage::Start(PokerGame& game, const BonusRandom& random) {
    shotsTaken_ = 0;
    for (int i = 0; i < kTargets; ++i) {
        shot_[i] = false;
        // The bet is multiplied in here, so a bet changed later does not alter the hidden prizes.
        values_[i] = PrizeMultiplier(kTargetPrizes, random(1, 200)) * game.settings.bet;
    }
}

bool TargetStage::Shoot(PokerGame& game, int target) {
    if (!game.flow.InTarget() || target < 0 || target >= kTargets || shot_[target]) return false;
    Statistics& s = game.stats;
    // Start leaves sum_ alone, so the first shot must clear it, or the last stage's sum would be
    // paid again.
    if (shotsTaken_ == 0) {
        sum_ = 0;
        CountBoth(s, &Counters::bonusTrys, 1);
    }
    shot_[target] = true;
    sum_ += values_[target];
    s.bonusWon = sum_;
    ++shotsTaken_;
    // At a bet of 5, shots at multipliers 7, 2 and 10 pay 35 + 10 + 50 = 95.
    if (shotsTaken_ == kShots) {
        PayBonus(game, sum_);
        PhaseEndSpinOrTarget(game);
    }
    return true;
}

void RedBlackStage::Start(PokerGame& game) {
    game.stats.bonusWon = 0;
    guesses_ = 0;
    lit_ = kNoColour;
    collected_ = 0;
}

int RedBlackStage::Choose(PokerGame& game, int c, const BonusRandom& random) {
    if (!game.flow.InRedBlack() || (c != kRedGuess && c != kBlackGuess)) return kNoColour;
    Statistics& s = game.stats;
    // Each guess counts as a try here, while Spin and Target count one try per stage.
    CountBoth(s, &Counters::bonusTrys, 1);
    // The first guess takes no draw. Later, 2..1000 holds 499 odd and 500 even numbers, so black
    // is very slightly more likely.
    const int outcome = guesses_ == 0 ? c : (random(2, 1000) % 2 == 1 ? kRedGuess : kBlackGuess);
    ++guesses_;
    lit_ = outcome;
    if (outcome == c) {
        collected_ += game.settings.bet;
        s.bonusWon = collected_;
        // The round ends, paying what it won, when one more win could not be paid.
        if (!game.settings.credits.CanAdd(collected_ + game.settings.bet)) {
            PayBonus(game, collected_);
            PhaseEndRedBlack(game);
        }
    } else {
        // A miss costs nothing already collected: at a bet of 5, two right guesses and a wrong one
        // pay 10.
        s.bonusWon = collected_;
        PayBonus(game, collected_);
        PhaseEndRedBlack(game);
    }
    return outcome;
}

}  // namespace quintor

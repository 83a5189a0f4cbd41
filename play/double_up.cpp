#include "play/double_up.h"

#include <algorithm>
#include <cassert>

#include "play/poker_game.h"

namespace quintor {

namespace {

void CountBoth(Statistics& s, long Counters::*field, long amount) {
    s.session.*field += amount;
    s.game.*field += amount;
}

std::array<int, 5> ShuffledFive(PokerGame& game) {
    game.deck.Shuffle(5);
    // The player has seen these cards: the next deal shuffles afresh, as after any deal.
    game.deck.passesSinceDeal = 0;
    return {game.deck.order[0], game.deck.order[1], game.deck.order[2], game.deck.order[3],
            game.deck.order[4]};
}

}  // namespace

int DoubleUpCardValue(const Deck& deck, int card) {
    if (card < 0 || card >= kDeckSlots || card == kCardBackIndex) return -1;
    const Card& c = deck.cards[card];
    // Tested before the ace, so an ace that is wild in this game counts 15, not 14.
    if (c.wild != 0 || c.rank == kJokerRank) return 15;
    if (c.rank == kAce) return 14;
    return c.rank;
}

DoubleUpStage::DoubleUpStage() : cards(ShuffledFive) {}

bool DoubleUpStage::CanDoubleAgain(const PokerGame& game) const {
    const long reached = game.stats.bonusWon;
    if (reached <= 0 || reached > CreditMeter::kMaxCredits / 2) return false;
    // A later stop pays 2 x reached - lastWin on top of the credits.
    const long payment = 2 * reached - game.cards.lastWin;
    return game.settings.credits.CanAdd(payment);
}

bool DoubleUpStage::Begin(PokerGame& game) {
    if (game.flow.Phase() != MachinePhase::kDoubleUpOffer || game.cards.lastWin <= 0) {
        return false;
    }
    const long before = game.stats.bonusWon;
    game.stats.bonusWon = game.cards.lastWin;
    if (!CanDoubleAgain(game)) {
        game.stats.bonusWon = before;
        return false;
    }
    savedHand_ = game.cards.hand;
    savedDraws_ = game.cards.drawCards;
    savedHeld_ = game.cards.held;
    target_ = 2 * game.stats.bonusWon;
    StartDoubleUp(game);
    return true;
}

void DoubleUpStage::StartDoubleUp(PokerGame& game) {
    game.cards.held = {0, 0, 0, 0, 0};
    game.cards.hand = cards(game);
    PhaseStartDoubleUp(game);
    picked_ = 0;
    last_ = DoubleUpOutcome::kNone;
    collected_ = false;
}

DoubleUpOutcome DoubleUpStage::Pick(PokerGame& game, int position) {
    if (!game.flow.PickAwaited() || position < 2 || position > 5) return DoubleUpOutcome::kNone;
    Statistics& s = game.stats;
    auto& c = game.cards;
    picked_ = position;
    c.held[position - 1] = 1;
    PhaseDoubleUpPicked(game);
    CountBoth(s, &Counters::dblUpTrys, 1);
    const int mine = DoubleUpCardValue(game.deck, c.hand[position - 2]);
    const int dealer = DoubleUpCardValue(game.deck, c.hand[4]);
    if (mine > dealer) {
        s.bonusWon = target_;
        // At the cap the amount stays reached and no further double is offered.
        target_ = CanDoubleAgain(game) ? 2 * s.bonusWon : s.bonusWon;
        last_ = DoubleUpOutcome::kWon;
    } else if (mine == dealer) {
        CountBoth(s, &Counters::dblUpsTied, 1);
        last_ = DoubleUpOutcome::kTied;
    } else {
        // The hand's win goes back, but never more than the machine holds (after a Cash Out).
        const long taken = game.settings.credits.TakeUpTo(c.lastWin);
        CountBoth(s, &Counters::dblUpCreditsLost, taken);
        CountBoth(s, &Counters::dblUpsLost, 1);
        s.bonusWon = 0;
        target_ = 0;
        last_ = DoubleUpOutcome::kLost;
        // The hand's win is gone: its line is no longer shown lit as a win.
        c.lineMatched = false;
        SavePoint(game);
    }
    return last_;
}

long DoubleUpStage::Collect(PokerGame& game) {
    if (collected_ || (last_ != DoubleUpOutcome::kWon && last_ != DoubleUpOutcome::kTied)) return 0;
    collected_ = true;
    Statistics& s = game.stats;
    const long bonus = std::max(0L, s.bonusWon - game.cards.lastWin);
    // CanDoubleAgain kept every amount reached payable.
    [[maybe_unused]] const bool paid = game.settings.credits.Add(bonus);
    assert(paid);
    s.bonusWon = bonus;
    CountBoth(s, &Counters::dblUpCredits, bonus);
    SavePoint(game);
    return bonus;
}

void DoubleUpStage::End(PokerGame& game) {
    if (!game.flow.InDoubleUp()) return;
    game.cards.hand = savedHand_;
    game.cards.drawCards = savedDraws_;
    game.cards.held = savedHeld_;
    PhaseEndDoubleUp(game);
}

}  // namespace quintor

/*
 * Provides the steps of a hand for a caller to string together: changing and taking the bet,
 * holding and checking, the second draw, the double-up offer and the choice of the logged error to
 * replay. They share the PokerGame passed in, whose flow tells which steps are open. The flag
 * flow.firstDrawCheck is set when a hand starts and decides whether a hold check still counts in
 * the statistics.
 */
#include "play/play_sequence.h"

#include <string>
#include <utility>

#include "play/deal_or_draw.h"
#include "play/error_log_text.h"
#include "play/game_settings.h"
#include "play/money.h"
#include "play/multi_hand_round.h"
#include "store/profile_file.h"

namespace quintor {

bool StageActive(const PokerGame& game) {
    return game.flow.InStage();
}

bool BonusStageActive(const PokerGame& game) {
    return game.flow.InBonusStage();
}

// Overwrites the card numbers themselves, so anything that needs the hand's cards, such as a log
// entry, must be done before.
void ShowCardBacks(PokerGame& game) {
    for (int& c : game.cards.hand) c = kCardBackIndex;
    game.cards.drawCards[0] = kCardBackIndex;
}

void ToggleShowCash(PokerGame& game) {
    game.settings.showDollar = game.settings.showDollar != 0 ? 0 : 1;
}

void SeedBonusDraws(PokerGame& game, std::uint32_t seed) {
    game.stages.source.Seed(seed);
}

void ScriptBonusDraws(PokerGame& game, BonusRandom scripted) {
    game.stages.scripted = std::move(scripted);
}

bool CanChangeBet(const PokerGame& game) {
    return game.flow.HandOver() && !StageActive(game);
}

// Goes round: with a maximum of 5, a bet of 4 becomes 5 and then 1. A bet already above the
// table's maximum also returns to 1.
void RaiseBet(PokerGame& game) {
    if (!CanChangeBet(game)) return;
    int& bet = game.settings.bet;
    bet = bet >= game.rules->payTable.maxBet ? 1 : bet + 1;
}

void SetMaxBet(PokerGame& game) {
    if (!CanChangeBet(game)) return;
    game.settings.bet = game.rules->payTable.maxBet;
}

// False means that no flag changed. Pick 'Em is refused because its flags are set for a whole pile
// at a time.
bool ToggleHold(PokerGame& game, int i) {
    if (i < 0 || i > 4 || !game.flow.Holding() || game.rules->variant.pickEmPiles) {
        return false;
    }
    game.cards.held[i] = game.cards.held[i] ? 0 : 1;
    return true;
}

// Compares with the cost of the whole round: a bet of 5 on 10 hands needs 50 credits, so 49 are
// too few.
bool NeedsMoney(const PokerGame& game) {
    return game.flow.HandOver() && game.settings.credits < RoundBet(game);
}

// The ceiling check comes first, so a refused hand has taken no bet and changed no statistics.
bool StartHand(PokerGame& game) {
    if (!HandPayFits(game)) return false;
    CountStatisticsAtCoin(game);  // the bet and the pays are counted in credits of this coin
    PhaseBeginHand(game);
    game.settings.credits.Take(RoundBet(game));
    FeedMeter(game);
    game.flow.firstDrawCheck = true;
    game.stages.bonusMessage = false;
    return true;
}

// The hold check writes its totals to the store without flushing them; this is where the hand is
// saved.
void EndHand(PokerGame& game) {
    SavePoint(game);
}

// Auto hold is checked as well, since the player can still change the holds set at the deal.
bool ChecksHold(const PokerGame& game) {
    return game.settings.mode == kModeWarning || game.settings.mode == kModeAutoHold;
}

bool ChecksPresetHold(const PokerGame& game) {
    return ChecksHold(game) || game.settings.mode == kModeErrorLog ||
           game.settings.mode == kModeDrill;
}

bool CheckHoldKeepingCount(PokerGame& game, Prompter& prompter, const StrategyCard* card) {
    return CheckPlay(game, game.flow.firstDrawCheck, false, DrawAgainAnswer::kNone, prompter, card);
}

// A refused draw clears the flag, so when the player changes the hold and draws again, the same
// hand adds neither its best play nor an error a second time. CheckHoldKeepingCount leaves the
// flag alone.
bool CheckHold(PokerGame& game, Prompter& prompter, const StrategyCard* card) {
    if (CheckPlay(game, game.flow.firstDrawCheck, false, DrawAgainAnswer::kNone, prompter, card)) {
        return true;
    }
    game.flow.firstDrawCheck = false;
    return false;
}

void FinishDeal(PokerGame& game) {
    if (game.settings.mode == kModeAutoHold) {
        for (int i = 0; i < 5; ++i) {
            game.cards.held[i] = game.cards.bestHold.Holds(i) ? 1 : 0;
        }
    }
}

// Counts aces among the five dealt cards only, so one dealt ace and one drawn do not qualify. Nor
// does a hand held whole. Card numbers outside the deck are skipped before the lookup.
bool SecondDrawOffered(const PokerGame& game) {
    if (!game.rules->variant.doubleDraw || game.cards.holdMask == HoldMask::All()) return false;
    int aces = 0;
    for (const int card : game.cards.dealtHand) {
        if (card >= 0 && card < kDeckSlots && game.deck.cards[card].rank == kAce) ++aces;
    }
    return aces >= 2;
}

bool TakeSecondDraw(PokerGame& game, bool yes, Prompter& prompter) {
    if (!CheckPlay(game, false, true, yes ? DrawAgainAnswer::kYes : DrawAgainAnswer::kNo,
                   prompter)) {
        return false;
    }
    // Takes the first draw's result back out of the statistics, so that it is not counted beside
    // the second. If the draw is not made, they stay as they are.
    UndoDrawStatistics(game);
    return true;
}

// Sets the pattern under which the pile's value is looked up. It must come before HoldPileForDraw,
// whose flags give other masks (31 and 24 in place of 28 and 25).
void HoldPileForCheck(PokerGame& game, bool firstPile) {
    const HoldMask pile = firstPile ? pick_em::kFirstPile : pick_em::kSecondPile;
    for (int i = 0; i < 5; ++i) game.cards.held[i] = pile.Holds(i) ? 1 : 0;
}

// The first pile keeps all five places; the second keeps the two shared cards and has the other
// three replaced.
void HoldPileForDraw(PokerGame& game, bool firstPile) {
    game.cards.held = firstPile ? std::array<std::uint8_t, 5>{1, 1, 1, 1, 1}
                                : std::array<std::uint8_t, 5>{1, 1, 0, 0, 0};
}

void HoldNothing(PokerGame& game) {
    game.cards.held = {0, 0, 0, 0, 0};
}

bool OfferDoubleUp(PokerGame& game) {
    // As on the machines, a round of several hands has no double up.
    if (game.settings.doubleUpEnabled == 0 || MultiHandRound(game)) return false;
    PhaseOfferDoubleUp(game);
    return true;
}

// Opens the counting of the check as StartHand does, but takes no bet.
void StartPresetHand(PokerGame& game) {
    game.flow.firstDrawCheck = true;
}

void RestartPresetHand(PokerGame& game) {
    if (game.flow.Holding()) PhaseRedealPreset(game);
}

// Stops at the first empty slot: with 0 to 2 filled and 3 empty the result is 3, whatever follows.
int ErrorLogEntries(const PokerGame& game) {
    ProfileFile* store = game.files.store;
    if (store == nullptr) return 0;
    int entries = 0;
    while (entries < game.errorLog.errorLogSize &&
           !store
                ->GetString(game.ident.statsSection, "Error" + std::to_string(entries), "", 256,
                            game.files.gameFile)
                .empty()) {
        ++entries;
    }
    return entries;
}

namespace {

// The slot the next Error Log deal replays: the one due, or the first after it (round the
// entries, which fill the slots from 0 on) that is not retired; -1 when every entry is.
int NextReplaySlot(const PokerGame& game, int entries) {
    const int due = game.errorLog.replayError;
    const int from = due >= 0 && due < entries ? due : 0;
    for (int k = 0; k < entries; ++k) {
        // With 5 entries, slot 3 due and 3 and 4 retired, the search goes 3, 4, 0 and returns 0 if
        // that one is not retired. Without entries the loop never runs, so nothing is divided by
        // 0.
        const int slot = (from + k) % entries;
        if (!ErrorEntryRetired(game, slot)) return slot;
    }
    return -1;
}

}  // namespace

// Moves replayError to the slot found; when there is none it stays unchanged.
bool ErrorLogHandReady(PokerGame& game) {
    const int slot = NextReplaySlot(game, ErrorLogEntries(game));
    if (slot < 0) return false;
    game.errorLog.replayError = slot;
    return true;
}

// Counts only entries not retired and leaves replayError alone. With 5 entries, slot 1 retired and
// slot 3 next, it gives entry 3 of 4.
ErrorLogPlace ErrorLogReplayPlace(const PokerGame& game) {
    ErrorLogPlace place;
    const int entries = ErrorLogEntries(game);
    const int next = NextReplaySlot(game, entries);
    if (next < 0) return place;
    for (int slot = 0; slot < entries; ++slot) {
        if (ErrorEntryRetired(game, slot)) continue;
        place.replayed += 1;
        if (slot <= next) place.entry += 1;
    }
    return place;
}

}  // namespace quintor

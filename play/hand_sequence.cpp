#include "play/hand_sequence.h"

#include "play/deal_or_draw.h"
#include "play/drill_play.h"
#include "play/multi_hand_round.h"
#include "play/play_check.h"
#include "play/play_sequence.h"
#include "play/skill_record.h"

namespace quintor {

namespace {

// The hold the first check of a hand weighs (or the one drawn, where nothing checks it) is the
// hand's grade; a hold the player takes back and changes counts no more, as in the error log.
// Error Log mode replays hands the log holds already.
void GradeFirstHold(PokerGame& game, HandDriver& driver, HoldMask mask) {
    const PlayMode mode = game.settings.mode;
    if (!game.flow.firstDrawCheck || mode == kModeErrorLog || mode == kModeDrill) return;
    RecordGrade(game.skill, GradeHold(game, driver.CardAtHand(), mask));
}

}  // namespace

bool DealStandardHand(PokerGame& game, HandDriver& driver) {
    if (!StartHand(game)) return false;
    driver.DealStarting();
    DealOrDraw(game);
    driver.CardsDealt();
    FinishDeal(game);
    driver.DealFinished();
    return true;
}

bool DrawStandardHand(PokerGame& game, Prompter& checks, HandDriver& driver) {
    // A second draw whose hold check refused it is still the second draw.
    bool secondDraw = game.flow.Phase() == MachinePhase::kSecondDraw;
    const bool records = driver.RecordsPlay();
    std::optional<int> bestWin;
    for (;;) {
        if (records && !secondDraw) GradeFirstHold(game, driver, PlayerHoldMask(game));
        if (ChecksHold(game) && !CheckHold(game, checks, driver.CardAtHand())) return false;
        if (records && !secondDraw) {
            bestWin = BestPlayWin(game);
            game.round.drawBestPlay = true;  // and on every other hand of the round
        }
        const HoldMask held = PlayerHoldMask(game);
        driver.DrawStarting();
        DealOrDraw(game);
        if (bestWin && !secondDraw) RecordLuck(game, *bestWin, held);
        driver.CardsDrawn(secondDraw);
        if (!game.cards.lineMatched || secondDraw || !SecondDrawOffered(game)) break;
        const std::optional<bool> again = driver.AskDrawAgain();
        if (!again.has_value() || !TakeSecondDraw(game, *again, checks)) break;
        driver.SecondDrawStarting();
        secondDraw = true;
    }
    if (game.cards.lineMatched || RoundWin(game) > 0) driver.HandWon(OfferDoubleUp(game));
    driver.BonusStagesStarted(StartBonusStages(game));
    EndHand(game);
    return true;
}

bool DealPresetHand(PokerGame& game, Prompter& checks, HandDriver& driver) {
    const bool again = game.flow.Holding();
    const PlayMode mode = game.settings.mode;
    if (again) {
        // Preset hands book no money and have no end of their own: the check of the hand held
        // ends it, and is a save point whatever the player answers.
        const HoldMask mask = PlayerHoldMask(game);
        if (ChecksPresetHold(game) && driver.RecordsPlay()) GradeFirstHold(game, driver, mask);
        if (mode == kModeDrill && game.flow.firstDrawCheck) {
            RecordDrillHold(game, driver.CardAtHand(), mask);
        }
        // Only a replay held right at its first hold counts towards retiring its entry.
        const bool firstHold = game.flow.firstDrawCheck;
        const bool passed = !ChecksPresetHold(game) || CheckHold(game, checks, driver.CardAtHand());
        SavePoint(game);
        if (!passed) return false;
        driver.DrawStarting();
        if (mode == kModeErrorLog || mode == kModeDrill) {
            // A replayed or drilled hand ends with the verdict on its hold; the next press deals
            // the next one, so a press meant to deal never draws a hand nobody has held.
            const bool right = game.holds.holdValue[mask.Bits()] >= game.holds.bestValue;
            if (mode == kModeErrorLog && right && firstHold) {
                CountErrorHeldRight(game, game.errorLog.replayedSlot);
            }
            RestartPresetHand(game);
            driver.PresetHandJudged(right);
            if (mode == kModeDrill && DrillFinished(game.drill)) {
                driver.DrillOver(game.drill.score);
                game.drill.score = DrillScore{};
            }
            return true;
        }
        if (MultiHandRound(game)) {
            // Fixed Hand with several hands plays the hold out: every hand draws (the dealt one
            // its preset replacement cards), paying and counting nothing, and the next press
            // deals the preset hand again. The draw of a preset hand counts a losing dealt hand
            // as played; practice in the window never did, so the counters are kept as they were.
            const Statistics counted = game.stats;
            DealOrDraw(game);
            game.stats = counted;
            driver.CardsDrawn(false);
            return true;
        }
    }
    if (mode == kModeErrorLog && !ErrorLogHandReady(game)) {
        if (game.files.store != nullptr) driver.ErrorLogEmpty();
        return false;
    }
    if (mode == kModeDrill) PrepareDrillHand(game, driver.CardAtHand());
    if (again) {
        RestartPresetHand(game);
        HoldNothing(game);
    } else {
        StartPresetHand(game);
    }
    driver.DealStarting();
    DealOrDraw(game);
    driver.CardsDealt();
    FinishDeal(game);
    driver.DealFinished();
    return true;
}

bool DealPresetPickEm(PokerGame& game, std::optional<bool> firstPile, Prompter& checks,
                      HandDriver& driver) {
    if (firstPile.has_value()) {
        if (!game.flow.Holding()) return false;
        HoldPileForCheck(game, *firstPile);
        if (ChecksPresetHold(game) && !CheckHoldKeepingCount(game, checks, driver.CardAtHand())) {
            HoldNothing(game);
            return false;
        }
        if (game.settings.mode == kModeErrorLog && !ErrorLogHandReady(game)) {
            if (game.files.store != nullptr) driver.ErrorLogEmpty();
            return false;
        }
        HoldPileForDraw(game, *firstPile);
    }
    RestartPresetHand(game);
    driver.DealStarting();
    DealOrDraw(game);
    driver.CardsDealt();
    return true;
}

bool DealPickEm(PokerGame& game, HandDriver& driver) {
    if (game.flow.Holding() || !StartHand(game)) return false;
    driver.DealStarting();
    DealOrDraw(game);
    driver.CardsDealt();
    return true;
}

bool PickPile(PokerGame& game, bool firstPile, Prompter* checks, HandDriver& driver) {
    if (!game.flow.Holding()) return false;
    const HoldMask pile = firstPile ? pick_em::kFirstPile : pick_em::kSecondPile;
    const bool records = driver.RecordsPlay();
    if (records) GradeFirstHold(game, driver, pile);
    if (checks != nullptr && ChecksHold(game)) {
        HoldPileForCheck(game, firstPile);
        if (!CheckHold(game, *checks, driver.CardAtHand())) {
            HoldNothing(game);
            return false;
        }
    }
    const int bestWin = records ? BestPlayWin(game) : 0;
    HoldPileForDraw(game, firstPile);
    driver.DrawStarting();
    DealOrDraw(game);
    if (records) RecordLuck(game, bestWin, pile);
    driver.CardsDrawn(false);
    if (game.cards.lineMatched) driver.HandWon(OfferDoubleUp(game));
    EndHand(game);
    return true;
}

}  // namespace quintor

#include "play/hand_sequence.h"

#include "play/deal_or_draw.h"
#include "play/multi_hand_round.h"
#include "play/play_sequence.h"

namespace quintor {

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
    for (;;) {
        if (ChecksHold(game) && !CheckHold(game, checks, driver.CardAtHand())) return false;
        driver.DrawStarting();
        DealOrDraw(game);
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
    if (again) {
        // Preset hands book no money and have no end of their own: the check of the hand held
        // ends it, and is a save point whatever the player answers.
        const bool passed = !ChecksPresetHold(game) || CheckHold(game, checks, driver.CardAtHand());
        SavePoint(game);
        if (!passed) return false;
        driver.DrawStarting();
    }
    if (game.settings.mode == kModeErrorLog && !ErrorLogHandReady(game)) {
        if (game.files.store != nullptr) driver.ErrorLogEmpty();
        return false;
    }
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
    if (checks != nullptr && ChecksHold(game)) {
        HoldPileForCheck(game, firstPile);
        if (!CheckHold(game, *checks, driver.CardAtHand())) {
            HoldNothing(game);
            return false;
        }
    }
    HoldPileForDraw(game, firstPile);
    driver.DrawStarting();
    DealOrDraw(game);
    driver.CardsDrawn(false);
    if (game.cards.lineMatched) driver.HandWon(OfferDoubleUp(game));
    EndHand(game);
    return true;
}

}  // namespace quintor

/*
 * Judges the player's choice against values already worked out in game.holds and decides whether
 * play goes on. CheckPlay sends the call one of two ways: StandardCheck compares dollar values,
 * updates the totals and the log, then asks the player; DoubleDrawCheck compares pay lines and
 * changes no state in the game. Both look up the analysis by the mask from PlayerHoldMask, so the
 * held flags and the analysis must belong to the same hand before the call.
 */
#include "strategy/play_check.h"

#include "cards/card.h"
#include "game/number_text.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr int kShiftChars = 256;

std::string EntryKey(int slot) {
    return "Error" + std::to_string(slot);
}

// One character per hand position: the rank letter of each position of best play, else "_". In
// Pick 'Em: the two kept cards in places 1 and 2 and the chosen pile's face card in place 4 (first
// pile) or 5 (second pile).
std::string BestPlayPicture(const PokerGame& game) {
    const HandState& h = game.cards;
    std::string picture(5, '_');
    if (game.rules->variant.pickEmPiles) {
        picture[0] = RankChar(h.cardRank[0])[0];
        picture[1] = RankChar(h.cardRank[1])[0];
        // Places in the picture are not the positions of the mask: the first pile's card is hand
        // position 2 but is shown in place 4. The second pile's card comes from drawRank[0]. K and
        // Q kept with a 9 on the first pile give "KQ_9_".
        if (h.bestHold == pick_em::kFirstPileMask) {
            picture[3] = RankChar(h.cardRank[2])[0];
        } else {
            picture[4] = RankChar(h.drawRank[0])[0];
        }
        return picture;
    }
    for (int i = 0; i < 5; ++i) {
        if (h.bestHold & HoldBit(i)) picture[i] = RankChar(h.cardRank[i])[0];
    }
    return picture;
}

bool StandardCheck(PokerGame& game, bool countIt, Prompter& prompter) {
    const int mask = PlayerHoldMask(game);
    const bool counting = countIt && game.settings.mode != kModeErrorLog;
    const double best = game.holds.bestValue;
    const double yours = game.holds.holdValue[mask];
    // Best play is added for right and wrong holds alike, so this must stay ahead of the early
    // return.
    if (counting) {
        game.stats.sessionBestER += best;
        game.stats.bestER += best;
    }
    if (yours == best) return true;  // an equally good hold is no error

    // Counting and logging come before the question, so an error stays counted even when the
    // player then answers No.
    if (counting) {
        game.stats.session.playErrors += 1;
        game.stats.game.playErrors += 1;
        game.stats.sessionErrCost += best - yours;
        game.stats.errCost += best - yours;
        AppendErrorLogEntry(game, ErrorLogEntry(game, mask));
        if (ProfileFile* store = game.files.store) {
            const std::string& s = game.ident.statsSection;
            const std::string& file = game.files.gameFile;
            // AppendErrorLogEntry has already moved nextError on, so the saved value is the slot
            // for the next error, not the one just filled.
            store->WriteInt(s, "NextError", game.errorLog.nextError, file);
            store->WriteLong(s, "PlayErrors", game.stats.game.playErrors, file);
            store->WriteDouble(s, "BestER", game.stats.bestER, "%-9.4f", file);
            store->WriteDouble(s, "ErrCost", game.stats.errCost, "%-9.4f", file);
            store->Flush();
        }
    }
    return prompter.AskYesNo(BestPlayMessage(game, mask));
}

bool DoubleDrawCheck(PokerGame& game, DrawAgainAnswer answer, Prompter& prompter) {
    const int mask = PlayerHoldMask(game);
    const int first = game.cards.finalPayLine;
    const int threshold = game.holds.drawAgainLine[mask];
    switch (answer) {
        case DrawAgainAnswer::kYes:
            if (first >= threshold) return true;
            return prompter.AskYesNo("The best play is to hold. Do you still wish to draw again?");
        case DrawAgainAnswer::kNo:
            if (first < threshold) return false;
            // Yes to this question means hold, but the function returns whether to draw, hence the
            // negation.
            return !prompter.AskYesNo("The best play is to draw again. Do you still wish to hold?");
        case DrawAgainAnswer::kNone:
            break;
    }
    return false;
}

}  // namespace

int PlayerHoldMask(const PokerGame& game) {
    // Cards held at positions 0 and 3 give 16 + 2 = 18.
    int mask = 0;
    for (int i = 0; i < 5; ++i) {
        if (game.cards.held[i]) mask |= HoldBit(i);
    }
    return mask;
}

std::string ErrorLogEntry(const PokerGame& game, int playerMask) {
    const HandState& h = game.cards;
    std::string entry =
        CFormat("%i,%i,%i,%i,%i", h.hand[0], h.hand[1], h.hand[2], h.hand[3], h.hand[4]);
    for (const int c : h.drawCards) entry += CFormat(",%i", c);
    // The & 31 keeps the index inside the 32 hold values; the mask itself is logged as passed.
    entry += CFormat(",%i,%i,%.4f,%.4f", h.bestHold, playerMask, game.holds.bestValue,
                     game.holds.holdValue[playerMask & 31]);
    return entry;
}

std::string BestPlayMessage(const PokerGame& game, int playerMask) {
    const double best = game.holds.bestValue;
    const double yours = game.holds.holdValue[playerMask & 31];
    const double cost = best - yours;
    const double coin = game.settings.coinValue;
    std::string text = BestPlayPicture(game) + " is the best play for this hand. Continue?\r\n\r\n";
    text += CFormat("Best Play Return ($): %-9.4f\r\n", best);
    text += CFormat("Your Play Return ($): %-9.4f\r\n", yours);
    text += CFormat("Cost of error ($): %-9.4f\r\n", cost);
    // A cost of 0.05 with a 0.25 coin is 0.2 coins; a coin value of zero prints 0 instead of
    // dividing by it.
    text += CFormat("Cost in Coin: %-9.4f\r\n\r\n", coin > 0.0 ? cost / coin : 0.0);
    return text;
}

void AppendErrorLogEntry(PokerGame& game, const std::string& entry) {
    ErrorLogState& log = game.errorLog;
    if (log.nextError < 0 || log.nextError >= log.errorLogSize) log.nextError = 0;
    ProfileFile* store = game.files.store;
    if (store != nullptr) {
        const std::string& s = game.ident.statsSection;
        const std::string& file = game.files.gameFile;
        const int last = log.errorLogSize - 1;
        // nextError stays at the last slot once it gets there, so only the slot's content tells a
        // full log from one whose last slot is still free.
        if (log.nextError == last &&
            !store->GetString(s, EntryKey(last), "", kShiftChars, file).empty()) {
            // Going upward reads each entry before it is overwritten. Slot 0, the oldest entry, is
            // lost and the last slot becomes free for the new one.
            for (int i = 0; i < last; ++i) {
                const std::string next =
                    store->GetString(s, EntryKey(i + 1), "", kShiftChars, file);
                store->WriteString(s.c_str(), EntryKey(i).c_str(), next.c_str(), file);
            }
        }
        store->WriteString(s.c_str(), EntryKey(log.nextError).c_str(), entry.c_str(), file);
    }
    if (log.nextError + 1 < log.errorLogSize) log.nextError += 1;
}

bool CheckPlay(PokerGame& game, bool countIt, bool drawAgainAsked, DrawAgainAnswer answer,
               Prompter& prompter) {
    // In the double-draw check countIt has no effect; in the standard check answer is not looked
    // at.
    if (drawAgainAsked) return DoubleDrawCheck(game, answer, prompter);
    return StandardCheck(game, countIt, prompter);
}

}  // namespace quintor

/*
 * Plays a hand in two calls to one entry point: the phase decides whether DealOrDraw deals or
 * draws. The deal settles the five hand cards and five replacement cards together, and the draw
 * then hands out the replacements in order. HandState carries the hand between the calls, with
 * faces kept in step with the card indexes. Preset deals read setCards and setDraws, which a
 * replayed log entry fills just before. UndoDrawStatistics prepares a second draw by choosing new
 * replacements and taking the first result back.
 */
#include "play/deal_or_draw.h"

#include <cassert>
#include <string>

#include "game/hand_check.h"
#include "game/hand_evaluator.h"
#include "play/hold_tables.h"
#include "play/match_pay_line.h"
#include "play/multi_hand_round.h"
#include "store/list_split.h"
#include "store/profile_file.h"
#include "strategy/hold_analysis.h"

namespace quintor {

namespace {

constexpr int kEntryChars = 80;

// Also refuses -1, the mark of an empty place.
bool IsCardOf(const PokerGame& game, int card) {
    return card >= 0 && card < game.deck.Size();
}

bool InHand(const HandState& h, int card) {
    for (const int c : h.hand) {
        if (c == card) return true;
    }
    return false;
}

// A card neither in the hand nor among the replacement cards other than `place`, taken as the deal
// takes a random card.
int RandomFreshDrawCard(PokerGame& game, int place) {
    const HandState& h = game.cards;
    // The call keeps the hand's cards out and the retry keeps out the other four replacement
    // cards. Up to nine cards are barred, so the deck needs at least ten for the loop to be sure
    // of ending.
    for (;;) {
        const int c =
            TakeRandomCard(game, h.hand[0], h.hand[1], h.hand[2], h.hand[3], h.hand[4], -1);
        bool taken = false;
        for (int j = 0; j < 5; ++j) {
            if (j != place && h.drawCards[j] == c) taken = true;
        }
        if (!taken) return c;
    }
}

void DealPresetCards(PokerGame& game) {
    HandState& h = game.cards;
    game.deck.Shuffle(5);
    for (int i = 0; i < 5; ++i) {
        const int c = h.setCards[i];
        // A card that names nothing in this deck, or repeats an earlier position, is dealt at
        // random below, as a -1 is.
        if (c != -1 && IsCardOf(game, c) && !InHand(h, c)) h.hand[i] = c;
        // Copied unchecked; the last loop of this function replaces what cannot be used.
        if (h.setDraws[i] != -1) h.drawCards[i] = h.setDraws[i];
    }
    // Runs after all usable presets are placed, so a random card for place 0 cannot take the card
    // preset for place 3. Passing setDraws[0] keeps the first preset replacement out of the hand
    // too.
    for (int i = 0; i < 5; ++i) {
        if (h.hand[i] == -1) {
            h.hand[i] = TakeRandomCard(game, h.hand[0], h.hand[1], h.hand[2], h.hand[3], h.hand[4],
                                       h.setDraws[0]);
        }
    }
    if (game.rules->variant.dealsFirstReplacementCard && h.setDraws[0] == -1) {
        h.drawCards[0] =
            TakeRandomCard(game, h.hand[0], h.hand[1], h.hand[2], h.hand[3], h.hand[4], -1);
    }
    // Every replacement card must be a real card that is not dealt elsewhere: the draw would
    // otherwise put -1 or a second copy of a card into the hand.
    for (int i = 0; i < 5; ++i) {
        const int c = h.drawCards[i];
        bool repeated = !IsCardOf(game, c) || InHand(h, c);
        // Only earlier places are compared, so of two equal replacements the first stays and the
        // second is replaced.
        for (int j = 0; j < i; ++j) {
            if (h.drawCards[j] == c) repeated = true;
        }
        if (repeated) {
            h.drawCards[i] = -1;
            // The new card is checked against later places as well, so it cannot displace a preset
            // replacement still to be looked at.
            h.drawCards[i] = RandomFreshDrawCard(game, i);
        }
    }
}

void DealFromTheOrder(PokerGame& game) {
    HandState& h = game.cards;
    game.deck.ShuffleForDeal();
    // Every hand of the round carries the bet: a bet of 5 on 3 hands counts 15 credits played.
    const long bet = static_cast<long>(game.settings.bet) * game.round.hands;
    game.stats.session.creditsPlayed += bet;
    game.stats.game.creditsPlayed += bet;
    for (int i = 0; i < 5; ++i) {
        h.hand[i] = game.deck.order[i];
        // The presets now hold this deal, so a preset deal that finds them unchanged deals the
        // same ten cards.
        h.setCards[i] = h.hand[i];
        h.drawCards[i] = game.deck.order[5 + i];
        h.setDraws[i] = h.drawCards[i];
    }
}

int Deal(PokerGame& game) {
    HandState& h = game.cards;
    h.holdMask = HoldMask();
    for (int i = 0; i < 5; ++i) {
        h.held[i] = 0;
        // The preset deal relies on -1 here: it fills the places still at -1, and an old card left
        // in the hand would look like a repeat.
        h.hand[i] = -1;
        h.drawCards[i] = -1;
    }
    h.faces = HandCards{};
    h.charlie21Dealt = false;
    StartRound(game);

    // Must come before the preset deal, which reads the places this fills.
    if (game.settings.mode == kModeErrorLog) ReadReplayEntry(game);
    if (game.flow.dealPresetCards) {
        DealPresetCards(game);  // the bet is not counted as played
    } else {
        DealFromTheOrder(game);
    }
    // The draw overwrites hand, so the cards as dealt are kept here.
    h.dealtHand = h.hand;
    h.faces = HandCardsOf(game.deck.CardsInUse(), h.hand);
    h.drawFaces = HandCardsOf(game.deck.CardsInUse(), h.drawCards);
    assert(ShowsDeckCards(game.deck.CardsInUse(), h.hand, h.faces));
    assert(IsConsistentHand(*game.rules, h.faces));

    AnalyzeDealtHand(game);
    MatchPayLine(game);  // no hand is held yet: records dealtPayLine, counts nothing

    PhaseDealt(game);
    return 0;
}

int Draw(PokerGame& game) {
    HandState& h = game.cards;
    // Counts replacements used, not positions: with places 0, 2 and 4 held, place 1 takes
    // drawCards[0] and place 3 takes drawCards[1].
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        if (h.held[i]) {
            // Bits are only ever added here, which works because the deal cleared the mask.
            h.holdMask = HoldMask(h.holdMask.Bits() | HoldBit(i));
            continue;
        }
        // Only a caller that skipped the deal can leave a place without a card; the draw still
        // takes a real one.
        if (!IsCardOf(game, h.drawCards[k])) h.drawCards[k] = RandomFreshDrawCard(game, k);
        h.hand[i] = h.drawCards[k];
        // Faces change along with the index, or the pay line would be judged on the old cards.
        PlaceCard(h.faces, i, game.deck.CardsInUse(), h.hand[i]);
        ++k;
    }
    assert(ShowsDeckCards(game.deck.CardsInUse(), h.hand, h.faces));
    assert(IsConsistentHand(*game.rules, h.faces));
    h.lastWin = MatchPayLine(game);
    DrawExtraHands(game);
    PhaseDrawn(game);
    return h.lastWin;
}

}  // namespace

int ReadEntryNumbers(std::string_view entry, std::array<int, 10>& out) {
    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < entry.size() && count < static_cast<int>(out.size()); ++i) {
        const char c = entry[i];
        if (c != ',' && c != ' ' && c != ';' && c != ':') continue;
        // A number is stored only when its separator arrives: "12,7,3" gives two numbers. A space
        // after a comma ends an empty number, so "12, 7," gives 12, 0, 7.
        out[count++] = ParseDecimal(entry.substr(start, i - start));
        start = i + 1;
    }
    return count;
}

void ReadReplayEntry(PokerGame& game) {
    ErrorLogState& log = game.errorLog;
    // A position outside the log, for instance after the log size was lowered, starts again at 0.
    if (log.replayError < 0 || log.replayError >= log.errorLogSize) log.replayError = 0;
    std::string entry;
    if (game.files.store != nullptr) {
        entry = game.files.store->GetString(game.ident.statsSection,
                                            "Error" + std::to_string(log.replayError), "",
                                            kEntryChars + 1, game.files.gameFile);
    }
    std::array<int, 10> numbers{};
    // With no store or an empty entry this is 0: the presets stay as they were, but the position
    // still moves on.
    const int n = ReadEntryNumbers(entry, numbers);

    // One bad or repeated number spoils the whole entry, so a replay never mixes logged and random
    // cards within the places it fills.
    bool usable = true;
    for (int i = 0; i < n; ++i) {
        if (!IsCardOf(game, numbers[i])) usable = false;
        for (int j = 0; j < i; ++j) {
            if (numbers[j] == numbers[i]) usable = false;
        }
    }
    for (int i = 0; i < n; ++i) {
        // Numbers 0..4 are the hand and 5..9 the replacement cards.
        int& place = i < 5 ? game.cards.setCards[i] : game.cards.setDraws[i - 5];
        place = usable ? numbers[i] : -1;
    }

    // Keeps the slot just read, since replayError moves to the next one.
    log.replayedSlot = log.replayError;
    log.replayError += 1;
    if (log.replayError >= log.errorLogSize) log.replayError = 0;
}

int DealOrDraw(PokerGame& game) {
    // Any phase other than holding deals.
    return game.flow.Holding() ? Draw(game) : Deal(game);
}

void UndoDrawStatistics(PokerGame& game) {
    HandState& h = game.cards;
    std::array<int, 5> fresh{-1, -1, -1, -1, -1};
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        if (h.held[i]) continue;
        // Distinct from the cards already chosen for this draw, so one card is never drawn twice.
        for (;;) {
            // The hand still shows the first draw's result, so the cards that draw brought in
            // cannot come back as replacements.
            const int c =
                TakeRandomCard(game, h.hand[0], h.hand[1], h.hand[2], h.hand[3], h.hand[4], -1);
            bool taken = false;
            for (int j = 0; j < k; ++j) {
                if (fresh[j] == c) taken = true;
            }
            if (!taken) {
                fresh[k] = c;
                break;
            }
        }
        // Packed from index 0 in the order of the places not held, as Draw takes them.
        h.drawCards[k] = fresh[k];
        ++k;
    }
    PhaseSecondDraw(game);

    // After a preset deal the statistics and credits are left alone. Otherwise the hand and round
    // are uncounted, but creditsPlayed keeps the bet.
    if (!game.flow.dealPresetCards) {
        Statistics& s = game.stats;
        s.session.handsPlayed -= 1;
        s.game.handsPlayed -= 1;
        s.session.roundsPlayed -= 1;
        s.game.roundsPlayed -= 1;
        // An index outside the pay table means no line won, so there is no win to take back.
        const int line = h.finalPayLine;
        if (line >= 0 && line < static_cast<int>(game.rules->payTable.lines.size())) {
            s.session.handsWon -= 1;
            s.game.handsWon -= 1;
            s.lineSessionWins[line] -= 1;
            s.lineWins[line] -= 1;
            s.session.creditsWon -= h.lastWin;
            s.game.creditsWon -= h.lastWin;
            // The first draw's pay, booked moments ago, is still on the meter.
            [[maybe_unused]] const bool taken = game.settings.credits.Take(h.lastWin);
            assert(taken);
            UndoMeterReset(game);
        }
    }
    // Cleared last, because the lines above still need the amount.
    h.lastWin = 0;
}

}  // namespace quintor

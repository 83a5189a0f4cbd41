#include "play/multi_hand_round.h"

#include <algorithm>
#include <cassert>

#include "game/hand_evaluator.h"
#include "game/variants.h"

namespace quintor {

bool MultiPlayAllowed(const PokerGame& game) {
    const PayTable& table = game.rules->payTable;
    const VariantFacts& v = game.rules->variant;
    const bool oneHoldOneDraw = table.type == kTypeStandard || table.type == kTypeFiveAces ||
                                table.type == kTypeOneEyedJacks;
    const bool bonusRound = table.charlieBonus != 0 || table.rbBonus != 0 || table.spinBonus != 0 ||
                            table.tgtBonus != 0;
    return oneHoldOneDraw && !v.sneakPeak && !v.pickEmPiles && !v.doubleDraw && !bonusRound;
}

bool IsHandsChoice(int n) {
    return std::find(kHandsPerRoundChoices.begin(), kHandsPerRoundChoices.end(), n) !=
           kHandsPerRoundChoices.end();
}

int HandsPerRound(const PokerGame& game) {
    // A drill hand is one hand whatever the Hands choice: dealt without credits, held once and
    // judged, as a replayed error is.
    if (game.settings.mode == kModeDrill) return 1;
    return MultiPlayAllowed(game) && IsHandsChoice(game.settings.handsPerRound)
               ? game.settings.handsPerRound
               : 1;
}

long RoundBet(const PokerGame& game) {
    return static_cast<long>(game.settings.bet) * HandsPerRound(game);
}

bool SetHandsPerRound(PokerGame& game, int hands) {
    const MachineFlow& f = game.flow;
    // A preset hand held may be left at any time: the next deal of it takes the new count.
    if (!IsHandsChoice(hands) || !(f.HandOver() || f.dealPresetCards) || f.InStage()) return false;
    game.settings.handsPerRound = hands;
    return true;
}

void StartRound(PokerGame& game) {
    RoundHands& round = game.round;
    round.hands = HandsPerRound(game);
    round.drawn = false;
    round.win = 0;
    round.drawBestPlay = false;
    round.bestWin = 0;
    for (ExtraHand& e : round.extra) e = ExtraHand{};
}

void DrawExtraHands(PokerGame& game) {
    RoundHands& round = game.round;
    const HandState& h = game.cards;
    Statistics& st = game.stats;
    const bool counted = !game.flow.dealPresetCards;
    if (counted) {
        ++st.session.roundsPlayed;
        ++st.game.roundsPlayed;
    }
    round.win = h.lastWin;
    if (round.hands <= 1) return;

    // The deck each extra hand draws from: every card but the five dealt. A partial
    // Fisher-Yates pass over it per hand takes the replacements; each pass starts from whatever
    // order the last one left, which keeps every hand's draw uniform and independent.
    std::array<int, kDeckSlots> rest{};
    int restSize = 0;
    for (int c = 0; c < game.deck.Size(); ++c) {
        if (std::find(h.dealtHand.begin(), h.dealtHand.end(), c) == h.dealtHand.end()) {
            rest[restSize++] = c;
        }
    }
    // Best play takes the hand's replacement cards in the same order as the hold: where it
    // replaces more cards, the pass goes on for them. With best play held, or not asked for, the
    // pass takes exactly the hold's cards, so the round is the same either way.
    const HoldMask best = h.bestHold;
    int holdDraws = 0;
    int bestDraws = 0;
    for (int i = 0; i < 5; ++i) {
        if (!h.held[i]) ++holdDraws;
        if (!best.Holds(i)) ++bestDraws;
    }
    const int draws = round.drawBestPlay ? std::max(holdDraws, bestDraws) : holdDraws;
    round.bestWin = 0;
    HandCards cards;
    for (int e = 0; e + 1 < round.hands; ++e) {
        ExtraHand& extra = round.extra[e];
        std::array<int, 5> drawn{};
        for (int taken = 0; taken < draws; ++taken) {
            const int j = game.deck.random.RandomInt(taken, restSize - 1);
            std::swap(rest[taken], rest[j]);
            drawn[taken] = rest[taken];
        }
        int next = 0;
        for (int i = 0; i < 5; ++i) {
            extra.hand[i] = h.held[i] ? h.dealtHand[i] : drawn[next++];
            const Card& card = game.deck.cards[extra.hand[i]];
            cards.rank[i] = card.rank;
            cards.suit[i] = card.suit;
            cards.wild[i] = card.wild;
        }
        if (round.drawBestPlay) {
            HandCards bestCards;
            next = 0;
            for (int i = 0; i < 5; ++i) {
                const Card& card = game.deck.cards[best.Holds(i) ? h.dealtHand[i] : drawn[next++]];
                bestCards.rank[i] = card.rank;
                bestCards.suit[i] = card.suit;
                bestCards.wild[i] = card.wild;
            }
            const int line = FindPayLine(*game.rules, bestCards, game.eval);
            round.bestWin += line >= 0 ? LinePay(game, line) : 0;
        }
        extra.payLine = FindPayLine(*game.rules, cards, game.eval);
        extra.pay = extra.payLine >= 0 ? LinePay(game, extra.payLine) : 0;
        round.win += extra.pay;
        if (!counted) continue;
        ++st.session.handsPlayed;
        ++st.game.handsPlayed;
        if (extra.payLine < 0) continue;
        ++st.session.handsWon;
        ++st.game.handsWon;
        ++st.lineSessionWins[extra.payLine];
        ++st.lineWins[extra.payLine];
        st.session.creditsWon += extra.pay;
        st.game.creditsWon += extra.pay;
        // The deal took place only because every hand's largest pay fits (HandPayFits).
        [[maybe_unused]] const bool paid = game.settings.credits.Add(extra.pay);
        assert(paid);
        ResetMeterAfterRoyal(game, extra.payLine);  // the next royal pays the reset meter
    }
    round.drawn = true;
}

long RoundsOf(const Counters& c) {
    return c.roundsPlayed > 0 && c.roundsPlayed <= c.handsPlayed ? c.roundsPlayed : c.handsPlayed;
}

long RoundWin(const PokerGame& game) {
    return MultiHandRound(game) ? game.round.win : game.cards.lastWin;
}

}  // namespace quintor

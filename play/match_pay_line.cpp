/*
 * Values the machine's current hand against the pay table and, for a drawn hand outside preset
 * play, books the win. The phase decides which case applies, so the call has to come before the
 * transition that follows it: before the hand becomes held on a deal, and before it is released on
 * a draw.
 */
#include "play/match_pay_line.h"

#include <cassert>
#include <optional>

#include "game/hand_evaluator.h"

namespace quintor {

int MatchPayLine(PokerGame& game) {
    HandState& hand = game.cards;
    const bool dealing = game.flow.HandOver();  // no hand held: the dealt hand is valued
    hand.lineMatched = false;
    hand.charlie21 = false;
    // A fresh deal of Pick 'Em is paid on the pairs its two piles can show.
    const std::optional<int> secondPile =
        dealing ? std::optional<int>(game.cards.drawFaces.rank[0]) : std::nullopt;
    const int i = FindPayLine(*game.rules, game.cards.faces, game.eval, secondPile);
    if (i < 0) {
        if (dealing) {
            game.cards.dealtPayLine = -1;
        } else {
            game.cards.finalPayLine = -1;
            ++game.stats.session.handsPlayed;
            ++game.stats.game.handsPlayed;
        }
        return 0;
    }
    hand.lineMatched = true;
    // Read before the meter is reset below, so a royal is paid at the meter's value as it stood
    // when hit.
    int pay = LinePay(game, i);
    const bool charlie = game.rules->payTable.charlieBonus != 0;
    if (charlie) {
        const std::array<int, 5>& r = game.cards.faces.rank;
        if (IsTwentyOne(r[0], r[1], r[2], r[3], r[4])) hand.charlie21 = true;
    }
    if (dealing) {
        if (charlie && hand.charlie21) hand.charlie21Dealt = true;
        game.cards.dealtPayLine = i;
    } else {
        // A preset win leaves credits and statistics alone, yet still records its line and returns
        // its pay.
        if (!game.flow.dealPresetCards) {
            ++game.stats.lineSessionWins[i];
            ++game.stats.lineWins[i];
            Statistics& st = game.stats;
            ++st.session.handsPlayed;
            ++st.game.handsPlayed;
            ++st.session.handsWon;
            ++st.game.handsWon;
            st.session.creditsWon += pay;
            st.game.creditsWon += pay;
            // The deal took place only because the hand's largest pay fits (HandPayFits).
            [[maybe_unused]] const bool paid = game.settings.credits.Add(pay);
            assert(paid);
            ResetMeterAfterRoyal(game, i);
            if (charlie && hand.charlie21) {
                // The line's pay is already on the meter, so four more make five in all. A pay of
                // 10 books 10 as credits won and 40 as bonus credits, and the function returns 50.
                const int bonus = 4 * pay;
                st.bonusWon = bonus;
                st.session.bonusCredits += bonus;
                st.game.bonusCredits += bonus;
                [[maybe_unused]] const bool bonusPaid = game.settings.credits.Add(bonus);
                assert(bonusPaid);
            }
        }
        game.cards.finalPayLine = i;
        hand.finalWin = true;
    }
    if (charlie && hand.charlie21) pay *= 5;
    return pay;
}

}  // namespace quintor

/*
 * Counts the outcomes of one hold by brute force. The cards not in outCards form a pool, the
 * positions not held are open, and an index odometer steps through each combination of pool cards
 * for them. Each final hand goes through pay, which adds its weight to draws and to either losers
 * or one pay line, so those always sum to draws. Held cards are read from cards.faces, which must
 * therefore already match the hand.
 */
#include "draw_oracle.h"

#include <algorithm>

#include "naive_classifier.h"

namespace quintor::testing_support {

OracleCounts EnumerateDraws(const PokerGame& source, int mask, const std::vector<int>& outCards) {
    PokerGame game = source;
    // Each final hand paid by the naive classifier, which shares nothing with the evaluator the
    // closed form builds on.
    std::array<int, 5> finalRanks = game.cards.faces.rank;
    std::array<int, 5> finalSuits = game.cards.faces.suit;

    std::vector<int> pool;
    for (int i = 0; i < game.deck.Size(); ++i) {
        if (std::find(outCards.begin(), outCards.end(), i) == outCards.end()) pool.push_back(i);
    }
    std::vector<int> open;
    for (int p = 0; p < 5; ++p) {
        if ((mask & HoldBit(p)) == 0) open.push_back(p);
    }
    const int d = static_cast<int>(open.size());
    bool positional = false;
    for (int l = 0; l < game.rules->payTable.payLineCount; ++l) {
        positional = positional || game.rules->payTable.lines[l].rank == kFourAcesBonus;
    }
    const bool ordered = game.rules->variant.acesBonusOrder;
    long factorial = 1;
    for (int k = 2; k <= d; ++k) factorial *= k;

    OracleCounts result;
    // Overwrites only the open positions; the held ones keep the values copied at the start.
    auto pay = [&](const std::vector<int>& cards, long weight) {
        for (int k = 0; k < d; ++k) {
            const Card& c = game.deck.cards[cards[k]];
            finalRanks[open[k]] = c.rank;
            finalSuits[open[k]] = c.suit;
        }
        const int line = NaivePayLine(*game.rules, finalRanks, finalSuits);
        result.draws += weight;
        if (line < 0)
            result.losers += weight;
        else
            result.lineCounts[line] += weight;
    };

    std::vector<int> pick(d);
    for (int k = 0; k < d; ++k) pick[k] = k;
    const int n = static_cast<int>(pool.size());
    // Too few cards left to fill the hold: all counts stay zero.
    if (d > n) return result;
    std::vector<int> cards(d);
    for (;;) {
        for (int k = 0; k < d; ++k) cards[k] = pool[pick[k]];
        // Held and drawn aces both count, since fewer than four in the final hand cannot make the
        // positional line in any order.
        int aces = 0;
        for (int p = 0; p < 5; ++p) {
            if ((mask & HoldBit(p)) != 0 && game.cards.faces.rank[p] == kAce) ++aces;
        }
        for (int k = 0; k < d; ++k) aces += game.deck.cards[cards[k]].rank == kAce;
        if (ordered && positional && aces >= 4) {
            // next_permutation reaches all d! orders only from ascending order.
            std::sort(cards.begin(), cards.end());
            do {
                pay(cards, 1);
            } while (std::next_permutation(cards.begin(), cards.end()));
        } else {
            pay(cards, ordered ? factorial : 1);
        }
        // Slot k tops out at n - d + k. With n = 47 and d = 2, {0, 46} has its last slot full, so
        // the first advances and the next pick is {1, 2}. With d = 0 the hand is paid once and the
        // loop ends.
        int k = d - 1;
        while (k >= 0 && pick[k] == n - d + k) --k;
        if (k < 0) break;
        ++pick[k];
        for (int j = k + 1; j < d; ++j) pick[j] = pick[j - 1] + 1;
    }
    return result;
}

OracleCounts EnumerateDraws(const PokerGame& game, int mask) {
    std::vector<int> out(game.cards.hand.begin(), game.cards.hand.end());
    return EnumerateDraws(game, mask, out);
}

}  // namespace quintor::testing_support

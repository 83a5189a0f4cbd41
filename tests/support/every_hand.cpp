/*
 * Cross-checks two ways of paying a hand over a whole deck. TallyEveryHand steps five ascending
 * card indices through the combinations, pays each sampled hand with both FindPayLine and
 * NaivePayLine, and tallies by the former's answer. Where the two differ, CardText spells out the
 * cards for the report.
 */
#include "every_hand.h"

#include <span>

#include "cards/hand_cards.h"
#include "game/hand_evaluator.h"
#include "naive_classifier.h"

namespace quintor::testing_support {

namespace {

std::string CardText(const Card& card) {
    static const char* kSuits = "WSHCD$";
    std::string text = RankChar(card.rank);
    if (card.rank != kJokerRank) text += kSuits[card.suit];
    return text;
}

}  // namespace

EveryHandTally TallyEveryHand(const Rules& rules, long stride) {
    EveryHandTally tally;
    const int n = rules.DeckSize();
    const std::span<const Card> deck(rules.cards.data(), static_cast<std::size_t>(n));
    HandStatsWork work;
    long index = 0;
    std::array<int, 5> c{0, 1, 2, 3, 4};
    for (;;) {
        // The index counts skipped hands too: a stride of 3 takes hands 0, 3, 6. The stride must
        // not be zero.
        if (index++ % stride == 0) {
            const HandCards hand = HandCardsOf(deck, c);
            const int line = FindPayLine(rules, hand, work);
            const int naive = NaivePayLine(rules, hand.rank, hand.suit);
            ++tally.hands;
            if (line < 0)
                ++tally.losers;
            else
                ++tally.lines[line];
            if (line != naive) {
                ++tally.disagreements;
                // Only the stored texts stop at eight; the disagreement count goes on.
                if (tally.firstDisagreements.size() < 8) {
                    std::string text;
                    for (int p = 0; p < 5; ++p) text += CardText(rules.cards[c[p]]) + " ";
                    tally.firstDisagreements.push_back(text + "evaluator " + std::to_string(line) +
                                                       " naive " + std::to_string(naive));
                }
            }
        }
        // Finds the rightmost index that can still move. In a 52-card deck {0, 1, 2, 3, 51} is
        // followed by {0, 1, 2, 4, 5}.
        int k = 4;
        while (k >= 0 && c[k] == n - 5 + k) --k;
        if (k < 0) break;
        ++c[k];
        for (int j = k + 1; j < 5; ++j) c[j] = c[j - 1] + 1;
    }
    return tally;
}

}  // namespace quintor::testing_support

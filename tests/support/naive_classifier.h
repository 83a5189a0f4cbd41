#pragma once

// A second, deliberately plain way to find the pay line a final hand makes, for the oracle and the
// exhaustive tests: it counts ranks and suits of five cards, tries every rank a wild card can
// stand for, and reads the pay lines as the rules of the games state them. It shares no code with
// the evaluator (game/hand_evaluator.h) it is meant to check, and is slow on purpose.
//
// The rules of the wild cards it follows: they make the best of-a-kind hand they can (three of a
// kind and a wild card are four of a kind, so a table without a four-of-a-kind line pays them
// nothing), and a straight or a flush whenever some choice of the cards they stand for makes one.
// The lines of wild cards themselves (four or five wilds), the four aces in order, all red or all
// black and the blackjack total read the cards as dealt.

#include <array>

#include "game/rules.h"

namespace quintor::testing_support {

// The first pay line of `rules` that the five cards (rank and suit codes, cards/card.h) make, -1
// if none. Which cards are wild follows from the rules alone (the jokers, the table's wild ranks,
// the one-eyed jacks), not from any wild mark.
int NaivePayLine(const Rules& rules, const std::array<int, 5>& ranks,
                 const std::array<int, 5>& suits);

}  // namespace quintor::testing_support

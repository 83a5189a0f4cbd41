#pragma once

// Every five-card hand of a game's deck paid by the evaluator and by the naive classifier
// (naive_classifier.h), tallied by pay line.

#include <array>
#include <string>
#include <vector>

#include "game/rules.h"

namespace quintor::testing_support {

struct EveryHandTally {
    long hands = 0;
    long losers = 0;                              // by the evaluator
    std::array<long, kMaxPayLines> lines{};       // by the evaluator
    long disagreements = 0;                       // hands the two pay on different lines
    std::vector<std::string> firstDisagreements;  // the first few, with both lines
};

// Walks the hands of the deck of `rules` in order of their card indices and takes every
// `stride`-th one (1: all of them).
EveryHandTally TallyEveryHand(const Rules& rules, long stride = 1);

}  // namespace quintor::testing_support

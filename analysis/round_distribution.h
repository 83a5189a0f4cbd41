#pragma once

// A round of hands played from one hold: one hand is dealt, the player holds once, and every hand
// of the round draws its replacements from its own copy of the deck without the dealt cards. Its
// net is the sum of the hands' pays less the round's bet; its distribution mixes, over the deals,
// the distribution of one draw of the deal's best hold convolved once per hand.

#include <array>
#include <string>
#include <vector>

#include "analysis/hand_distribution.h"
#include "game/pay_table.h"

namespace quintor {

// The draws of a best hold that many deals share: lineCounts[l] of its draws end on line l,
// losers pay nothing; weight is the number of deals (in walk weights) whose best hold draws so.
struct DealDraws {
    double weight = 0.0;
    std::array<long, kMaxPayLines> lineCounts{};
    long losers = 0;
};

inline constexpr int kMaxHandsPerRound = 100;

// How a round distribution was made: exactly but for the chances dropped as negligible on the way
// (each under 1e-30; `dropped` is their sum, a bound on the error of every chance).
struct RoundMethod {
    int hands = 1;
    double dropped = 0.0;
};

// The distribution of one round's net in credits at `bet` coins of `coin` dollars a hand (pays as
// the machine pays them: MaxPayout at five coins, else Payout x bet), as a HandDistribution whose
// bet is the round's (hands x bet): the trip planner plans rounds with it as it plans hands. Its
// top-line outcomes are the rounds with at least one hand on the table's first line. False with a
// message for a hand count out of 1..kMaxHandsPerRound or no deals.
bool MakeRoundDistribution(const PayTable& table, int bet, double coin,
                           const std::vector<DealDraws>& deals, int hands, HandDistribution& out,
                           RoundMethod& method, std::string& error);

}  // namespace quintor

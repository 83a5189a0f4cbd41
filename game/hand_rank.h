#pragma once

#include <array>

namespace quintor {

// Codes of the fixed hand-rank catalogue that a pay line names.
enum HandRankCode : int {
    kRoyalFlush = 0,
    kFiveOfAKind = 1,
    kBonusFourOfAKind = 2,
    kWildRoyalFlush = 3,
    kStraightFlush = 4,
    kFourOfAKind = 5,
    kFullHouse = 6,
    kFlush = 7,
    kStraight = 8,
    kThreeOfAKind = 9,
    kTwoPair = 10,
    kOnePair = 11,
    kFiveWilds = 12,
    kFourWilds = 13,
    kBonusFiveOfAKind = 14,
    kFiveOfAKindOneWild = 15,
    kFourAcesBonus = 16,
    kAllRedBlack = 17,
    kFiveCardCharlie = 18,
};
inline constexpr int kHandRankCount = 19;

// The shape the evaluator looks for. pairMatches counts matching card pairs (1 one pair, 2 two
// pair, 3 three of a kind, 4 full house, 6 four of a kind, 10 five alike); straightLinks 4 asks for
// five in sequence; suitMatches 10 for five of one suit; royalCards 5 for ten to ace; wildsNeeded
// the wild cards the hand must hold. 0 means "not tested".
struct HandRank {
    const char* name;
    const char* shortName;
    int pairMatches;
    int straightLinks;
    int suitMatches;
    int royalCards;
    int wildsNeeded;
};

inline constexpr std::array<HandRank, kHandRankCount> kHandRanks{{
    {"ROYAL FLUSH", "ROY FL", 0, 4, 10, 5, 0},
    {"5 OF A KIND", "5K", 10, 0, 0, 0, 0},
    {"BONUS 4 OF A KIND", "BONUS 4K", 6, 0, 0, 0, 0},
    {"ROYAL FLUSH W/WILD", "WLD ROY", 0, 4, 10, 5, 0},
    {"STRAIGHT FLUSH", "STR FL", 0, 4, 10, 0, 0},
    {"4 OF A KIND", "4K", 6, 0, 0, 0, 0},
    {"FULL HOUSE", "FH", 4, 0, 0, 0, 0},
    {"FLUSH", "FL", 0, 0, 10, 0, 0},
    {"STRAIGHT", "STR", 0, 4, 0, 0, 0},
    {"3 OF A KIND", "3K", 3, 0, 0, 0, 0},
    {"2 PAIR", "2PR", 2, 0, 0, 0, 0},
    {"1 PAIR", "PR", 1, 0, 0, 0, 0},
    {"5 WILDS", "5 WILDS", 0, 0, 0, 0, 5},
    {"4 WILDS", "4 WILDS", 0, 0, 0, 0, 4},
    {"BONUS 5 OF A KIND", "5K", 10, 0, 0, 0, 0},
    {"5K WITH 1 WILD", "5K 1W", 10, 0, 0, 0, 0},
    {"4 ACE$ BONUS", "4 ACE$", 6, 0, 0, 0, 0},
    {"ALL RED/BLACK", "All R/B", 10, 0, 0, 0, 0},
    {"5 CARD CHARLIE", "CHARLIE", 0, 0, 0, 0, 0},
}};

}  // namespace quintor

#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/deck.h"
#include "game/hand_rank.h"

namespace quintor {

class ProfileFile;

inline constexpr int kMaxPayLines = 15;  // the result tables have room for this many lines
inline constexpr int kRankListPlaces = 13;
inline constexpr int kWildRankPlaces = 5;
// The largest count a statistics counter or a line's win counter takes from a file: more hands
// than any machine plays, and far enough from the top of a long that adding to it never
// overflows. A stored count outside 0..this reads as 0.
inline constexpr long kMaxStoredCount = 1'000'000'000'000'000L;
// The most a pay line pays a coin: Payout at most this, MaxPayout (the five-coin amount) at most
// five times this. A pay table never pays more; the loader clamps to it and the Pay Table Manager
// refuses more. Chosen so that the largest hand pay, five coins at this with 5 Card Charlie's
// fivefold pay, is 250,000,000 credits: it fits the int a hand's pay is counted in, and the credit
// meter's ceiling plus it fits easily in the meter's 64 bits.
inline constexpr int kMaxPayPerCoin = 10'000'000;
inline constexpr int kMaxBetCoins = 5;
// The most characters of a table's short name ("8/5", "9/6/4") kept from the file.
inline constexpr int kTableNameChars = 31;

struct PayLine {
    int rank = 0;                                 // HandRank code 0..18
    std::string descr;                            // up to 80 characters
    std::string shortDescr;                       // up to 10 characters
    int payout = 0;                               // credits per coin for any bet but 5 coins
    int maxPayout = 0;                            // the whole amount for a 5-coin bet
    std::array<int, kRankListPlaces> bonusQuads;  // rank codes the line is restricted to; -1 unused
    std::array<int, kRankListPlaces> trailer;     // ranks of the required kicker; -1 unused
    int pairMatches = 0, straightLinks = 0, suitMatches = 0, royalCards = 0, wildsNeeded = 0;
    int wildsOk = 0;

    PayLine() {
        bonusQuads.fill(-1);
        trailer.fill(-1);
    }
};

// Where a pay table is read from: the settings file holds the definition (the game file holds the
// line win counters of the same section name, which belong to the machine's statistics).
struct PayTableSource {
    ProfileFile* store = nullptr;
    std::string settingsFile;
    std::string gameFile;
};

class PayTable {
  public:
    // Reads table `tableIndex` of `gameName` from the settings file. Every value read is
    // range-checked before it becomes a size or an index; see pay_table_load.cpp for the fallbacks.
    void Load(const PayTableSource& source, const std::string& gameName, int tableIndex);

    DeckRules Rules() const { return DeckRules{deckSize, type, usesWilds, wildRanks}; }
    const HandRank& Catalogue(int rankCode) const { return kHandRanks.at(rankCode); }

    std::vector<PayLine> lines;
    // The short name players know the table by ("8/5", "full pay"): TableName, at most
    // kTableNameChars characters; empty when the section has none (tables made by the player).
    std::string name;
    int payLineCount = 0;
    int type = 1;
    int jokers = 0;
    int usesWilds = 0;
    std::array<int, kWildRankPlaces> wildRanks{-1, -1, -1, -1, -1};
    int wildCount = 0;
    int deckSize = 52;
    int minPair = 15;
    int maxBet = 5;
    int charlieBonus = 0, rbBonus = 0, spinBonus = 0, tgtBonus = 0;
    // Lines the section declared beyond kMaxPayLines, which the table refused.
    int refusedLines = 0;
};

}  // namespace quintor

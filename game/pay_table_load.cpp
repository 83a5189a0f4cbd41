// Reading a pay table from its section of the settings file. The files are user documents, so every
// value is range-checked here, where it is read, before it becomes a size or an index:
//   Type outside 1..6            -> 1 (standard game)
//   Jokers outside 0..5          -> clamped into 0..5
//   UsesWilds other than 0       -> 1
//   MinPair outside 0..15        -> clamped into 0..15
//   MaxBet outside 1..5          -> clamped into 1..5
//   PayLines below 0             -> 0; above 15 -> 15, the further lines refused (refusedLines)
//   Rank%i outside 0..18         -> the line is refused; the following lines move up
//   list items outside 0..14     -> ignored (not stored, no wild cards counted for them)
//   Payout%i                     -> clamped into 0..kMaxPayPerCoin (a coin's pay)
//   MaxPayout%i                  -> clamped into 0..5 x kMaxPayPerCoin (the five-coin amount), so
//                                   a column that paid more than the one before it still does
//   Descr%i                      -> at most 80 characters, short label at most 10
//   TableName                    -> at most kTableNameChars characters; absent: no name
//   Payline%iWon (game file)     -> outside 0..kMaxStoredCount read as 0
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "game/pay_table.h"
#include "store/list_split.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr int kTextChars = 80;
constexpr int kShortChars = 10;

std::string Key(const char* stem, int i) {
    return stem + std::to_string(i);
}

// Splits a stored list and keeps the items that are rank codes, in order, in `places`.
int LoadRankList(const std::string& text, std::span<int> places) {
    std::fill(places.begin(), places.end(), -1);
    if (text.empty()) return 0;
    std::array<int, 64> raw{};
    const int n = SplitList(text, raw);
    int kept = 0;
    for (int i = 0; i < n && static_cast<std::size_t>(kept) < places.size(); ++i) {
        if (raw[i] >= 0 && raw[i] <= 14) places[kept++] = raw[i];
    }
    return kept;
}

}  // namespace

void PayTable::Load(const PayTableSource& source, const std::string& gameName, int tableIndex) {
    lines.clear();
    name.clear();
    payLineCount = 0;
    refusedLines = 0;
    wildCount = 0;
    wildRanks.fill(-1);
    if (source.store == nullptr) return;
    ProfileFile& store = *source.store;
    const std::string& ini = source.settingsFile;
    const std::string section = gameName + "(" + std::to_string(tableIndex) + ")";

    name = store.GetString(section, "TableName", "", kTextChars + 1, ini);
    if (name.size() > kTableNameChars) name.resize(kTableNameChars);
    type = store.GetInt(section, "Type", 1, ini);
    if (type < 1 || type > 6) type = 1;
    jokers = std::clamp(store.GetInt(section, "Jokers", 0, ini), 0, 5);
    deckSize = type == 2 ? 53 : 52 + jokers;
    wildCount = jokers;
    usesWilds = store.GetInt(section, "UsesWilds", 0, ini) != 0 ? 1 : 0;
    const int declaredLines = store.GetInt(section, "PayLines", 0, ini);

    const std::string wildText = store.GetString(section, "WildCard", "", kTextChars + 1, ini);
    wildCount += 4 * LoadRankList(wildText, wildRanks);

    minPair = std::clamp(store.GetInt(section, "MinPair", 15, ini), 0, 15);
    maxBet = std::clamp(store.GetInt(section, "MaxBet", 5, ini), 1, kMaxBetCoins);
    charlieBonus = store.GetInt(section, "CharlieBonus", 0, ini) != 0 ? 1 : 0;
    rbBonus = store.GetInt(section, "RBBonus", 0, ini) != 0 ? 1 : 0;
    spinBonus = store.GetInt(section, "SpinBonus", 0, ini) != 0 ? 1 : 0;
    tgtBonus = store.GetInt(section, "TgtBonus", 0, ini) != 0 ? 1 : 0;

    const int wanted = std::max(declaredLines, 0);
    const int readable = std::min(wanted, kMaxPayLines);
    refusedLines = wanted - readable;
    lines.reserve(readable);
    for (int i = 0; i < readable; ++i) {
        PayLine line;
        line.rank = store.GetInt(section, Key("Rank", i), 0, ini);
        if (line.rank < 0 || line.rank >= kHandRankCount) {
            ++refusedLines;
            continue;
        }
        const HandRank& shape = kHandRanks[line.rank];
        const std::string descr =
            store.GetString(section, Key("Descr", i), "", kTextChars + 1, ini);
        const std::size_t semicolon = descr.find(';');
        if (semicolon != std::string::npos) {
            line.descr = descr.substr(0, semicolon);
            line.shortDescr = descr.substr(semicolon + 1, kShortChars);
        } else {
            line.descr = descr;
            line.shortDescr = shape.shortName;
        }
        line.payout =
            std::clamp(store.GetInt(section, Key("Payout", i), 0, ini), 0, kMaxPayPerCoin);
        line.maxPayout = std::clamp(store.GetInt(section, Key("MaxPayout", i), 0, ini), 0,
                                    kMaxBetCoins * kMaxPayPerCoin);
        LoadRankList(store.GetString(section, Key("BonusQuads", i), "", kTextChars + 1, ini),
                     line.bonusQuads);
        LoadRankList(store.GetString(section, Key("Trailer", i), "", kTextChars + 1, ini),
                     line.trailer);
        line.wildsOk = store.GetInt(section, Key("WildsOK", i), 0, ini) != 0 ? 1 : 0;
        line.pairMatches = shape.pairMatches;
        line.straightLinks = shape.straightLinks;
        line.suitMatches = shape.suitMatches;
        line.royalCards = shape.royalCards;
        line.wildsNeeded = shape.wildsNeeded;
        lines.push_back(std::move(line));
    }
    payLineCount = static_cast<int>(lines.size());
}

}  // namespace quintor

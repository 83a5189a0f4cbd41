#include "game_analysis/strategy_cache.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "analysis/analysis_files.h"
#include "game/number_text.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

// Bumped whenever the rules or the ranking change what a card says, so old caches are rebuilt.
constexpr int kCardVersion = 5;

}  // namespace

std::string StrategyTableKey(const GameAnalysisInput& game) {
    const PayTable& t = game.rules->payTable;
    std::string key = "v" + std::to_string(kCardVersion) + ";g" + std::to_string(game.gameId) +
                      ";t" + std::to_string(t.type) + ";d" + std::to_string(t.deckSize) + ";j" +
                      std::to_string(t.jokers) + ";w" + std::to_string(t.usesWilds) + ";m" +
                      std::to_string(t.minPair) + ";b" + std::to_string(game.bet);
    for (const int r : t.wildRanks) key += "," + std::to_string(r);
    for (int l = 0; l < t.payLineCount && l < static_cast<int>(t.lines.size()); ++l) {
        const PayLine& p = t.lines[static_cast<std::size_t>(l)];
        key += ";" + std::to_string(p.rank) + ":" + std::to_string(p.payout) + ":" +
               std::to_string(p.maxPayout) + ":" + std::to_string(p.pairMatches) + ":" +
               std::to_string(p.straightLinks) + ":" + std::to_string(p.suitMatches) + ":" +
               std::to_string(p.royalCards) + ":" + std::to_string(p.wildsNeeded) + ":" +
               std::to_string(p.wildsOk);
        for (const int q : p.bonusQuads) key += "," + std::to_string(q);
        for (const int q : p.trailer) key += "," + std::to_string(q);
    }
    return key;
}

std::string StrategyCacheFile(const GameAnalysisInput& game) {
    return DataDirectoryOf(game.settingsFile) + "/Strategy Cards.ini";
}

std::string ShippedCardsFile(const GameAnalysisInput& game) {
    return DataDirectoryOf(game.settingsFile) + "/" + kShippedCardsName;
}

namespace {

std::string SectionOf(const GameAnalysisInput& game, int tableIndex) {
    const std::string section = game.gameName + "(" + std::to_string(tableIndex) + ")";
    if (game.meterRoyal <= 0) return section;
    return section + " royal " + std::to_string(game.meterRoyal);
}

std::string Exact(double value) {
    return CFormat("%.17g", value);
}

bool ReadDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(value);
}

bool ReadLong(const std::string& text, long& value, long low, long high) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end != nullptr && *end == '\0' && value >= low && value <= high;
}

std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(
            text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

bool ReadDrawAgain(const std::string& text, std::vector<DrawAgain>& out) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(start, comma - start);
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) return false;
        long line = 0;
        DrawAgain d;
        if (!ReadLong(item.substr(0, colon), line, 0, kMaxPayLines - 1) ||
            !ReadDouble(item.substr(colon + 1), d.share) || d.share < 0.0 || d.share > 1.0)
            return false;
        d.line = static_cast<int>(line);
        out.push_back(d);
        start = comma + 1;
    }
    return !out.empty();
}

bool Clean(const std::string& text) {
    return text.find_first_of("\r\n|") == std::string::npos;
}

}  // namespace

bool SaveCachedCard(const GameAnalysisInput& game, int tableIndex, const StrategyCard& card) {
    if (card.status != CardStatus::kReady || game.store == nullptr) return false;
    std::string text;
    auto put = [&text](const std::string& key, const std::string& value) {
        text += key + "=" + value + "\n";
    };
    put("Key", card.tableKey);
    put("Optimal", Exact(card.optimalReturnPct));
    put("Deals", Exact(card.startingHands));
    put("Classes", std::to_string(card.handClasses));
    put("HighRank", std::to_string(card.context.highRankMin));
    put("WildGame", card.context.wildGame ? "1" : "0");
    if (!Clean(card.context.wildName) || !Clean(card.context.wildPlural)) return false;
    put("WildName", card.context.wildName);
    put("WildPlural", card.context.wildPlural);
    std::string groupLines;
    for (const std::int8_t l : card.context.groupLine)
        groupLines += (groupLines.empty() ? "" : "|") + std::to_string(l);
    put("GroupLines", groupLines);
    for (std::size_t l = 0; l < card.lineNames.size(); ++l) {
        if (!Clean(card.lineNames[l])) return false;
        put("Line" + std::to_string(l), card.lineNames[l]);
    }
    for (int t = 0; t < kCardTiers; ++t) {
        const CardTierResult& tier = card.tiers[static_cast<std::size_t>(t)];
        const std::string p = std::string("Tier") + TierText(static_cast<CardTier>(t));
        put(p, Exact(tier.returnPct) + "|" + Exact(tier.costPct) + "|" +
                   Exact(tier.rulesOnlyReturnPct) + "|" + std::to_string(tier.exceptionClasses) +
                   "|" + Exact(tier.exceptionDeals) + "|" + std::to_string(tier.rules.size()) +
                   "|" + std::to_string(tier.exceptions.size()));
        for (std::size_t i = 0; i < tier.rules.size(); ++i) {
            const CardRule& r = tier.rules[i];
            std::string again;
            for (const DrawAgain& d : r.drawAgain)
                again +=
                    (again.empty() ? "|" : ",") + std::to_string(d.line) + ":" + Exact(d.share);
            put(p + "R" + std::to_string(i),
                EncodeRule(r.rule) + "|" + Exact(r.use) + "|" + Exact(r.cost) + again);
        }
        for (std::size_t i = 0; i < tier.exceptions.size(); ++i) {
            const CardException& e = tier.exceptions[i];
            if (!Clean(e.hand) || !Clean(e.bestHold)) return false;
            put(p + "E" + std::to_string(i), e.hand + "|" + e.bestHold + "|" +
                                                 std::to_string(e.rulePlace) + "|" +
                                                 Exact(e.deals) + "|" + Exact(e.cost));
        }
    }
    const std::string file = StrategyCacheFile(game);
    ProfileFile& store = *game.store;
    // A cache not there yet comes into being with its first card in it, or not at all.
    if (!store.StartFile(file)) return false;
    if (store.WriteSection(SectionOf(game, tableIndex), text, file) == 0) return false;
    return store.Flush();
}

std::vector<std::int64_t> CachedMeterRoyals(const GameAnalysisInput& game, int tableIndex) {
    std::vector<std::int64_t> royals;
    const std::string file = StrategyCacheFile(game);
    std::error_code ec;
    if (game.store == nullptr || !std::filesystem::is_regular_file(file, ec)) return royals;
    GameAnalysisInput fixed = game;
    fixed.meterRoyal = 0;
    const std::string prefix = SectionOf(fixed, tableIndex) + " royal ";
    for (const std::string& name : game.store->SectionNames(file)) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        long royal = 0;
        if (ReadLong(name.substr(prefix.size()), royal, 1, 1L << 40)) royals.push_back(royal);
    }
    std::sort(royals.begin(), royals.end());
    royals.erase(std::unique(royals.begin(), royals.end()), royals.end());
    return royals;
}

bool LoadCachedCard(const GameAnalysisInput& game, int tableIndex, StrategyCard& out) {
    return LoadCardFrom(game, tableIndex, StrategyCacheFile(game), out) ||
           LoadCardFrom(game, tableIndex, ShippedCardsFile(game), out);
}

bool LoadCardFrom(const GameAnalysisInput& game, int tableIndex, const std::string& file,
                  StrategyCard& out) {
    if (game.store == nullptr) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const std::string text = game.store->GetSection(SectionOf(game, tableIndex), file);
    if (text.empty()) return false;
    std::map<std::string, std::string> keys;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
        start = end + 1;
    }
    auto get = [&keys](const std::string& key, std::string& value) {
        const auto it = keys.find(key);
        if (it == keys.end()) return false;
        value = it->second;
        return true;
    };
    StrategyCard card;
    card.gameName = game.gameName;
    card.tableIndex = tableIndex;
    std::string value;
    if (!get("Key", value) || value != StrategyTableKey(game)) return false;
    card.tableKey = value;
    long number = 0;
    if (!get("Optimal", value) || !ReadDouble(value, card.optimalReturnPct)) return false;
    if (!get("Deals", value) || !ReadDouble(value, card.startingHands)) return false;
    if (!get("Classes", value) || !ReadLong(value, card.handClasses, 0, 1L << 40)) return false;
    if (!get("HighRank", value) || !ReadLong(value, number, 2, 15)) return false;
    card.context.highRankMin = static_cast<int>(number);
    if (!get("WildGame", value) || !ReadLong(value, number, 0, 1)) return false;
    card.context.wildGame = number != 0;
    card.context.piles = game.rules->variant.pickEmPiles;  // the key holds the game type
    if (!get("WildName", card.context.wildName) || !get("WildPlural", card.context.wildPlural))
        return false;
    if (!get("GroupLines", value)) return false;
    const std::vector<std::string> groupLines = SplitBar(value);
    if (groupLines.size() != card.context.groupLine.size()) return false;
    for (std::size_t g = 0; g < groupLines.size(); ++g) {
        if (!ReadLong(groupLines[g], number, -1, 14)) return false;
        card.context.groupLine[g] = static_cast<std::int8_t>(number);
    }
    for (std::size_t l = 0; l < card.lineNames.size(); ++l) {
        if (!get("Line" + std::to_string(l), card.lineNames[l])) return false;
    }
    for (int t = 0; t < kCardTiers; ++t) {
        CardTierResult& tier = card.tiers[static_cast<std::size_t>(t)];
        tier.tier = static_cast<CardTier>(t);
        const std::string p = std::string("Tier") + TierText(tier.tier);
        if (!get(p, value)) return false;
        const std::vector<std::string> head = SplitBar(value);
        long rules = 0, exceptions = 0;
        if (head.size() != 7 || !ReadDouble(head[0], tier.returnPct) ||
            !ReadDouble(head[1], tier.costPct) || !ReadDouble(head[2], tier.rulesOnlyReturnPct) ||
            !ReadLong(head[3], tier.exceptionClasses, 0, 1L << 40) ||
            !ReadDouble(head[4], tier.exceptionDeals) || !ReadLong(head[5], rules, 1, 100000) ||
            !ReadLong(head[6], exceptions, 0, kMaxListedExceptions))
            return false;
        for (long i = 0; i < rules; ++i) {
            if (!get(p + "R" + std::to_string(i), value)) return false;
            const std::vector<std::string> parts = SplitBar(value);
            CardRule r;
            if (parts.size() < 3 || parts.size() > 4 || !DecodeRule(parts[0], r.rule) ||
                !ReadDouble(parts[1], r.use) || !ReadDouble(parts[2], r.cost))
                return false;
            // Double draw: "line:share,..." of the second draw.
            if (parts.size() == 4 && !ReadDrawAgain(parts[3], r.drawAgain)) return false;
            r.name = RuleName(r.rule, card.context, card.lineNames);
            tier.rules.push_back(r);
        }
        for (long i = 0; i < exceptions; ++i) {
            if (!get(p + "E" + std::to_string(i), value)) return false;
            const std::vector<std::string> parts = SplitBar(value);
            CardException e;
            long place = 0;
            if (parts.size() != 5 || !ReadLong(parts[2], place, 0, rules) ||
                !ReadDouble(parts[3], e.deals) || !ReadDouble(parts[4], e.cost))
                return false;
            e.hand = parts[0];
            e.bestHold = parts[1];
            e.rulePlace = static_cast<int>(place);
            tier.exceptions.push_back(e);
        }
    }
    card.status = CardStatus::kReady;
    out = std::move(card);
    return true;
}

}  // namespace quintor

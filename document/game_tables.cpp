#include "document/game_tables.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "game/pay_table.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

// The pay table manager gives a game at most this many tables (indices 0..255).
constexpr int kMaxTableIndex = 255;
constexpr int kValueChars = 256;

std::string Section(const std::string& name, int index) {
    return name + "(" + std::to_string(index) + ")";
}

// Payout% as the results file writes it: "%19.4lf" with thousands separators. False for a value
// that is no number.
bool ReadPercent(std::string text, double& value) {
    std::erase(text, ',');
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0';
}

}  // namespace

std::vector<GameTableEntry> GameTableChain(ProfileFile& store, const std::string& settingsFile,
                                           const std::string& gameName) {
    std::vector<GameTableEntry> tables;
    std::set<int> seen;
    for (int index = 0; index >= 0 && index <= kMaxTableIndex && seen.insert(index).second;) {
        const std::string section = Section(gameName, index);
        if (store.GetSection(section, settingsFile).empty()) break;
        GameTableEntry entry;
        entry.index = index;
        entry.name = store.GetString(section, "TableName", "", kValueChars, settingsFile);
        if (entry.name.size() > kTableNameChars) entry.name.resize(kTableNameChars);
        tables.push_back(std::move(entry));
        index = store.GetInt(section, "NextIndex", -1, settingsFile);
    }
    return tables;
}

void ReadTableReturns(ProfileFile& store, const std::string& resultsFile,
                      const std::string& gameName, std::vector<GameTableEntry>& tables) {
    constexpr const char* kAbsent = "\x01";
    for (GameTableEntry& t : tables) {
        const std::string section = Section(gameName, t.index);
        // A section counts as analysed when it holds ER.
        if (store.GetString(section, "ER", kAbsent, kValueChars, resultsFile) == kAbsent) {
            t.analysed = false;
            continue;
        }
        t.analysed = ReadPercent(store.GetString(section, "Payout%", "", kValueChars, resultsFile),
                                 t.payoutPct);
    }
}

std::string TableMenuText(const GameTableEntry& table) {
    std::string text;
    if (table.name.empty()) {
        text = "Table " + std::to_string(table.index);
    }
    // A menu takes "&" for the mnemonic's mark: a name's own "&" is doubled to show as one.
    for (const char c : table.name) {
        text += c;
        if (c == '&') text += '&';
    }
    if (table.analysed) {
        char figure[48];
        std::snprintf(figure, sizeof figure, "  %.2f%%", table.payoutPct);
        text += figure;
    }
    return text;
}

}  // namespace quintor

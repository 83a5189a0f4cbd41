/*
 * Turns the figures stored for one pay table into a tab-separated report, and moves a machine from
 * game to game and table to table. The name and table in ident are the shared state: picking or
 * stepping changes only those, and the store sections are keyed by them. GameAnalysisReport then
 * looks for a stored ER and chooses one of two builders. Both load the table before they read its
 * pay lines. Figures come from the results file, while table links and pay line counts come from
 * the settings file.
 */
#include "app/game_analysis_report.h"

#include <algorithm>
#include <cctype>

#include "analysis/analysis_files.h"
#include "game/game_catalogue.h"
#include "play/game_names.h"
#include "game/number_text.h"
#include "play/game_settings.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

// Compares without regard to case. The size test must come first, because std::equal with three
// iterators reads as many characters of b as a has. The casts keep negative char values out of
// std::tolower, where they are undefined.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Table 2 of a game named X gives "X(2)". Tables count from 0, so "X(0)" is the section tested for
// pay lines elsewhere.
std::string Section(const PokerGame& game) {
    return CFormat("%s(%i)", game.ident.gameName.c_str(), game.ident.activeTable);
}

// A key that is absent reads as "0", so a partly filled section still gives a full report.
std::string Result(PokerGame& game, const std::string& section, const std::string& key) {
    return game.files.store->GetString(section, key, "0", 256,
                                       ResultsFileOf(game.files.settingsFile));
}

// Rows of the results file hold their columns separated by ";".
std::string Row(std::string text) {
    std::replace(text.begin(), text.end(), ';', '\t');
    return text;
}

// Bounds the loops over the pay lines by the stated count, the lines really held and kMaxPayLines.
// A count of 12 with 10 lines gives 10, and a negative count gives 0.
int LineCount(const PokerGame& game) {
    return std::clamp(std::min<int>(game.rules->payTable.payLineCount,
                                    static_cast<int>(game.rules->payTable.lines.size())),
                      0, kMaxPayLines);
}

// The identifier is looked up again from the name, because PickAnalysisGame changes the name and
// leaves the old gameId in place.
void LoadShownTable(PokerGame& game) {
    game.ident.gameId = PlayableGameId(game, game.ident.gameName);
    SelectGame(game, game.ident.gameId, game.ident.gameName, game.ident.activeTable);
    LoadSettings(game);
}

std::string ResultsReport(PokerGame& game) {
    LoadShownTable(game);
    const std::string section = Section(game);
    auto get = [&](const char* key) { return Result(game, section, key); };
    std::string t;
    t += "Game:\t" + game.ident.gameName + "\r\n";
    t += "Coin\t$" + get("Coin") + "\r\n\r\n";
    t += "Exp Ret ($)\t" + get("ER") + "\r\n";
    t += "Break Even ($)\t" + get("Cost") + "\r\n";
    t += "Game Payout\t" + get("Payout%") + "%\r\n";
    t += "Variance\t" + get("Var") + "\r\n\r\n";
    t += "\tPayout\tDraw 0\tDraw 1\tDraw 2\tDraw 3\tDraw 4\tDraw 5\tTotal Best Play\tTotal All "
         "Possible\tOdds\t% of Return\tVariance\r\n";
    // Two tabs leave the Payout column empty, so the first stored value falls under Draw 0. Pay
    // lines and NOTHING use one tab, so their stored rows must begin with the Payout value.
    t += "Starting Hands\t\t" + Row(get("InitHands")) + "\r\n";
    t += "Final Hands\t\t" + Row(get("Final")) + "\r\n\r\n";
    // Keys count from 0 like the pay lines themselves: the first line reads Payline0.
    for (int i = 0; i < LineCount(game); ++i) {
        t += game.rules->payTable.lines[i].descr + "\t" +
             Row(Result(game, section, CFormat("Payline%i", i))) + "\r\n";
    }
    t += "NOTHING\t" + Row(get("Nothing")) + "\r\n\r\n";
    t += "** Click \"Run Analysis\" button to re-run analysis or create summary/detail files. **";
    return t;
}

std::string NotAnalysedReport(PokerGame& game) {
    LoadShownTable(game);
    std::string t = "Game:\t" + game.ident.gameName + "\r\n\r\n";
    for (int i = 0; i < LineCount(game); ++i) {
        const PayLine& line = game.rules->payTable.lines[i];
        // Shows the pay per coin at five coins when that is better. With payout 250 and maxPayout
        // 4000, 1250 is below 4000, so 800 is shown; with 9 and 45 the two are equal and 9 stays.
        // The division drops any remainder.
        const int perCoin = 5 * line.payout < line.maxPayout ? line.maxPayout / 5 : line.payout;
        t += line.descr + "\t" + CFormat("%i", perCoin) + "\r\n";
    }
    t += "\r\n** Analysis has not been run for this game and/or pay table. **\r\n";
    t += "** Click \"Run Analysis\" button to run analysis. **";
    return t;
}

// -1 means no link, whether it is stored or the key is absent.
int TableLink(PokerGame& game, const char* key) {
    return game.files.store->GetInt(Section(game), key, -1, game.files.settingsFile);
}

}  // namespace

std::vector<std::string> AnalysisGameList(PokerGame& game) {
    std::vector<std::string> names;
    for (int id = 300; id <= 398; ++id) {
        std::string name = IdToName(game, id);
        if (!name.empty()) names.push_back(std::move(name));
    }
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        const std::string value = game.files.store->GetString("User Games", std::to_string(slot),
                                                              "", 256, game.files.settingsFile);
        // The name starts at the sixth character, so a value of five or fewer characters has none
        // and the slot is skipped.
        if (value.size() <= 5) continue;
        const std::string name = value.substr(5);
        // Only table 0 is tested, so a user game with lines just in later tables is left out. A
        // name held by two slots is listed twice.
        if (game.files.store->GetInt(name + "(0)", "PayLines", 0, game.files.settingsFile) != 0)
            names.push_back(name);
    }
    return names;
}

bool TableAnalysed(PokerGame& game) {
    game.ident.gameId = PlayableGameId(game, game.ident.gameName);
    const std::string er = game.files.store->GetString(Section(game), "ER", "not found", 256,
                                                       ResultsFileOf(game.files.settingsFile));
    // The default "not found" differs from this text in case, so the comparison must ignore case.
    // A stored ER of "0" still counts as analysed.
    return !SameText(er, "not Found");
}

std::string GameAnalysisReport(PokerGame& game) {
    return TableAnalysed(game) ? ResultsReport(game) : NotAnalysedReport(game);
}

bool HasNextTable(PokerGame& game) {
    return TableLink(game, "NextIndex") != -1;
}

bool HasPrevTable(PokerGame& game) {
    return game.ident.activeTable >= 1 && TableLink(game, "PrevIndex") != -1;
}

bool StepTable(PokerGame& game, bool next) {
    if (!(next ? HasNextTable(game) : HasPrevTable(game))) return false;
    const int table = TableLink(game, next ? "NextIndex" : "PrevIndex");
    // A link below -1 passes the Has tests, so it is refused here to keep activeTable from going
    // negative.
    if (table < 0) return false;
    game.ident.activeTable = table;
    return true;
}

bool PickAnalysisGame(PokerGame& game, const std::string& name) {
    if (SameText(name, "Sneak Peak Poker")) return false;
    // Nothing is loaded yet: the rules and settings stay those of the previous game until a report
    // or SelectTableForAnalysis loads the new one.
    game.ident.gameName = name;
    game.ident.activeTable =
        std::max(0, game.files.store->GetInt("ActiveTbl", name, 0, game.files.gameFile));
    return true;
}

// text and title are written only when the result is true; otherwise the caller's strings stay as
// they were.
bool AnalyzeGameRefused(PokerGame& play, std::string& text, std::string& title) {
    const std::string& name = play.ident.gameName;
    if (SameText(name, "Sneak Peak Poker")) {
        text = "Game analysis not available for " + name + ".";
        title = "Game Analysis Not Available";
        return true;
    }
    if (play.files.store->GetInt(name + "(0)", "PayLines", 0, play.files.settingsFile) == 0) {
        text =
            "Pay table does not exist for this game. Select Options->Edit Pay Table to create "
            "pay table.";
        title = "Missing pay table";
        return true;
    }
    return false;
}

void ShowGameForAnalysis(PokerGame& analysis, const PokerGame& play) {
    analysis.ident.gameName = play.ident.gameName;
    analysis.ident.activeTable = play.ident.activeTable;
    LoadShownTable(analysis);
}

void SelectTableForAnalysis(PokerGame& analysis, int table) {
    // A negative table falls back to table 0.
    analysis.ident.activeTable = std::max(0, table);
    LoadShownTable(analysis);
}

std::string SummaryFileExplanation(const PokerGame& game) {
    return "The summary file is a semicolon delimited text file that contains the information in "
           "the game analysis dialog box. The file will be named " +
           DataDirectoryOf(game.files.settingsFile) + "/" +
           ExportFileName(game.ident.gameName, game.ident.activeTable, "Summary") + ".";
}

std::string DetailFileExplanation(const PokerGame& game) {
    return "The detail file is a semicolon delimited text file that contains the best plays for "
           "every hand. This file can be imported into a database or spreadsheet and sorted by "
           "expected return to create a best play strategy. The file will be named " +
           DataDirectoryOf(game.files.settingsFile) + "/" +
           ExportFileName(game.ident.gameName, game.ident.activeTable, "Detail") + ".";
}

}  // namespace quintor

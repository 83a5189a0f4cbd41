/*
 * Builds the text of the analysis dialog and moves the analysis machine through games and tables.
 * A game is first put on the machine by name and table number; LoadShownTable then derives its
 * identifier, loads its settings and puts the bet and coin back. GameAnalysisReport does this
 * load, lets TableAnalysed look for stored figures at that bet, and picks one of two report
 * builders. Pay tables and results use the same section name in two separate files. Functions
 * given a Machine may change it; those given just a PokerGame only read it.
 */
#include "document/game_analysis_report.h"

#include <algorithm>
#include <cctype>

#include "analysis/analysis_files.h"
#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "play/bonus_rounds.h"
#include "play/game_names.h"
#include "play/game_settings.h"
#include "play/machine.h"
#include "store/profile_file.h"
#include "strategy/strategy_card.h"

namespace quintor {

namespace {

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower is undefined for a negative char value.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives the section of the active table, such as "Name(2)" for table 2. The settings file and the
// results file are both read under it.
std::string Section(const PokerGame& game) {
    return CFormat("%s(%i)", game.ident.gameName.c_str(), game.ident.activeTable);
}

// A figure of the results at the game's bet.
std::string Result(const PokerGame& game, const std::string& section, const std::string& key) {
    // A missing key reads as "0", so a partly filled section shows zeros rather than gaps.
    return game.files.store->GetString(section, ResultKey(game.settings.bet, key), "0", 256,
                                       ResultsFileOf(game.files.settingsFile));
}

std::string CoinsText(int bet) {
    return std::to_string(bet) + (bet == 1 ? " coin" : " coins");
}

// The bet line, shown below five coins, whose results are apart from the five-coin ones.
std::string BetLine(const PokerGame& game) {
    if (game.settings.bet == 5) return "";
    return "Bet\t" + CoinsText(game.settings.bet) + "\r\n";
}

// The mean multiplier of a prize table over its draws 1..200.
double MeanMultiplier(const PrizeTable& table) {
    double sum = 0.0;
    // Both ends of a row count, hence the + 1: draws 1 to 50 with multiplier 4 add 200 to the sum,
    // which is 1 bet of the mean. Draws that no row covers count as a prize of zero.
    for (const PrizeRow& row : table) sum += (row.high - row.low + 1) * row.multiplier;
    return sum / 200.0;
}

// Writes one line per bonus round, with its value when it is counted and the reason when it is
// not. Without any round the text stays empty, so the closing note about what the figures leave
// out appears only when there is something left out.
std::string BonusLines(const PayTable& table) {
    std::string t;
    for (const BonusRoundValue& b : BonusRoundValues(table)) {
        t += b.name + "\t";
        if (b.counted) {
            t += NumberText("%.4f", b.returnPct) + "%\t(starts 1 hand in " +
                 NumberText("%.0f", b.startsOneIn) + ", pays " +
                 NumberText("%.3f", b.meanPrizeBets) + " bets on average)";
        } else {
            t += "not counted\t(" + b.why + ")";
        }
        t += "\r\n";
    }
    if (!t.empty()) t += "** " + BonusRoundsLeftOut(table) + " **\r\n\r\n";
    return t;
}

// Rows of the results file hold their columns separated by ";".
std::string Row(std::string text) {
    std::replace(text.begin(), text.end(), ';', '\t');
    return text;
}

// The variance of a round of several hands from one hold, when the run stored its parts.
std::string RoundLines(const PokerGame& game, const std::string& section) {
    AnalysisFigures figures;
    if (!ReadRoundsSection(*game.files.store, ResultsFileOf(game.files.settingsFile), section,
                           game.settings.bet, figures)) {
        return "";
    }
    std::string t;
    for (const int hands : {3, 5, 10, 50, 100}) {
        t += CFormat("Variance, %i Hands\t", hands) +
             NumberText("%.4f", RoundVariance(figures, hands)) +
             "\t(a round from one hold, in "
             "bets of one hand)\r\n";
    }
    return t;
}

// Bounds the loops over the pay lines. The smaller of the declared count and the real number of
// lines is taken, so lines[i] cannot run past the end: a count of 3 with 2 lines gives 2, and a
// negative count gives 0.
int LineCount(const PokerGame& game) {
    return std::clamp(std::min<int>(game.rules->payTable.payLineCount,
                                    static_cast<int>(game.rules->payTable.lines.size())),
                      0, kMaxPayLines);
}

// The bet and coin stay those the analysis machine was given (the play game's), which the game
// file may not hold yet; a bet the shown table cannot take becomes its whole bet, as in play.
void LoadShownTable(Machine& machine) {
    const PokerGame& game = machine.View();
    // Copied by value before the load, since game refers to the machine's live state, which the
    // calls below change.
    const int bet = game.settings.bet;
    const double coin = game.settings.coinValue;
    // The identifier is worked out from the name and must be set first, because SelectGame is
    // given it back from the view.
    machine.SetGameId(PlayableGameId(game, game.ident.gameName));
    machine.SelectGame(game.ident.gameId, game.ident.gameName, game.ident.activeTable);
    machine.LoadSettings();
    machine.SetBetAndCoin(bet, coin, game.rules->payTable.maxBet);
}

// What get fetches goes in as stored text, without being parsed. Names and bonus rounds come from
// the loaded pay table instead, so both must belong to the same table; the load at the start and
// the shared section see to that.
std::string ResultsReport(Machine& machine) {
    LoadShownTable(machine);
    const PokerGame& game = machine.View();
    const std::string section = Section(game);
    auto get = [&](const char* key) { return Result(game, section, key); };
    std::string t;
    t += "Game:\t" + game.ident.gameName + "\r\n";
    t += "Coin\t$" + get("Coin") + "\r\n" + BetLine(game) + "\r\n";
    t += "Exp Ret ($)\t" + get("ER") + "\r\n";
    t += "Break Even ($)\t" + get("Cost") + "\r\n";
    t += "Game Payout\t" + get("Payout%") + "%\r\n";
    t += "Variance\t" + get("Var") + "\r\n";
    t += RoundLines(game, section);
    t += "\r\n" + BonusLines(game.rules->payTable);
    t += "\tPayout\tDraw 0\tDraw 1\tDraw 2\tDraw 3\tDraw 4\tDraw 5\tTotal Best Play\tTotal All "
         "Possible\tOdds\t% of Return\tVariance\r\n";
    // The second tab leaves the Payout column empty, so the stored row begins under Draw 0. The
    // rows of the pay lines and of NOTHING have a single tab and bring their own first column.
    t += "Starting Hands\t\t" + Row(get("InitHands")) + "\r\n";
    t += "Final Hands\t\t" + Row(get("Final")) + "\r\n\r\n";
    // Stored rows are matched to pay lines by position alone: Payline0 goes with the first line,
    // Payline1 with the second.
    for (int i = 0; i < LineCount(game); ++i) {
        t += game.rules->payTable.lines[i].descr + "\t" +
             Row(Result(game, section, CFormat("Payline%i", i))) + "\r\n";
    }
    t += "NOTHING\t" + Row(get("Nothing")) + "\r\n\r\n";
    t += "** Click \"Run Analysis\" button to re-run analysis or create summary/detail files. **";
    return t;
}

std::string NotAnalysedReport(Machine& machine) {
    LoadShownTable(machine);
    const PokerGame& game = machine.View();
    const int bet = game.settings.bet;
    std::string t = "Game:\t" + game.ident.gameName + "\r\n" + BetLine(game) + "\r\n";
    for (int i = 0; i < LineCount(game); ++i) {
        const PayLine& line = game.rules->payTable.lines[i];
        // At five coins a line may pay more than five times its one-coin prize, and the share per
        // coin is then shown. A payout of 250 with a maxPayout of 4000 gives 800, as 1250 is below
        // 4000; a payout of 9 with 45 stays 9. The division drops any remainder.
        const int perCoin =
            bet == 5 && 5 * line.payout < line.maxPayout ? line.maxPayout / 5 : line.payout;
        t += line.descr + "\t" + CFormat("%i", perCoin) + "\r\n";
    }
    t += "\r\n** Analysis has not been run for this game and/or pay table. **\r\n";
    t += "** Click \"Run Analysis\" button to run analysis. **";
    return t;
}

// A missing key gives -1, the same value that marks the end of the chain, so callers need no
// separate test for it.
int TableLink(const PokerGame& game, const char* key) {
    return game.files.store->GetInt(Section(game), key, -1, game.files.settingsFile);
}

}  // namespace

std::vector<std::string> AnalysisGameList(const PokerGame& game) {
    std::vector<std::string> names;
    for (int id = 300; id <= 398; ++id) {
        std::string name = IdToName(game, id);
        if (!name.empty()) names.push_back(std::move(name));
    }
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        const std::string value = game.files.store->GetString("User Games", std::to_string(slot),
                                                              "", 256, game.files.settingsFile);
        // The name starts after a prefix of five characters, so a value no longer than that has no
        // name to offer.
        if (value.size() <= 5) continue;
        const std::string name = value.substr(5);
        if (game.files.store->GetInt(name + "(0)", "PayLines", 0, game.files.settingsFile) != 0)
            names.push_back(name);
    }
    return names;
}

std::vector<BonusRoundValue> BonusRoundValues(const PayTable& table) {
    // One draw in 1..150 after every hand: 2 starts Spin, else 149 Target.
    constexpr double kStartsOneIn = 150.0;
    std::vector<BonusRoundValue> rounds;
    // The prize is spread over the hands between two starts: a mean prize of 30 bets gives 30 /
    // 150 * 100 = 20 percent of the bet per hand.
    const auto counted = [&](const char* name, double meanPrize) {
        rounds.push_back(
            {name, true, meanPrize / kStartsOneIn * 100.0, kStartsOneIn, meanPrize, ""});
    };
    if (table.spinBonus) counted("Spin Bonus", MeanMultiplier(kSpinPrizes));
    // Three of five hidden prizes, none seen before its shot: three times the mean whatever is
    // shot.
    if (table.tgtBonus) {
        counted("Target Bonus", TargetStage::kShots * MeanMultiplier(kTargetPrizes));
    }
    if (table.rbBonus) {
        // The zeros of an uncounted round are placeholders; a reader must test counted before
        // using the figures.
        rounds.push_back({"Red and Black", false, 0.0, 0.0, 0.0,
                          "it starts on a final hand of one colour, which the analysis does not "
                          "count"});
    }
    if (table.charlieBonus) {
        rounds.push_back({"5 Card Charlie", false, 0.0, 0.0, 0.0,
                          "it pays five times a final hand totalling 21, which the analysis does "
                          "not count"});
    }
    return rounds;
}

bool TableAnalysed(Machine& machine) {
    const PokerGame& game = machine.View();
    machine.SetGameId(PlayableGameId(game, game.ident.gameName));
    // The default text marks a missing ER. Any other stored value, "0" included, counts as
    // analysed, and the comparison below ignores case, so the two spellings match.
    const std::string er =
        game.files.store->GetString(Section(game), ResultKey(game.settings.bet, "ER"), "not found",
                                    256, ResultsFileOf(game.files.settingsFile));
    return !SameText(er, "not Found");
}

std::string GameAnalysisReport(Machine& machine) {
    LoadShownTable(machine);  // the bet the report is of may be the table's whole bet
    return TableAnalysed(machine) ? ResultsReport(machine) : NotAnalysedReport(machine);
}

bool HasNextTable(const PokerGame& game) {
    return TableLink(game, "NextIndex") != -1;
}

// Table 0 heads the chain, so its PrevIndex is not even read.
bool HasPrevTable(const PokerGame& game) {
    return game.ident.activeTable >= 1 && TableLink(game, "PrevIndex") != -1;
}

bool StepTable(Machine& machine, bool next) {
    const PokerGame& game = machine.View();
    if (!(next ? HasNextTable(game) : HasPrevTable(game))) return false;
    const int table = TableLink(game, next ? "NextIndex" : "PrevIndex");
    // A link below -1 passes the test above but names no table, so the machine stays where it is.
    if (table < 0) return false;
    // Sets the number only; the pay table itself is loaded when the report is next built.
    machine.SetActiveTable(table);
    return true;
}

bool PickAnalysisGame(Machine& machine, const std::string& name) {
    const PokerGame& game = machine.View();
    if (SameText(name, "Sneak Peak Poker")) return false;
    machine.SetGameName(name);
    // A negative stored table becomes 0. Nothing is loaded here either, so the view keeps the
    // former pay table until the next report.
    machine.SetActiveTable(
        std::max(0, game.files.store->GetInt("ActiveTbl", name, 0, game.files.gameFile)));
    return true;
}

// Both text and title are left untouched when the result is false. The pay lines are looked for in
// table 0, whichever table is active.
bool AnalyzeGameRefused(const PokerGame& play, std::string& text, std::string& title) {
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

// Name, table, bet and coin must all be in place before the load, which starts from them. The bet
// is passed as its own limit because the pay table still on the analysis machine may be that of
// another game.
void ShowGameForAnalysis(Machine& analysis, const PokerGame& play) {
    analysis.SetGameName(play.ident.gameName);
    analysis.SetActiveTable(play.ident.activeTable);
    // LoadShownTable keeps this bet and coin, limiting the bet to the table's.
    analysis.SetBetAndCoin(play.settings.bet, play.settings.coinValue, play.settings.bet);
    LoadShownTable(analysis);
}

// The game must be on the machine already, as only the table changes. A negative number falls back
// to table 0.
void SelectTableForAnalysis(Machine& analysis, int table) {
    analysis.SetActiveTable(std::max(0, table));
    LoadShownTable(analysis);
}

// The file name is made from the bet now on the machine, which a load may have limited, so it
// agrees with the report only after the shown table has been loaded.
std::string SummaryFileExplanation(const PokerGame& game) {
    return "The summary file is a semicolon delimited text file that contains the information in "
           "the game analysis dialog box. The file will be named " +
           DataDirectoryOf(game.files.settingsFile) + "/" +
           ExportFileName(game.ident.gameName, game.ident.activeTable,
                          ExportKind(game.settings.bet, "Summary")) +
           ".";
}

std::string DetailFileExplanation(const PokerGame& game) {
    return "The detail file is a semicolon delimited text file that contains the best plays for "
           "every hand. This file can be imported into a database or spreadsheet and sorted by "
           "expected return to create a best play strategy. The file will be named " +
           DataDirectoryOf(game.files.settingsFile) + "/" +
           ExportFileName(game.ident.gameName, game.ident.activeTable,
                          ExportKind(game.settings.bet, "Detail")) +
           ".";
}

}  // namespace quintor

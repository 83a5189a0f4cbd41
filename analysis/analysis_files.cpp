/*
 * Turns the totals and derived figures of a finished analysis into text, and names the sections,
 * keys and files that hold it. FormatResults builds each row once as a semicolon-joined string;
 * WriteResultsSection stores those strings and SummaryLines lays the same ones out under column
 * headings, so both outputs agree to the digit. Readers pick fields by position, so the order in
 * which fields are pushed is a storage format and not just a layout. The variance parts of a
 * multi-hand round go to a section of their own, tied to the main one by a copy of its variance
 * text. Detail lines are built separately, straight from the hold results of one hand.
 */
#include "analysis/analysis_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cards/card.h"
#include "game/number_text.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

// A suit outside the five known ones gives an empty text, so the card is printed with its rank
// alone.
const char* SuitLetter(int suit) {
    switch (suit) {
        case kSpades:
            return "S";
        case kHearts:
            return "H";
        case kClubs:
            return "C";
        case kDiamonds:
            return "D";
        case kStars:
            return "$";
        default:
            return "";
    }
}

// An empty field still gets its separator, which keeps later fields at their index: "a", "" and
// "b" give "a;;b". No fields at all give an empty row.
std::string Join(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += ';';
        row += fields[i];
    }
    return row;
}

}  // namespace

// Takes the smaller of the declared count and the lines really present, then clamps it, so a
// negative count becomes 0. Loops bounded by this result can index both table.lines and the arrays
// of kMaxPayLines entries.
int ResultLineCount(const PayTable& table) {
    const int lines = std::min<int>(table.payLineCount, static_cast<int>(table.lines.size()));
    return std::clamp(lines, 0, kMaxPayLines);
}

int PayColumn(const PayLine& line, int bet) {
    if (bet != 5) return line.payout;
    // The division drops any fraction: a line with payout 250 and maxPayout 4000 gives 800, while
    // one with payout 25 and maxPayout 125 gives 25. MakeHandDistribution calls this again to
    // compare a stored pay with the table, so a change here makes stored results look out of date.
    return line.maxPayout > line.payout ? line.maxPayout / 5 : line.payout;
}

std::string ResultKey(int bet, std::string_view key) {
    if (bet == 5) return std::string(key);
    return "Bet" + std::to_string(bet) + std::string(key);
}

std::string CoinText(double value) {
    return NumberText("%5.2f", value);
}

std::string MoneyText(double value) {
    return NumberText("%19.4lf", value);
}

std::string CountFigure(double value) {
    // Prints no decimals, so a normalised count loses its fraction here. ReadStoredLineCounts
    // allows for that when it adds the counts up again.
    return NumberText("%19.0lf", value);
}

std::string OddsText(double value) {
    return NumberText("%.2f", value);
}

ResultTexts FormatResults(const PayTable& table, int bet, double coinValue,
                          const AnalysisTotals& totals, const AnalysisFigures& figures) {
    const AnalysisTotals& t = totals;
    ResultTexts texts;
    texts.bet = bet;
    texts.coin = CoinText(coinValue);
    texts.er = MoneyText(t.totalReturn);
    texts.cost = MoneyText(figures.cost);
    texts.payout = MoneyText(t.payoutPct);
    texts.variance = MoneyText(figures.variance);

    std::vector<std::string> fields;
    // Slot 6 already holds the sum over all draws, so this loop runs one further than the ones
    // below, whose totals are separate members.
    for (int d = 0; d <= 6; ++d) fields.push_back(CountFigure(t.initHands[d]));
    texts.initHands = Join(fields);

    fields.clear();
    // The six counts take fields 0 to 5 and the total field 6, which puts finalAllPossible at
    // field 7, where ReadStoredLineCounts looks for it.
    for (int d = 0; d < 6; ++d) fields.push_back(CountFigure(t.finalHands[d]));
    fields.push_back(CountFigure(t.finalTotal));
    fields.push_back(CountFigure(t.finalAllPossible));
    texts.final = Join(fields);

    const int lineCount = ResultLineCount(table);
    for (int line = 0; line < lineCount; ++line) {
        const LineFigures& f = figures.lines[line];
        fields.clear();
        // The pay is field 0, the hits are 1 to 6, the total 7 and the All Possible count 8.
        // Fields 0 and 8 are read back later, so new columns can only go at the end. The cast is
        // there because %li takes a long.
        fields.push_back(NumberText("%li", static_cast<long>(PayColumn(table.lines[line], bet))));
        for (int d = 0; d < 6; ++d) fields.push_back(CountFigure(t.lineHits[d][line]));
        fields.push_back(CountFigure(t.lineTotal[line]));
        fields.push_back(CountFigure(t.lineAllPossible[line]));
        fields.push_back("1:" + OddsText(f.odds));
        fields.push_back(OddsText(f.share));
        fields.push_back(MoneyText(f.varianceTerm));
        texts.paylines.push_back(Join(fields));
    }

    fields.clear();
    // A fixed 0 fills the pay column, so that this row has the same field positions as a pay line
    // and its All Possible count is also field 8.
    fields.push_back("0");
    for (int d = 0; d < 6; ++d) fields.push_back(CountFigure(t.nothingHits[d]));
    fields.push_back(CountFigure(t.nothingTotal));
    fields.push_back(CountFigure(t.nothingAllPossible));
    fields.push_back("1:" + OddsText(figures.nothing.odds));
    fields.push_back("0.00");
    fields.push_back(MoneyText(figures.nothing.varianceTerm));
    texts.nothing = Join(fields);

    // The row stays empty for other games, and WriteResultsSection takes that as the sign to write
    // no key. With 9 lines, fields 0 to 8 are the lines and field 9 is the count of hands paying
    // nothing.
    if (figures.secondDraw) {
        fields.clear();
        for (int line = 0; line < lineCount; ++line) {
            fields.push_back(CountFigure(figures.secondDrawAllPossible[line]));
        }
        fields.push_back(CountFigure(figures.secondDrawNothing));
        texts.secondDraw = Join(fields);
    }
    return texts;
}

void WriteResultsSection(ProfileFile& store, const std::string& resultsFile,
                         const std::string& section, const ResultTexts& texts) {
    const char* s = section.c_str();
    const auto put = [&](std::string_view key, const std::string& value) {
        // The key is a temporary string that lives until the end of this statement, so its pointer
        // is valid for the length of the call only.
        store.WriteString(s, ResultKey(texts.bet, key).c_str(), value.c_str(), resultsFile);
    };
    put("Coin", texts.coin);
    put("ER", texts.er);
    put("Cost", texts.cost);
    put("Payout%", texts.payout);
    put("Var", texts.variance);
    put("InitHands", texts.initHands);
    put("Final", texts.final);
    for (std::size_t line = 0; line < texts.paylines.size(); ++line) {
        put("Payline" + std::to_string(line), texts.paylines[line]);
    }
    put("Nothing", texts.nothing);
    if (!texts.secondDraw.empty()) put("SecondDraw", texts.secondDraw);
}

// The draws of the hands are independent, so their variances add up; the deal is shared, so its
// part grows with the square. With a draw variance of 16 and a deal variance of 3, one hand gives
// 19 and three hands give 48 + 27 = 75. Working in double keeps n * n from overflowing an int.
double RoundVariance(const AnalysisFigures& figures, int hands) {
    const double n = hands;
    return n * figures.drawVariance + n * n * figures.dealVariance;
}

std::string RoundsSectionOf(const std::string& section) {
    return section + " Rounds";
}

void WriteRoundsSection(ProfileFile& store, const std::string& resultsFile,
                        const std::string& section, int bet, const AnalysisFigures& figures,
                        const std::string& varianceText) {
    const std::string rounds = RoundsSectionOf(section);
    const auto put = [&](std::string_view key, const std::string& value) {
        store.WriteString(rounds.c_str(), ResultKey(bet, key).c_str(), value.c_str(), resultsFile);
    };
    // This must be the very text stored as "Var" in the main section, since ReadRoundsSection
    // compares the two as strings.
    put("Var", varianceText);
    // Written without thousands separators, because the reader parses the whole text with
    // from_chars, which stops at a comma.
    put("DrawVar", CFormat("%.9f", figures.drawVariance));
    put("DealVar", CFormat("%.9f", figures.dealVariance));
}

bool ReadRoundsSection(ProfileFile& store, const std::string& resultsFile,
                       const std::string& section, int bet, AnalysisFigures& figures) {
    constexpr const char* kAbsent = "not found";
    const std::string rounds = RoundsSectionOf(section);
    const auto get = [&](const std::string& in, std::string_view key) {
        return store.GetString(in, ResultKey(bet, key), kAbsent, 256, resultsFile);
    };
    const std::string variance = get(section, "Var");
    // The test for absence has to come first: if both sections lacked the key, both reads would
    // return the same marker and pass as equal.
    if (variance == kAbsent || get(rounds, "Var") != variance) return false;
    const auto number = [&](std::string_view key, double& value) {
        const std::string text = get(rounds, key);
        // from_chars: the window toolkit may have switched the locale's decimal point.
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // Text left over after the number counts as damage, and the finite test is needed because
        // from_chars also accepts "inf" and "nan".
        return ec == std::errc() && ptr == end && std::isfinite(value) && value >= 0.0;
    };
    // Both values are read into locals first, so a failure on either leaves the caller's figures
    // as they were.
    double draw = 0.0, deal = 0.0;
    if (!number("DrawVar", draw) || !number("DealVar", deal)) return false;
    figures.rounds = true;
    figures.drawVariance = draw;
    figures.dealVariance = deal;
    return true;
}

std::vector<std::string> SummaryLines(const PayTable& table, const ResultTexts& texts) {
    std::vector<std::string> lines;
    lines.push_back("Coin;" + texts.coin);
    if (texts.bet != 5) lines.push_back("Bet;" + std::to_string(texts.bet));
    lines.push_back("ER ($);" + texts.er);
    lines.push_back("Break Even ($);" + texts.cost);
    lines.push_back("Payout%;" + texts.payout);
    lines.push_back("Var;" + texts.variance);
    lines.push_back(
        ";Payout;Draw 0;Draw 1;Draw 2;Draw 3;Draw 4;Draw 5;Total;Summary;Odds;%Return;Variance");
    // These two rows have no pay, so the second semicolon leaves the Payout column blank and the
    // counts start under Draw 0.
    lines.push_back("Init Hands;;" + texts.initHands);
    lines.push_back("Final Hands;;" + texts.final);
    // The description is looked up by row number, so table must be the one the texts were
    // formatted from.
    for (std::size_t line = 0; line < texts.paylines.size(); ++line) {
        lines.push_back(table.lines[line].descr + ";" + texts.paylines[line]);
    }
    lines.push_back("NOTHING;" + texts.nothing);
    return lines;
}

std::string DetailHeader(const PayTable& table) {
    std::vector<std::string> descriptions;
    // Runs from the last line to the first. AppendDetailLine writes its counts in the same
    // reversed order, and the two must change together.
    for (int line = ResultLineCount(table) - 1; line >= 0; --line) {
        descriptions.push_back(table.lines[line].descr);
    }
    return "Hand;BestPlay;CardsDrawn;ER;SuitCombos;TotHands;Nothing;" + Join(descriptions);
}

void AppendDetailLine(std::string& out, const Rules& rules, const HandCards& hand,
                      HoldMask bestHold, const HoldResults& holds, long weight) {
    // The bits of the best hold serve as the index into every per-hold array below.
    const int best = bestHold.Bits();
    for (int p = 0; p < 5; ++p) {
        if (p > 0) out += ' ';
        // The third position gets a placeholder instead of a card, so the hand still shows five
        // places.
        if (rules.variant.pickEmPiles && p == 2) {
            out += "__";
            continue;
        }
        out += RankChar(hand.rank[p]);
        if (hand.rank[p] != kJokerRank) out += SuitLetter(hand.suit[p]);
    }
    out += ';';
    for (int p = 0; p < 5; ++p) {
        // Held cards show their rank and the others an underscore: holding the first two gives two
        // ranks and then "___".
        out += bestHold.Holds(p) ? RankChar(hand.rank[p]) : "_";
    }
    out += ';';
    out += std::to_string(holds.holdCardsDrawn[best]);
    out += ';';
    // %g keeps six significant digits, so 4.1234567 is written as 4.12346.
    out += CFormat("%g", holds.holdValue[best]);
    out += ';';
    out += std::to_string(weight);
    out += ';';
    out += std::to_string(holds.holdDraws[best]);
    out += ';';
    out += std::to_string(holds.holdLosers[best]);
    for (int line = ResultLineCount(rules.payTable) - 1; line >= 0; --line) {
        out += ';';
        out += std::to_string(holds.holdLineCounts[best][line]);
    }
}

std::string WithLineEnds(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Gives "a/b" for "a/b/x.ini" and "." for a bare "x.ini". A file directly under the root needs its
// own case, as cutting at the slash would leave an empty path.
std::string DataDirectoryOf(std::string_view settingsFile) {
    const std::size_t slash = settingsFile.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(settingsFile.substr(0, slash));
}

std::string ResultsFileOf(std::string_view settingsFile) {
    return DataDirectoryOf(settingsFile) + "/Game Analyses.ini";
}

std::string ExportFileName(std::string_view gameName, int tableIndex, std::string_view kind) {
    std::string name;
    for (const char c : gameName) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative, fall
        // below 0x20 and turn into underscores. As it is, "A/B: C" with table 2 and kind "Summary"
        // gives "A_B_ C(2) Summary.txt", and UTF-8 letters survive.
        const auto u = static_cast<unsigned char>(c);
        const bool unsafe = u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':' ||
                            c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        name += unsafe ? '_' : c;
    }
    name += '(';
    name += std::to_string(tableIndex);
    name += ") ";
    name += kind;
    name += ".txt";
    return name;
}

std::string ExportKind(int bet, std::string_view kind) {
    if (bet == 5) return std::string(kind);
    return std::to_string(bet) + (bet == 1 ? " coin " : " coins ") + std::string(kind);
}

}  // namespace quintor

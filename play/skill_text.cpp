/*
 * Turns skill tallies, luck totals and session records into display text without changing any of
 * them. The rates come first, with their own answer for a zero count, and the rule table and
 * session lines print them. LuckLines is the one place that derives the luck figures, so the pane
 * and the plain listing both show what it formatted. The rule table takes its order from
 * CostliestFirst and its last row from TotalOf.
 */
#include "play/skill_text.h"

#include <ctime>

#include "game/number_text.h"

namespace quintor {

namespace {

constexpr int kRuleWidth = 44;

std::string Signed(double dollars) {
    return CFormat("%+.2f", dollars);
}

// The format's width pads a short name but does not cut a long one, so the cut is made here: 50
// characters become the first 41 and three dots, exactly kRuleWidth.
std::string Fitted(const std::string& rule) {
    if (static_cast<int>(rule.size()) <= kRuleWidth) return rule;
    return rule.substr(0, kRuleWidth - 3) + "...";
}

}  // namespace

double MissRate(const RuleTally& tally) {
    return tally.faced > 0 ? static_cast<double>(tally.missed) / static_cast<double>(tally.faced)
                           : 0.0;
}

// A session that lost $2.50 over 200 hands gives 1.25.
double CostPerHundredHands(const SessionSkill& session) {
    return session.hands > 0 ? session.cost * 100.0 / static_cast<double>(session.hands) : 0.0;
}

// With won 12, heldReturn 10 and bestReturn 11, luck shows +2.00 and skill -1.00.
std::vector<LuckLine> LuckLines(const LuckTally& luck) {
    return {
        {"Hands", std::to_string(luck.hands)},
        {"Won ($)", CFormat("%.2f", luck.won)},
        {"Best play on the same cards ($)", CFormat("%.2f", luck.bestWon)},
        {"Exp. return of your holds ($)", CFormat("%.2f", luck.heldReturn)},
        {"Exp. return of best play ($)", CFormat("%.2f", luck.bestReturn)},
        {"Luck: won less your holds' ($)", Signed(luck.won - luck.heldReturn)},
        {"Skill: your holds' less best ($)", Signed(luck.heldReturn - luck.bestReturn)},
    };
}

std::string RuleTableText(const std::map<std::string, RuleTally>& rules) {
    if (rules.empty()) return "No hands graded yet\n";
    std::string text = CFormat("%-*s %7s %7s %10s %10s\n", kRuleWidth, "Rule", "Faced", "Missed",
                               "Miss rate", "Cost ($)");
    for (const RuleRow& row : CostliestFirst(rules)) {
        text +=
            CFormat("%-*s %7ld %7ld %9.1f%% %10.4f\n", kRuleWidth, Fitted(row.rule).c_str(),
                    row.tally.faced, row.tally.missed, 100.0 * MissRate(row.tally), row.tally.cost);
    }
    // The total rate comes from summed counts, not from averaged rows: 1 missed of 10 and 0 of 90
    // make 1.0%, not 5.0%.
    const RuleTally total = TotalOf(rules);
    text += CFormat("%-*s %7ld %7ld %9.1f%% %10.4f\n", kRuleWidth, "All rules", total.faced,
                    total.missed, 100.0 * MissRate(total), total.cost);
    return text;
}

std::string LuckPaneText(const LuckTally& session, const LuckTally& all) {
    const std::vector<LuckLine> now = LuckLines(session), ever = LuckLines(all);
    std::string text = "Luck against skill\tSession\tAll time";
    // One index serves both lists because LuckLines returns the same labels in the same order for
    // every tally.
    for (std::size_t i = 0; i < ever.size(); ++i) {
        text += "\r\n" + ever[i].label + "\t" + now[i].value + "\t" + ever[i].value;
    }
    return text;
}

std::string LuckText(const std::vector<LuckLine>& lines) {
    std::string text;
    for (const LuckLine& line : lines) text += line.label + ": " + line.value + "\n";
    return text;
}

std::string SessionsText(const std::vector<SessionSkill>& sessions) {
    std::string text;
    for (const SessionSkill& s : sessions) {
        const std::time_t start = static_cast<std::time_t>(s.start);
        std::tm utc{};
        gmtime_r(&start, &utc);
        char when[32];
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &utc);
        text +=
            CFormat("%s  %6ld hands  %8.4f per 100 hands\n", when, s.hands, CostPerHundredHands(s));
    }
    return text;
}

}  // namespace quintor

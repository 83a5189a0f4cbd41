#pragma once

// The texts of the skill records (play/skill_record.h): the table of rules, the lines of luck
// against skill and the sessions' cost per hundred hands. The command line prints them; the skill
// pane shows the same figures.

#include <string>
#include <vector>

#include "play/skill_record.h"

namespace quintor {

// The share of a rule's hands missed, 0 for none faced.
double MissRate(const RuleTally& tally);
// Dollars lost against best play per hundred graded hands of a session, 0 for none.
double CostPerHundredHands(const SessionSkill& session);

// One line of luck against skill: a label and its figure, in dollars ("%.2f"; the last two
// signed).
struct LuckLine {
    std::string label;
    std::string value;
};
std::vector<LuckLine> LuckLines(const LuckTally& luck);

// The rules, the costliest first, as fixed-width columns (Rule, Faced, Missed, Miss rate, Cost),
// and a line of their totals; lines end in "\n". "No hands graded yet" for none.
std::string RuleTableText(const std::map<std::string, RuleTally>& rules);
// Luck against skill as the statistics panes show figures: a heading line, then per line the
// label, a tab, the session's figure, a tab, all time's; "\r\n" between lines.
std::string LuckPaneText(const LuckTally& session, const LuckTally& all);
// The luck lines as "label: value" lines.
std::string LuckText(const std::vector<LuckLine>& lines);
// One line per session kept: its start (UTC, "YYYY-MM-DD HH:MM"), hands and cost per hundred.
std::string SessionsText(const std::vector<SessionSkill>& sessions);

}  // namespace quintor

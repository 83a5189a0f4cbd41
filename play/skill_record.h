#pragma once

// The player's skill records of one game and table. Every hand the player plays (autoplay plays
// none) is graded against the full list of the table's strategy card when one is at hand: the rule
// that fits the dealt hand (the card's first fitting rule), whether the hold was best play, and
// what the miss cost. Hands on which that rule is not best play (the full list's exceptions) are a
// row of their own. Beside them, luck against skill: what the hold drawn won, what best play would
// have won from the same replacement cards (drawn in the same order, so both share the deck), and
// the expected return of each. Both are kept for the session and for all time; all time, and the
// sessions' history, in the statistics section of the game file.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/hold_mask.h"

namespace quintor {

struct PokerGame;
struct StrategyCard;

// The row of the hands whose best play no rule of the full list names.
inline constexpr const char* kExceptionsRow = "Exceptions (no rule plays them best)";
// The most rule rows and earlier sessions the game file keeps.
inline constexpr int kMaxSkillRules = 200;
inline constexpr int kMaxSkillSessions = 60;

// Hands faced and missed under one rule, and what the misses cost in dollars.
struct RuleTally {
    long faced = 0;
    long missed = 0;
    double cost = 0.0;
};

// Luck against skill, in dollars: what was won, what best play would have won on the same cards,
// and the expected returns of the holds made and of best play.
struct LuckTally {
    long hands = 0;
    double won = 0.0;
    double bestWon = 0.0;
    double heldReturn = 0.0;
    double bestReturn = 0.0;
};

// One session of graded hands, for the chart of cost per hundred hands.
struct SessionSkill {
    std::int64_t start = 0;  // whole seconds of the clock
    long hands = 0;
    long missed = 0;
    double cost = 0.0;
};

struct SkillRecords {
    std::map<std::string, RuleTally> rules;         // all time, by rule name
    std::map<std::string, RuleTally> sessionRules;  // this session, never stored
    LuckTally luck;
    LuckTally sessionLuck;
    std::vector<SessionSkill> sessions;  // earlier sessions, the oldest first
    SessionSkill session;                // this one (its totals over sessionRules)
};

// The grade of one hold of the dealt hand. A round of several hands is one hold: it faces its
// rule once and misses once, its cost is every hand's (hands x the single hand's, as the error
// log has it), and the session counts all its hands, so the cost per hundred hands is per hand
// played.
struct HandGrade {
    bool graded = false;  // false without a ready card
    std::string rule;     // the row it counts under
    bool missed = false;
    double cost = 0.0;  // dollars lost against best play, the whole round's
    int hands = 1;      // hands of the round
};

// Grades the hold `mask` of the machine's dealt hand (its hold analysis made) against `card`.
HandGrade GradeHold(const PokerGame& game, const StrategyCard* card, HoldMask mask);
// Counts a grade into the session and all time.
void RecordGrade(SkillRecords& records, const HandGrade& grade);

// What best play would win, in credits, from the dealt hand and the replacement cards the draw
// is about to take (standard hands and Pick 'Em).
int BestPlayWin(PokerGame& game);
// Counts a drawn hand: bestWin from BestPlayWin before the draw, `held` the hold drawn, the
// machine's last win after it. A round of several hands counts all of them: the round's win,
// and best play's on every hand (the round's drawBestPlay set before the draw).
void RecordLuck(PokerGame& game, int bestWin, HoldMask held);

// The rows sorted for showing: the costliest first (then the most missed, then by name).
struct RuleRow {
    std::string rule;
    RuleTally tally;
};
std::vector<RuleRow> CostliestFirst(const std::map<std::string, RuleTally>& rules);

// Totals over a table of rules.
RuleTally TotalOf(const std::map<std::string, RuleTally>& rules);

// The line texts of a rule record ("faced,missed,cost,name"), a session ("start,hands,missed,
// cost"); Parse* false (nothing set) for a text that is not one.
std::string RuleText(const std::string& rule, const RuleTally& tally);
bool ParseRuleText(const std::string& text, std::string& rule, RuleTally& tally);
std::string SessionText(const SessionSkill& session);
bool ParseSessionText(const std::string& text, SessionSkill& session);
// "hands,won,bestWon,heldReturn,bestReturn"; "" for no hands.
std::string LuckText(const LuckTally& luck);
bool ParseLuckText(const std::string& text, LuckTally& luck);

// A fresh session of the records (a game loaded): session tallies cleared, started at `now` (after
// every stored session).
void StartSkillSession(SkillRecords& records, std::int64_t now);

// The sessions to keep: the earlier ones and this one when it graded a hand, the newest
// kMaxSkillSessions.
std::vector<SessionSkill> SessionsToKeep(const SkillRecords& records);

}  // namespace quintor

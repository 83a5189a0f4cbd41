#pragma once

// The drill's schedule: the hands and rules the player is drilled on, each coming back by spaced
// repetition. A hand or rule played right waits longer each time it is right again (ten minutes,
// then three times as long after each further right answer); a miss brings it back soon, after a
// few other hands. Among those due, the ones missed last and those of the costliest rules come
// first. The schedule is a record of the machine, kept with the skill records in the game file.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "play/skill_record.h"

namespace quintor {

inline constexpr int kDrillLength = 25;     // hands of one drill
inline constexpr int kMaxDrillItems = 100;  // items the game file keeps
inline constexpr int kMissGapHands = 3;     // other hands before a miss comes back
inline constexpr std::int64_t kFirstWaitSeconds = 600;
inline constexpr int kWaitGrowth = 3;

// One thing to drill: a logged hand ("hand:" and its ten deck indices, the five dealt and the
// five replacement cards) or a rule of the card ("rule:" and its name), dealt as a fresh hand it
// fits.
struct DrillItem {
    std::string key;
    int box = 0;             // right answers in a row
    std::int64_t due = 0;    // clock seconds from which it is due
    long notBeforeHand = 0;  // the drill hand from which it may come back
};

// The score of the drill in progress.
struct DrillScore {
    int hands = 0;
    int right = 0;
    int missed = 0;
    double cost = 0.0;                     // dollars against best play
    std::vector<std::string> missedRules;  // in the order first missed
};

struct DrillSchedule {
    std::vector<DrillItem> items;
    long handsDealt = 0;  // drill hands dealt, all time
    DrillScore score;     // this drill's, never stored
    std::string current;  // the key of the hand being played ("" for a random fresh hand)
};

std::string HandKey(const std::array<int, 5>& hand, const std::array<int, 5>& draws);
// The ten cards of a hand key; false for any other key.
bool ParseHandKey(const std::string& key, std::array<int, 5>& hand, std::array<int, 5>& draws);
std::string RuleKey(const std::string& rule);
// The rule of a rule key; "" for any other key.
std::string RuleOfKey(const std::string& key);

// Adds an item due at once unless it is there (the oldest items make room past the limit).
void AddDrillItem(DrillSchedule& schedule, const std::string& key, std::int64_t now);

// The item to deal next, or nullptr when none is due: due (its time come and its gap of hands
// over), missed last before those right, then the costlier rule (`rules`, by name), then the
// earliest due.
const DrillItem* NextDrillItem(const DrillSchedule& schedule,
                               const std::map<std::string, RuleTally>& rules, std::int64_t now);

// The rules worth a fresh hand: those missed, by cost times miss rate, the worst first.
std::vector<std::string> RulesToDrill(const std::map<std::string, RuleTally>& rules, int most);

// Books the answer on the item being played (none for a random fresh hand) and in the score:
// right, or missed at `cost` under `rule`. The drill hand count moves on.
void RecordDrillAnswer(DrillSchedule& schedule, bool right, double cost, const std::string& rule,
                       std::int64_t now);

// The drill is over after kDrillLength hands.
bool DrillFinished(const DrillSchedule& schedule);
// Its score as the message at its end shows it.
std::string DrillScoreText(const DrillScore& score);

// "box,due,notBefore,key"; Parse false for anything else.
std::string DrillItemText(const DrillItem& item);
bool ParseDrillItemText(const std::string& text, DrillItem& item);

}  // namespace quintor

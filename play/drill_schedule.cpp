/*
 * Works out which drill item to deal next and how long it then rests, all on a DrillSchedule that
 * the caller owns. Items are known by their key text: AddDrillItem puts them in, NextDrillItem
 * picks one, and RecordDrillAnswer finds it again through schedule.current. That key must
 * therefore name the dealt item before the answer is booked. Time comes in as a parameter and no
 * clock is read here, so the results depend on the arguments alone. The text functions turn items
 * into stored lines and read them back, checking each field before an item is accepted.
 */
#include "play/drill_schedule.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "cards/card.h"
#include "game/number_text.h"
#include "game/pay_table.h"
#include "play/skill_text.h"

namespace quintor {

namespace {

constexpr std::string_view kHandPrefix = "hand:";
constexpr std::string_view kRulePrefix = "rule:";
constexpr std::size_t kMaxKeyChars = 170;
// Bounds the growth of the wait: box 20 waits 600 * 3^19 = 697,356,880,200 seconds, which fits 64
// bits and stays far below the 2^50 limit ParseDrillItemText sets on a due time.
constexpr int kMaxBox = 20;

// The number must fill the whole field, so "12x", an empty field and a leading blank or "+" all
// fail. A number out of range may already be in value when the result is false, so callers read
// into locals.
template <class Number>
bool ReadWhole(std::string_view field, Number& value, Number low, Number high) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc{} && end == field.data() + field.size() && value >= low &&
           value <= high;
}

// Cuts the next field off the front of text and drops its separator. Without a separator the whole
// rest is the field and text becomes empty.
std::string_view NextField(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    const std::string_view field = text.substr(0, at);
    text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
    return field;
}

// Box 1 waits 600 seconds, box 2 waits 1800 and box 3 waits 5400: the loop multiplies once for
// each box after the first.
std::int64_t WaitAfter(int box) {
    std::int64_t wait = kFirstWaitSeconds;
    for (int i = 1; i < box; ++i) wait *= kWaitGrowth;
    return wait;
}

// A hand key yields an empty rule name, so logged hands cost 0 here unless the tallies hold that
// name, and they rank behind due rules that have a cost.
double RuleCost(const std::map<std::string, RuleTally>& rules, const std::string& key) {
    const std::string rule = RuleOfKey(key);
    const auto it = rules.find(rule);
    return it == rules.end() ? 0.0 : it->second.cost;
}

}  // namespace

// The order of the cards is part of the key: the same cards dealt in another order make a
// different item.
std::string HandKey(const std::array<int, 5>& hand, const std::array<int, 5>& draws) {
    std::string key(kHandPrefix);
    for (int i = 0; i < 5; ++i) key += std::to_string(hand[i]) + " ";
    for (int i = 0; i < 5; ++i) key += std::to_string(draws[i]) + (i < 4 ? " " : "");
    return key;
}

bool ParseHandKey(const std::string& key, std::array<int, 5>& hand, std::array<int, 5>& draws) {
    std::string_view rest = key;
    if (!rest.starts_with(kHandPrefix)) return false;
    rest.remove_prefix(kHandPrefix.size());
    std::array<int, 10> cards{};
    for (int& c : cards) {
        // Running out of text before the tenth card fails here; text left over after it fails
        // below.
        if (rest.empty() || !ReadWhole(NextField(rest, ' '), c, 0, kDeckSlots - 1)) return false;
    }
    if (!rest.empty()) return false;
    // All ten cards come from one deck, so an index that appears twice, even once in the hand and
    // once in the draws, marks a damaged key.
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < i; ++j) {
            if (cards[i] == cards[j]) return false;
        }
    }
    // The outputs are written only now, so a rejected key leaves the caller's arrays as they were.
    std::copy(cards.begin(), cards.begin() + 5, hand.begin());
    std::copy(cards.begin() + 5, cards.end(), draws.begin());
    return true;
}

std::string RuleKey(const std::string& rule) {
    return std::string(kRulePrefix) + rule;
}

std::string RuleOfKey(const std::string& key) {
    return key.starts_with(kRulePrefix) ? key.substr(kRulePrefix.size()) : std::string();
}

// A key already on the list keeps its box and due time, so adding it again does not undo the
// progress made on it.
void AddDrillItem(DrillSchedule& schedule, const std::string& key, std::int64_t now) {
    auto& items = schedule.items;
    if (std::any_of(items.begin(), items.end(), [&](const DrillItem& i) { return i.key == key; })) {
        return;
    }
    // New items go to the end, so the front one was added longest ago. Erasing moves the others,
    // and a pointer from NextDrillItem is no longer valid afterwards.
    if (items.size() >= static_cast<std::size_t>(kMaxDrillItems)) items.erase(items.begin());
    items.push_back({key, 0, now, schedule.handsDealt});
}

// One pass keeps the best candidate so far; on a full tie the item earlier in the list stays. The
// result points into schedule.items and lasts only until that list changes.
const DrillItem* NextDrillItem(const DrillSchedule& schedule,
                               const std::map<std::string, RuleTally>& rules, std::int64_t now) {
    const DrillItem* next = nullptr;
    for (const DrillItem& item : schedule.items) {
        if (item.due > now || item.notBeforeHand > schedule.handsDealt) continue;
        if (next == nullptr) {
            next = &item;
            continue;
        }
        // Exactly one of the two is in box 0, and it wins whatever the costs. Newly added items
        // are in box 0 too, so they rank with the missed ones.
        if ((item.box == 0) != (next->box == 0)) {
            if (item.box == 0) next = &item;
            continue;
        }
        const double a = RuleCost(rules, item.key), b = RuleCost(rules, next->key);
        if (a != b) {
            if (a > b) next = &item;
            continue;
        }
        if (item.due < next->due) next = &item;
    }
    return next;
}

std::vector<std::string> RulesToDrill(const std::map<std::string, RuleTally>& rules, int most) {
    std::vector<std::pair<double, std::string>> worst;
    for (const auto& [rule, tally] : rules) {
        if (tally.missed == 0 || rule == kExceptionsRow) continue;
        // A rule that cost 10 at a miss rate of 0.1 weighs 1, and one that cost 4 at a rate of 0.5
        // weighs 2 and comes first.
        worst.emplace_back(tally.cost * MissRate(tally), rule);
    }
    // Equal weights keep the name order of the map, so the same tallies give the same list each
    // time.
    std::stable_sort(worst.begin(), worst.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> names;
    for (const auto& [weight, rule] : worst) {
        if (static_cast<int>(names.size()) >= most) break;
        names.push_back(rule);
    }
    return names;
}

void RecordDrillAnswer(DrillSchedule& schedule, bool right, double cost, const std::string& rule,
                       std::int64_t now) {
    for (DrillItem& item : schedule.items) {
        // With no current key the hand was a random one: no item moves, but the score and the hand
        // count below still do.
        if (schedule.current.empty() || item.key != schedule.current) continue;
        if (right) {
            item.box = std::min(item.box + 1, kMaxBox);
            item.due = now + WaitAfter(item.box);
            item.notBeforeHand = schedule.handsDealt + 1;
        } else {
            item.box = 0;
            item.due = now;
            // handsDealt still leaves out this hand, hence the 1. A miss at 10 gives 14; the count
            // then becomes 11, and the item may return once hands 11, 12 and 13 have been played.
            item.notBeforeHand = schedule.handsDealt + 1 + kMissGapHands;
        }
    }
    DrillScore& score = schedule.score;
    score.hands += 1;
    if (right) {
        score.right += 1;
    } else {
        score.missed += 1;
        score.cost += cost;
        if (!rule.empty() && std::find(score.missedRules.begin(), score.missedRules.end(), rule) ==
                                 score.missedRules.end()) {
            score.missedRules.push_back(rule);
        }
    }
    schedule.handsDealt += 1;
}

bool DrillFinished(const DrillSchedule& schedule) {
    return schedule.score.hands >= kDrillLength;
}

std::string DrillScoreText(const DrillScore& score) {
    std::string text = CFormat("Drill over: %i hands, %i right, %i missed.\r\n", score.hands,
                               score.right, score.missed);
    text += CFormat("Cost against best play ($): %.4f\r\n", score.cost);
    if (score.missedRules.empty()) {
        text += "No rule missed.";
    } else {
        text += "Rules missed:";
        for (const std::string& rule : score.missedRules) text += "\r\n  " + rule;
    }
    return text;
}

// The key goes last because a rule name may contain commas; the parser takes all that follows the
// third comma as the key.
std::string DrillItemText(const DrillItem& item) {
    return CFormat("%i,%lld,%ld,", item.box, static_cast<long long>(item.due), item.notBeforeHand) +
           item.key;
}

bool ParseDrillItemText(const std::string& text, DrillItem& item) {
    std::string_view rest = text;
    DrillItem d;
    // The fields are cut off in the order they are tested, so these conditions must keep the order
    // in which DrillItemText writes.
    if (!ReadWhole(NextField(rest, ','), d.box, 0, kMaxBox) ||
        !ReadWhole(NextField(rest, ','), d.due, std::int64_t{0}, std::int64_t{1} << 50) ||
        !ReadWhole(NextField(rest, ','), d.notBeforeHand, 0L, kMaxStoredCount) ||
        rest.size() > kMaxKeyChars) {
        return false;
    }
    d.key = std::string(rest);
    std::array<int, 5> hand{}, draws{};
    const std::string rule = RuleOfKey(d.key);
    const bool cleanRule = !rule.empty() && std::none_of(rule.begin(), rule.end(), [](char c) {
        // The cast keeps bytes above 0x7F from turning negative where char is signed, which would
        // refuse names with such letters.
        return static_cast<unsigned char>(c) < 0x20;
    });
    if (!cleanRule && !ParseHandKey(d.key, hand, draws)) return false;
    // item changes only when the whole line is valid.
    item = std::move(d);
    return true;
}

}  // namespace quintor

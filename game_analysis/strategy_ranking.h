#pragma once

// The ranking behind the strategy cards, on plain numbers: starting hands with the exact values of
// their holds, the rules that fit each hold, and ranked lists of rules. Playing a list keeps, in
// each hand, the hold of the first rule that fits one (the lowest such hold); a list's loss is the
// weighted value it gives up against the best hold. Values are integers (a hold's pay over all its
// draws scaled to one common number of draws), so every sum is exact and does not depend on the
// order of adding or on the number of threads.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace quintor::ranking {

// Exact sums of weighted values (which pass 2^63 on the larger decks).
__extension__ typedef __int128 Wide;

// The holds of every starting hand that matter to the rules: per hand the distinct exact
// descriptions ("fines") of its holds, each with the value of its lowest hold, in pick order.
struct HandSet {
    std::vector<std::int64_t> weight;  // the factor of each hand's values in the sums
    std::vector<std::int64_t> deals;   // real deals per hand; empty: the weights are the deals
    std::vector<std::int64_t> best;    // the best hold's value
    std::vector<std::int32_t> begin;   // entries of hand h: [begin[h], begin[h + 1])
    std::vector<std::int32_t> fine;
    std::vector<std::int64_t> value;
    int fines = 0;

    int Hands() const { return static_cast<int>(weight.size()); }
    std::int64_t Deals(int h) const {
        return deals.empty() ? weight[static_cast<std::size_t>(h)]
                             : deals[static_cast<std::size_t>(h)];
    }
};

// Rules as the sets of fines they fit; fitsOf[rule] ascending.
struct RuleSet {
    std::vector<std::vector<std::int32_t>> fitsOf;
    int Rules() const { return static_cast<int>(fitsOf.size()); }
};

// What a ranked list does over every hand.
struct ListResult {
    Wide total = 0;                         // sum of weight * value kept
    std::vector<std::int32_t> chosenRule;   // per hand: the rule that decides (-1 none)
    std::vector<std::int32_t> chosenEntry;  // and the entry (hold) it keeps
    std::vector<std::int64_t> chosenValue;
};

// Which rules fit each fine (the inverse of RuleSet::fitsOf), which hands hold each fine, and per
// entry of a hand the rules whose first fitting entry in the hand it is. It depends on the hands
// and rules only, so one index serves every search below on them (each takes the index built
// from the hands and rules it is given).
struct Index {
    std::vector<std::vector<std::int32_t>> rulesOf;
    std::vector<std::int32_t> handsBegin;
    std::vector<std::int32_t> handsOf;
    // The first fits as list entryFirsts[e] of the lists [firstBegin[l], firstBegin[l + 1]) of
    // firstRules. List f < fines holds every rule fitting fine f (what an entry gets when no
    // entry before it shares a rule with it); the others are shared by every entry with the same
    // fine and the same fines sharing rules with it before it.
    std::vector<std::int32_t> entryFirsts;
    std::vector<std::int32_t> firstBegin;
    std::vector<std::int32_t> firstRules;
};

Index BuildIndex(const HandSet& hands, const RuleSet& rules);

inline double Percent(Wide value, double denominator) {
    return static_cast<double>(value) / denominator * 100.0;
}

// The hands merged for the searches below: hands with the same fines in the same order keep the
// same hold under every list, so they become one hand of weight 1 whose values and best value are
// the weighted sums of theirs and whose deals are theirs added up. Every sum of the searches, and
// with it every list they build (their ties are settled by rules and places, never by hands), is
// the same as on the hands themselves; no sum passes the hands' total of weighted best values.
HandSet MergeAlike(const HandSet& hands);

ListResult PlayList(const HandSet& hands, const RuleSet& rules, const std::vector<int>& order);

// Greedy choice of rules: starts from `order` (which must end with a rule fitting every hand, kept
// last) and, for each limit in `limits` in turn, adds the rule and place that gain the most one
// at a time (or takes off the rule that costs least, when the list is longer than the limit);
// at each limit the list is polished (rules moved to better places, exchanged for better ones).
// Returns one order per limit. Stops early (returning what it has) when `stop` is set.
std::vector<std::vector<int>> GreedyLists(const HandSet& hands, const RuleSet& rules,
                                          const Index& index, std::vector<int> order,
                                          const std::vector<int>& limits, int threads,
                                          const std::atomic<bool>& stop,
                                          const std::function<void(double)>& progress);

// A wider search around a polished list of its own length (which must end with a rule fitting
// every hand): each rule in turn is taken off and, for each of the few additions that would gain
// the most in its stead (not only the best one, which often puts the rule back), that addition is
// made, then the best one after it, and the rule that costs least is taken off again. So a broad
// rule ("4 suited cards") can give way to two narrower ones at their own places, at the price of
// a rule worth less. The change that gains the most is kept and the list polished again. Returns
// the list, never one that returns less.
std::vector<int> RefineList(const HandSet& hands, const RuleSet& rules, const Index& index,
                            std::vector<int> order, int threads, const std::atomic<bool>& stop);

// A list built from the top: each next rule is the one that loses least against the best hold
// per hand it would decide among the hands no rule above decides; `lastRule` (fitting every
// hand) ends it. At most `cap` rules.
std::vector<int> TopDownList(const HandSet& hands, const RuleSet& rules, const Index& index,
                             int lastRule, int cap, const std::atomic<bool>& stop);

// Moves each rule of the list (but the last) to its best place, repeatedly, until no move gains or
// `passes` passes are done.
void Reposition(const HandSet& hands, const RuleSet& rules, const Index& index,
                std::vector<int>& order, int passes, const std::atomic<bool>& stop);

}  // namespace quintor::ranking

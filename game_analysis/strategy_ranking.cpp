/*
 * Scores ordered rule lists against a set of hands and greedily builds such lists. A hand is a run
 * of entries, each with a fine and a value; the earliest listed rule that fits one of its fines
 * decides the hand and takes the first entry it fits. Entry order therefore matters throughout:
 * MergeAlike joins hands only when their fine sequences are equal, and PlayList and TopDownList
 * both resolve a rule to its first fitting entry. BuildIndex provides the lookups by fine that
 * TopDownList walks, so the index must come from the same hands and rules.
 */
#include "game_analysis/strategy_ranking.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "game_analysis/strategy_list_state.h"

namespace quintor::ranking {

namespace {

// Inverts both relations by fine: rulesOf gives the rules fitting a fine in ascending order, and
// handsBegin with handsOf gives the hands holding it. A hand with the same fine in two entries is
// listed twice, so readers of handsOf must tolerate repeats.
Index BuildBaseIndex(const HandSet& hands, const RuleSet& rules) {
    Index index;
    index.rulesOf.resize(static_cast<std::size_t>(hands.fines));
    for (int r = 0; r < rules.Rules(); ++r) {
        for (const std::int32_t f : rules.fitsOf[static_cast<std::size_t>(r)])
            index.rulesOf[static_cast<std::size_t>(f)].push_back(r);
    }
    std::vector<std::int32_t> count(static_cast<std::size_t>(hands.fines) + 1, 0);
    // Counting sort: each count goes one slot to the right, so the running sum leaves the start of
    // each fine's block. Fines with 2, 0 and 3 entries give 0, 2, 0, 3 and then 0, 2, 2, 5.
    for (const std::int32_t f : hands.fine) ++count[static_cast<std::size_t>(f) + 1];
    for (std::size_t i = 1; i < count.size(); ++i) count[i] += count[i - 1];
    // Copied before the fill below, which uses count as write cursors and moves each start to the
    // end of its block.
    index.handsBegin = count;
    index.handsOf.resize(hands.fine.size());
    for (int h = 0; h < hands.Hands(); ++h) {
        for (int e = hands.begin[static_cast<std::size_t>(h)];
             e < hands.begin[static_cast<std::size_t>(h) + 1]; ++e) {
            const auto f = static_cast<std::size_t>(hands.fine[static_cast<std::size_t>(e)]);
            index.handsOf[static_cast<std::size_t>(count[f]++)] = h;
        }
    }
    return index;
}

// Gives each hand entry the list of rules whose first fitting entry in that hand is this one: the
// rules of its fine minus those that fit an earlier entry. If a hand holds fines 5 then 7, rule 1
// fits both and rule 2 fits only 7, the entry for 7 gets just rule 2. Equal lists are stored once
// per key, so entries in many hands can point to the same one. Needs rulesOf to be filled.
void AddFirstFits(const HandSet& hands, const RuleSet& rules, Index& index) {
    const auto fines = static_cast<std::size_t>(hands.fines);
    const std::size_t words = (fines + 63) / 64;
    // Which fines share a rule: a bit matrix, fine by fine.
    std::vector<std::uint64_t> shares(fines * words, 0);
    for (std::size_t f = 0; f < fines; ++f) {
        std::uint64_t* row = shares.data() + f * words;
        for (const std::int32_t r : index.rulesOf[f]) {
            // A fine with at least one rule also shares with itself, so a repeated fine in a hand
            // sees its earlier copy and ends up with an empty list.
            for (const std::int32_t g : rules.fitsOf[static_cast<std::size_t>(r)])
                row[static_cast<std::size_t>(g) / 64] |= std::uint64_t{1} << (g % 64);
        }
    }
    std::vector<std::int32_t> ruleStamp(static_cast<std::size_t>(rules.Rules()), -1);
    index.firstBegin.assign(1, 0);
    index.firstRules.clear();
    // Lists 0 to fines - 1 are the full rule lists of the fines, for entries with no earlier fine
    // sharing a rule. List i spans firstBegin[i] up to firstBegin[i + 1].
    for (std::size_t f = 0; f < fines; ++f) {
        index.firstRules.insert(index.firstRules.end(), index.rulesOf[f].begin(),
                                index.rulesOf[f].end());
        index.firstBegin.push_back(static_cast<std::int32_t>(index.firstRules.size()));
    }
    // The other lists by their key: the fine, then the fines before it sharing rules, ascending.
    std::vector<std::int32_t> keyBegin{0};
    std::vector<std::int32_t> keyFines;
    std::unordered_map<std::uint64_t, std::int32_t> firstKey;  // hash -> first list with it
    std::vector<std::int32_t> sameHash;                        // next list with the same hash
    std::vector<std::int32_t> key;
    int stampValue = 0;
    index.entryFirsts.assign(hands.fine.size(), 0);
    for (int h = 0; h < hands.Hands(); ++h) {
        const int begin = hands.begin[static_cast<std::size_t>(h)];
        const int end = hands.begin[static_cast<std::size_t>(h) + 1];
        for (int e = begin; e < end; ++e) {
            const std::int32_t g = hands.fine[static_cast<std::size_t>(e)];
            const std::uint64_t* row = shares.data() + static_cast<std::size_t>(g) * words;
            key.assign(1, g);
            for (int d = begin; d < e; ++d) {
                const std::int32_t f = hands.fine[static_cast<std::size_t>(d)];
                if ((row[static_cast<std::size_t>(f) / 64] >> (f % 64) & 1) != 0) key.push_back(f);
            }
            if (key.size() == 1) {
                index.entryFirsts[static_cast<std::size_t>(e)] = g;
                continue;
            }
            // The fine itself stays in front; only the earlier ones are sorted, because the rules
            // they exclude do not depend on their order in the hand. This lets differently ordered
            // hands reuse a list.
            std::sort(key.begin() + 1, key.end());
            std::uint64_t hash = 1469598103934665603ull;
            for (const std::int32_t k : key)
                hash = (hash ^ static_cast<std::uint64_t>(k)) * 1099511628211ull;
            // A new hash starts with an empty chain, marked by -1. Different keys may have the
            // same hash, so the chain is walked and the fines themselves compared.
            const auto [it, inserted] = firstKey.try_emplace(hash, -1);
            std::int32_t found = -1;
            for (std::int32_t k = it->second; k >= 0 && found < 0;
                 k = sameHash[static_cast<std::size_t>(k)]) {
                const auto kb = keyBegin[static_cast<std::size_t>(k)];
                const auto ke = keyBegin[static_cast<std::size_t>(k) + 1];
                if (std::equal(key.begin(), key.end(), keyFines.begin() + kb,
                               keyFines.begin() + ke))
                    found = k;
            }
            if (found < 0) {
                found = static_cast<std::int32_t>(sameHash.size());
                sameHash.push_back(it->second);
                it->second = found;
                keyFines.insert(keyFines.end(), key.begin(), key.end());
                keyBegin.push_back(static_cast<std::int32_t>(keyFines.size()));
                // A fresh stamp for each new list marks the rules excluded by earlier fines
                // without clearing ruleStamp in between.
                ++stampValue;
                for (std::size_t k = 1; k < key.size(); ++k) {
                    for (const std::int32_t r : index.rulesOf[static_cast<std::size_t>(key[k])])
                        ruleStamp[static_cast<std::size_t>(r)] = stampValue;
                }
                for (const std::int32_t r : index.rulesOf[static_cast<std::size_t>(g)]) {
                    if (ruleStamp[static_cast<std::size_t>(r)] != stampValue)
                        index.firstRules.push_back(r);
                }
                index.firstBegin.push_back(static_cast<std::int32_t>(index.firstRules.size()));
            }
            // Keyed lists are numbered after the per-fine ones: with 10 fines, the third keyed
            // list (found = 2) is list 12.
            index.entryFirsts[static_cast<std::size_t>(e)] =
                static_cast<std::int32_t>(fines) + found;
        }
    }
}

}  // namespace

// Plays the list on each hand by first reducing it to one place and one rule per fine, the
// earliest listed rule that fits, so a hand then needs only a scan of its entries. A hand that no
// listed rule fits keeps rule and entry -1 and adds 0 to the total. Rules absent from the order
// are ignored.
ListResult PlayList(const HandSet& hands, const RuleSet& rules, const std::vector<int>& order) {
    std::vector<int> place(static_cast<std::size_t>(rules.Rules()), -1);
    for (std::size_t i = 0; i < order.size(); ++i)
        place[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    std::vector<int> fineRule(static_cast<std::size_t>(hands.fines), -1);
    std::vector<int> finePlace(static_cast<std::size_t>(hands.fines), kNone);
    for (int r = 0; r < rules.Rules(); ++r) {
        const int p = place[static_cast<std::size_t>(r)];
        if (p < 0) continue;
        for (const std::int32_t f : rules.fitsOf[static_cast<std::size_t>(r)]) {
            if (p < finePlace[static_cast<std::size_t>(f)]) {
                finePlace[static_cast<std::size_t>(f)] = p;
                fineRule[static_cast<std::size_t>(f)] = r;
            }
        }
    }
    ListResult out;
    const auto n = static_cast<std::size_t>(hands.Hands());
    out.chosenRule.assign(n, -1);
    out.chosenEntry.assign(n, -1);
    out.chosenValue.assign(n, 0);
    for (std::size_t h = 0; h < n; ++h) {
        int best = kNone;
        for (int e = hands.begin[h]; e < hands.begin[h + 1]; ++e) {
            const auto f = static_cast<std::size_t>(hands.fine[static_cast<std::size_t>(e)]);
            // Strictly less, so when one rule fits several entries the first of them is kept. A
            // fine no listed rule fits stays at kNone and cannot win.
            if (finePlace[f] < best) {
                best = finePlace[f];
                out.chosenRule[h] = fineRule[f];
                out.chosenEntry[h] = e;
                out.chosenValue[h] = hands.value[static_cast<std::size_t>(e)];
            }
        }
        out.total += static_cast<Wide>(hands.weight[h]) * out.chosenValue[h];
    }
    return out;
}

// Joins hands with identical fine sequences, since any rule list picks the same entry position in
// all of them. Weights are folded into the sums and the merged weight is 1, so totals and losses
// stay the same. Weights 2 and 3 with bests 5 and 4 and values 3 and 1 merge to best 22 and value
// 9: a loss of 13, as 2 * 2 + 3 * 3.
HandSet MergeAlike(const HandSet& hands) {
    HandSet merged;
    merged.fines = hands.fines;
    merged.begin.push_back(0);
    // Hands by their sequence of fines: chains of the merged hands with the same hash.
    std::unordered_map<std::uint64_t, std::int32_t> firstOfHash;
    std::vector<std::int32_t> sameHash;
    for (int h = 0; h < hands.Hands(); ++h) {
        const auto hs = static_cast<std::size_t>(h);
        const auto b = hands.fine.begin() + hands.begin[hs];
        const auto e = hands.fine.begin() + hands.begin[hs + 1];
        std::uint64_t hash = 1469598103934665603ull;
        for (auto it = b; it != e; ++it)
            hash = (hash ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(*it))) *
                   1099511628211ull;
        const auto [first, inserted] = firstOfHash.try_emplace(hash, -1);
        std::int32_t m = first->second;
        for (; m >= 0; m = sameHash[static_cast<std::size_t>(m)]) {
            const auto ms = static_cast<std::size_t>(m);
            if (std::equal(b, e, merged.fine.begin() + merged.begin[ms],
                           merged.fine.begin() + merged.begin[ms + 1]))
                break;
        }
        const std::int64_t w = hands.weight[hs];
        if (m < 0) {
            m = merged.Hands();
            // The new hand becomes the head of its hash chain and links to the former head;
            // sameHash grows in step with the merged hands so that both use the same number.
            sameHash.push_back(first->second);
            first->second = m;
            merged.weight.push_back(1);
            merged.deals.push_back(0);
            merged.best.push_back(0);
            merged.fine.insert(merged.fine.end(), b, e);
            merged.value.resize(merged.fine.size(), 0);
            merged.begin.push_back(static_cast<std::int32_t>(merged.fine.size()));
        }
        const auto ms = static_cast<std::size_t>(m);
        merged.deals[ms] += hands.Deals(h);
        // Summed from the hands' own bests, not taken from the merged values: the hands may have
        // had their best at different entries.
        merged.best[ms] += w * hands.best[hs];
        const std::int32_t to = merged.begin[ms];
        for (std::int32_t i = 0; i < hands.begin[hs + 1] - hands.begin[hs]; ++i) {
            merged.value[static_cast<std::size_t>(to + i)] +=
                w * hands.value[static_cast<std::size_t>(hands.begin[hs] + i)];
        }
    }
    return merged;
}

Index BuildIndex(const HandSet& hands, const RuleSet& rules) {
    // The base index has to come first, as AddFirstFits reads its rulesOf.
    Index index = BuildBaseIndex(hands, rules);
    AddFirstFits(hands, rules, index);
    return index;
}

// Greedy construction: loss and cover hold, for each rule, the weighted loss and the deals over
// the hands still open. Each round takes the rule with the lowest loss per deal, then subtracts
// the hands it decides from all rules that fit them. The result ends with lastRule even when
// stopped early or when cap is below 1.
std::vector<int> TopDownList(const HandSet& hands, const RuleSet& rules, const Index& index,
                             int lastRule, int cap, const std::atomic<bool>& stop) {
    const auto ruleCount = static_cast<std::size_t>(rules.Rules());
    std::vector<Wide> loss(ruleCount, 0);
    std::vector<std::int64_t> cover(ruleCount, 0);
    std::vector<int> stamp(ruleCount, -1);
    // Adds (sign 1) or takes away (-1) what hand h does to each rule fitting one of its holds: the
    // rule's pick (its first fitting entry) against the best hold.
    auto account = [&](int h, int sign) {
        const auto hs = static_cast<std::size_t>(h);
        const std::int64_t w = hands.weight[hs];
        const std::int64_t deals = hands.Deals(h);
        for (int e = hands.begin[hs]; e < hands.begin[hs + 1]; ++e) {
            const auto f = static_cast<std::size_t>(hands.fine[static_cast<std::size_t>(e)]);
            const Wide miss =
                static_cast<Wide>(w) * (hands.best[hs] - hands.value[static_cast<std::size_t>(e)]);
            for (const std::int32_t r : index.rulesOf[f]) {
                // Entries are visited in order, so the first one to stamp a rule is the rule's
                // pick and later ones are skipped. Adding and removing use different stamps (hand
                // 3 gives 6 and 7), so a stamp left by the adding pass cannot block the removal.
                if (stamp[static_cast<std::size_t>(r)] == h * 2 + (sign > 0 ? 0 : 1)) continue;
                stamp[static_cast<std::size_t>(r)] = h * 2 + (sign > 0 ? 0 : 1);
                loss[static_cast<std::size_t>(r)] += sign * miss;
                cover[static_cast<std::size_t>(r)] += sign * deals;
            }
        }
    };
    for (int h = 0; h < hands.Hands(); ++h) account(h, 1);
    std::vector<char> covered(static_cast<std::size_t>(hands.Hands()), 0);
    std::vector<char> used(ruleCount, 0);
    std::vector<int> order;
    std::vector<int> touched;
    std::vector<int> handStamp(static_cast<std::size_t>(hands.Hands()), -1);
    // One place is kept for lastRule: a cap of 5 allows at most 4 picks here.
    while (static_cast<int>(order.size()) + 1 < cap && !stop.load()) {
        // The rule that loses least per hand it would decide among the hands still open.
        int pick = -1;
        for (std::size_t r = 0; r < ruleCount; ++r) {
            // A rule without open deals would decide nothing more, and the comparison below relies
            // on cover being positive.
            if (used[r] != 0 || static_cast<int>(r) == lastRule || cover[r] <= 0) continue;
            if (pick < 0) {
                pick = static_cast<int>(r);
                continue;
            }
            const auto p = static_cast<std::size_t>(pick);
            // Compares loss / cover by cross-multiplying, without division. Loss 6 over 3 deals
            // against 10 over 4 gives 24 < 30, so the first wins. Equal ratios go to the larger
            // cover, then to the lower rule number.
            const Wide a = loss[r] * cover[p], b = loss[p] * cover[r];
            if (a < b || (a == b && cover[r] > cover[p])) pick = static_cast<int>(r);
        }
        if (pick < 0) break;
        used[static_cast<std::size_t>(pick)] = 1;
        order.push_back(pick);
        for (const std::int32_t f : rules.fitsOf[static_cast<std::size_t>(pick)]) {
            for (int i = index.handsBegin[static_cast<std::size_t>(f)];
                 i < index.handsBegin[static_cast<std::size_t>(f) + 1]; ++i) {
                const int h = index.handsOf[static_cast<std::size_t>(i)];
                // Skips hands decided by an earlier pick and repeats within this one; subtracting
                // a hand twice would corrupt loss and cover.
                if (covered[static_cast<std::size_t>(h)] != 0) continue;
                covered[static_cast<std::size_t>(h)] = 1;
                account(h, -1);
            }
        }
    }
    order.push_back(lastRule);
    return order;
}

}  // namespace quintor::ranking

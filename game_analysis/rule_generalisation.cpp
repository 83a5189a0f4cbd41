#include "game_analysis/rule_generalisation.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <tuple>

namespace quintor {

namespace {

// A draw's generalisations say nothing of its discards; each also comes bounded by the penalty
// cards the fine has, none or some, of its suit and in its windows ("2 to a royal flush, no
// flush penalty"), where the draw can have them.
void AddPenaltyVariants(const HoldFacts& f, std::vector<HoldRule>& out) {
    const bool suitMatters = f.naturals == 1 || f.suited;
    const bool straightMatters = f.windows > 0 && f.naturals < 5;
    auto bound = [](std::int8_t& low, std::int8_t& high, int penalty) {
        low = static_cast<std::int8_t>(penalty > 0 ? 1 : 0);
        high = static_cast<std::int8_t>(penalty > 0 ? kOpenPenalty : 0);
    };
    const std::size_t n = out.size();
    for (std::size_t k = 1; k < n; ++k) {
        HoldRule& open = out[k];
        open.suitPenaltyMin = open.straightPenaltyMin = 0;
        open.suitPenaltyMax = open.straightPenaltyMax = kOpenPenalty;
        if (suitMatters) {
            HoldRule r = open;
            bound(r.suitPenaltyMin, r.suitPenaltyMax, f.suitPenalty);
            out.push_back(r);
            if (straightMatters) {
                bound(r.straightPenaltyMin, r.straightPenaltyMax, f.straightPenalty);
                out.push_back(r);
            }
        }
        if (straightMatters) {
            HoldRule r = out[k];
            bound(r.straightPenaltyMin, r.straightPenaltyMax, f.straightPenalty);
            out.push_back(r);
        }
    }
    // The exact rule first says nothing of the discards either, as every rule did before
    // penalties were told apart; the exact description with them comes last.
    HoldRule plain = out[0];
    plain.suitPenaltyMin = plain.straightPenaltyMin = 0;
    plain.suitPenaltyMax = plain.straightPenaltyMax = kOpenPenalty;
    out.push_back(out[0]);
    out[0] = plain;
}

// The rules the tiers are chosen from: for every fine its exact rule and its generalisations.
std::vector<HoldRule> Generalisations(const HoldFacts& f, const RuleContext& context) {
    const HoldRule exact = ExactRule(f);
    std::vector<HoldRule> out{exact};
    switch (f.kind) {
        case HoldKind::kDiscardAll:
        case HoldKind::kAny:
            break;
        case HoldKind::kPat: {
            HoldRule any = exact;
            any.line = -1;
            out.push_back(any);
            HoldRule better = exact;
            better.orBetter = true;
            out.push_back(better);
            if (f.wilds == 0) {
                better.made = true;
                out.push_back(better);
            }
            break;
        }
        case HoldKind::kGroups: {
            const int rank = f.groupRank;
            const int hr = context.highRankMin;
            std::vector<int> lows{2, 5, rank}, highs{4, 13, kRuleAce, rank};
            if (hr <= kRuleAce) {
                lows.push_back(hr);
                highs.push_back(hr - 1);
            }
            for (const int lo : lows) {
                for (const int hi : highs) {
                    if (lo > rank || hi < rank || lo > hi) continue;
                    // A pair rule never mixes pairs that pay with pairs that do not.
                    if (f.groups == GroupShape::kPair && hr <= kRuleAce && lo < hr && hi >= hr)
                        continue;
                    // A Pick 'Em pile's groups come with as many kickers as they leave room
                    // for, so the count is said as it is.
                    const int opened = context.piles ? 3 : 4;
                    for (int k = 0; k < opened; ++k) {
                        HoldRule r = exact;
                        r.rankMin = static_cast<std::int8_t>(lo);
                        r.rankMax = static_cast<std::int8_t>(hi);
                        if (k >= 1) r.topMin = 0, r.topMax = kRuleAce;
                        if (k >= 2) r.highMin = 0, r.highMax = 5;
                        if (k >= 3) r.kickersMin = 0, r.kickersMax = 5;
                        out.push_back(r);
                    }
                }
            }
            break;
        }
        case HoldKind::kDraw: {
            HoldRule b = exact;
            b.topMin = 0;
            b.topMax = kRuleAce;
            out.push_back(b);
            if (f.naturals > 0) {
                // The highest card at most or at least this rank ("ten with a jack to king").
                HoldRule below = b;
                below.topMax = f.topRank;
                out.push_back(below);
                HoldRule above = b;
                above.topMin = f.topRank;
                out.push_back(above);
            }
            HoldRule c = b;
            c.windowsMin = 0;
            c.windowsMax = 5;
            out.push_back(c);
            HoldRule d = b;
            d.highMin = 0;
            d.highMax = 5;
            out.push_back(d);
            HoldRule e = c;
            e.highMin = 0;
            e.highMax = 5;
            out.push_back(e);
            if (f.draw == DrawShape::kStraight || f.draw == DrawShape::kStraightFlush) {
                HoldRule g = b;
                g.windowsMax = 5;
                out.push_back(g);  // windows at least, high cards exact
                HoldRule h = g;
                h.highMax = 5;
                out.push_back(h);  // windows and high cards at least
                HoldRule i = b;
                i.highMax = 5;
                out.push_back(i);  // windows exact, high cards at least
                g.highMin = 0;
                g.highMax = 5;
                out.push_back(g);
            }
            if (f.high > 0) {
                HoldRule g = c;
                g.highMax = 5;
                out.push_back(g);
            }
            if (f.naturals >= 2) {
                // "4 suited cards" (any shape), "2 suited high cards".
                HoldRule any;
                any.kind = HoldKind::kDraw;
                any.wildsMin = any.wildsMax = f.wilds;
                any.cards = f.naturals;
                any.draw = DrawShape::kHighCards;
                any.suited = f.suited ? 1 : 0;
                out.push_back(any);
                if (f.high > 0) {
                    any.highMin = any.highMax = f.high;
                    out.push_back(any);
                    any.highMax = 5;
                    out.push_back(any);
                }
            }
            if (f.naturals > 0 && f.high == f.naturals) {
                HoldRule any;
                any.kind = HoldKind::kDraw;
                any.wildsMin = any.wildsMax = f.wilds;
                any.cards = f.naturals;
                any.draw = DrawShape::kHighCards;
                any.suited = -1;
                any.highMin = any.highMax = f.high;
                out.push_back(any);
                if (!f.suited && f.naturals >= 2) {
                    any.suited = 0;
                    out.push_back(any);
                }
            }
            AddPenaltyVariants(f, out);
            break;
        }
    }
    // In wild games, the same with this many wild cards or more ("1-4 jokers: ...").
    if (context.wildGame && f.kind != HoldKind::kDiscardAll && f.kind != HoldKind::kAny) {
        const std::size_t n = out.size();
        for (std::size_t k = 1; k < n; ++k) {
            HoldRule more = out[k];
            more.wildsMax = 4;
            out.push_back(more);
            if (f.wilds > 0) {
                more.wildsMin = 0;
                out.push_back(more);
            }
        }
    }
    return out;
}

// How little a rule asks: the fields left open. Of rules that play alike the most open one is
// kept, since it reads simplest.
int Generality(const HoldRule& r) {
    int open = 0;
    open += r.line < 0;
    open += r.orBetter;
    open += r.rankMin <= 2 && r.rankMax >= kRuleAce;
    open += r.kickersMin == 0 && r.kickersMax >= 5;
    open += r.suited < 0;
    open += r.windowsMin == 0 && r.windowsMax >= 5;
    open += r.highMin == 0 && r.highMax >= 5;
    open += r.topMin == 0 && r.topMax >= kRuleAce;
    open += r.draw == DrawShape::kHighCards;
    open += r.suitPenaltyMin == 0 && r.suitPenaltyMax >= kOpenPenalty;
    open += r.straightPenaltyMin == 0 && r.straightPenaltyMax >= kOpenPenalty;
    open += r.kind == HoldKind::kAny ? 10 : 0;  // fits every hold: nothing says less
    return open;
}

// Of two rules that play alike, whether a reads simpler than b: one that names no penalty cards,
// else the one that asks less.
bool ReadsSimpler(const HoldRule& a, const HoldRule& b) {
    if (NamesPenalties(a) != NamesPenalties(b)) return !NamesPenalties(a);
    return Generality(a) > Generality(b);
}

}  // namespace

ranking::RuleSet FitsOf(const std::vector<HoldRule>& defs,
                        const std::vector<HoldFacts>& fineFacts) {
    ranking::RuleSet set;
    set.fitsOf.resize(defs.size());
    std::map<std::tuple<int, int, int>, std::vector<int>> finesByBucket;
    for (std::size_t f = 0; f < fineFacts.size(); ++f) {
        const HoldFacts& x = fineFacts[f];
        finesByBucket[{static_cast<int>(x.kind), x.wilds,
                       x.kind == HoldKind::kDraw ? x.naturals : 0}]
            .push_back(static_cast<int>(f));
    }
    for (std::size_t r = 0; r < defs.size(); ++r) {
        const HoldRule& rule = defs[r];
        if (rule.kind == HoldKind::kAny) {
            set.fitsOf[r].resize(fineFacts.size());
            std::iota(set.fitsOf[r].begin(), set.fitsOf[r].end(), 0);
            continue;
        }
        for (int w = rule.wildsMin; w <= rule.wildsMax; ++w) {
            std::vector<std::tuple<int, int, int>> buckets{
                {static_cast<int>(rule.kind), w, rule.kind == HoldKind::kDraw ? rule.cards : 0}};
            if (rule.kind == HoldKind::kPat && rule.made)
                buckets.emplace_back(static_cast<int>(HoldKind::kGroups), w, 0);
            for (const auto& bucket : buckets) {
                const auto it = finesByBucket.find(bucket);
                if (it == finesByBucket.end()) continue;
                for (const int f : it->second) {
                    if (RuleFits(rule, fineFacts[static_cast<std::size_t>(f)]))
                        set.fitsOf[r].push_back(f);
                }
            }
        }
        std::sort(set.fitsOf[r].begin(), set.fitsOf[r].end());
    }
    return set;
}

std::vector<HoldRule> CandidateRules(const std::vector<HoldFacts>& fineFacts,
                                     const RuleContext& context) {
    std::vector<HoldRule> defs;
    std::map<std::string, int> known;
    auto offer = [&](const HoldRule& rule) {
        const auto [it, inserted] =
            known.try_emplace(EncodeRule(rule), static_cast<int>(defs.size()));
        if (inserted) defs.push_back(rule);
    };
    for (const HoldFacts& facts : fineFacts) {
        for (const HoldRule& rule : Generalisations(facts, context)) offer(rule);
    }
    if (context.piles) offer(LastRule(context));
    // Rules that fit the same holds of this table play alike: the one that says least stays.
    const ranking::RuleSet all = FitsOf(defs, fineFacts);
    std::map<std::vector<std::int32_t>, int> bySet;
    for (std::size_t r = 0; r < defs.size(); ++r) {
        if (all.fitsOf[r].empty()) continue;
        const auto [it, inserted] = bySet.try_emplace(all.fitsOf[r], static_cast<int>(r));
        if (!inserted && ReadsSimpler(defs[r], defs[static_cast<std::size_t>(it->second)]))
            it->second = static_cast<int>(r);
    }
    std::vector<int> keep;
    for (const auto& [fitting, r] : bySet) keep.push_back(r);
    std::sort(keep.begin(), keep.end());
    std::vector<HoldRule> kept;
    for (const int r : keep) kept.push_back(defs[static_cast<std::size_t>(r)]);
    return kept;
}

void NarrowListedRules(const std::vector<std::vector<int>>& lists, const ranking::RuleSet& rules,
                       const std::vector<HoldFacts>& fineFacts, std::vector<HoldRule>& defs) {
    for (const std::vector<int>& list : lists) {
        for (const int r : list) {
            std::vector<HoldFacts> fits;
            for (const std::int32_t f : rules.fitsOf[static_cast<std::size_t>(r)])
                fits.push_back(fineFacts[static_cast<std::size_t>(f)]);
            defs[static_cast<std::size_t>(r)] =
                NarrowedRule(defs[static_cast<std::size_t>(r)], fits);
        }
    }
}

}  // namespace quintor

#include "game_analysis/tier_filling.h"

#include <algorithm>
#include <array>
#include <string>

#include "cards/card.h"
#include "cards/hand_cards.h"
#include "game/hold_mask.h"
#include "game/pay_table.h"

namespace quintor {

namespace {

using ranking::Percent;
using ranking::Wide;

std::string CardText(const HandCards& h, HoldMask hold) {
    std::string text;
    for (int p = 0; p < 5; ++p) {
        if (!hold.Holds(p)) continue;
        if (!text.empty()) text += ' ';
        const int rank = h.rank[static_cast<std::size_t>(p)];
        const int suit = h.suit[static_cast<std::size_t>(p)];
        if (rank == 0) {
            text += "W";
            continue;
        }
        text += RankChar(rank);
        static constexpr std::array<char, 6> kSuits{'?', 'S', 'H', 'C', 'D', '$'};
        text += kSuits[static_cast<std::size_t>(std::clamp(suit, 0, 5))];
    }
    return text;
}

// A dealt hand as the exceptions list it; in Pick 'Em the two cards kept and the piles' top cards
// ("KS QS, piles JS or TH").
std::string DealtText(const HandCards& h, const RuleContext& context) {
    if (!context.piles) return CardText(h, HoldMask::All());
    return CardText(h, HoldMask(HoldBit(0) | HoldBit(1))) + ", piles " +
           CardText(h, HoldMask(HoldBit(3))) + " or " + CardText(h, HoldMask(HoldBit(4)));
}

}  // namespace

// Fills a tier's figures from the list played over every hand.
void FillTier(const CardHands& c, const ranking::RuleSet& rules, const std::vector<HoldRule>& defs,
              const std::vector<int>& order, const StrategyCard& card, double denominator,
              double deals, CardTierResult& tier) {
    // A list keeps the same entry in every hand of a merged hand; its total is theirs.
    const ranking::ListResult played = ranking::PlayList(c.merged, rules, order);
    std::vector<double> use(order.size(), 0.0), cost(order.size(), 0.0);
    // Double draw: per place, the deals on which its hold draws again on each line or worse.
    std::vector<std::array<double, kMaxPayLines>> again(order.size());
    std::vector<int> place(static_cast<std::size_t>(rules.Rules()), -1);
    for (std::size_t i = 0; i < order.size(); ++i)
        place[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    Wide optimal = 0;
    std::vector<Wide> lost(order.size(), 0);
    struct Miss {
        Wide cost;
        int hand;
        int place;
    };
    std::vector<Miss> misses;
    long exceptionClasses = 0;
    double exceptionDeals = 0.0;
    std::size_t first = 0;  // the hand's first entry
    for (int h = 0; h < c.Hands(); ++h) {
        const auto hs = static_cast<std::size_t>(h);
        const auto g = static_cast<std::size_t>(c.group[hs]);
        const std::int32_t groupBegin = c.merged.begin[g];
        const std::int64_t w = c.weight[hs];
        optimal += static_cast<Wide>(w) * c.best[hs];
        const int r = played.chosenRule[g];
        const int at = r >= 0 ? place[static_cast<std::size_t>(r)] : -1;
        // The hand's own entry at the place of the merged hand's chosen one.
        const std::size_t entry =
            first + static_cast<std::size_t>(played.chosenEntry[g] - groupBegin);
        const std::int64_t kept = played.chosenEntry[g] >= 0 ? c.value[entry] : 0;
        first += static_cast<std::size_t>(c.merged.begin[g + 1] - groupBegin);
        const Wide miss = static_cast<Wide>(w) * (c.best[hs] - kept);
        if (at >= 0) {
            use[static_cast<std::size_t>(at)] += static_cast<double>(w);
            lost[static_cast<std::size_t>(at)] += miss;
            const int t = c.again.empty() ? -1 : c.again[entry];
            if (t >= 0)
                again[static_cast<std::size_t>(at)][static_cast<std::size_t>(t)] +=
                    static_cast<double>(w);
        }
        if (miss > 0) {
            ++exceptionClasses;
            exceptionDeals += static_cast<double>(w);
            misses.push_back({miss, h, at});
        }
    }
    tier.rules.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A rule that never decides a hand is left off the card (the last one stays).
        if (use[i] == 0.0 && i + 1 < order.size()) continue;
        CardRule r;
        r.rule = defs[static_cast<std::size_t>(order[i])];
        r.name = RuleName(r.rule, card.context, card.lineNames);
        r.use = use[i] / deals;
        r.cost = Percent(lost[i], denominator);
        double decided = 0.0;
        for (const double d : again[i]) decided += d;
        for (std::size_t t = 0; t < again[i].size(); ++t) {
            if (again[i][t] > 0.0)
                r.drawAgain.push_back({static_cast<int>(t), again[i][t] / decided});
        }
        std::stable_sort(r.drawAgain.begin(), r.drawAgain.end(),
                         [](const DrawAgain& a, const DrawAgain& b) { return a.share > b.share; });
        tier.rules.push_back(r);
    }
    const double optimalPct = Percent(optimal, denominator);
    tier.rulesOnlyReturnPct = Percent(played.total, denominator);
    if (tier.tier == CardTier::kFull) {
        tier.returnPct = optimalPct;
        tier.exceptionClasses = exceptionClasses;
        tier.exceptionDeals = exceptionDeals / deals;
        std::sort(misses.begin(), misses.end(), [](const Miss& a, const Miss& b) {
            return a.cost != b.cost ? a.cost > b.cost : a.hand < b.hand;
        });
        tier.exceptions.clear();
        for (std::size_t i = 0; i < misses.size() && i < kMaxListedExceptions; ++i) {
            const ExceptionCards& first = c.firstOf[static_cast<std::size_t>(misses[i].hand)];
            const HandCards h = first.Cards();
            CardException e;
            e.hand = DealtText(h, card.context);
            e.bestHold = CardText(h, first.bestHold);
            // Places on the card as printed (rules that never decide are left off).
            const HoldRule& followed =
                defs[static_cast<std::size_t>(order[static_cast<std::size_t>(misses[i].place)])];
            for (std::size_t k = 0; k < tier.rules.size(); ++k) {
                if (tier.rules[k].rule == followed) e.rulePlace = static_cast<int>(k) + 1;
            }
            e.deals =
                static_cast<double>(c.weight[static_cast<std::size_t>(misses[i].hand)]) / deals;
            e.cost = Percent(misses[i].cost, denominator);
            tier.exceptions.push_back(e);
        }
    } else {
        tier.returnPct = tier.rulesOnlyReturnPct;
    }
    tier.costPct = optimalPct - tier.returnPct;
}

}  // namespace quintor

/*
 * Builds two strategy cards from fixed figures, without running any analysis. Small helpers make
 * the rules, each card copies one rule list into all its tiers, and each tier's return is the
 * optimal return less its cost. The Jacks or Better card then adds exceptions to its full tier.
 */
#include "tests/support/strategy_card_fixture.h"

#include <utility>
#include <vector>

namespace quintor::testing_support {

namespace {

CardRule Rule(HoldRule rule, const char* name, double use, double cost) {
    CardRule r;
    r.rule = rule;
    r.name = name;
    r.use = use;
    r.cost = cost;
    return r;
}

// Both ends belong to the range: 2 and 10 make "Low pair (2-10)". The ranks are narrowed to eight
// bits, so they must fit in that.
HoldRule Pair(int low, int high) {
    HoldRule r;
    r.kind = HoldKind::kGroups;
    r.groups = GroupShape::kPair;
    r.rankMin = static_cast<std::int8_t>(low);
    r.rankMax = static_cast<std::int8_t>(high);
    return r;
}

// highMin and highMax bound the number of high cards: 0 to 4 lets a four-card flush draw have any
// number, 2 to 2 asks for exactly two.
HoldRule Draw(int cards, DrawShape shape, int suited, int highMin, int highMax) {
    HoldRule r;
    r.kind = HoldKind::kDraw;
    r.cards = static_cast<std::int8_t>(cards);
    r.draw = shape;
    r.suited = static_cast<std::int8_t>(suited);
    r.highMin = static_cast<std::int8_t>(highMin);
    r.highMax = static_cast<std::int8_t>(highMax);
    return r;
}

}  // namespace

StrategyCard SmallJacksCard(bool flushFirst) {
    StrategyCard card;
    card.status = CardStatus::kReady;
    card.gameName = "Jacks or Better";
    card.tableIndex = 0;
    card.optimalReturnPct = 99.5439;
    // The number of five-card hands from 52 cards.
    card.startingHands = 2598960.0;
    card.handClasses = 134459;
    // The use figures add up to 1: 0.13 + 0.04 + 0.30 + 0.15 + 0.38.
    std::vector<CardRule> rules = {
        Rule(Pair(11, kRuleAce), "High pair (J-A)", 0.1300, 0.0),
        Rule(Draw(4, DrawShape::kFlush, 1, 0, 4), "4 to a flush", 0.0400, 0.0123),
        Rule(Pair(2, 10), "Low pair (2-10)", 0.3000, 0.0456),
        Rule(Draw(2, DrawShape::kHighCards, -1, 2, 2), "2 high cards", 0.1500, 0.3789),
        Rule(HoldRule{}, "Discard everything", 0.3800, 0.9837),
    };
    // Swapped before the tiers copy the list, so all of them get the new order. Places 4 and 5,
    // which the exceptions name, do not move.
    if (flushFirst) std::swap(rules[0], rules[1]);
    // A cost of 1.4205 gives a return of 99.5439 - 1.4205 = 98.1234, the figure the full tier
    // repeats as its rules-only return.
    const double costs[kCardTiers] = {1.4205, 1.4205, 1.4205, 0.0};
    for (int i = 0; i < kCardTiers; ++i) {
        CardTierResult& t = card.tiers[static_cast<std::size_t>(i)];
        t.tier = static_cast<CardTier>(i);
        t.rules = rules;
        t.costPct = costs[i];
        t.returnPct = card.optimalReturnPct - costs[i];
    }
    CardTierResult& full = card.tiers[static_cast<std::size_t>(CardTier::kFull)];
    // These totals are written by hand and must follow the exceptions below: two entries, with
    // deals of 0.0100 + 0.0025 = 0.0125.
    full.exceptionClasses = 2;
    full.exceptionDeals = 0.0125;
    full.rulesOnlyReturnPct = 98.1234;
    CardException e;
    e.hand = "KS QS JS TH 9H";
    e.bestHold = "KS QS JS TH";
    // Places count from one, since the second exception names place 5 in a list of five rules.
    e.rulePlace = 4;
    e.deals = 0.0100;
    e.cost = 0.0210;
    full.exceptions.push_back(e);
    // push_back stored a copy, so the same object is reused with every field set again.
    e.hand = "2C 3D 4H 8S 9C";
    e.bestHold = "";
    e.rulePlace = 5;
    e.deals = 0.0025;
    e.cost = 0.0011;
    full.exceptions.push_back(e);
    return card;
}

StrategyCard SmallPickEmCard() {
    StrategyCard card;
    card.status = CardStatus::kReady;
    card.gameName = "Pick Em Poker";
    // Matches the lowest rank of the high pair rule below.
    card.context.highRankMin = 9;
    card.context.groupLine = {8, 7, 6, -1, -1, -1};
    card.context.piles = true;
    card.optimalReturnPct = 99.9531;
    // 1,326 pairs from 52 cards times 1,225 pairs from the other 50.
    card.startingHands = 1624350.0;
    HoldRule pair = Pair(9, kRuleAce);
    // Equal bounds ask for exactly one kicker.
    pair.kickersMin = pair.kickersMax = 1;
    HoldRule any;
    any.kind = HoldKind::kAny;
    const std::vector<CardRule> rules = {
        Rule(pair, "High pair (9-A) + 1 kicker", 0.1254, 0.0),
        Rule(Draw(3, DrawShape::kFlush, 1, 0, 3), "3 to a flush", 0.0400, 0.0123),
        Rule(any, "Either pile", 0.8346, 0.5000),
    };
    for (int i = 0; i < kCardTiers; ++i) {
        CardTierResult& t = card.tiers[static_cast<std::size_t>(i)];
        t.tier = static_cast<CardTier>(i);
        t.rules = rules;
        t.costPct = 0.5123;
        t.returnPct = card.optimalReturnPct - t.costPct;
        // This card has no exceptions, so both returns are the same: 99.9531 - 0.5123 = 99.4408.
        t.rulesOnlyReturnPct = t.returnPct;
    }
    return card;
}

}  // namespace quintor::testing_support

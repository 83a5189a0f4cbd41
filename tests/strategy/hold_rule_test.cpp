#include "strategy/hold_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strategy/strategy_card.h"
#include "tests/support/strategy_card_fixture.h"

namespace quintor {
namespace {

// "KH QH JH TH 2S" as dealt cards; "W" a joker, a 2 wild when deucesWild.
HandCards Cards(const std::string& text, bool deucesWild = false) {
    HandCards d;
    for (int p = 0; p < 5; ++p) {
        const char r = text[static_cast<std::size_t>(p * 3)];
        const char s = r == 'W' ? ' ' : text[static_cast<std::size_t>(p * 3 + 1)];
        const std::string ranks = "WA23456789TJQK";
        const std::string suits = " SHCD";
        d.rank[static_cast<std::size_t>(p)] = static_cast<int>(ranks.find(r));
        d.suit[static_cast<std::size_t>(p)] = static_cast<int>(suits.find(s));
        d.wild[static_cast<std::size_t>(p)] =
            r == 'W' || (deucesWild && r == '2') ? std::uint8_t{1} : std::uint8_t{0};
    }
    return d;
}

RuleContext Jacks() {
    RuleContext c;
    c.highRankMin = 11;
    c.groupLine = {8, 7, 6, 3, 2, -1};
    return c;
}

RuleContext Deuces() {
    RuleContext c;
    c.highRankMin = 15;
    c.wildGame = true;
    c.wildName = "deuce";
    c.wildPlural = "deuces";
    return c;
}

// The facts of holds: shapes, windows (runs of five ranks holding the cards), high cards, the
// highest rank, wild cards, the penalty cards among the discards (of the kept suit, in the
// windows), groups and the line they make.
TEST(HoldRule, DescribesHoldsByTheRolesOfTheirCards) {
    struct Case {
        const char* hand;
        int mask;
        bool deuces;
        HoldKind kind;
        DrawShape draw;
        int naturals, wilds, windows, high, top, suitPenalty, straightPenalty;
    };
    const Case cases[] = {
        {"KH QH JH TH 2S", 30, false, HoldKind::kDraw, DrawShape::kRoyal, 4, 0, 2, 3, 13, 0, 0},
        // The ace's windows A-5 and T-A hold the 5 and the king.
        {"AS KC 5D 7C 9H", 16, false, HoldKind::kDraw, DrawShape::kHighCards, 1, 0, 2, 1, 14, 0, 2},
        {"AS KS 5D 7C 9S", 16, false, HoldKind::kDraw, DrawShape::kHighCards, 1, 0, 2, 1, 14, 2, 2},
        {"5H 6C 7D 8S KH", 30, false, HoldKind::kDraw, DrawShape::kStraight, 4, 0, 2, 0, 8, 0, 0},
        {"AH 2C 3D 4S KH", 30, false, HoldKind::kDraw, DrawShape::kStraight, 4, 0, 1, 1, 14, 0, 0},
        {"9H 7H 5H 3C KD", 28, false, HoldKind::kDraw, DrawShape::kStraightFlush, 3, 0, 1, 0, 9, 0,
         0},
        {"9H 7H 5H 6C KH", 28, false, HoldKind::kDraw, DrawShape::kStraightFlush, 3, 0, 1, 0, 9, 1,
         1},
        {"9H 7H 4H 3C KD", 28, false, HoldKind::kDraw, DrawShape::kFlush, 3, 0, 0, 0, 9, 0, 0},
        {"QS JD 4C 8H 3S", 24, false, HoldKind::kDraw, DrawShape::kStraight, 2, 0, 3, 2, 12, 0, 1},
        // Queen and ten of spades: the 4 of spades is a flush penalty, the 9 and the ace are
        // straight penalties.
        {"QS TS 9C AH 4S", 24, false, HoldKind::kDraw, DrawShape::kRoyal, 2, 0, 3, 1, 12, 1, 2},
        // A discarded ten beside a kept one is no straight penalty.
        {"QS TS TC 2H 4D", 24, false, HoldKind::kDraw, DrawShape::kRoyal, 2, 0, 3, 1, 12, 0, 0},
        {"KS 2D 2C 8H 3S", 28, true, HoldKind::kDraw, DrawShape::kHighCards, 1, 2, 2, 0, 13, 1, 0},
        {"W  2D 6D 7D 9C", 30, true, HoldKind::kDraw, DrawShape::kStraightFlush, 2, 2, 4, 0, 7, 0,
         1},
        {"KH QH JH TH 2S", 0, false, HoldKind::kDiscardAll, DrawShape::kHighCards, 0, 0, 0, 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " mask " + std::to_string(c.mask));
        const HoldFacts f = DescribeHold(c.deuces ? Deuces() : Jacks(), Cards(c.hand, c.deuces), -1,
                                         HoldMask(c.mask));
        EXPECT_EQ(f.kind, c.kind);
        if (c.kind != HoldKind::kDraw) continue;
        EXPECT_EQ(f.draw, c.draw);
        EXPECT_EQ(f.naturals, c.naturals);
        EXPECT_EQ(f.wilds, c.wilds);
        EXPECT_EQ(f.windows, c.windows);
        EXPECT_EQ(f.high, c.high);
        EXPECT_EQ(f.topRank, c.top);
        EXPECT_EQ(f.suitPenalty, c.suitPenalty);
        EXPECT_EQ(f.straightPenalty, c.straightPenalty);
        // The exact rule of a draw tells the penalties apart.
        HoldFacts other = f;
        other.straightPenalty = static_cast<std::int8_t>(f.straightPenalty + 1);
        EXPECT_FALSE(RuleFits(ExactRule(f), other));
    }

    // A Pick 'Em pile's cards are no discards.
    RuleContext piles = Jacks();
    piles.piles = true;
    const HoldFacts pile = DescribeHold(piles, Cards("QS TS 9S AH 4S"), -1, HoldMask(24));
    EXPECT_EQ(pile.draw, DrawShape::kRoyal);
    EXPECT_EQ(pile.suitPenalty, 0);
    EXPECT_EQ(pile.straightPenalty, 0);

    const HoldFacts twoPair = DescribeHold(Jacks(), Cards("JH JS 4C 4D 9S"), -1, HoldMask(30));
    EXPECT_EQ(twoPair.kind, HoldKind::kGroups);
    EXPECT_EQ(twoPair.groups, GroupShape::kTwoPair);
    EXPECT_EQ(twoPair.groupRank, 11);
    EXPECT_EQ(twoPair.madeLine, 7);
    const HoldFacts lowPair = DescribeHold(Jacks(), Cards("4C 4D 9S JH 2S"), -1, HoldMask(24));
    EXPECT_EQ(lowPair.groups, GroupShape::kPair);
    EXPECT_EQ(lowPair.madeLine, -1);  // a low pair pays nothing
    const HoldFacts pat = DescribeHold(Jacks(), Cards("9S TS JS QS KS"), 1, HoldMask(31));
    EXPECT_EQ(pat.kind, HoldKind::kPat);
    EXPECT_EQ(pat.line, 1);
}

// Every hold fits its own exact rule, which survives the cache's text; "Made hand paying at least
// two pair"
// takes held groups that pay and pat hands, not a low pair; damaged rule texts are refused.
TEST(HoldRule, ExactRulesFitAndReadBack) {
    for (const char* hand :
         {"KH QH JH TH 2S", "JH JS 4C 4D 9S", "W  2D 6D 7D 9C", "AS AD AC 2H 2D"}) {
        for (int mask = 0; mask < 32; ++mask) {
            const HoldFacts f =
                DescribeHold(Deuces(), Cards(hand, true), mask == 31 ? 3 : -1, HoldMask(mask));
            const HoldRule exact = ExactRule(f);
            EXPECT_TRUE(RuleFits(exact, f)) << hand << " " << mask;
            HoldRule back;
            ASSERT_TRUE(DecodeRule(EncodeRule(exact), back));
            EXPECT_EQ(back, exact);
        }
    }
    HoldRule made;
    made.kind = HoldKind::kPat;
    made.line = 7;
    made.orBetter = true;
    made.made = true;
    EXPECT_TRUE(RuleFits(made, DescribeHold(Jacks(), Cards("JH JS 4C 4D 9S"), -1, HoldMask(30))));
    EXPECT_TRUE(RuleFits(made, DescribeHold(Jacks(), Cards("9S TS JS QS KS"), 1, HoldMask(31))));
    EXPECT_TRUE(RuleFits(made, DescribeHold(Jacks(), Cards("4C 4D 4S JH 2S"), -1, HoldMask(28))));
    EXPECT_FALSE(RuleFits(made, DescribeHold(Jacks(), Cards("4C 4D 9S JH 2S"), -1, HoldMask(24))));
    EXPECT_FALSE(RuleFits(made, DescribeHold(Jacks(), Cards("JH JS 4C 4D 9S"), -1, HoldMask(31))));
    EXPECT_EQ(RuleName(made, Jacks(), {"", "", "", "", "", "", "", "two pair"}),
              "Made hand paying at least two pair");

    // A rule written before the penalty ranges (20 fields) reads back with them open.
    HoldRule draw = ExactRule(DescribeHold(Jacks(), Cards("QS TS 9C AH 4S"), -1, HoldMask(24)));
    draw.suitPenaltyMin = draw.straightPenaltyMin = 0;
    draw.suitPenaltyMax = draw.straightPenaltyMax = kOpenPenalty;
    std::string older = EncodeRule(draw);
    for (int field = 0; field < 4; ++field) older.erase(older.rfind('.'));
    HoldRule back;
    ASSERT_TRUE(DecodeRule(older, back)) << older;
    EXPECT_EQ(back, draw);

    HoldRule rule;
    for (const char* bad :
         {"", "1", "1.2.3", "9.0.0.-1.0.0.0.2.14.0.0.0.4.-1.0.5.0.5.0.14",
          "0.0.0.-1.0.0.0.2.14.0.0.0.4.-1.0.5.0.5.0.14.0.x",
          "3.0.0.-1.0.0.2.14.0.0.2.0.1.3.3.1.1.12.12.0.0.5",           // 22 fields
          "3.0.0.-1.0.0.2.14.0.0.2.0.1.3.3.1.1.12.12.0.0.5.0.9",       // a penalty past its range
          "3.0.0.-1.0.0.2.14.0.0.2.0.1.3.3.1.1.12.12.0.0.5.0.5.0"}) {  // 25 fields
        EXPECT_FALSE(DecodeRule(bad, rule)) << bad;
    }
}

// The names a player reads.
TEST(HoldRule, NamesSayWhatIsKept) {
    const std::array<std::string, 15> lines{};
    // An exact rule says what its discards are; these names leave them open.
    auto anyDiscards = [](HoldRule& rule) {
        rule.suitPenaltyMin = rule.straightPenaltyMin = 0;
        rule.suitPenaltyMax = rule.straightPenaltyMax = kOpenPenalty;
    };
    HoldRule r;
    EXPECT_EQ(RuleName(r, Jacks(), lines), "Discard everything");
    r = ExactRule(DescribeHold(Jacks(), Cards("KH QH JH TH 2S"), -1, HoldMask(30)));
    r.windowsMin = 0, r.windowsMax = 5, r.highMin = 0, r.highMax = 5, r.topMin = 0, r.topMax = 14;
    anyDiscards(r);
    EXPECT_EQ(RuleName(r, Jacks(), lines), "4 to a royal flush");
    r = ExactRule(DescribeHold(Jacks(), Cards("KH KS JH TH 2S"), -1, HoldMask(24)));
    r.rankMin = 11;
    r.rankMax = 14;
    EXPECT_EQ(RuleName(r, Jacks(), lines), "High pair (J-A)");
    r = ExactRule(DescribeHold(Deuces(), Cards("W  2D 6D 7D 9C", true), -1, HoldMask(30)));
    r.windowsMin = 4;
    r.topMin = 0, r.topMax = 14;
    anyDiscards(r);
    EXPECT_EQ(RuleName(r, Deuces(), lines), "2 deuces: 2 to a straight flush, open");
    r = ExactRule(DescribeHold(Jacks(), Cards("QS TS 9C AH 4S"), -1, HoldMask(24)));
    r.windowsMin = 0, r.windowsMax = 5, r.highMin = 0, r.highMax = 5, r.topMin = 0, r.topMax = 14;
    r.suitPenaltyMin = 0, r.suitPenaltyMax = 0;
    r.straightPenaltyMin = 1, r.straightPenaltyMax = kOpenPenalty;
    EXPECT_EQ(RuleName(r, Jacks(), lines),
              "2 to a royal flush, no flush penalty, 1-4 straight penalties");
    EXPECT_TRUE(NamesPenalties(r));
    r.straightPenaltyMin = r.straightPenaltyMax = 1;
    r.suitPenaltyMax = kOpenPenalty;
    EXPECT_EQ(RuleName(r, Jacks(), lines), "2 to a royal flush, 1 straight penalty");
    r.straightPenaltyMin = 0, r.straightPenaltyMax = kOpenPenalty;
    EXPECT_EQ(RuleName(r, Jacks(), lines), "2 to a royal flush");
    EXPECT_FALSE(NamesPenalties(r));
}

// A rule narrowed to the holds it fits states only the counts they have, and fits exactly the
// same holds: here every hold of every hand of a small deck (four deuces, nine to ace in two
// suits, the 5, 6, 9, king and ace of clubs), the deuces wild.
TEST(HoldRule, NarrowedRulesStateOnlyWhatTheirHoldsHave) {
    std::vector<std::array<int, 2>> deck;  // rank (1..13), suit (1..4)
    for (int suit = 1; suit <= 4; ++suit) deck.push_back({2, suit});
    for (const int rank : {9, 10, 11, 12, 13, 1})
        for (const int suit : {1, 2}) deck.push_back({rank, suit});
    for (const int rank : {5, 6, 9, 13, 1}) deck.push_back({rank, 3});
    std::vector<HoldFacts> fines;
    const int n = static_cast<int>(deck.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        HandCards dealt;
                        const std::array<int, 5> at{a, b, c, d, e};
                        for (std::size_t p = 0; p < 5; ++p) {
                            const auto& card = deck[static_cast<std::size_t>(at[p])];
                            dealt.rank[p] = card[0];
                            dealt.suit[p] = card[1];
                            dealt.wild[p] = card[0] == 2 ? 1 : 0;
                        }
                        for (int mask = 0; mask < 32; ++mask)
                            fines.push_back(DescribeHold(Deuces(), dealt, -1, HoldMask(mask)));
                    }

    HoldRule trips;
    trips.kind = HoldKind::kGroups;
    trips.groups = GroupShape::kTrips;
    trips.wildsMin = trips.wildsMax = 1;
    trips.kickersMax = 5;
    HoldRule pair;
    pair.kind = HoldKind::kGroups;
    pair.wildsMax = 4;
    HoldRule royal;
    royal.kind = HoldKind::kDraw;
    royal.cards = 3;
    royal.draw = DrawShape::kRoyal;
    royal.wildsMax = 4;
    HoldRule penalised = royal;  // 2 cards kept, 3 discarded: at most 3 penalty cards
    penalised.cards = 2;
    penalised.wildsMax = 0;
    penalised.straightPenaltyMin = 1;
    HoldRule flushTop = royal;  // a bounded highest rank narrows, open windows stay open
    flushTop.cards = 2;
    flushTop.draw = DrawShape::kStraightFlush;
    flushTop.wildsMin = 1;
    flushTop.topMin = 7;
    struct Case {
        HoldRule rule;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {trips, "1 deuce: Three of a kind + 0-5 kickers", "1 deuce: Three of a kind + 0-1 kickers"},
        {pair, "0-4 deuces: Pair", "0-3 deuces: Pair"},
        {royal, "0-4 deuces: 3 to a royal flush", "0-2 deuces: 3 to a royal flush"},
        {penalised, "No deuce: 2 to a royal flush, 1-4 straight penalties",
         "No deuce: 2 to a royal flush, 1-3 straight penalties"},
        {flushTop, "1-4 deuces: 2 to a straight flush, 7-A high",
         "1-3 deuces: 2 to a straight flush, 9-A high"},
    };
    const std::array<std::string, 15> lines{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        std::vector<HoldFacts> fits;
        for (const HoldFacts& f : fines)
            if (RuleFits(c.rule, f)) fits.push_back(f);
        ASSERT_FALSE(fits.empty());
        const HoldRule narrowed = NarrowedRule(c.rule, fits);
        EXPECT_EQ(RuleName(c.rule, Deuces(), lines), c.before);
        EXPECT_EQ(RuleName(narrowed, Deuces(), lines), c.after);
        for (std::size_t f = 0; f < fines.size(); ++f)
            ASSERT_EQ(RuleFits(narrowed, fines[f]), RuleFits(c.rule, fines[f])) << "hold " << f;
        EXPECT_EQ(narrowed.windowsMin, c.rule.windowsMin);
        EXPECT_EQ(narrowed.windowsMax, c.rule.windowsMax);
        EXPECT_EQ(NarrowedRule(narrowed, fits), narrowed);
    }
    EXPECT_EQ(NarrowedRule(trips, {}), trips);  // no hold: nothing to narrow to
}

// The trainer's question on a small card: the rule the player's hold and the best hold follow,
// and what the card itself keeps.
TEST(HoldRule, ExplainsAHoldByTheCard) {
    StrategyCard card;
    card.status = CardStatus::kReady;
    card.context = Jacks();
    CardTierResult& tier = card.tiers[static_cast<int>(CardTier::k15)];
    HoldRule royal = ExactRule(DescribeHold(Jacks(), Cards("KH QH JH TH 2S"), -1, HoldMask(30)));
    royal.windowsMin = 0, royal.windowsMax = 5, royal.highMin = 0, royal.highMax = 5;
    royal.topMin = 0, royal.topMax = 14;
    HoldRule pair = ExactRule(DescribeHold(Jacks(), Cards("KH KS JH TH 2S"), -1, HoldMask(24)));
    pair.rankMin = 11;
    pair.rankMax = 14;
    tier.rules = {{royal, "4 to a royal flush"},
                  {pair, "High pair (J-A)"},
                  {HoldRule{}, "Discard everything"}};
    const HandCards dealt = Cards("KH QH JH TH KS");
    const HoldExplanation why =
        ExplainHold(card, CardTier::k15, dealt, -1, HoldMask(16 | 1), HoldMask(30));
    EXPECT_EQ(why.played.place, 2);
    EXPECT_EQ(why.played.name, "High pair (J-A)");
    EXPECT_EQ(why.best.place, 1);
    EXPECT_EQ(why.cardPlay.place, 1);
    EXPECT_EQ(why.cardHold, HoldMask(30));
    EXPECT_EQ(RuleOfHold(card, CardTier::k15, dealt, -1, HoldMask(4)).place, 0);  // one jack
    EXPECT_EQ(RuleOfHold(card, CardTier::k15, dealt, -1, HoldMask(0)).name, "Discard everything");
    card.status = CardStatus::kCancelled;
    EXPECT_EQ(
        ExplainHold(card, CardTier::k15, dealt, -1, HoldMask(16 | 1), HoldMask(30)).played.place,
        0);
}

// Pick 'Em: the card chooses between the two piles only (kept cards in positions 0 and 1, the
// first pile's top card in position 2, the second's in position 4): the pile of the higher rule;
// where one rule fits both, the one whose top card is higher; the first pile when they are of one
// rank. Position 3 is a card the player does not see and no choice holds.
TEST(HoldRule, ExplainsAPileChoiceByTheCard) {
    const StrategyCard card = testing_support::SmallPickEmCard();
    struct Case {
        const char* cards;  // kept, kept, first pile, unseen, second pile
        int cardHold;
        int place;
    };
    const Case cases[] = {
        {"KS 9D KH 3D 2C", 28, 1},  // a high pair against nothing
        {"KS 9D 2C 3D KH", 25, 1},
        {"KS 9D 9C 3D KH", 25, 1},  // both a high pair: the king on top
        {"KS 9D KH 3D 9C", 28, 1},
        {"KS 9D KH 3D KC", 28, 1},  // tops of one rank
        {"5S 7S 2H 3D JS", 25, 2},  // a flush draw against nothing
        {"5S 7S 2S 3D JS", 25, 2},  // both a flush draw: the jack
        {"5S 7S 4C 3D 2H", 28, 3},  // neither fits a rule above either pile: the four
        // The unseen king would make a high pair with the kept one; no choice keeps it.
        {"KS 7D 4C KC 2H", 28, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        const HandCards dealt = Cards(c.cards);
        const HoldExplanation why =
            ExplainHold(card, CardTier::k15, dealt, -1, HoldMask(28), HoldMask(25));
        EXPECT_EQ(why.cardHold, HoldMask(c.cardHold));
        EXPECT_EQ(why.cardPlay.place, c.place);
        EXPECT_EQ(why.played.place, RuleOfHold(card, CardTier::k15, dealt, -1, HoldMask(28)).place);
        EXPECT_EQ(why.best.place, RuleOfHold(card, CardTier::k15, dealt, -1, HoldMask(25)).place);
    }
    // Either pile fits every pile and reads as such; its rule text reads back.
    HoldRule any = card.Tier(CardTier::k15).rules.back().rule;
    EXPECT_EQ(RuleName(any, card.context, {}), "Either pile");
    EXPECT_TRUE(
        RuleFits(any, DescribeHold(card.context, Cards("KS 9D KH 3D 2C"), -1, HoldMask(25))));
    HoldRule back;
    ASSERT_TRUE(DecodeRule(EncodeRule(any), back));
    EXPECT_EQ(back, any);
    EXPECT_EQ(LastRule(card.context), any);
    EXPECT_EQ(LastRule(Jacks()), HoldRule{});
}

}  // namespace
}  // namespace quintor

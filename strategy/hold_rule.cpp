/*
 * Matches the holds of a five-card hand against rules made of ranges, and writes those rules as
 * English names and as number text. DescribeHold first reduces a hold to a HoldFacts record, and
 * RuleFits compares that record with a rule, so neither matching nor ordering looks at the cards
 * again. Rules are also built in the other direction, from the facts of one hold or by shrinking a
 * rule to the holds given. Facts and rules carry the ace as 14, and a lower pay line number is the
 * better line. Nothing is kept between calls.
 */
#include "strategy/hold_rule.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace quintor {

namespace {

// The runs of five ranks (ace low: A-5 ... ace high: T-A) that hold every one of the ranks
// (2..14).
int WindowsHolding(const std::array<int, 5>& ranks, int n) {
    // The last start is 10 because T-J-Q-K-A is the highest run. 5-6-7-8 gives 2 (4-8 and 5-9),
    // J-Q-K-A gives 1. No ranks at all would give 10, so DescribeHold settles a hold without
    // natural cards before calling this.
    int windows = 0;
    for (int low = 1; low <= 10; ++low) {
        bool holds = true;
        for (int i = 0; i < n && holds; ++i) {
            const int r = ranks[static_cast<std::size_t>(i)];
            // As 14 the ace lies in the range only when low is 10; the second test lets it stand
            // below the 2 as well.
            holds = (r >= low && r <= low + 4) || (r == kRuleAce && low == 1);
        }
        if (holds) ++windows;
    }
    return windows;
}

// The fields of a rule's text, and of the texts written before the penalty ranges.
constexpr std::size_t kRuleFields = 24;
constexpr std::size_t kOldRuleFields = 20;

// Both ends belong to the range; when low is above high, no value does.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// An ace may come as 1 or 14. The bounds test keeps any other number from indexing past the
// tables.
const char* RankWord(int rank, bool plural) {
    static constexpr std::array<const char*, 15> kSingular{
        "", "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King", "Ace"};
    static constexpr std::array<const char*, 15> kPlural{"",    "Aces",  "2s",     "3s",    "4s",
                                                         "5s",  "6s",    "7s",     "8s",    "9s",
                                                         "10s", "Jacks", "Queens", "Kings", "Aces"};
    if (rank < 0 || rank > 14) return "?";
    return plural ? kPlural[rank] : kSingular[rank];
}

const char* RankLetter(int rank) {
    static constexpr std::array<const char*, 15> kLetters{"",  "A", "2", "3", "4", "5", "6", "7",
                                                          "8", "9", "T", "J", "Q", "K", "A"};
    if (rank < 0 || rank > 14) return "?";
    return kLetters[rank];
}

// "2-T", "J-A", "K" for a range of ranks.
std::string RankRange(int low, int high) {
    if (low == high) return RankLetter(low);
    return std::string(RankLetter(low)) + "-" + RankLetter(high);
}

std::string Count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A true range takes the plural, so 0 to 1 reads "0-1 kickers" and only the single value 1 reads
// "1 kicker".
std::string CountRange(int low, int high, const char* one, const char* many) {
    if (low == high) return Count(low, one, many);
    return std::to_string(low) + "-" + std::to_string(high) + " " + many;
}

// Whether a rule bounds a range, so that its name states it (see GroupName and DrawName).
bool BoundsRanks(const HoldRule& rule) {
    return rule.rankMin > 2 || rule.rankMax < kRuleAce;
}

bool BoundsTop(const HoldRule& rule) {
    // The open range starts at 0, not 2, because a hold without single cards has topRank 0.
    return rule.topMin > 0 || rule.topMax < kRuleAce;
}

bool BoundsWindows(const HoldRule& rule) {
    // Flush draws are left out because DescribeHold gives that shape only when no run of five
    // fits. Five is the most runs a card can stand in: a lone 7 fits 3-7 up to 7-J. A least value
    // of 0 or 1 counts as no bound.
    return rule.draw != DrawShape::kFlush && (rule.windowsMin > 1 || rule.windowsMax < 5);
}

bool BoundsHigh(const HoldRule& rule) {
    // The upper end limits nothing once it reaches the number of natural cards, as no more of them
    // can be high.
    return rule.highMin > 0 || rule.highMax < rule.cards;
}

bool BoundsSuitPenalty(const HoldRule& rule) {
    return rule.suitPenaltyMin > 0 || rule.suitPenaltyMax < kOpenPenalty;
}

bool BoundsStraightPenalty(const HoldRule& rule) {
    return rule.straightPenaltyMin > 0 || rule.straightPenaltyMax < kOpenPenalty;
}

// ", no flush penalty", ", 1-2 straight penalties" for a bounded penalty range.
std::string PenaltyText(int low, int high, const char* one, const char* many) {
    // An upper end of 0 reads "no flush penalty". A larger one is cut to 4, the most discards a
    // hold of at least one card leaves.
    if (high <= 0) return std::string("no ") + one;
    return CountRange(low, std::min(high, 4), one, many);
}

std::string WildPrefix(const HoldRule& rule, const RuleContext& context) {
    // Games without wild cards get no prefix, whatever the rule's wild range holds.
    if (!context.wildGame) return "";
    const int low = rule.wildsMin, high = rule.wildsMax;
    if (low == 0 && high == 0) return "No " + context.wildName + ": ";
    return CountRange(low, high, context.wildName.c_str(), context.wildPlural.c_str()) + ": ";
}

std::string GroupName(const HoldRule& rule, const RuleContext& context) {
    const bool allRanks = !BoundsRanks(rule);
    std::string ranks;
    if (!allRanks) {
        if (rule.rankMin == rule.rankMax)
            ranks = std::string(" of ") + RankWord(rule.rankMin, true);
        else
            ranks = " (" + RankRange(rule.rankMin, rule.rankMax) + ")";
    }
    std::string name;
    switch (rule.groups) {
        // "High" and "Low" need the exact range: with highRankMin 11, J-A gives "High pair (J-A)"
        // and 2-T "Low pair (2-T)", but Q-A stays "Pair (Q-A)". A highRankMin above the ace means
        // no rank is high, and neither word is used.
        case GroupShape::kPair:
            if (!allRanks && context.highRankMin <= kRuleAce &&
                rule.rankMin == context.highRankMin && rule.rankMax == kRuleAce)
                name = "High pair" + ranks;
            else if (!allRanks && context.highRankMin <= kRuleAce && rule.rankMin == 2 &&
                     rule.rankMax == context.highRankMin - 1)
                name = "Low pair" + ranks;
            else
                name = "Pair" + ranks;
            break;
        case GroupShape::kTwoPair:
            name = "Two pair" + ranks;
            break;
        case GroupShape::kTrips:
            name = "Three of a kind" + ranks;
            break;
        case GroupShape::kFullHouse:
            name = "Full house" + ranks;
            break;
        case GroupShape::kQuads:
            name = "Four of a kind" + ranks;
            break;
        case GroupShape::kFiveOfAKind:
            name = "Five aces";
            break;
    }
    if (rule.kickersMax > 0) {
        name += " + " + CountRange(rule.kickersMin, rule.kickersMax, "kicker", "kickers");
        // A topMin of 0 is written as 2, the lowest rank a card can have, so 0 to 13 reads
        // "(2-K)".
        if (BoundsTop(rule))
            name += " (" + RankRange(std::max<int>(rule.topMin, 2), rule.topMax) + ")";
    }
    return name;
}

std::string DrawName(const HoldRule& rule, const RuleContext& context) {
    const int n = rule.cards;
    // In a wild game RuleName names a rule without natural cards itself and does not come here.
    if (n == 0) return "nothing else";
    std::string name;
    const std::string to = std::to_string(n) + " to a ";
    switch (rule.draw) {
        case DrawShape::kRoyal:
            name = to + "royal flush";
            break;
        case DrawShape::kStraightFlush:
            name = to + "straight flush";
            break;
        case DrawShape::kFlush:
            name = to + "flush";
            break;
        case DrawShape::kStraight:
            name = to + "straight";
            break;
        case DrawShape::kHighCards:
            // DescribeHold gives a suited hold another shape, but RuleFits lets a kHighCards rule
            // take draws of every shape, so suited holds can come under it. A suited value of -1
            // means either and adds no word.
            if (rule.suited == 1) {
                name = context.highRankMin <= kRuleAce && rule.highMin == n
                           ? std::to_string(n) + " suited high cards"
                           : std::to_string(n) + " suited cards";
            } else if (context.highRankMin <= kRuleAce && rule.highMin == n && rule.highMax >= n) {
                name = Count(n, "high card", "high cards");
            } else {
                name = Count(n, "card", "cards");
            }
            // A lone card is not marked suited, so the word would tell nothing below two cards.
            if (rule.suited == 0 && n >= 2) name += " unsuited";
            break;
    }
    std::vector<std::string> details;
    if (BoundsWindows(rule)) {
        // Four in a row such as 5-6-7-8 fit 2 runs and three in a row fit 3, hence 6 - n. Four
        // cards are "outside" with 2 runs and "inside" with 1, as 5-6-7-9 or J-Q-K-A. Other ranges
        // read like "1-2 ways", cut to the most that n cards can have.
        const int open = std::max(1, 6 - n);  // windows of n cards in a row away from the ace
        if (rule.windowsMin >= open)
            details.push_back(n == 4 ? "outside" : "open");
        else if (rule.windowsMax == 1 && n == 4)
            details.push_back("inside");
        else
            details.push_back(
                CountRange(rule.windowsMin, std::min<int>(rule.windowsMax, open), "way", "ways"));
    }
    // When every card is high the name built above already says so, and the count is not repeated
    // as a detail.
    const bool highKnown = rule.draw == DrawShape::kHighCards && rule.highMin == n;
    if (context.highRankMin <= kRuleAce && !highKnown && BoundsHigh(rule)) {
        const int high = std::min<int>(rule.highMax, n);
        if (rule.highMin == 0 && high == 0)
            details.push_back("no high card");
        else
            details.push_back(CountRange(rule.highMin, high, "high card", "high cards"));
    }
    if (BoundsTop(rule)) {
        details.push_back(RankRange(std::max<int>(rule.topMin, 2), rule.topMax) + " high");
    }
    if (BoundsSuitPenalty(rule))
        details.push_back(PenaltyText(rule.suitPenaltyMin, rule.suitPenaltyMax, "flush penalty",
                                      "flush penalties"));
    if (BoundsStraightPenalty(rule))
        details.push_back(PenaltyText(rule.straightPenaltyMin, rule.straightPenaltyMax,
                                      "straight penalty", "straight penalties"));
    for (std::size_t i = 0; i < details.size(); ++i) name += (i == 0 ? ", " : ", ") + details[i];
    return name;
}

// Takes one number and the dot behind it off the front of text, so that repeated calls walk
// through the fields. It fails on a missing number, one too large for an int, or another character
// behind it; a minus sign is accepted, which fields of -1 need. After a failure text may be partly
// used up.
bool ReadInt(std::string_view& text, int& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr == begin) return false;
    text.remove_prefix(static_cast<std::size_t>(ptr - begin));
    if (!text.empty()) {
        if (text.front() != '.') return false;
        text.remove_prefix(1);
    }
    return true;
}

}  // namespace

bool RuleFits(const HoldRule& rule, const HoldFacts& facts) {
    // Such a rule takes every hold, so its wild range is not looked at.
    if (rule.kind == HoldKind::kAny) return true;
    if (rule.kind == HoldKind::kPat && rule.made && facts.kind == HoldKind::kGroups) {
        return facts.madeLine >= 0 && InRange(facts.wilds, rule.wildsMin, rule.wildsMax) &&
               (rule.line < 0 || rule.line == facts.madeLine ||
                (rule.orBetter && facts.madeLine <= rule.line));
    }
    if (rule.kind != facts.kind) return false;
    if (!InRange(facts.wilds, rule.wildsMin, rule.wildsMax)) return false;
    switch (rule.kind) {
        case HoldKind::kDiscardAll:
        case HoldKind::kAny:
            return true;
        case HoldKind::kPat:
            return rule.line < 0 || rule.line == facts.line ||
                   (rule.orBetter && facts.line >= 0 && facts.line <= rule.line);
        case HoldKind::kGroups:
            return rule.groups == facts.groups &&
                   InRange(facts.groupRank, rule.rankMin, rule.rankMax) &&
                   InRange(facts.kickers, rule.kickersMin, rule.kickersMax) &&
                   InRange(facts.high, rule.highMin, rule.highMax) &&
                   InRange(facts.topRank, rule.topMin, rule.topMax);
        case HoldKind::kDraw:
            // Wild cards are not in this count: three natural cards and a wild one make a draw of
            // 3, and the wild range tested above tells it from three cards alone.
            if (rule.cards != facts.naturals) return false;
            // Shapes must match exactly, so a flush rule does not take a draw to a royal flush.
            // Only kHighCards accepts every shape.
            if (rule.draw != DrawShape::kHighCards && rule.draw != facts.draw) return false;
            if (rule.suited >= 0 && (rule.suited != 0) != facts.suited) return false;
            return InRange(facts.windows, rule.windowsMin, rule.windowsMax) &&
                   InRange(facts.high, rule.highMin, rule.highMax) &&
                   InRange(facts.topRank, rule.topMin, rule.topMax) &&
                   InRange(facts.suitPenalty, rule.suitPenaltyMin, rule.suitPenaltyMax) &&
                   InRange(facts.straightPenalty, rule.straightPenaltyMin, rule.straightPenaltyMax);
    }
    return false;
}

// Tests for a paying hand held whole, then for groups, then for draws, and returns at the first
// that applies. Facts of the later kinds keep their defaults: a hold with a pair gets no run count
// and no penalties. A negative dealtLine means that the dealt hand does not pay.
HoldFacts DescribeHold(const RuleContext& context, const HandCards& dealt, int dealtLine,
                       HoldMask hold) {
    HoldFacts f;
    std::array<int, 5> ranks{};
    std::array<int, 5> suits{};
    int held = 0;
    int naturals = 0;
    std::array<std::int8_t, 5> pick{};
    for (int p = 0; p < 5; ++p) {
        if (!hold.Holds(p)) continue;
        ++held;
        const int rank = dealt.rank[p];
        // Rank 0 is a joker and counts as wild even without the flag. A wild card enters pickOrder
        // as 15, above the ace, and stays out of ranks and suits, which cover natural cards only.
        if (dealt.wild[p] != 0 || rank == 0) {
            ++f.wilds;
            pick[static_cast<std::size_t>(held - 1)] = 15;
            continue;
        }
        const int r = rank == 1 ? kRuleAce : rank;
        pick[static_cast<std::size_t>(held - 1)] = static_cast<std::int8_t>(r);
        ranks[static_cast<std::size_t>(naturals)] = r;
        suits[static_cast<std::size_t>(naturals)] = dealt.suit[p];
        ++naturals;
    }
    // With the highest first, two holds compare by their best card, then the next. K-9-4 becomes
    // 13, 9, 4, 0, 0.
    std::sort(pick.begin(), pick.end(), std::greater<>());
    f.pickOrder = pick;
    f.naturals = static_cast<std::int8_t>(naturals);
    // Five held cards that pay nothing go on and are described as a group or a draw.
    if (held == 5 && dealtLine >= 0) {
        f.kind = HoldKind::kPat;
        f.line = static_cast<std::int8_t>(dealtLine);
        f.madeLine = f.line;
        return f;
    }
    if (held == 0) return f;

    auto isHigh = [&](int r) {
        return r >= context.highRankMin && context.highRankMin <= kRuleAce;
    };
    std::array<int, 15> count{};
    for (int i = 0; i < naturals; ++i) ++count[static_cast<std::size_t>(ranks[i])];
    int largest = 0, largestRank = 0, pairs = 0, singles = 0, high = 0, top = 0;
    for (int r = 2; r <= kRuleAce; ++r) {
        const int c = count[static_cast<std::size_t>(r)];
        // Three or four alike count here too, so a full house gives 2, which tells it from three
        // of a kind below.
        if (c >= 2) ++pairs;
        // Ranks run upward and an equal count replaces the earlier one, so K-K-7-7 gives
        // largestRank 13. 5-5-5-K-K keeps 5, because 2 is less than 3.
        if (c >= largest && c >= 2) {
            largest = c;
            largestRank = r;
        }
        // Single cards are the kickers of a group or the cards of a draw; top ends as the highest
        // of them, 0 when there are none.
        if (c == 1) {
            ++singles;
            if (isHigh(r)) ++high;
            top = r;
        }
    }
    // Wild cards do not enlarge a group: a pair held with one wild card stays kPair, with wilds at
    // 1.
    if (largest >= 2) {
        f.kind = HoldKind::kGroups;
        if (largest == 5)
            f.groups = GroupShape::kFiveOfAKind;
        else if (largest == 4)
            f.groups = GroupShape::kQuads;
        else if (largest == 3)
            f.groups = pairs >= 2 ? GroupShape::kFullHouse : GroupShape::kTrips;
        else
            f.groups = pairs >= 2 ? GroupShape::kTwoPair : GroupShape::kPair;
        f.groupRank = static_cast<std::int8_t>(largestRank);
        f.kickers = static_cast<std::int8_t>(singles);
        f.high = static_cast<std::int8_t>(high);
        f.topRank = static_cast<std::int8_t>(top);
        // A group is a made hand only without wild cards and kickers, and a pair must also be
        // high. With highRankMin 11, J-J takes the line of its shape, while J-J-A and 9-9 do not.
        if (f.wilds == 0 && singles == 0 && (f.groups != GroupShape::kPair || isHigh(largestRank)))
            f.madeLine = context.groupLine[static_cast<std::size_t>(f.groups)];
        return f;
    }

    f.kind = HoldKind::kDraw;
    f.high = static_cast<std::int8_t>(high);
    f.topRank = static_cast<std::int8_t>(top);
    // Only wild cards are held. The steps below need at least one natural card, for its suit and
    // for the run count.
    if (naturals == 0) {
        f.draw = DrawShape::kHighCards;
        f.windows = 0;
        return f;
    }
    bool royal = true;
    // Repeated ranks have been returned as groups, so cards that are all ten or higher fit the run
    // T-A together.
    for (int i = 0; i < naturals; ++i) royal = royal && ranks[static_cast<std::size_t>(i)] >= 10;
    f.windows = static_cast<std::int8_t>(WindowsHolding(ranks, naturals));
    // Suited needs two cards, but oneSuit stays true for a lone card, so that discards of its suit
    // still count as flush penalties.
    bool suited = naturals >= 2;
    bool oneSuit = true;
    for (int i = 1; i < naturals; ++i) oneSuit = oneSuit && suits[i] == suits[0];
    suited = suited && oneSuit;
    f.suited = suited;
    // The penalty cards among the natural discards; a Pick 'Em pile's cards are no discards.
    for (int p = 0; p < 5 && !context.piles; ++p) {
        const int rank = dealt.rank[p];
        if (hold.Holds(p) || dealt.wild[p] != 0 || rank <= 0) continue;
        const int r = rank == 1 ? kRuleAce : rank;
        // One discard can count here and as a straight penalty below.
        if (oneSuit && dealt.suit[p] == suits[0]) ++f.suitPenalty;
        // A discard of a rank already held cannot help a straight, and held cards that fit no run
        // have no straight to lose.
        if (f.windows == 0 || count[static_cast<std::size_t>(r)] != 0) continue;
        // The discard is tried together with all held cards. With 5-6-7 held, a 9 is a penalty
        // because 5-9 holds all four; a queen is not.
        std::array<int, 5> with = ranks;
        with[static_cast<std::size_t>(naturals)] = r;
        if (naturals < 5 && WindowsHolding(with, naturals + 1) > 0) ++f.straightPenalty;
    }
    // The narrowest shape is tested first, since T-J-Q of one suit would pass the tests below as
    // well. A suited draw is kFlush only when no run holds it, such as 2 and 9 of hearts. A lone
    // card is kHighCards.
    if (naturals >= 2 && suited && royal)
        f.draw = DrawShape::kRoyal;
    else if (naturals >= 2 && suited && f.windows > 0)
        f.draw = DrawShape::kStraightFlush;
    else if (suited)
        f.draw = DrawShape::kFlush;
    else if (naturals >= 2 && f.windows > 0)
        f.draw = DrawShape::kStraight;
    else
        f.draw = DrawShape::kHighCards;
    return f;
}

// Orders two holds by a chain of keys, each looked at only when the ones before it tie. The 99
// stands for no made line and sorts behind every real one.
bool PicksBefore(const HoldFacts& a, HoldMask holdA, const HoldFacts& b, HoldMask holdB) {
    // Made hands: the one that pays more (the earlier line) first, so a full house is kept whole.
    const int madeA = a.madeLine >= 0 ? a.madeLine : 99, madeB = b.madeLine >= 0 ? b.madeLine : 99;
    if (madeA != madeB) return madeA < madeB;
    // Wild cards are kept where the rule allows.
    if (a.wilds != b.wilds) return a.wilds > b.wilds;

    // Wild counts are equal here, so natural cards decide, and the lower ones go first: J-Q (12,
    // 11) comes before J-A (14, 11). Zeros fill the unused places, so a hold also comes before the
    // same cards plus a lower one.
    if (a.pickOrder != b.pickOrder) return a.pickOrder < b.pickOrder;
    // Different holds have different bits, so this settles the last ties and the result does not
    // depend on which hold was tried first.
    return holdA.Bits() < holdB.Bits();
}

// Uses the keys of PicksBefore up to the cards, where the direction is reversed. A full tie gives
// false, which leaves the first pile.
bool SecondPilePicked(const HoldFacts& first, const HoldFacts& second) {
    const int madeA = first.madeLine >= 0 ? first.madeLine : 99;
    const int madeB = second.madeLine >= 0 ? second.madeLine : 99;
    if (madeA != madeB) return madeB < madeA;
    if (first.wilds != second.wilds) return second.wilds > first.wilds;
    // Both piles hold the same two cards, so this compares their top cards: unlike a hold among
    // many, a pile is better for the higher card (more pairs that pay).
    return second.pickOrder > first.pickOrder;
}

// With piles the rule becomes a catch-all that either pile fits; otherwise it is a rule with its
// default fields.
HoldRule LastRule(const RuleContext& context) {
    HoldRule rule;
    if (context.piles) rule.kind = HoldKind::kAny;
    return rule;
}

// Closes each range that RuleFits compares for this kind on a single value and leaves the other
// fields at their defaults. The rule then fits the hold it came from and others with the same
// values.
HoldRule ExactRule(const HoldFacts& f) {
    HoldRule r;
    r.kind = f.kind;
    r.wildsMin = r.wildsMax = f.wilds;
    switch (f.kind) {
        case HoldKind::kDiscardAll:
        case HoldKind::kAny:
            break;
        case HoldKind::kPat:
            r.line = f.line;
            break;
        case HoldKind::kGroups:
            r.groups = f.groups;
            r.rankMin = r.rankMax = f.groupRank;
            r.kickersMin = r.kickersMax = f.kickers;
            r.highMin = r.highMax = f.high;
            r.topMin = r.topMax = f.topRank;
            break;
        case HoldKind::kDraw:
            r.cards = f.naturals;
            r.draw = f.draw;
            // Writes 1 or 0 and not -1, since -1 would let the rule take suited and unsuited holds
            // alike.
            r.suited = f.suited ? 1 : 0;
            r.windowsMin = r.windowsMax = f.windows;
            r.highMin = r.highMax = f.high;
            r.topMin = r.topMax = f.topRank;
            r.suitPenaltyMin = r.suitPenaltyMax = f.suitPenalty;
            r.straightPenaltyMin = r.straightPenaltyMax = f.straightPenalty;
            break;
    }
    return r;
}

HoldRule NarrowedRule(const HoldRule& rule, std::span<const HoldFacts> fits) {
    // Without holds the ranges below would stay inverted and fit nothing, so the rule goes back
    // unchanged.
    if (fits.empty() || rule.kind == HoldKind::kAny) return rule;
    HoldRule r = rule;
    // Each range starts empty (least above most) and takes in every hold.
    r.wildsMin = r.kickersMin = r.windowsMin = r.highMin = 5;
    r.wildsMax = r.kickersMax = r.windowsMax = r.highMax = 0;
    r.rankMin = r.topMin = kRuleAce;
    r.rankMax = r.topMax = 0;
    r.suitPenaltyMin = r.straightPenaltyMin = kOpenPenalty;
    r.suitPenaltyMax = r.straightPenaltyMax = 0;
    // Widens a range just enough to reach the value. Group ranks 11 and 13 give 11 to 13, so 12
    // stays inside although no hold had it.
    auto take = [](std::int8_t& low, std::int8_t& high, std::int8_t value) {
        low = std::min(low, value);
        high = std::max(high, value);
    };
    for (const HoldFacts& f : fits) {
        take(r.wildsMin, r.wildsMax, f.wilds);
        take(r.kickersMin, r.kickersMax, f.kickers);
        take(r.windowsMin, r.windowsMax, f.windows);
        take(r.highMin, r.highMax, f.high);
        take(r.rankMin, r.rankMax, f.groupRank);
        take(r.topMin, r.topMax, f.topRank);
        take(r.suitPenaltyMin, r.suitPenaltyMax, f.suitPenalty);
        take(r.straightPenaltyMin, r.straightPenaltyMax, f.straightPenalty);
    }
    // Starts from the old rule and copies back only some of the ranges. Wild counts, and kickers
    // for groups, are always tightened; the others only where the rule already bounds them, so J-A
    // may become J-K while an open range stays open and adds no words to the name.
    HoldRule out = rule;
    out.wildsMin = r.wildsMin;
    out.wildsMax = r.wildsMax;
    if (rule.kind == HoldKind::kGroups) {
        out.kickersMin = r.kickersMin;
        out.kickersMax = r.kickersMax;
        if (BoundsRanks(rule)) out.rankMin = r.rankMin, out.rankMax = r.rankMax;
        if (BoundsTop(rule)) out.topMin = r.topMin, out.topMax = r.topMax;
    }
    if (rule.kind == HoldKind::kDraw) {
        if (BoundsWindows(rule)) out.windowsMin = r.windowsMin, out.windowsMax = r.windowsMax;
        if (BoundsHigh(rule)) out.highMin = r.highMin, out.highMax = r.highMax;
        if (BoundsTop(rule)) out.topMin = r.topMin, out.topMax = r.topMax;
        if (BoundsSuitPenalty(rule))
            out.suitPenaltyMin = r.suitPenaltyMin, out.suitPenaltyMax = r.suitPenaltyMax;
        if (BoundsStraightPenalty(rule))
            out.straightPenaltyMin = r.straightPenaltyMin,
            out.straightPenaltyMax = r.straightPenaltyMax;
    }
    return out;
}

// Applies the tests by which DrawName adds its penalty details; other kinds of rule are not
// matched on penalties.
bool NamesPenalties(const HoldRule& rule) {
    return rule.kind == HoldKind::kDraw && (BoundsSuitPenalty(rule) || BoundsStraightPenalty(rule));
}

std::string RuleName(const HoldRule& rule, const RuleContext& context,
                     const std::array<std::string, 15>& lineNames) {
    switch (rule.kind) {
        case HoldKind::kDiscardAll:
            return "Discard everything";
        case HoldKind::kAny:
            return context.piles ? "Either pile" : "Any hold";
        case HoldKind::kPat: {
            // This text stays when the line number lies outside the table or its name is empty.
            std::string line = "paying hand";
            if (rule.line >= 0 && rule.line < static_cast<int>(lineNames.size()) &&
                !lineNames[static_cast<std::size_t>(rule.line)].empty())
                line = lineNames[static_cast<std::size_t>(rule.line)];
            std::string name = rule.made ? "Made " : "Pat ";
            if (rule.line < 0)
                name += "paying hand";
            else if (rule.orBetter && rule.line > 0)
                name += "hand paying at least " + line;
            else
                name += line;
            return WildPrefix(rule, context) + name;
        }
        case HoldKind::kGroups:
            return WildPrefix(rule, context) + GroupName(rule, context);
        case HoldKind::kDraw: {
            // The wild cards are the whole hold here, so their count becomes the name instead of a
            // prefix to it.
            if (rule.cards == 0 && context.wildGame)
                return CountRange(rule.wildsMin, rule.wildsMax, context.wildName.c_str(),
                                  context.wildPlural.c_str()) +
                       " only";
            return WildPrefix(rule, context) + DrawName(rule, context);
        }
    }
    return "?";
}

std::string EncodeRule(const HoldRule& r) {
    // This order is the text format, because DecodeRule reads the fields by position. The penalty
    // ranges stand last so that a text of 20 fields still means the same; moving a field would
    // misread texts already written.
    const std::array<int, kRuleFields> fields{static_cast<int>(r.kind),
                                              r.wildsMin,
                                              r.wildsMax,
                                              r.line,
                                              r.orBetter ? 1 : 0,
                                              static_cast<int>(r.groups),
                                              r.rankMin,
                                              r.rankMax,
                                              r.kickersMin,
                                              r.kickersMax,
                                              r.cards,
                                              static_cast<int>(r.draw),
                                              r.suited,
                                              r.windowsMin,
                                              r.windowsMax,
                                              r.highMin,
                                              r.highMax,
                                              r.topMin,
                                              r.topMax,
                                              r.made ? 1 : 0,
                                              r.suitPenaltyMin,
                                              r.suitPenaltyMax,
                                              r.straightPenaltyMin,
                                              r.straightPenaltyMax};
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(fields[i]);
    }
    return text;
}

// The caller's rule is assigned only after all checks have passed, so it is unchanged when the
// result is false.
bool DecodeRule(const std::string& text, HoldRule& rule) {
    std::string_view rest(text);
    // The penalty ranges, open unless the text has them.
    std::array<int, kRuleFields> v{};
    v[20] = v[22] = 0;
    v[21] = v[23] = kOpenPenalty;
    std::size_t read = 0;
    // Reading stops after 24 numbers, so a longer text leaves something in rest and is refused
    // below.
    while (read < v.size() && !rest.empty()) {
        if (!ReadInt(rest, v[read])) return false;
        ++read;
    }
    // A count in between, such as 22, is refused instead of being filled up from the defaults.
    if (!rest.empty() || (read != kOldRuleFields && read != kRuleFields)) return false;
    auto small = [](int x, int low, int high) { return x >= low && x <= high; };
    // One pair of limits for each field, in the order of EncodeRule. They keep the casts below
    // within the enums and the small integers, and a line within the 15 names RuleName takes. A
    // new kind or shape needs its limit raised here, or its texts are refused.
    static constexpr std::array<std::array<int, 2>, kRuleFields> kRanges{
        {{0, 4}, {0, 5},  {0, 5},  {-1, 14}, {0, 1},  {0, 5}, {0, 14}, {0, 14},
         {0, 5}, {0, 5},  {0, 5},  {0, 4},   {-1, 1}, {0, 5}, {0, 5},  {0, 5},
         {0, 5}, {0, 14}, {0, 14}, {0, 1},   {0, 5},  {0, 5}, {0, 5},  {0, 5}}};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!small(v[i], kRanges[i][0], kRanges[i][1])) return false;
    }
    HoldRule r;
    r.kind = static_cast<HoldKind>(v[0]);
    r.wildsMin = static_cast<std::int8_t>(v[1]);
    r.wildsMax = static_cast<std::int8_t>(v[2]);
    r.line = static_cast<std::int8_t>(v[3]);
    r.orBetter = v[4] != 0;
    r.groups = static_cast<GroupShape>(v[5]);
    r.rankMin = static_cast<std::int8_t>(v[6]);
    r.rankMax = static_cast<std::int8_t>(v[7]);
    r.kickersMin = static_cast<std::int8_t>(v[8]);
    r.kickersMax = static_cast<std::int8_t>(v[9]);
    r.cards = static_cast<std::int8_t>(v[10]);
    r.draw = static_cast<DrawShape>(v[11]);
    r.suited = static_cast<std::int8_t>(v[12]);
    r.windowsMin = static_cast<std::int8_t>(v[13]);
    r.windowsMax = static_cast<std::int8_t>(v[14]);
    r.highMin = static_cast<std::int8_t>(v[15]);
    r.highMax = static_cast<std::int8_t>(v[16]);
    r.topMin = static_cast<std::int8_t>(v[17]);
    r.topMax = static_cast<std::int8_t>(v[18]);
    r.made = v[19] != 0;
    r.suitPenaltyMin = static_cast<std::int8_t>(v[20]);
    r.suitPenaltyMax = static_cast<std::int8_t>(v[21]);
    r.straightPenaltyMin = static_cast<std::int8_t>(v[22]);
    r.straightPenaltyMax = static_cast<std::int8_t>(v[23]);
    rule = r;
    return true;
}

}  // namespace quintor

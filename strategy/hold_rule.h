#pragma once

// The language of hold rules: what a hold keeps, described by the roles of its cards, so that a
// player can learn a ranked list of rules instead of the value of every hold.
//
// Every hold of a dealt hand is first described by its facts (HoldFacts): how many wild cards it
// keeps, and what its natural cards are:
//
//   kind         the natural cards kept                          example (Jacks or Better)
//   kDiscardAll  nothing at all                                  "Discard everything"
//   kPat         all five cards of a paying hand                 "Pat flush"
//   kGroups      a pair, two pair, trips, full house, quads or   "High pair (J-A)", "Three of a
//                five of a kind, maybe with kicker cards         kind", "Two pair"
//   kDraw        cards of distinct ranks                         "4 to a royal flush",
//                                                                "3 to a straight flush, 1 high"
//
// (Facts are never of kind kAny: that is a rule's kind, fitting every hold.)
//
// A draw is named by the best shape its cards have: royal (suited, all ten to ace), straight flush
// (suited, within five ranks), flush (suited), straight (within five ranks), or plain high cards.
// Its "windows" are the runs of five ranks (ace low or high) that hold every kept rank: an inside
// 4-card straight has one, an outside one two; fewer windows mean fewer straights. High cards are
// the ranks that pay as a pair (rank >= the table's MinPair, and aces); tables without such a line
// have none.
//
// A draw also knows what its discards take away ("penalty cards"): a flush penalty is a discarded
// natural card of the suit of the kept natural cards (when those are of one suit), a straight
// penalty a discarded natural card of a rank not kept that lies in one of the draw's windows, so
// that it would have made a straight with the kept cards. Queen and ten of spades with a discarded
// nine and a discarded spade have one of each. Pick 'Em's holds have none.
//
// A rule (HoldRule) accepts a range of those facts. Every hold of every dealt hand fits at least
// one rule that the generator can produce (the exact description of the hold is itself a rule),
// and "Discard everything" fits every dealt hand. When several holds of one dealt hand fit a rule,
// the rule keeps the made hand that pays the most (a full house whole, not its three of a kind),
// else the one with more wild cards, else the lowest cards (compared highest card first): of three
// high cards K, Q and J, "2 high cards" keeps Q and J.
//
// Pick 'Em Poker offers two holds only: the two cards kept with the top card of the first pile, or
// with that of the second, each drawing two cards. Its holds are described as any other's ("3 to
// a royal flush", "High pair (9-A) + 1 kicker"), and "Either pile" (kAny) fits both, so it ends the
// card where "Discard everything" ends the others. Where both piles fit one rule, the rule takes
// the one that makes the hand that pays more, else the one with more wild cards, else the higher
// top card (the pile's chance of a paying pair, where a hold among many keeps the lowest cards for
// its straights), and the first pile when it cannot tell them apart.
//
// These are plain values with no reference to a game: the facts of a hold are computed from the
// dealt hand's cards (cards/hand_cards.h) and the RuleContext of its table.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "cards/hand_cards.h"
#include "game/hold_mask.h"

namespace quintor {

enum class HoldKind : std::uint8_t { kDiscardAll, kPat, kGroups, kDraw, kAny };

// The rank groups of a kGroups hold.
enum class GroupShape : std::uint8_t {
    kPair,
    kTwoPair,
    kTrips,
    kFullHouse,
    kQuads,
    kFiveOfAKind,  // five natural aces of a five-aces deck
};

// The best shape of a kDraw hold's cards, best first.
enum class DrawShape : std::uint8_t {
    kRoyal,          // suited, all ten to ace
    kStraightFlush,  // suited, within five ranks
    kFlush,          // suited
    kStraight,       // within five ranks
    kHighCards,      // none of the above
};

// What the rules of one table need to describe its holds.
struct RuleContext {
    int highRankMin = 11;                // ranks from here up, and aces, are high cards; 15: none
    bool wildGame = false;               // the deck has wild cards (jokers or wild ranks or cards)
    std::string wildName = "wild card";  // what the card calls one wild card ("deuce", "joker")
    std::string wildPlural = "wild cards";
    // The pay line natural rank groups held alone make (by GroupShape; pairs only when high), -1
    // none: what lets "Three of a kind or better" take a dealt flush and a held three of a kind.
    std::array<std::int8_t, 6> groupLine{-1, -1, -1, -1, -1, -1};
    // Pick 'Em: the choice is between the two piles (see the top of this file).
    bool piles = false;
};

// Ranks in this language count aces high: 2..14.
inline constexpr int kRuleAce = 14;
// The most of a penalty range: a rule of this many or fewer penalty cards does not bound them.
inline constexpr int kOpenPenalty = 5;

// The facts of one hold of one dealt hand.
struct HoldFacts {
    HoldKind kind = HoldKind::kDiscardAll;
    std::int8_t wilds = 0;     // wild cards kept
    std::int8_t naturals = 0;  // natural cards kept
    std::int8_t line = -1;     // kPat: the pay line of the dealt hand
    // kPat: line; kGroups without wild cards or kickers: the line the groups make; else -1.
    std::int8_t madeLine = -1;
    // kGroups
    GroupShape groups = GroupShape::kPair;
    std::int8_t groupRank = 0;  // rank of the largest group (two pair: the higher pair), 2..14
    std::int8_t kickers = 0;    // natural single cards kept beside the groups
    // kDraw
    DrawShape draw = DrawShape::kHighCards;
    bool suited = false;          // two or more natural cards, all of one suit
    std::int8_t windows = 0;      // runs of five ranks that hold every kept rank (0..5)
    std::int8_t high = 0;         // high cards among the natural cards (groups: among the kickers)
    std::int8_t topRank = 0;      // highest natural rank kept (2..14), 0 for none
    std::int8_t suitPenalty = 0;  // kDraw: discards of the kept cards' suit (0..4)
    std::int8_t straightPenalty = 0;  // kDraw: discards in the draw's windows (0..4)
    // The cards kept, lowest first by rank as compared for the pick among holds (wild cards 15).
    std::array<std::int8_t, 5> pickOrder{};
};

// A rule: a range of facts. Fields at their defaults accept anything.
struct HoldRule {
    HoldKind kind = HoldKind::kDiscardAll;
    std::int8_t wildsMin = 0, wildsMax = 0;  // wild cards kept
    std::int8_t line = -1;                   // kPat: the pay line (-1 any paying hand)
    bool orBetter = false;                   // kPat: any of the lines 0 .. line (pays as much)
    // kPat: also fits the held groups that make one of its lines on their own ("Three of a kind
    // or better" keeps a dealt straight and the three cards of a three of a kind).
    bool made = false;
    // kGroups
    GroupShape groups = GroupShape::kPair;
    std::int8_t rankMin = 2, rankMax = kRuleAce;  // rank of the largest group
    std::int8_t kickersMin = 0, kickersMax = 0;
    // kDraw
    std::int8_t cards = 0;  // natural cards kept
    DrawShape draw = DrawShape::kHighCards;
    std::int8_t suited = -1;  // -1 any, 0 not suited, 1 suited
    std::int8_t windowsMin = 0, windowsMax = 5;
    std::int8_t highMin = 0, highMax = 5;
    std::int8_t topMin = 0, topMax = kRuleAce;  // highest natural rank kept
    // kDraw: the penalty cards among the discards (see the top of this file)
    std::int8_t suitPenaltyMin = 0, suitPenaltyMax = kOpenPenalty;
    std::int8_t straightPenaltyMin = 0, straightPenaltyMax = kOpenPenalty;

    bool operator==(const HoldRule&) const = default;
};

// Whether the hold described by facts fits the rule. A kDraw rule of a shape accepts the holds of
// that shape only (a "4 to a flush" rule does not take 4 to a straight flush; rank it lower and the
// better shape's rule catches those first), except that kHighCards accepts draws of any shape
// within its other ranges ("2 high cards unsuited" takes an unsuited queen and jack).
bool RuleFits(const HoldRule& rule, const HoldFacts& facts);
// (A made rule is a kPat rule; it fits kGroups holds through their madeLine.)

// The rule's name on the card: "4 to a royal flush", "2 deuces + 3 to a straight flush",
// "Pair of 2s to 10s", "Pat straight", "Discard everything", "2 to a royal flush, 3 ways,
// 1 high card, no flush penalty". lineNames gives the pay lines' short
// names for kPat rules (may be empty: "Pat hand").
std::string RuleName(const HoldRule& rule, const RuleContext& context,
                     const std::array<std::string, 15>& lineNames);

// Whether the rule's name speaks of penalty cards (a bounded penalty range of a draw).
bool NamesPenalties(const HoldRule& rule);

// A compact text of a rule for the cache file, and its reading back (false on any damage). Texts
// of rules written before the penalty ranges existed read back with those ranges open.
std::string EncodeRule(const HoldRule& rule);
bool DecodeRule(const std::string& text, HoldRule& rule);

// The facts of hold `hold` of a dealt hand (ranks 1..13, 0 a joker, suits 1..5 and wild flags by
// position); dealtLine is the pay line the five dealt cards make (-1 none).
HoldFacts DescribeHold(const RuleContext& context, const HandCards& dealt, int dealtLine,
                       HoldMask hold);

// The pick among several holds of one dealt hand that fit one rule: whether hold a comes before
// hold b. See the top of this file.
bool PicksBefore(const HoldFacts& a, HoldMask holdA, const HoldFacts& b, HoldMask holdB);

// Pick 'Em: whether a rule fitting both piles keeps the second, described by `second`, rather
// than the first (see the top of this file): only when it comes strictly first.
bool SecondPilePicked(const HoldFacts& first, const HoldFacts& second);

// The rule narrowed to the holds it fits on a table (the facts of every one of them): each range
// its name states (wild cards, kickers, and the windows, high cards, ranks and highest rank where
// it bounds them) becomes the least and the most those holds have, so that the card never states
// a count no hold can have ("1 deuce: Three of a kind + 0-1 kickers", not "+ 0-5 kickers").
// Ranges the name leaves open stay open. The narrowed rule fits exactly the same of those holds.
HoldRule NarrowedRule(const HoldRule& rule, std::span<const HoldFacts> fits);

// The exact description of a hold as a rule (the finest rule that fits it).
HoldRule ExactRule(const HoldFacts& facts);

// The rule that ends every card of the context, fitting what every dealt hand offers: "Discard
// everything", or in Pick 'Em "Either pile".
HoldRule LastRule(const RuleContext& context);

}  // namespace quintor

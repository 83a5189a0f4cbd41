#pragma once

// A strategy card: ranked lists of hold rules for one game and table, at four lengths, with what
// each list returns when played over every starting hand. To play a list, find the first rule
// that fits one of the holds of the dealt hand and keep that hold (see hold_rule.h for how a rule
// picks among several holds that fit it).
//
// The full list plays optimally except on its exceptions: the starting hands on which the first
// fitting rule's hold is worth less than the best hold. Played with those exceptions held best,
// it returns exactly what the whole-game analysis returns. The tiers of at most 15, 30 and 60
// rules are chosen to lose as little as possible and are played by their rules alone.
//
// The card is built by the generator (game_analysis/strategy_generator.h) and is a plain value.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/pay_table.h"
#include "strategy/hold_rule.h"

namespace quintor {

enum class CardTier : std::uint8_t { k15, k30, k60, kFull };
inline constexpr int kCardTiers = 4;
inline constexpr std::array<int, kCardTiers> kTierLimits{15, 30, 60, 0};  // 0: no limit

// "15", "30", "60", "full"; and back (false for anything else).
const char* TierText(CardTier tier);
bool ParseTier(const std::string& text, CardTier& tier);

struct DrawAgain {
    int line = 0;
    double share = 0.0;
};

// One rule of a tier with what it does over every starting hand. Shares are fractions of all
// dealt hands (weighted by the real deals they stand for), returns in percent of the bet.
struct CardRule {
    HoldRule rule;
    std::string name;
    double use = 0.0;   // share of dealt hands on which this rule decides the hold
    double cost = 0.0;  // return lost against best play on those hands, percent of the bet
    // Double draw: after a first draw from the rule's holds of two aces or more, the pay line on
    // which (or worse) best play draws again, with the share of those holds' deals it is for,
    // the most used first; empty when none of its holds does.
    std::vector<DrawAgain> drawAgain{};
};

// A starting hand on which the full list's first fitting rule is not the best play.
struct CardException {
    std::string hand;      // the dealt cards, "KS QS JS TH 9H" (one hand of the class)
    std::string bestHold;  // the cards the best play keeps, "KS QS JS TH"; "" discards all
    int rulePlace = 0;     // 1-based place of the rule the list would follow
    double deals = 0.0;    // share of dealt hands of the class
    double cost = 0.0;     // return lost if the list were followed there, percent of the bet
};

struct CardTierResult {
    CardTier tier = CardTier::kFull;
    std::vector<CardRule> rules;  // in rank order; place = index + 1
    double returnPct = 0.0;       // the tier played over every starting hand
    double costPct = 0.0;         // optimal return minus returnPct
    // The full list: its exceptions (the most costly first, at most kMaxListedExceptions listed)
    // and their counts, and the return of its rules alone without them. returnPct of the full
    // list counts the exceptions played best.
    std::vector<CardException> exceptions;
    long exceptionClasses = 0;
    double exceptionDeals = 0.0;  // share of dealt hands
    double rulesOnlyReturnPct = 0.0;
};

inline constexpr int kMaxListedExceptions = 100;

enum class CardStatus : std::uint8_t {
    kReady,        // tiers filled
    kUnsupported,  // the game's holds cannot be described by rules; see `reason`
    kCancelled,    // the generation was cancelled; no tier is valid
};

struct StrategyCard {
    CardStatus status = CardStatus::kUnsupported;
    std::string reason;  // kUnsupported: why, in a sentence for the player
    std::string gameName;
    int tableIndex = 0;
    std::string tableKey;  // what the figures depend on (pay lines, deck, wild cards); see cache
    RuleContext context;
    std::array<std::string, 15> lineNames{};  // the pay lines' short names, for kPat rules
    double optimalReturnPct = 0.0;            // best play over every starting hand
    double startingHands = 0.0;               // the real deals the figures are weighted over
    long handClasses = 0;                     // starting hands evaluated
    std::array<CardTierResult, kCardTiers> tiers{};
    // What the returns leave out (the table's bonus rounds, BonusRoundsLeftOut), a sentence for
    // the player; set by whoever shows the card, empty when nothing is left out.
    std::string leftOut;
    // The progressive meter the card was made for (MeterCardNote), a sentence for the player; set
    // by whoever shows the card, empty for the table's own royal.
    std::string meter;
    // The royal flush's pay at five coins of the progressive meter the card was made for, 0 for
    // the table's own royal; set by whoever keeps the card.
    std::int64_t meterRoyal = 0;

    const CardTierResult& Tier(CardTier t) const { return tiers[static_cast<int>(t)]; }
};

// The sentence saying that the table's bonus rounds (Spin Bonus, Target Bonus, Red and Black,
// 5 Card Charlie) are not in the returns of its analysis and its strategy card; "" for a table
// without any.
std::string BonusRoundsLeftOut(const PayTable& table);

// Where a hold stands on a tier: the 1-based place and name of the first rule that fits it, 0 and
// "" when none does (then the tier would never keep it).
struct RulePlace {
    int place = 0;
    std::string name;
};

// What the trainer says about one dealt hand: the rule the player's hold follows, the rule the
// best hold follows, and the hold the tier itself keeps (the first rule fitting any hold).
struct HoldExplanation {
    RulePlace played;
    RulePlace best;
    RulePlace cardPlay;
    HoldMask cardHold;  // the hold the tier keeps
};

// Cheap (32 hold descriptions and a scan of the tier): fit to call after every deal. The dealt
// cards and their line as DescribeHold (hold_rule.h) takes them. On a card that is not kReady
// everything is left empty.
HoldExplanation ExplainHold(const StrategyCard& card, CardTier tier, const HandCards& dealt,
                            int dealtLine, HoldMask played, HoldMask best);

// The place of the first rule of `tier` that fits hold `hold` (0 and "" for none).
RulePlace RuleOfHold(const StrategyCard& card, CardTier tier, const HandCards& dealt, int dealtLine,
                     HoldMask hold);

// What a rule's drawAgain says: "2 pair or less", and when its hands differ, "full house or less
// (3 of a kind or less on 12.5% of them)".
std::string DrawAgainText(const std::vector<DrawAgain>& again,
                          const std::array<std::string, 15>& lineNames);

// What the tier's rule names mean by penalty cards, a sentence for the player; "" when none of
// its rules speaks of them.
std::string PenaltyNote(const CardTierResult& tier);

// The card as plain text: a title (game, table, tier), the optimal return, one line per rule
// (place, name, use, cost), the tier's return and cost, and for the full list the exception
// counts and the listed exceptions, and what the returns leave out. A card that is not kReady
// prints its reason. Lines end in
// "\n". Shared by the command line and the window's text export.
std::string FormatCard(const StrategyCard& card, CardTier tier);

}  // namespace quintor

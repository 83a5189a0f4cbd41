/*
 * Finds where a hold stands on a ranked rule list and renders that list as plain text. Both
 * lookups describe a hold as facts, scan the tier's rules from the top and turn the first fitting
 * index into a 1-based place and name; one does this for a single hold, the other also works out
 * which hold the list itself would keep. The text side joins the card's figures into one string
 * through small padding and number helpers. The lookups and the full card text check the card's
 * status before they read a tier, since a card that is not ready has no valid lists.
 */
#include "strategy/strategy_card.h"

#include <algorithm>
#include <cstdio>

#include "game/variants.h"

namespace quintor {

namespace {

// Vector order is rank order, so the scan has to stop at the first match. -1 means that no rule
// fits, which PlaceOf turns into place 0.
int FirstFitting(const CardTierResult& tier, const HoldFacts& facts) {
    for (std::size_t i = 0; i < tier.rules.size(); ++i) {
        if (RuleFits(tier.rules[i].rule, facts)) return static_cast<int>(i);
    }
    return -1;
}

RulePlace PlaceOf(const CardTierResult& tier, int index) {
    RulePlace place;
    // Leaves before the cast below, which would turn -1 into a huge index.
    if (index < 0) return place;
    place.place = index + 1;
    place.name = tier.rules[static_cast<std::size_t>(index)].name;
    return place;
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Text already at or over the width comes back whole, never cut; the test also keeps the unsigned
// subtraction from wrapping round.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string LeftPadded(const std::string& text, std::size_t width) {
    if (text.size() >= width) return text;
    return std::string(width - text.size(), ' ') + text;
}

// How a rule picks among the holds that fit it (see hold_rule.h).
constexpr const char* kHoldPick =
    "Keep the hold of the first rule that fits the dealt hand. Where several holds fit one\n"
    "rule, keep the made hand that pays more, else the lowest cards.\n";
// Tells the player how ExplainHold settles ties, so a change to what PicksBefore prefers needs the
// same change in these two texts.
constexpr const char* kWildHoldPick =
    "Keep the hold of the first rule that fits the dealt hand. Where several holds fit one\n"
    "rule, keep the made hand that pays more, else the one with more wild cards, else the\n"
    "lowest cards.\n";
// A sentence in lines of at most `width` characters, broken at spaces, each ending in "\n".
std::string Wrapped(const std::string& text, std::size_t width) {
    std::string out, line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the blank before the word: at width 88 a line of 84 still takes a word of 3
        // (88) but not one of 4 (89). A word longer than the width gets a line of its own,
        // unbroken.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    if (!line.empty()) out += line + "\n";
    return out;
}

// The pile texts describe SecondPilePicked's choice in the same way and have to stay in step with
// it.
constexpr const char* kPilePick =
    "Take the pile whose top card, with the two cards kept, fits the first rule. Where both\n"
    "piles fit one rule, take the one that makes the hand that pays more, else the higher top\n"
    "card (aces high); the first pile when the top cards are of one rank.\n";
constexpr const char* kWildPilePick =
    "Take the pile whose top card, with the two cards kept, fits the first rule. Where both\n"
    "piles fit one rule, take the one that makes the hand that pays more, else the wild top\n"
    "card, else the higher top card (aces high); the first pile when the top cards are alike.\n";

}  // namespace

const char* TierText(CardTier tier) {
    switch (tier) {
        case CardTier::k15:
            return "15";
        case CardTier::k30:
            return "30";
        case CardTier::k60:
            return "60";
        case CardTier::kFull:
            return "full";
    }
    return "?";
}

// Tries TierText on the values 0 to kCardTiers - 1, so the enumerators must stay consecutive from
// 0. The match is exact, and `tier` is left untouched on false.
bool ParseTier(const std::string& text, CardTier& tier) {
    for (int t = 0; t < kCardTiers; ++t) {
        if (text == TierText(static_cast<CardTier>(t))) {
            tier = static_cast<CardTier>(t);
            return true;
        }
    }
    return false;
}

RulePlace RuleOfHold(const StrategyCard& card, CardTier tier, const HandCards& dealt, int dealtLine,
                     HoldMask hold) {
    if (card.status != CardStatus::kReady) return {};
    const CardTierResult& t = card.Tier(tier);
    return PlaceOf(t, FirstFitting(t, DescribeHold(card.context, dealt, dealtLine, hold)));
}

HoldExplanation ExplainHold(const StrategyCard& card, CardTier tier, const HandCards& dealt,
                            int dealtLine, HoldMask played, HoldMask best) {
    HoldExplanation out;
    if (card.status != CardStatus::kReady) return out;
    const CardTierResult& t = card.Tier(tier);
    std::array<HoldFacts, kHoldMasks> facts;
    std::array<int, kHoldMasks> first{};
    // A mask that is never considered then reads as "no rule fits": in a pile game only the two
    // pile masks are filled in, and any other played or best mask gets place 0.
    first.fill(-1);
    int chosen = -1;
    HoldMask chosenHold;
    // Has to run for a mask before factsOf reads it, as `facts` is filled nowhere else.
    auto consider = [&](HoldMask m) {
        const auto i = static_cast<std::size_t>(m.Bits());
        facts[i] = DescribeHold(card.context, dealt, dealtLine, m);
        first[i] = FirstFitting(t, facts[i]);
    };
    auto firstOf = [&](HoldMask m) { return first[static_cast<std::size_t>(m.Bits())]; };
    auto factsOf = [&](HoldMask m) -> const HoldFacts& {
        return facts[static_cast<std::size_t>(m.Bits())];
    };
    if (card.context.piles) {
        // Two holds only; a rule fitting both takes the second only when it picks it strictly.
        const HoldMask a = pick_em::kFirstPile, b = pick_em::kSecondPile;
        consider(a);
        consider(b);
        const int atA = firstOf(a);
        const int atB = firstOf(b);
        // The second pile wins when it alone fits a rule, when its rule ranks higher (index 2
        // against 4), or when both fit one rule and SecondPilePicked prefers it. If neither fits,
        // the first pile is kept with `chosen` at -1.
        const bool second = atB >= 0 && (atA < 0 || atB < atA ||
                                         (atB == atA && SecondPilePicked(factsOf(a), factsOf(b))));
        chosenHold = second ? b : a;
        chosen = firstOf(chosenHold);
    } else {
        for (int bits = 0; bits < kHoldMasks; ++bits) {
            const HoldMask m(bits);
            consider(m);
            const int at = firstOf(m);
            if (at < 0) continue;
            // The `chosen < 0` test comes first because chosenHold has no facts to compare until
            // some hold has fitted. On one and the same rule the earlier mask stays unless
            // PicksBefore puts the new one ahead.
            if (chosen < 0 || at < chosen ||
                (at == chosen && PicksBefore(factsOf(m), m, factsOf(chosenHold), chosenHold))) {
                chosen = at;
                chosenHold = m;
            }
        }
    }
    out.played = PlaceOf(t, firstOf(played));
    out.best = PlaceOf(t, firstOf(best));
    out.cardPlay = PlaceOf(t, chosen);
    // Means something only when cardPlay.place is not 0; with no fitting rule it is just the
    // starting mask, or the first pile in a pile game.
    out.cardHold = chosenHold;
    return out;
}

std::string DrawAgainText(const std::vector<DrawAgain>& again,
                          const std::array<std::string, 15>& lineNames) {
    auto name = [&lineNames](int line) {
        return line >= 0 && line < static_cast<int>(lineNames.size())
                   ? lineNames[static_cast<std::size_t>(line)]
                   : std::string("line ") + std::to_string(line + 1);
    };
    std::string text;
    // The first entry is the main threshold and prints without its share; the rest follow in one
    // bracket, as in "A or less (B or less on 20.0% of them; C or less on 5.0% of them)". An empty
    // list gives "".
    for (std::size_t i = 0; i < again.size(); ++i) {
        if (i == 0) {
            text = name(again[i].line) + " or less";
            continue;
        }
        text += (i == 1 ? " (" : "; ") + name(again[i].line) + " or less on " +
                Fixed(again[i].share * 100.0, 1) + "% of them";
    }
    if (again.size() > 1) text += ")";
    return text;
}

std::string BonusRoundsLeftOut(const PayTable& table) {
    std::vector<std::string> rounds;
    if (table.spinBonus) rounds.emplace_back("Spin Bonus");
    if (table.tgtBonus) rounds.emplace_back("Target Bonus");
    if (table.rbBonus) rounds.emplace_back("Red and Black");
    if (table.charlieBonus) rounds.emplace_back("5 Card Charlie");
    if (rounds.empty()) return "";
    std::string names;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // Only the last name is joined with "and": three rounds read "Spin Bonus, Target Bonus and
        // 5 Card Charlie".
        if (i > 0) names += i + 1 == rounds.size() ? " and " : ", ";
        names += rounds[i];
    }
    const bool one = rounds.size() == 1;
    return "The " + names + " bonus round" + (one ? " is" : "s are") +
           " not in these returns, which are those of the pay table alone.";
}

// One sentence explains both kinds of penalty, so the first rule that names either settles it.
std::string PenaltyNote(const CardTierResult& tier) {
    for (const CardRule& r : tier.rules) {
        if (NamesPenalties(r.rule))
            return "A flush penalty is a discarded card of the suit of the cards kept; a straight "
                   "penalty is a discarded card of another rank that could make a straight with "
                   "them.";
    }
    return "";
}

std::string FormatCard(const StrategyCard& card, CardTier tier) {
    std::string out;
    // Written before the status checks, so that a card without rules still says which game, table
    // and tier it was for.
    out += "Strategy card: " + card.gameName + ", table " + std::to_string(card.tableIndex) + ", " +
           (tier == CardTier::kFull ? std::string("full list")
                                    : std::string("at most ") + TierText(tier) + " rules") +
           "\n";
    if (card.status == CardStatus::kUnsupported) {
        out += "No strategy card: " + card.reason + "\n";
        return out;
    }
    if (card.status == CardStatus::kCancelled) {
        out += "The strategy card was not finished (cancelled).\n";
        return out;
    }
    const CardTierResult& t = card.Tier(tier);
    out += "Optimal play returns " + Fixed(card.optimalReturnPct, 4) + "%.\n";
    if (!card.meter.empty()) out += card.meter + "\n";
    if (!card.leftOut.empty()) out += card.leftOut + "\n";
    if (card.context.piles)
        out += card.context.wildGame ? kWildPilePick : kPilePick;
    else
        out += card.context.wildGame ? kWildHoldPick : kHoldPick;
    // An empty note wraps to nothing, leaving just the blank line that follows.
    out += Wrapped(PenaltyNote(t), 88);
    out += "\n";
    // Starts at the length of "Rule", so the heading fits even when every name is shorter.
    std::size_t width = 4;
    for (const CardRule& r : t.rules) width = std::max(width, r.name.size());
    out += " #  " + Padded("Rule", width) + "     Used    Cost %\n";
    for (std::size_t i = 0; i < t.rules.size(); ++i) {
        const CardRule& r = t.rules[i];
        out += LeftPadded(std::to_string(i + 1), 2) + "  " + Padded(r.name, width) + " " +
               LeftPadded(Fixed(r.use * 100.0, 3) + "%", 9) + " " +
               LeftPadded(Fixed(r.cost, 4), 9) + "\n";
    }
    out += "\n";
    bool drawsAgain = false;
    // Looks ahead so that the heading is not printed over an empty section.
    for (const CardRule& r : t.rules) drawsAgain = drawsAgain || !r.drawAgain.empty();
    if (drawsAgain) {
        out += "After a winning first draw that kept two aces or more, draw again on:\n";
        for (std::size_t i = 0; i < t.rules.size(); ++i) {
            const CardRule& r = t.rules[i];
            if (r.drawAgain.empty()) continue;
            // Numbered by place in the full table above, so gaps appear where rules were skipped.
            out += LeftPadded(std::to_string(i + 1), 2) + "  " + r.name + ": " +
                   DrawAgainText(r.drawAgain, card.lineNames) + "\n";
        }
        out += "\n";
    }
    if (tier == CardTier::kFull) {
        out += "Return with the exceptions played best: " + Fixed(t.returnPct, 4) + "%\n";
        // The cost is taken from the rules-only return, because returnPct here already counts the
        // exceptions as played best: 99.5000 optimal and 99.4900 by rules gives a cost of 0.0100%.
        out += "Return of the rules alone: " + Fixed(t.rulesOnlyReturnPct, 4) + "% (cost " +
               Fixed(card.optimalReturnPct - t.rulesOnlyReturnPct, 4) + "%)\n";
        out += "Exceptions: " + std::to_string(t.exceptionClasses) + " starting-hand classes, " +
               Fixed(t.exceptionDeals * 100.0, 4) + "% of deals\n";
        for (const CardException& e : t.exceptions) {
            // Six decimals, since a class costing 0.00003% would print as zero with the four used
            // elsewhere.
            out += "  " + e.hand + ": keep " + (e.bestHold.empty() ? "nothing" : e.bestHold) +
                   " (not rule " + std::to_string(e.rulePlace) + "), cost " + Fixed(e.cost, 6) +
                   "%\n";
        }
        // exceptionClasses counts every class while the list is capped: 250 classes with 100
        // listed ends in "... and 150 more".
        if (t.exceptionClasses > static_cast<long>(t.exceptions.size()))
            out += "  ... and " +
                   std::to_string(t.exceptionClasses - static_cast<long>(t.exceptions.size())) +
                   " more\n";
    } else {
        out += "Return: " + Fixed(t.returnPct, 4) + "%, cost against optimal play " +
               Fixed(t.costPct, 4) + "%\n";
    }
    return out;
}

}  // namespace quintor

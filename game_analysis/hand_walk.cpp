/*
 * Lists the rank patterns or card sets of a game, cuts them into pieces, and supplies the steps
 * that turn one of them into placed hands. For a pattern, WalkPattern calls PlacePattern,
 * CountPattern, SelectSuitClasses and then, outside Pick 'Em when ranks repeat, CanonicalOrder;
 * after that it writes each suit class of the table over the positions. All these steps work on
 * one PlacedHand, so each relies on the order the step before left behind. Games with one-eyed
 * jacks skip the patterns and step through deck indices with NextCombination and PlaceCards
 * instead.
 */
#include "game_analysis/hand_walk.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/combinatorics.h"
#include "game/hand_evaluator.h"

namespace quintor {

namespace {

// Index of the hidden card. PlacePattern gives that position rank 0, the same as a joker, so code
// that reads ranks has to leave it out before testing for jokers. WalkPattern passes the same
// position to CountPattern as a literal 2, so the two must change together.
constexpr int kPickEmHidden = 2;

// Reorders positions: new position i gets what old position from[i] held.
void Permute(PlacedHand& placed, const std::array<int, 5>& from) {
    // Copies of the old arrays are needed because the loop overwrites positions it may still have
    // to read. Suits are not moved: WalkPattern writes all five from the table entry after any
    // reordering.
    const std::array<int, 5> rank = placed.cards.rank;
    const std::array<std::uint8_t, 5> wild = placed.cards.wild;
    for (int i = 0; i < 5; ++i) {
        placed.cards.rank[i] = rank[from[i]];
        placed.cards.wild[i] = wild[from[i]];
    }
}

void Swap(PlacedHand& placed, int a, int b) {
    std::swap(placed.cards.rank[a], placed.cards.rank[b]);
    std::swap(placed.cards.wild[a], placed.cards.wild[b]);
}

bool Equal(const PlacedHand& placed, int a, int b) {
    return placed.cards.rank[a] == placed.cards.rank[b];
}

// The shape letters of the placed Pick 'Em ranks: the shown natural positions named a, b, c, d by
// first appearance, the jokers "J", the hidden one "_".
std::string PickEmShape(const std::array<int, 5>& ranks) {
    // Ranks 0 5 _ 5 9 give "Ja_ab": the second 5 finds its letter in seen, and 9 takes the next
    // free one. The letters follow position, so the same four cards can need another table after a
    // swap.
    std::string shape(5, '_');
    std::array<int, 5> seen{};
    int named = 0;
    for (int p = 0; p < 5; ++p) {
        if (p == kPickEmHidden) continue;
        if (ranks[p] == kJokerRank) {
            shape[p] = 'J';
            continue;
        }
        int letter = -1;
        for (int k = 0; k < named; ++k) {
            if (seen[k] == ranks[p]) letter = k;
        }
        if (letter < 0) {
            letter = named;
            seen[named++] = ranks[p];
        }
        shape[p] = static_cast<char>('a' + letter);
    }
    return shape;
}

}  // namespace

std::vector<RankPattern> RankPatterns(const Rules& rules) {
    const PayTable& table = rules.payTable;
    std::vector<RankPattern> patterns;
    const bool pickEm = rules.variant.pickEmPiles;
    // Lowest rank allowed at a place: never below the one before it, and 0 only while the deck has
    // a joker for that place. With one joker, place 0 starts at 0, but place 1 starts at 1 even
    // after a joker.
    auto low = [&](int place, int previous) {
        const int floor = table.jokers > place ? 0 : 1;
        return std::max(previous, floor);
    };
    std::array<int, 5> r{0, 0, 0, 0, 13};
    for (r[0] = low(0, 0); r[0] <= 13; ++r[0]) {
        for (r[1] = low(1, r[0]); r[1] <= 13; ++r[1]) {
            for (r[2] = low(2, r[1]); r[2] <= 13; ++r[2]) {
                for (r[3] = low(3, r[2]); r[3] <= 13; ++r[3]) {
                    // Four ranks are complete here. rank[4] keeps the initial 13, which
                    // PlacePattern does not read for Pick 'Em.
                    if (pickEm) {
                        RankPattern p;
                        for (int i = 0; i < 5; ++i) p.rank[i] = static_cast<std::int8_t>(r[i]);
                        patterns.push_back(p);
                        continue;
                    }
                    for (r[4] = low(4, r[3]); r[4] <= 13; ++r[4]) {
                        // Five natural cards of one rank exist only as the five aces.
                        if (r[0] == r[4] && r[0] != 0 &&
                            !(r[0] == kAce && rules.variant.fiveAces)) {
                            // The ranks ascend, so equal first and last ranks mean five equal
                            // ones. Rank 0 is exempt in the test because a hand of five jokers is
                            // a valid pattern when the deck has that many.
                            continue;
                        }
                        RankPattern p;
                        for (int i = 0; i < 5; ++i) p.rank[i] = static_cast<std::int8_t>(r[i]);
                        patterns.push_back(p);
                    }
                }
            }
        }
    }
    return patterns;
}

// Each natural card is compared with the later ones, so a group of n equal ranks adds n(n-1)/2
// matches: 7 7 7 9 9 gives 2 + 1 + 1 = 4, a full house. The result does not depend on position
// order, so it still holds after CanonicalOrder.
PatternCounts CountPattern(const std::array<int, 5>& ranks, int hiddenPosition) {
    PatternCounts c;
    for (int i = 0; i < 5; ++i) {
        if (i == hiddenPosition) continue;
        if (ranks[i] == kJokerRank) {
            ++c.jokers;
            continue;
        }
        if (ranks[i] == kAce) ++c.aces;
        if (ranks[i] == kJack) ++c.jacks;
        for (int j = i + 1; j < 5; ++j) {
            if (j != hiddenPosition && ranks[j] == ranks[i]) ++c.pairMatches;
        }
    }
    return c;
}

void CanonicalOrder(PlacedHand& placed, int pairs, int jokersInHand) {
    // Ranks arrive ascending with the jokers first.
    if (jokersInHand == 2) {
        if (pairs == 1 && Equal(placed, 3, 4)) Swap(placed, 2, 4);  // J J a p p -> J J p p a
        // J J p p a and J J t t t already stand in table order.
        return;
    }
    if (jokersInHand == 1) {
        if (pairs == 1) {
            if (Equal(placed, 2, 3))
                Swap(placed, 1, 3);  // J a p p b
            else if (Equal(placed, 3, 4))
                Permute(placed, {0, 3, 4, 1, 2});  // J a b p p
        } else if (pairs == 3 && !Equal(placed, 1, 2)) {
            Swap(placed, 1, 4);  // J a t t t -> J t t t a
        }
        return;
    }
    // With three or more jokers the ascending order already puts any natural pair right behind
    // them.
    if (jokersInHand != 0) return;
    switch (pairs) {
        case 1:  // pair first, single cards after it in ascending order
            // Because the ranks ascend, comparing two neighbours finds the pair. The permutations
            // are used where a single swap would put the single cards out of order: a b p p c
            // becomes p p a b c.
            if (Equal(placed, 1, 2))
                Swap(placed, 0, 2);
            else if (Equal(placed, 2, 3))
                Permute(placed, {2, 3, 0, 1, 4});
            else if (Equal(placed, 3, 4))
                Permute(placed, {3, 4, 0, 1, 2});
            break;
        case 2:  // pairs first in ascending order, single last
            // p p a q q needs only a swap, while a p p q q is rebuilt as p p q q a. In both the
            // lower pair stays in front.
            if (Equal(placed, 0, 1) && Equal(placed, 3, 4))
                Swap(placed, 2, 4);
            else if (Equal(placed, 1, 2) && Equal(placed, 3, 4))
                Permute(placed, {2, 1, 4, 3, 0});
            break;
        case 3:  // the three first, the other cards after them in ascending order
            // Equal ends of a stretch of three prove the middle card equal too, since the ranks
            // ascend. a t t t b becomes t t t a b by one swap; a b t t t needs the permutation to
            // keep a before b.
            if (Equal(placed, 1, 3))
                Swap(placed, 0, 3);
            else if (Equal(placed, 2, 4))
                Permute(placed, {3, 4, 2, 0, 1});
            break;
        case 4:  // three first, pair last
            if (!Equal(placed, 0, 2)) Permute(placed, {3, 4, 2, 0, 1});
            break;
        case 6:  // four first
            if (!Equal(placed, 0, 3)) Swap(placed, 0, 4);
            break;
        default:
            break;
    }
}

// Outside Pick 'Em the choice rests on the counts and the variant alone, not on positions, which
// is why WalkPattern can call this before CanonicalOrder. The shape returned assumes the canonical
// order, so the ranks must be in it before the suits are applied. A nullptr makes WalkPattern pass
// over the pattern.
const SuitClassTable* SelectSuitClasses(const PlacedHand& placed,
                                        const SuitClassCatalogue& catalogue,
                                        const PatternCounts& counts) {
    using K = SuitTableKind;
    const VariantFacts& variant = placed.rules->variant;
    const int jokers = counts.jokers;
    const int aces = counts.aces;
    if (variant.pickEmPiles) {
        // The tables of Pick 'Em follow which shown positions hold equal ranks and jokers.
        return catalogue.Find(PickEmShape(placed.cards.rank), K::kPickEm);
    }
    const bool fiveAces = variant.fiveAces;
    const bool acesBonus = variant.acesBonusOrder;
    auto standard = [&](const char* shape) { return catalogue.Find(shape, K::kStandard); };
    auto five = [&](const char* shape) { return catalogue.Find(shape, K::kFiveAces); };
    auto bonus = [&](const char* shape) { return catalogue.Find(shape, K::kAcesBonus); };
    switch (counts.pairMatches) {
        case 0:
            switch (jokers) {
                case 1:
                    return standard("Jabcd");
                case 2:
                    return standard("JJabc");
                case 3:
                    return standard("JJJab");
                case 4:
                    return standard("JJJJa");
                case 5:
                    return standard("JJJJJ");
                default:
                    break;
            }
            if (fiveAces && aces == 1) return five("Abcde");
            if (acesBonus && aces == 1) return bonus("Abcde");
            return standard("abcde");
        case 1:
            if (jokers == 1) return standard("Jppab");
            if (jokers == 2) return standard("JJppa");
            if (jokers == 3) return standard("JJJpp");
            if (jokers > 3) return nullptr;
            // The ace count tells which group the aces form: with one match and no jokers, two
            // aces are the pair itself and one ace is a single card beside it. The cases below
            // read the count the same way, so in a full house three aces are the triple and two
            // the pair.
            if (fiveAces && aces == 2) return five("AAabc");
            if (fiveAces && aces == 1) return five("ppAab");
            if (acesBonus && aces == 2) return bonus("AAabc");
            return standard("ppabc");
        case 2:
            if (jokers == 1) return standard("Jppqq");
            // Two pairs fill four positions, leaving room for one joker at most.
            if (jokers > 1) return nullptr;
            if (fiveAces && aces == 2) return five("AAppa");
            if (fiveAces && aces == 1) return five("ppqqA");
            if (acesBonus && aces == 2) return bonus("AAppa");
            return standard("ppqqa");
        case 3:
            if (jokers == 1) return standard("Jttta");
            if (jokers == 2) return standard("JJttt");
            if (jokers > 2) return nullptr;
            if (fiveAces && aces == 3) return five("AAAab");
            if (fiveAces && aces == 1) return five("tttAa");
            if (acesBonus && aces == 3) return bonus("AAAab");
            return standard("tttab");
        case 4:
            if (jokers > 0) return nullptr;
            if (fiveAces && aces == 3) return five("AAApp");
            if (fiveAces && aces == 2) return five("tttAA");
            if (acesBonus && aces == 3) return bonus("AAApp");
            return standard("tttpp");
        case 6:
            if (fiveAces && aces == 4) return five("AAAAa");
            if (fiveAces && aces == 1) return five("qqqqA");
            if (jokers == 1) return standard("Jqqqq");
            if (jokers > 1) return nullptr;
            if (acesBonus && aces == 4) return bonus("AAAAa");
            return standard("qqqqa");
        case 10:
            if (fiveAces && aces == 5) return five("AAAAA");
            return nullptr;
        default:
            return nullptr;
    }
}

bool ShapeFits(const SuitClassTable& table, const std::array<int, 5>& ranks) {
    // Only these two kinds of table set aces apart with an A. In the others an ace is an ordinary
    // rank and matches whatever letter stands there.
    const bool acesApart =
        table.kind == SuitTableKind::kFiveAces || table.kind == SuitTableKind::kAcesBonus;
    for (int i = 0; i < 5; ++i) {
        const char c = table.shape[i];
        if (c == '_') {
            if (table.kind != SuitTableKind::kPickEm || i != kPickEmHidden) return false;
            continue;
        }
        if ((c == 'J') != (ranks[i] == kJokerRank)) return false;
        if (acesApart && (c == 'A') != (ranks[i] == kAce)) return false;
        for (int j = i + 1; j < 5; ++j) {
            if (table.shape[j] == '_' || c == 'J') continue;
            // Letters must agree in both directions: equal letters need equal ranks, and different
            // letters different ranks. "ppabc" rejects 9 9 2 4 4, because b and c differ while
            // both positions hold a 4.
            if ((table.shape[j] == c) != (ranks[j] == ranks[i])) return false;
        }
    }
    return true;
}

// Both piece sizes must be at least 1, since each cutting loop advances by them. The total counts
// six kept pairs for every four cards in Pick 'Em, and all 120 orders of five cards in an
// acesBonusOrder game.
WalkPlan PlanWalk(const Rules& rules, int patternsPerPiece, int handsPerPiece) {
    const PayTable& table = rules.payTable;
    WalkPlan plan;
    plan.cardWalk = rules.variant.oneEyedJacks;
    const int n = table.deckSize;
    auto choose = [](int total, int k) { return static_cast<double>(Binomial(total, k)); };
    if (rules.variant.pickEmPiles)
        plan.total = choose(n, 4) * 6.0;
    else if (rules.variant.acesBonusOrder)
        plan.total = choose(n, 5) * 120.0;
    else
        plan.total = choose(n, 5);

    if (plan.cardWalk) {
        std::array<int, 5> c{0, 1, 2, 3, 4};
        // The first combination uses indices 0 to 4, so a smaller deck yields a plan without
        // pieces.
        if (table.deckSize < 5) return plan;
        bool more = true;
        while (more) {
            WalkPiece piece;
            piece.start = c;
            // Steps through the combinations themselves to find where the next piece starts. The
            // last piece may be short: 52 cards give 2,598,960 hands, so pieces of 4,096 make 634
            // full ones and one of 2,096.
            while (more && piece.hands < handsPerPiece) {
                ++piece.hands;
                more = walk_detail::NextCombination(c, table.deckSize);
            }
            plan.pieces.push_back(piece);
        }
        return plan;
    }
    plan.patterns = RankPatterns(rules);
    const int count = static_cast<int>(plan.patterns.size());
    for (int first = 0; first < count; first += patternsPerPiece) {
        WalkPiece piece;
        piece.first = first;
        piece.end = std::min(count, first + patternsPerPiece);
        plan.pieces.push_back(piece);
    }
    return plan;
}

namespace walk_detail {

void PlacePattern(PlacedHand& placed, const RankPattern& pattern) {
    HandCards& cards = placed.cards;
    if (placed.rules->variant.pickEmPiles) {
        cards.rank = {pattern.rank[0], pattern.rank[1], 0, pattern.rank[2], pattern.rank[3]};
    } else {
        for (int p = 0; p < 5; ++p) cards.rank[p] = pattern.rank[p];
    }
    for (int p = 0; p < 5; ++p) {
        cards.suit[p] = 0;
        cards.wild[p] = IsWildRank(*placed.rules, cards.rank[p]) ? 1 : 0;
    }
    // The loop judged the hidden position by its placeholder rank 0, so its flag is cleared
    // whatever came out.
    if (placed.rules->variant.pickEmPiles) cards.wild[kPickEmHidden] = 0;
}

// The swaps build on each other, so the arrangements must be taken in turn from a freshly placed
// pattern: a b _ c d becomes a c _ b d, then a d _ b c, then b d _ a c. Entry 0 only fills the
// index of the starting arrangement.
void NextPickEmArrangement(PlacedHand& placed, int arrangement) {
    // From a b _ c d this keeps {a,b}, {a,c}, {a,d}, {b,d}, {b,c}, {c,d} in turn.
    static constexpr std::array<std::pair<int, int>, 6> kSwaps{
        {{0, 0}, {1, 3}, {1, 4}, {0, 3}, {1, 4}, {0, 4}}};
    const auto [a, b] = kSwaps[arrangement];
    Swap(placed, a, b);
}

// With aces in the hand there are m = 5 - aceCount other cards and 2m + 1 placements, at most 9.
// Without aces there are 10, which sets the size of out.
int AcesBonusPlacements(const HandCards& hand,
                        std::array<AcesBonusPlacement, kMaxAcesBonusPlacements>& out) {
    std::array<int, 5> aces{}, others{};
    int aceCount = 0;
    int m = 0;  // cards other than the four suited aces
    for (int i = 0; i < 5; ++i) {
        const bool suited = hand.suit[i] >= kSpades && hand.suit[i] <= kDiamonds;
        if (hand.rank[i] == kAce && suited)
            aces[aceCount++] = i;
        else
            others[m++] = i;
    }
    int n = 0;
    if (aceCount == 0) {
        // Positions 0 and 4 alone count: 10 pairs of cards there, each in 2 x 3! orders.
        for (int i = 0; i < 5; ++i) {
            for (int j = i + 1; j < 5; ++j) {
                AcesBonusPlacement& placement = out[n++];
                placement.from = {i, 0, 0, 0, j};
                int p = 1;
                for (int k = 0; k < 5; ++k) {
                    if (k != i && k != j) placement.from[p++] = k;
                }
                placement.orders = 12;
            }
        }
        return n;
    }
    // Fills the positions still open, in order, with the cards not yet placed.
    auto fill = [&](AcesBonusPlacement& placement, std::array<bool, 5>& open,
                    std::array<bool, 5>& placed) {
        // As many cards are left as positions are open, so the search for an unplaced card ends
        // within the five.
        int card = 0;
        for (int p = 0; p < 5; ++p) {
            if (!open[p]) continue;
            while (placed[card]) ++card;
            placement.from[p] = card;
            placed[card] = true;
        }
    };
    long restOrders = 1;  // (m - 1)!: the other cards in the positions the draw fills
    for (int k = 2; k < m; ++k) restOrders *= k;
    for (int form = 0; form < 2; ++form) {
        // Form 0 has the aces in positions 0-3 and leaves 4 over; form 1 has them in 1-4 and
        // leaves 0 over.
        const int fifth = form == 0 ? 4 : 0;
        for (int c = 0; c < m; ++c) {
            const int card = others[c];
            AcesBonusPlacement& placement = out[n++];
            std::array<bool, 5> open{true, true, true, true, true};
            std::array<bool, 5> placed{};
            for (int a = 0; a < aceCount; ++a) {
                const int ace = aces[a];
                // Relies on the four suits being numbered consecutively from kSpades to kDiamonds.
                // An ace's place differs by one between the forms, so no order is counted in both.
                const int p = hand.suit[ace] - kSpades + form;  // its place in the form
                placement.from[p] = ace;
                open[p] = false;
                placed[ace] = true;
            }
            placement.from[fifth] = card;
            open[fifth] = false;
            placed[card] = true;
            fill(placement, open, placed);
            placement.orders = restOrders;
        }
    }
    // Neither form: the first ace where neither wants it (position 4, or 0 for the last suit).
    AcesBonusPlacement& placement = out[n++];
    std::array<bool, 5> open{true, true, true, true, true};
    std::array<bool, 5> placed{};
    const int ace = aces[0];
    const int p = hand.suit[ace] == kDiamonds ? 0 : 4;
    placement.from[p] = ace;
    open[p] = false;
    placed[ace] = true;
    fill(placement, open, placed);
    // Whatever the two forms did not cover. With one ace, m is 4 and restOrders 6, so the forms
    // take 8 x 6 = 48 orders and 72 remain; with four aces they take 2 and 118 remain.
    placement.orders = 120 - 2 * m * restOrders;
    return n;
}

// The hand must be a separate copy, not placed.cards, which is overwritten while it is read.
// WalkPattern finishes with the identity order so that the next entry's suits meet the ranks in
// table order.
void PlaceInOrder(PlacedHand& placed, const HandCards& hand, const AcesBonusPlacement& placement) {
    for (int p = 0; p < 5; ++p) {
        const int from = placement.from[p];
        placed.cards.rank[p] = hand.rank[from];
        placed.cards.suit[p] = hand.suit[from];
        placed.cards.wild[p] = hand.wild[from];
    }
}

// The card walk reaches every index below the pay table's deckSize, so placed.deck must cover them
// all.
void PlaceCards(PlacedHand& placed, const std::array<int, 5>& indices) {
    placed.cards = HandCardsOf(placed.deck, indices);
}

// Advances to the next ascending set in lexicographic order. Position i can rise no higher than n
// - 5 + i, so the rightmost one below its limit is raised and those after it restart just above:
// with n = 52, 0 1 2 50 51 becomes 0 1 3 4 5. After the last set it returns false and leaves c as
// it was.
bool NextCombination(std::array<int, 5>& c, int n) {
    for (int i = 4; i >= 0; --i) {
        if (c[i] < n - 5 + i) {
            ++c[i];
            for (int j = i + 1; j < 5; ++j) c[j] = c[j - 1] + 1;
            return true;
        }
    }
    return false;
}

}  // namespace walk_detail

}  // namespace quintor

#include "strategy/hold_analysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

#include "game/combinatorics.h"
#include "game/hand_check.h"
#include "game/hand_evaluator.h"
#include "strategy/best_play.h"
#include "strategy/combination_counting.h"

namespace quintor {

namespace {

void ClearResults(HoldResults& h) {
    h.holdValue.fill(0.0);
    h.holdDraws.fill(0);
    h.holdLosers.fill(0);
    for (auto& row : h.holdLineCounts) row.fill(0);
    h.holdCardsDrawn.fill(0);
    h.heldPayLine.fill(-1);
    h.heldAces.fill(0);
    h.drawAgainLine.fill(-1);
    h.peekPosition.fill(0);
}

void TakeOut(HandStatsWork& work, int rank, int suit) {
    RankTable& left = work.deckLeft;
    if (rank < 0 || rank > kKing) return;
    --left[rank][0];
    if (rank != kJokerRank && suit > 0 && suit < kRankColumns) --left[rank][suit];
    left[kAceHigh] = left[kAce];
}

// The full deck by rank and suit.
void SetUpFullDeck(const Rules& rules, HandStatsWork& work) {
    RankTable& left = work.deckLeft;
    for (auto& row : left) row.fill(0);
    const int n = std::clamp(rules.DeckSize(), 0, kMaxDeckSize);
    for (int i = 0; i < n; ++i) {
        const Card& c = rules.cards[i];
        if (c.rank < 0 || c.rank > kKing) continue;
        ++left[c.rank][0];
        if (c.rank != kJokerRank && c.suit > 0 && c.suit < kRankColumns) ++left[c.rank][c.suit];
    }
    left[kAceHigh] = left[kAce];
}

// One-eyed jacks: the wild jacks ComputeHoldStats took out of the deck table go back (and out
// again), so that lines counted with natural cards see them as jacks.
void PutBackWildJacks(HandStatsWork& work, const HandStats& s, int sign) {
    RankTable& left = work.deckLeft;
    if (s.spadeJackWild != 0) {
        left[kJack][kSpades] += sign;
        left[kJack][0] += sign;
    }
    if (s.heartJackWild != 0) {
        left[kJack][kHearts] += sign;
        left[kJack][0] += sign;
    }
}

// A card of the deck table, for the enumeration: its rank, suit and wild flag.
struct DrawCard {
    int rank;
    int suit;
    std::uint8_t wild;
};

// Counts one hold by dealing out every draw from the cards of work.deckLeft. Used for the tables
// the closed form cannot be trusted on; in Type 5 games the drawn cards' order counts, so a draw
// whose final hand could show the four aces in order is placed every way, any other counts
// drawCount! times. Each final hand is a copy of `hand` with the draw placed: the hand itself is
// never changed.
double EnumeratedHoldValue(const Rules& rules, const HoldInput& input, const HandCards& hand,
                           HoldMask hold, HandStatsWork& work, HoldResults& h) {
    const int mask = hold.Bits();
    std::array<DrawCard, kMaxDeckSize> pool{};
    int poolSize = 0;
    {
        RankTable left = work.deckLeft;
        const int n = std::clamp(rules.DeckSize(), 0, kMaxDeckSize);
        for (int i = 0; i < n && poolSize < kMaxDeckSize; ++i) {
            const Card& c = rules.cards[i];
            if (c.rank < 0 || c.rank > kKing) continue;
            const int col = c.rank == kJokerRank ? 0 : c.suit;
            if (col == 0 ? left[c.rank][0] <= 0 : left[c.rank][col] <= 0) continue;
            --left[c.rank][0];
            if (col != 0) --left[c.rank][col];
            pool[poolSize++] = DrawCard{c.rank, c.suit, c.wild};
        }
    }
    // The hold's own record, which the caller reads after (its draw count above all).
    const bool countWilds = rules.payTable.usesWilds != 0;
    work.cards = hand;
    ComputeHoldStats(rules, work, hold, countWilds);
    const HandStats held = work.handStats;
    const int d = std::clamp(held.drawCount, 0, 5);

    std::array<int, 5> open{};
    int nOpen = 0;
    for (int p = 0; p < 5; ++p) {
        if ((mask & HoldBit(p)) == 0) open[nOpen++] = p;
    }
    const bool ordered = rules.variant.acesBonusOrder;
    bool orderMatters = false;
    const int lines = rules.LineCount();
    for (int l = 0; l < lines; ++l)
        orderMatters = orderMatters || rules.payTable.lines[l].rank == kFourAcesBonus;
    const int factor = ordered ? Factorial(d) : 1;

    std::array<int, kMaxPayLines> counts{};
    int total = 0;
    int winners = 0;
    HandCards final = hand;

    auto place = [&](const std::array<int, 5>& pick, int weight) {
        for (int k = 0; k < nOpen; ++k) {
            const DrawCard& c = pool[pick[k]];
            final.rank[open[k]] = c.rank;
            final.suit[open[k]] = c.suit;
            final.wild[open[k]] = c.wild;
        }
        const int line = FindPayLine(rules, final, work);
        total += weight;
        if (line >= 0) {
            counts[line] += weight;
            winners += weight;
        }
    };
    std::array<int, 5> pick{};
    // Combinations pick[0] < pick[1] < ... of the pool.
    for (int k = 0; k < d; ++k) pick[k] = k;
    if (d <= poolSize) {
        for (;;) {
            int aces = 0;
            if (ordered && orderMatters) {
                for (int p = 0; p < 5; ++p) {
                    if ((mask & HoldBit(p)) != 0 && hand.rank[p] == kAce) ++aces;
                }
                for (int k = 0; k < d; ++k) aces += pool[pick[k]].rank == kAce;
            }
            if (aces >= 4) {
                // pick is ascending: the first permutation.
                std::array<int, 5> perm = pick;
                do {
                    place(perm, 1);
                } while (std::next_permutation(perm.data(), perm.data() + d));
            } else {
                place(pick, factor);
            }
            int k = d - 1;
            while (k >= 0 && pick[k] == poolSize - d + k) --k;
            if (k < 0) break;
            ++pick[k];
            for (int j = k + 1; j < d; ++j) pick[j] = pick[j - 1] + 1;
        }
    }
    // One-eyed jacks: the wild jacks ComputeHoldStats took out of the deck table go back.
    PutBackWildJacks(work, held, +1);

    double value = 0.0;
    for (int l = 0; l < lines; ++l) {
        h.holdLineCounts[mask][l] = counts[l];
        value += LineValue(rules, input.bet, l, counts[l], total);
    }
    h.holdDraws[mask] = total;
    h.holdLosers[mask] = total - winners;
    h.holdCardsDrawn[mask] = d;
    work.handStats = held;
    return value * input.coinValue;
}

// Precedence of line kinds: a closed-form rule subtracts only what lines of the kinds named in it
// took before it, so a line of kind `before` must not sit below a line of kind `after`. The second
// list matters only when wild cards can make both hands at once.
struct Precedence {
    int before;
    int after;
};
constexpr Precedence kPrecedences[] = {
    {kRoyalFlush, kWildRoyalFlush},
    {kRoyalFlush, kStraightFlush},
    {kRoyalFlush, kFlush},
    {kRoyalFlush, kStraight},
    {kWildRoyalFlush, kStraightFlush},
    {kWildRoyalFlush, kFlush},
    {kWildRoyalFlush, kStraight},
    {kStraightFlush, kFlush},
    {kStraightFlush, kStraight},
    {kBonusFiveOfAKind, kFiveOfAKind},
    {kFiveOfAKindOneWild, kFiveOfAKind},
    {kFourWilds, kFiveOfAKind},
    {kFourWilds, kWildRoyalFlush},
    {kFourWilds, kStraightFlush},
    {kFiveWilds, kFourWilds},
    {kFourAcesBonus, kBonusFourOfAKind},
    // A generic four-of-a-kind line and a bonus one in the same table overlap either way.
    {kFourOfAKind, kBonusFourOfAKind},
    {kBonusFourOfAKind, kFourOfAKind},
};
constexpr Precedence kWildPrecedences[] = {
    {kWildRoyalFlush, kFourOfAKind}, {kWildRoyalFlush, kThreeOfAKind},
    {kWildRoyalFlush, kOnePair},     {kStraightFlush, kFourOfAKind},
    {kStraightFlush, kThreeOfAKind}, {kStraightFlush, kOnePair},
    {kFlush, kThreeOfAKind},         {kFlush, kOnePair},
    {kStraight, kThreeOfAKind},      {kStraight, kOnePair},
};
// With four wild cards or more, four wilds and a royal card make a wild royal flush that is also
// five alike.
constexpr Precedence kFourWildPrecedences[] = {
    {kWildRoyalFlush, kFiveOfAKind},
};

bool Violates(const Precedence* list, int n, int above, int below) {
    for (int k = 0; k < n; ++k) {
        if (list[k].before == below && list[k].after == above) return true;
    }
    return false;
}

// Bonus four-of-a-kind lines: a line with kickers counts its quads with each listed kicker, and a
// line without kickers the quads of its ranks that the lines above did not take. The two add up
// only when each rank's kicker lines stand above its line without kickers and no rank and kicker
// are listed together twice; otherwise the kicker line would count hands taken already.
bool BonusQuadsLinesAddUp(const PayTable& table, int n) {
    std::array<bool, kKing + 1> plainSeen{};
    std::array<std::array<bool, kKing + 1>, kKing + 1> pairSeen{};
    for (int i = 0; i < n; ++i) {
        const PayLine& line = table.lines[i];
        if (line.rank != kBonusFourOfAKind) continue;
        const bool kickers = line.trailer[0] != -1;
        for (const int b : line.bonusQuads) {
            if (b == -1) break;
            if (b < 1 || b > kKing) continue;
            if (!kickers) {
                plainSeen[b] = true;
                continue;
            }
            if (plainSeen[b]) return false;
            for (const int k : line.trailer) {
                if (k == -1) break;
                if (k == b || k < 1 || k > kKing) continue;
                if (pairSeen[b][k]) return false;
                pairSeen[b][k] = true;
            }
        }
    }
    return true;
}

}  // namespace

bool ClosedFormTrusted(const PayTable& table) {
    const int n = std::min<int>(
        std::min<int>(table.payLineCount, static_cast<int>(table.lines.size())), kMaxPayLines);
    if (!BonusQuadsLinesAddUp(table, n)) return false;
    const bool wild = table.usesWilds != 0;
    // Decks the closed form does not count, from hand-edited files: wild ranks or jokers in a
    // game without wild cards (the deck holds them as natural cards), and jokers in a five-aces
    // deck (its 53 cards then leave out standard cards).
    if (!wild && (table.wildRanks[0] != -1 || table.jokers != 0)) return false;
    if (table.type == kTypeFiveAces && table.jokers != 0) return false;
    for (int i = 0; i < n; ++i) {
        const PayLine& line = table.lines[i];
        // Kinds the closed form does not count.
        if (line.rank == kAllRedBlack || line.rank >= kFiveCardCharlie || line.rank < 0)
            return false;
        if (line.rank == kFourAcesBonus && table.type != kTypeAcesBonus) return false;
        // A wild game line made only naturally: the natural royal flush anywhere; a natural
        // straight flush, four of a kind, flush or straight above its wild twin, in a game whose
        // wild cards are the four cards of one rank.
        if (wild && line.wildsOk == 0 && line.rank != kRoyalFlush) {
            const bool kind = line.rank == kStraightFlush || line.rank == kFourOfAKind ||
                              line.rank == kFlush || line.rank == kStraight;
            if (!kind || table.jokers != 0 || table.wildRanks[0] == -1 ||
                table.wildRanks[1] != -1) {
                return false;
            }
            for (int k = 0; k < i; ++k) {
                if (table.lines[k].rank == line.rank && table.lines[k].wildsOk != 0) return false;
            }
            // A natural flush or straight subtracts the royals and straight flushes above it.
            if (line.rank == kFlush || line.rank == kStraight) {
                for (int k = i + 1; k < n; ++k) {
                    const int r = table.lines[k].rank;
                    if (r == kRoyalFlush || r == kWildRoyalFlush || r == kStraightFlush)
                        return false;
                }
            }
        }
        // Bonus four-of-a-kind lines with wild cards have no closed form here.
        if (wild && line.rank == kBonusFourOfAKind) return false;
        for (int j = i + 1; j < n; ++j) {
            const int below = table.lines[j].rank;
            // A second line of a kind whose rule subtracts nothing of its own kind would count
            // the hands of the first again.
            if (below == line.rank && line.wildsOk == table.lines[j].wildsOk) {
                switch (line.rank) {
                    case kBonusFourOfAKind:
                    case kStraightFlush:
                    case kFourOfAKind:
                    case kFlush:
                    case kStraight:
                    case kFourWilds:
                        break;
                    case kBonusFiveOfAKind:
                        for (const int a : line.bonusQuads) {
                            if (a == -1) break;
                            for (const int b : table.lines[j].bonusQuads) {
                                if (b == -1) break;
                                if (a == b) return false;
                            }
                        }
                        break;
                    default:
                        return false;
                }
            }
            // Natural lines of a wild game were checked above.
            const auto naturalKind = [&](const PayLine& l) {
                return wild && l.wildsOk == 0 && l.rank != kRoyalFlush;
            };
            if (naturalKind(line) || naturalKind(table.lines[j])) continue;
            if (Violates(kPrecedences, static_cast<int>(std::size(kPrecedences)), line.rank,
                         below)) {
                return false;
            }
            // Natural lines hold at most one card of the wild rank: the overlaps that need wild
            // cards do not arise for them.
            const bool bothWild = line.wildsOk != 0 && table.lines[j].wildsOk != 0;
            if (wild && bothWild &&
                Violates(kWildPrecedences, static_cast<int>(std::size(kWildPrecedences)), line.rank,
                         below)) {
                return false;
            }
            if (wild && table.wildCount >= 4 &&
                Violates(kFourWildPrecedences, static_cast<int>(std::size(kFourWildPrecedences)),
                         line.rank, below)) {
                return false;
            }
        }
    }
    return true;
}

double LineValue(const Rules& rules, int bet, int line, int count, int total) {
    if (total == 0) return 0.0;
    return static_cast<double>(rules.LinePay(line, bet)) * count / total;
}

void SetUpDeckLeft(const Rules& rules, const HandCards& hand, HandStatsWork& work) {
    SetUpFullDeck(rules, work);
    for (int p = 0; p < 5; ++p) TakeOut(work, hand.rank[p], hand.suit[p]);
}

RankTable FullDeckLeft(const Rules& rules) {
    HandStatsWork work;
    SetUpFullDeck(rules, work);
    return work.deckLeft;
}

void SetUpDeckLeft(const RankTable& fullDeck, const HandCards& hand, HandStatsWork& work) {
    work.deckLeft = fullDeck;
    for (int p = 0; p < 5; ++p) TakeOut(work, hand.rank[p], hand.suit[p]);
}

double HoldValue(const Rules& rules, const HoldInput& input, const HandCards& hand, HoldMask hold,
                 int cardsOut, HandStatsWork& work, HoldResults& h) {
    const int mask = hold.Bits();
    const bool countWilds = rules.payTable.usesWilds != 0;
    const int lines = rules.LineCount();
    if (mask == 31) {
        const int line = FindPayLine(rules, hand, work);
        h.holdLineCounts[31].fill(0);
        h.holdDraws[31] = 1;
        h.holdCardsDrawn[31] = 0;
        if (line < 0) {
            h.holdLosers[31] = 1;
            return 0.0;
        }
        h.holdLosers[31] = 0;
        h.holdLineCounts[31][line] = 1;
        return LineValue(rules, input.bet, line, 1, 1) * input.coinValue;
    }
    if (h.exactEnumeration) return EnumeratedHoldValue(rules, input, hand, hold, work, h);

    work.cards = hand;
    work.countingWilds = WildView::kTable;
    ComputeHoldStats(rules, work, hold, countWilds);
    SaveHandStats(work);
    for (auto& row : work.lineWildBreakdown) row.fill(0);
    for (auto& row : work.rankKickerCounts) row.fill(0);
    work.accum = HoldAccumulators{};
    BuildPatternCounts(rules, work);
    const HandStats held = work.handStats;
    const int d = held.drawCount;
    int total = Choose(rules.DeckSize() - cardsOut, d);
    if (rules.variant.acesBonusOrder) total *= Factorial(d);

    double value = 0.0;
    int winners = 0;
    const bool oneEyed = rules.variant.oneEyedJacks;
    for (int i = 0; i < lines; ++i) {
        // Lines made only naturally are counted with the wild cards as natural cards, except
        // four of a kind: natural quads are the quads without a wild card, which the lines of
        // four wild cards and five alike cannot have taken.
        const PayLine& line = rules.payTable.lines[i];
        const bool natural = countWilds && line.wildsOk == 0 && line.rank != kFourOfAKind;
        if (natural) {
            work.countingWilds = WildView::kNatural;
            if (oneEyed) PutBackWildJacks(work, held, +1);
            ComputeHoldStats(rules, work, hold, false, WildView::kNatural);
            work.handStats.heldWilds = 0;
            work.handStats.deckWilds = 0;
            BuildPatternCounts(rules, work);
        }
        const int count = CountLine(rules, work, i);
        value += LineValue(rules, input.bet, i, count, total);
        winners += count;
        if (natural) {
            RestoreHandStats(work);
            work.countingWilds = WildView::kTable;
            if (oneEyed) PutBackWildJacks(work, held, -1);
            BuildPatternCounts(rules, work);
        }
        h.holdLineCounts[mask][i] = count;
    }
    h.holdCardsDrawn[mask] = d;
    h.holdDraws[mask] = total;
    h.holdLosers[mask] = total - winners;
    if (oneEyed) PutBackWildJacks(work, held, +1);
    return value * input.coinValue;
}

namespace {

// The card at `from` of one hand put at place p of another.
void PutCard(HandCards& to, int p, const HandCards& from, int q) {
    to.rank[p] = from.rank[q];
    to.suit[p] = from.suit[q];
    to.wild[p] = from.wild[q];
}

HoldChoice AnalyzePickEm(const Rules& rules, const HoldInput& in, HandStatsWork& work,
                         HoldResults& h) {
    HoldChoice choice;
    const HandCards& c = in.hand;
    const auto value = [&](const HandCards& hand, HoldMask hold) {
        const int mask = hold.Bits();
        h.holdValue[mask] = HoldValue(rules, in, hand, hold, 4, work, h);
        if (choice.bestHold == HoldMask() || h.holdValue[mask] > h.bestValue) {
            h.bestValue = h.holdValue[mask];
            choice.bestHold = hold;
        }
    };
    SetUpFullDeck(rules, work);
    if (!in.placed) {
        // The dealt hand's first three cards and the second pile's card are out of the deck.
        for (int p = 0; p < 3; ++p) TakeOut(work, c.rank[p], c.suit[p]);
        TakeOut(work, in.draw.rank[0], in.draw.suit[0]);
        value(c, pick_em::kFirstPile);
        HandCards second = c;
        PutCard(second, 4, in.draw, 0);
        value(second, pick_em::kSecondPile);
        return choice;
    }
    for (const int p : {0, 1, 3, 4}) TakeOut(work, c.rank[p], c.suit[p]);
    value(c, pick_em::kPlacedFirstPile);
    value(c, pick_em::kSecondPile);
    return choice;
}

}  // namespace

HoldChoice AnalyzeSneakPeak(const Rules& rules, const HoldInput& in, HandStatsWork& work,
                            HoldResults& h, const SneakPeakCounts* counted) {
    const HandCards& dealt = in.hand;
    const int lines = rules.LineCount();

    struct Option {
        double value = 0.0;
        int draws = 0;
        int losers = 0;
        int cardsDrawn = 0;
        int peek = 0;
        std::array<int, kMaxPayLines> counts{};
    };
    std::array<Option, kHoldMasks> options{};

    HoldChoice choice;
    const int dealtLine = FindPayLine(rules, dealt, work);
    const bool dealtPays = dealtLine >= 0;
    const double dealtValue = dealtPays ? rules.LinePay(dealtLine, in.bet) * in.coinValue : 0.0;

    double bestOption = -1.0;
    int bestOptionMask = 0;
    for (int p = 0; p < 5; ++p) {
        const int b = HoldBit(p);
        // The previewed card replaces the card at p: the deck lacks the dealt hand and it.
        HandCards changed = dealt;
        PutCard(changed, p, in.draw, 0);
        SetUpFullDeck(rules, work);
        TakeOut(work, dealt.rank[p], dealt.suit[p]);
        for (int q = 0; q < 5; ++q) TakeOut(work, changed.rank[q], changed.suit[q]);
        for (int m = 1; m < kHoldMasks; ++m) {
            if ((m & b) == 0) continue;
            const int k = m & ~b;
            Option option;
            if (m != 31 && counted != nullptr) {
                // Summed line by line as HoldValue sums the same counts.
                option.counts = counted->counts[p][m];
                option.draws = counted->draws[m];
                option.cardsDrawn = 5 - std::popcount(static_cast<unsigned>(m));
                int winners = 0;
                for (int l = 0; l < lines; ++l) {
                    option.value += LineValue(rules, in.bet, l, option.counts[l], option.draws);
                    winners += option.counts[l];
                }
                option.value *= in.coinValue;
                option.losers = option.draws - winners;
            } else if (m != 31) {
                option.value = HoldValue(rules, in, changed, HoldMask(m), 6, work, h);
                option.draws = h.holdDraws[m];
                option.losers = h.holdLosers[m];
                option.cardsDrawn = h.holdCardsDrawn[m];
                option.counts = h.holdLineCounts[m];
            } else {
                // The changed hand held whole: its payout, or a loser.
                const int line = FindPayLine(rules, changed, work);
                option.draws = 1;
                option.cardsDrawn = 0;
                if (line < 0) {
                    option.losers = 1;
                } else {
                    option.value = rules.LinePay(line, in.bet) * in.coinValue;
                    option.counts[line] = 1;
                }
            }
            option.peek = b;
            if (option.value >= options[k].value) options[k] = option;
            if (option.value >= bestOption) {
                bestOption = option.value;
                bestOptionMask = k;
            }
        }
    }
    SetUpDeckLeft(rules, dealt, work);
    h.bestValue = dealtValue;
    choice.bestHold = HoldMask::All();
    if (!dealtPays || bestOption > dealtValue) {
        h.bestValue = bestOption;
        choice.bestHold = HoldMask(bestOptionMask);
    }
    // The hold-all entry is the dealt hand itself.
    Option& all = options[31];
    all = Option{};
    all.value = dealtValue;
    all.draws = 1;
    all.losers = dealtPays ? 0 : 1;
    if (dealtPays) all.counts[dealtLine] = 1;
    for (int m = 0; m < kHoldMasks; ++m) {
        h.holdValue[m] = options[m].value;
        h.holdDraws[m] = options[m].draws;
        h.holdLosers[m] = options[m].losers;
        h.holdCardsDrawn[m] = options[m].cardsDrawn;
        h.peekPosition[m] = options[m].peek;
        for (int l = 0; l < kMaxPayLines; ++l)
            h.holdLineCounts[m][l] = l < lines ? options[m].counts[l] : 0;
    }
    choice.patLine = dealtLine;
    choice.patLineKnown = true;
    return choice;
}

HoldChoice AnalyzeHand(const Rules& rules, const HoldInput& input, HandStatsWork& work,
                       HoldResults& out) {
    return AnalyzeHand(rules, input, work, out, ClosedFormTrusted(rules.payTable));
}

HoldChoice AnalyzeHand(const Rules& rules, const HoldInput& input, HandStatsWork& work,
                       HoldResults& out, bool closedFormTrusted) {
    assert(IsConsistentInput(rules, input));
    ClearResults(out);
    out.exactEnumeration = !closedFormTrusted;
    if (rules.variant.pickEmPiles) return AnalyzePickEm(rules, input, work, out);
    if (rules.variant.sneakPeak) return AnalyzeSneakPeak(rules, input, work, out, nullptr);
    HoldChoice choice;
    SetUpDeckLeft(rules, input.hand, work);
    out.bestValue = HoldValue(rules, input, input.hand, HoldMask(), 5, work, out);
    out.holdValue[0] = out.bestValue;
    for (int mask = 1; mask < kHoldMasks; ++mask) {
        out.holdValue[mask] = HoldValue(rules, input, input.hand, HoldMask(mask), 5, work, out);
        UpdateBestHold(out, choice.bestHold, HoldMask(mask));
    }
    if (rules.variant.doubleDraw) {
        DoubleDrawPass(rules, input.hand, input.bet, input.coinValue, work, out, choice.bestHold);
    }
    choice.patLineKnown = true;
    for (int l = 0; l < kMaxPayLines; ++l) {
        if (out.holdLineCounts[31][l] != 0) choice.patLine = l;
    }
    return choice;
}

}  // namespace quintor

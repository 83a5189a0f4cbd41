#include "strategy/hold_analysis.h"

#include <algorithm>
#include <array>

#include "game/combinatorics.h"
#include "game/hand_evaluator.h"
#include "strategy/best_play.h"
#include "strategy/combination_counting.h"

namespace quintor {

namespace {

int LineCount(const PokerGame& game) {
    const int n = std::min<int>(game.rules->payTable.payLineCount,
                                static_cast<int>(game.rules->payTable.lines.size()));
    return std::clamp(n, 0, kMaxPayLines);
}

int Factorial(int n) {
    return n <= 1 ? 1 : static_cast<int>(kFactorials[n] + 0.5);
}

void ClearResults(PokerGame& game) {
    HoldResults& h = game.holds;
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

void TakeOut(PokerGame& game, int rank, int suit) {
    RankTable& left = game.eval.deckLeft;
    if (rank < 0 || rank > kKing) return;
    --left[rank][0];
    if (rank != kJokerRank && suit > 0 && suit < kRankColumns) --left[rank][suit];
    left[kAceHigh] = left[kAce];
}

// The full deck by rank and suit.
void SetUpFullDeck(PokerGame& game) {
    RankTable& left = game.eval.deckLeft;
    for (auto& row : left) row.fill(0);
    const int n = game.deck.Size();
    for (int i = 0; i < n; ++i) {
        const Card& c = game.deck.cards[i];
        if (c.rank < 0 || c.rank > kKing) continue;
        ++left[c.rank][0];
        if (c.rank != kJokerRank && c.suit > 0 && c.suit < kRankColumns) ++left[c.rank][c.suit];
    }
    left[kAceHigh] = left[kAce];
}

// One-eyed jacks: the wild jacks ComputeHoldStats took out of the deck table go back (and out
// again), so that lines counted with natural cards see them as jacks.
void PutBackWildJacks(PokerGame& game, const HandStats& s, int sign) {
    RankTable& left = game.eval.deckLeft;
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

// Counts one hold by dealing out every draw from the cards of eval.deckLeft. Used for the tables
// the closed form cannot be trusted on; in Type 5 games the drawn cards' order counts, so a draw
// whose final hand could show the four aces in order is placed every way, any other counts
// drawCount! times.
double EnumeratedHoldValue(PokerGame& game, int mask, int cardsOut) {
    (void)cardsOut;
    const RankTable leftSaved = game.eval.deckLeft;
    const std::array<int, 5> rank0 = game.cards.cardRank;
    const std::array<int, 5> suit0 = game.cards.cardSuit;
    const std::array<std::uint8_t, 5> wild0 = game.cards.cardWild;
    std::array<DrawCard, kMaxDeckSize> pool{};
    int poolSize = 0;
    {
        RankTable left = leftSaved;
        const int n = game.deck.Size();
        for (int i = 0; i < n && poolSize < kMaxDeckSize; ++i) {
            const Card& c = game.deck.cards[i];
            if (c.rank < 0 || c.rank > kKing) continue;
            const int col = c.rank == kJokerRank ? 0 : c.suit;
            if (col == 0 ? left[c.rank][0] <= 0 : left[c.rank][col] <= 0) continue;
            --left[c.rank][0];
            if (col != 0) --left[c.rank][col];
            pool[poolSize++] = DrawCard{c.rank, c.suit, c.wild};
        }
    }
    const bool countWilds = game.rules->payTable.usesWilds != 0;
    ComputeHoldStats(game, mask, countWilds);
    const HandStats held = game.eval.handStats;
    const int d = std::clamp(held.drawCount, 0, 5);

    std::array<int, 5> open{};
    int nOpen = 0;
    for (int p = 0; p < 5; ++p) {
        if ((mask & HoldBit(p)) == 0) open[nOpen++] = p;
    }
    bool ordered = game.rules->variant.acesBonusOrder;
    bool orderMatters = false;
    const int lines = LineCount(game);
    for (int l = 0; l < lines; ++l)
        orderMatters = orderMatters || game.rules->payTable.lines[l].rank == kFourAcesBonus;
    const int factor = ordered ? Factorial(d) : 1;

    std::array<int, kMaxPayLines> counts{};
    int total = 0;
    int winners = 0;
    const std::uint8_t ready = game.flow.readyToDeal;
    game.flow.readyToDeal = 0;  // final hands: no Pick 'Em dealt-hand rule
    game.cards.cardWild = wild0;

    auto place = [&](const std::array<int, 5>& pick, int weight) {
        for (int k = 0; k < nOpen; ++k) {
            const DrawCard& c = pool[pick[k]];
            game.cards.cardRank[open[k]] = c.rank;
            game.cards.cardSuit[open[k]] = c.suit;
            game.cards.cardWild[open[k]] = c.wild;
        }
        ComputeHandStats(game, false, 31, countWilds);
        SaveHandStats(game);
        const int line = FindPayLine(game);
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
                    if ((mask & HoldBit(p)) != 0 && rank0[p] == kAce) ++aces;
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
    game.flow.readyToDeal = ready;
    game.cards.cardRank = rank0;
    game.cards.cardSuit = suit0;
    game.cards.cardWild = wild0;
    game.eval.deckLeft = leftSaved;

    HoldResults& h = game.holds;
    double value = 0.0;
    for (int l = 0; l < lines; ++l) {
        h.holdLineCounts[mask][l] = counts[l];
        value += LineValue(game, l, counts[l], total);
    }
    h.holdDraws[mask] = total;
    h.holdLosers[mask] = total - winners;
    h.holdCardsDrawn[mask] = d;
    game.eval.handStats = held;
    return value * game.settings.coinValue;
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

double LineValue(const PokerGame& game, int line, int count, int total) {
    if (total == 0) return 0.0;
    return static_cast<double>(LinePay(game, line)) * count / total;
}

void LoadHandFromDeck(PokerGame& game) {
    HandState& c = game.cards;
    const int n = game.deck.Size();
    for (int p = 0; p < 5; ++p) {
        const int h = c.hand[p];
        if (h >= 0 && h < n) {
            const Card& card = game.deck.cards[h];
            c.cardRank[p] = card.rank;
            c.cardSuit[p] = card.suit;
            c.cardWild[p] = card.wild;
        } else {
            c.cardRank[p] = -1;
            c.cardSuit[p] = 0;
            c.cardWild[p] = 0;
        }
        const int x = c.drawCards[p];
        if (x >= 0 && x < n) {
            const Card& card = game.deck.cards[x];
            c.drawRank[p] = card.rank;
            c.drawSuit[p] = card.suit;
            c.drawWild[p] = card.wild;
        } else {
            c.drawRank[p] = -1;
            c.drawSuit[p] = 0;
            c.drawWild[p] = 0;
        }
    }
}

void SetUpDeckLeft(PokerGame& game) {
    SetUpFullDeck(game);
    for (int p = 0; p < 5; ++p) TakeOut(game, game.cards.cardRank[p], game.cards.cardSuit[p]);
}

double HoldValue(PokerGame& game, int mask, int cardsOut, bool handIsSet) {
    HoldResults& h = game.holds;
    HandStatsWork& e = game.eval;
    const bool countWilds = game.rules->payTable.usesWilds != 0;
    const int lines = LineCount(game);
    if (mask == 31) {
        if (handIsSet) game.cards.dealtPayLine = -1;
        ComputeHandStats(game, false, 31, countWilds);
        SaveHandStats(game);
        const int line = FindPayLine(game);
        game.flow.lineMatched = line >= 0 ? 1 : 0;
        if (game.flow.readyToDeal != 0) game.cards.dealtPayLine = line;
        h.holdLineCounts[31].fill(0);
        h.holdDraws[31] = 1;
        h.holdCardsDrawn[31] = 0;
        if (line < 0) {
            h.holdLosers[31] = 1;
            return 0.0;
        }
        h.holdLosers[31] = 0;
        h.holdLineCounts[31][line] = 1;
        return LineValue(game, line, 1, 1) * game.settings.coinValue;
    }
    if (h.exactEnumeration) return EnumeratedHoldValue(game, mask, cardsOut);

    ComputeHoldStats(game, mask, countWilds);
    SaveHandStats(game);
    for (auto& row : e.lineWildBreakdown) row.fill(0);
    for (auto& row : e.rankKickerCounts) row.fill(0);
    e.accum = HoldAccumulators{};
    BuildPatternCounts(game);
    const HandStats held = e.handStats;
    const int d = held.drawCount;
    int total = Choose(game.rules->payTable.deckSize - cardsOut, d);
    if (game.rules->variant.acesBonusOrder) total *= Factorial(d);

    double value = 0.0;
    int winners = 0;
    const bool oneEyed = game.rules->variant.oneEyedJacks;
    for (int i = 0; i < lines; ++i) {
        // Lines made only naturally are counted with the wild cards as natural cards, except
        // four of a kind: natural quads are the quads without a wild card, which the lines of
        // four wild cards and five alike cannot have taken.
        const PayLine& line = game.rules->payTable.lines[i];
        const bool natural = countWilds && line.wildsOk == 0 && line.rank != kFourOfAKind;
        if (natural) {
            game.eval.wildsAsNatural = 1;
            if (oneEyed) PutBackWildJacks(game, held, +1);
            ComputeHoldStats(game, mask, false);
            e.handStats.heldWilds = 0;
            e.handStats.deckWilds = 0;
            BuildPatternCounts(game);
        }
        const int count = CountLine(game, i);
        value += LineValue(game, i, count, total);
        winners += count;
        if (natural) {
            RestoreHandStats(game);
            game.eval.wildsAsNatural = 0;
            if (oneEyed) PutBackWildJacks(game, held, -1);
            BuildPatternCounts(game);
        }
        h.holdLineCounts[mask][i] = count;
    }
    h.holdCardsDrawn[mask] = d;
    h.holdDraws[mask] = total;
    h.holdLosers[mask] = total - winners;
    if (oneEyed) PutBackWildJacks(game, held, +1);
    return value * game.settings.coinValue;
}

namespace {

void AnalyzePickEm(PokerGame& game, bool handIsSet) {
    HoldResults& h = game.holds;
    HandState& c = game.cards;
    if (!handIsSet) {
        LoadHandFromDeck(game);
        const HandState saved = c;
        SetUpFullDeck(game);
        for (int p = 0; p < 3; ++p) TakeOut(game, c.cardRank[p], c.cardSuit[p]);
        TakeOut(game, c.drawRank[0], c.drawSuit[0]);
        h.holdValue[pick_em::kFirstPileMask] = HoldValue(game, pick_em::kFirstPileMask, 4, false);
        h.bestValue = h.holdValue[pick_em::kFirstPileMask];
        c.bestHold = pick_em::kFirstPileMask;
        c.hand[4] = c.drawCards[0];
        c.cardRank[4] = c.drawRank[0];
        c.cardSuit[4] = c.drawSuit[0];
        c.cardWild[4] = c.drawWild[0];
        h.holdValue[pick_em::kSecondPileMask] = HoldValue(game, pick_em::kSecondPileMask, 4, false);
        if (h.holdValue[pick_em::kSecondPileMask] > h.bestValue) {
            h.bestValue = h.holdValue[pick_em::kSecondPileMask];
            c.bestHold = pick_em::kSecondPileMask;
        }
        const std::uint8_t best = c.bestHold;
        c = saved;
        c.bestHold = best;
        return;
    }
    SetUpFullDeck(game);
    for (const int p : {0, 1, 3, 4}) TakeOut(game, c.cardRank[p], c.cardSuit[p]);
    h.holdValue[pick_em::kPlacedFirstPileMask] =
        HoldValue(game, pick_em::kPlacedFirstPileMask, 4, false);
    h.bestValue = h.holdValue[pick_em::kPlacedFirstPileMask];
    c.bestHold = pick_em::kPlacedFirstPileMask;
    h.holdValue[pick_em::kSecondPileMask] = HoldValue(game, pick_em::kSecondPileMask, 4, false);
    if (h.holdValue[pick_em::kSecondPileMask] > h.bestValue) {
        h.bestValue = h.holdValue[pick_em::kSecondPileMask];
        c.bestHold = pick_em::kSecondPileMask;
    }
}

void AnalyzeSneakPeak(PokerGame& game, bool handIsSet) {
    HoldResults& h = game.holds;
    HandState& c = game.cards;
    const bool countWilds = game.rules->payTable.usesWilds != 0;
    if (!handIsSet) LoadHandFromDeck(game);
    const HandState dealt = c;
    const int lines = LineCount(game);

    struct Option {
        double value = 0.0;
        int draws = 0;
        int losers = 0;
        int cardsDrawn = 0;
        int peek = 0;
        std::array<int, kMaxPayLines> counts{};
    };
    std::array<Option, kHoldMasks> work{};

    ComputeHandStats(game, false, 31, countWilds);
    SaveHandStats(game);
    const int dealtLine = FindPayLine(game);
    const bool dealtPays = dealtLine >= 0;
    const double dealtValue = dealtPays ? LinePay(game, dealtLine) * game.settings.coinValue : 0.0;
    h.bestValue = dealtValue;
    c.bestHold = 31;

    double bestOption = -1.0;
    int bestOptionMask = 0;
    for (int p = 0; p < 5; ++p) {
        const int b = HoldBit(p);
        c = dealt;
        SetUpFullDeck(game);
        TakeOut(game, c.cardRank[p], c.cardSuit[p]);
        c.hand[p] = c.drawCards[0];
        c.cardRank[p] = c.drawRank[0];
        c.cardSuit[p] = c.drawSuit[0];
        c.cardWild[p] = c.drawWild[0];
        for (int q = 0; q < 5; ++q) TakeOut(game, c.cardRank[q], c.cardSuit[q]);
        for (int m = 1; m < kHoldMasks; ++m) {
            if ((m & b) == 0) continue;
            const int k = m & ~b;
            Option option;
            if (m != 31) {
                option.value = HoldValue(game, m, 6, false);
                option.draws = h.holdDraws[m];
                option.losers = h.holdLosers[m];
                option.cardsDrawn = h.holdCardsDrawn[m];
                option.counts = h.holdLineCounts[m];
            } else {
                ComputeHandStats(game, false, 31, countWilds);
                SaveHandStats(game);
                // The changed hand held whole: its payout, or a loser.
                const int line = FindPayLine(game);
                option.draws = 1;
                option.cardsDrawn = 0;
                if (line < 0) {
                    option.losers = 1;
                } else {
                    option.value = LinePay(game, line) * game.settings.coinValue;
                    option.counts[line] = 1;
                }
            }
            option.peek = b;
            if (option.value >= work[k].value) work[k] = option;
            if (option.value >= bestOption) {
                bestOption = option.value;
                bestOptionMask = k;
            }
        }
    }
    c = dealt;
    SetUpDeckLeft(game);
    h.bestValue = dealtValue;
    c.bestHold = 31;
    if (!dealtPays || bestOption > dealtValue) {
        h.bestValue = bestOption;
        c.bestHold = static_cast<std::uint8_t>(bestOptionMask);
    }
    // The hold-all entry is the dealt hand itself.
    Option& all = work[31];
    all = Option{};
    all.value = dealtValue;
    all.draws = 1;
    all.losers = dealtPays ? 0 : 1;
    if (dealtPays) all.counts[dealtLine] = 1;
    for (int m = 0; m < kHoldMasks; ++m) {
        h.holdValue[m] = work[m].value;
        h.holdDraws[m] = work[m].draws;
        h.holdLosers[m] = work[m].losers;
        h.holdCardsDrawn[m] = work[m].cardsDrawn;
        h.peekPosition[m] = work[m].peek;
        for (int l = 0; l < kMaxPayLines; ++l)
            h.holdLineCounts[m][l] = l < lines ? work[m].counts[l] : 0;
    }
    if (game.flow.readyToDeal != 0) c.dealtPayLine = dealtLine;
    game.flow.lineMatched = dealtPays ? 1 : 0;
}

}  // namespace

void AnalyzeHand(PokerGame& game, bool handIsSet) {
    ClearResults(game);
    HoldResults& h = game.holds;
    h.exactEnumeration = !ClosedFormTrusted(game.rules->payTable);
    if (handIsSet) game.cards.dealtPayLine = -1;
    if (game.rules->variant.pickEmPiles) {
        AnalyzePickEm(game, handIsSet);
        return;
    }
    if (game.rules->variant.sneakPeak) {
        AnalyzeSneakPeak(game, handIsSet);
        return;
    }
    if (!handIsSet) LoadHandFromDeck(game);
    SetUpDeckLeft(game);
    h.bestValue = HoldValue(game, 0, 5, handIsSet);
    h.holdValue[0] = h.bestValue;
    game.cards.bestHold = 0;
    for (int mask = 1; mask < kHoldMasks; ++mask) {
        h.holdValue[mask] = HoldValue(game, mask, 5, handIsSet);
        UpdateBestHold(game, mask);
    }
    if (game.rules->variant.doubleDraw) DoubleDrawPass(game);
}

}  // namespace quintor

#include "game_analysis/strategy_walk.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "game/combinatorics.h"
#include "game/number_text.h"
#include "game/variants.h"
#include "game_analysis/hand_walk.h"
#include "game_analysis/ordered_pieces.h"
#include "game_analysis/strategy_ranking.h"
#include "game_analysis/suit_classes.h"
#include "strategy/best_play.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"

namespace quintor {

namespace {

using ranking::Wide;

// The most a sum of weighted hold values may reach (64-bit sums, with room to spare).
constexpr double kSumLimit = 4.0e18;

std::int64_t Gcd(std::int64_t a, std::int64_t b) {
    return std::gcd(a, b);
}

// A compact code of a hold's facts: holds with equal codes fit exactly the same rules.
std::uint64_t FineCode(const HoldFacts& f) {
    std::uint64_t c = static_cast<std::uint64_t>(f.kind);
    auto put = [&c](int value, int bits) {
        c = (c << bits) | (static_cast<std::uint64_t>(value) & ((1u << bits) - 1));
    };
    put(f.wilds, 3);
    put(f.line + 1, 5);
    put(static_cast<int>(f.groups), 3);
    put(f.groupRank, 4);
    put(f.kickers, 3);
    put(f.naturals, 3);
    put(static_cast<int>(f.draw), 3);
    put(f.suited ? 1 : 0, 1);
    put(f.windows, 3);
    put(f.high, 3);
    put(f.topRank, 4);
    put(f.madeLine + 1, 5);
    put(f.suitPenalty, 3);
    put(f.straightPenalty, 3);
    return c;
}

RuleContext ContextOf(const GameAnalysisInput& game) {
    const PayTable& table = game.rules->payTable;
    RuleContext context;
    bool pairPays = false;
    for (int l = 0; l < table.payLineCount && l < static_cast<int>(table.lines.size()); ++l) {
        if (table.lines[static_cast<std::size_t>(l)].rank == kOnePair) pairPays = true;
    }
    context.highRankMin = 15;
    if (pairPays) {
        context.highRankMin = std::clamp(table.minPair, 2, kRuleAce);
        if (table.minPair <= 1) context.highRankMin = 2;
    }
    // The lines plain groups pay on: the first line of their rank that asks for no particular
    // ranks or kickers.
    const std::array<int, 6> groupRanks{kOnePair,   kTwoPair,     kThreeOfAKind,
                                        kFullHouse, kFourOfAKind, kFiveOfAKind};
    for (std::size_t g = 0; g < groupRanks.size(); ++g) {
        for (int l = 0;
             l < table.payLineCount && l < static_cast<int>(table.lines.size()) && l < 15; ++l) {
            const PayLine& line = table.lines[static_cast<std::size_t>(l)];
            if (line.rank != groupRanks[g] || line.bonusQuads[0] >= 0 || line.trailer[0] >= 0 ||
                line.wildsNeeded > 0)
                continue;
            context.groupLine[g] = static_cast<std::int8_t>(l);
            break;
        }
    }
    if (!pairPays) context.groupLine[0] = -1;
    context.piles = game.rules->variant.pickEmPiles;
    const bool oneEyed = game.rules->variant.oneEyedJacks;
    const int wildRankCount = static_cast<int>(std::count_if(
        table.wildRanks.begin(), table.wildRanks.end(), [](int r) { return r >= 0; }));
    context.wildGame = table.jokers > 0 || (table.usesWilds != 0 && wildRankCount > 0) || oneEyed;
    if (oneEyed) {
        context.wildName = "wild jack";
        context.wildPlural = "wild jacks";
    } else if (table.jokers > 0 && wildRankCount == 0) {
        context.wildName = "joker";
        context.wildPlural = "jokers";
    } else if (table.jokers == 0 && wildRankCount == 1) {
        const int r = table.wildRanks[0];
        static constexpr std::array<const char*, 14> kNames{
            "wild card", "ace",   "deuce", "trey", "four", "five",  "six",
            "seven",     "eight", "nine",  "ten",  "jack", "queen", "king"};
        if (r >= 1 && r <= 13) {
            context.wildName = kNames[static_cast<std::size_t>(r)];
            context.wildPlural = context.wildName + "s";
        }
    }
    return context;
}

// "FULL HOUSE" as "full house": pay line names are often written in capitals, and the card
// names them inside its rules ("Pat full house").
std::string LowerCase(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Hold values come from the table engine where it applies, else from the closed form (the four
// aces in order, whose pay reads the cards' positions).
struct Valuing {
    const HoldTables* tables = nullptr;
    RuleContext context;
    std::array<std::int64_t, 6> draws{};  // per cards drawn: the draws of a hold
    std::array<std::int64_t, 6> scale{};  // per cards drawn: lcm / draws
    // Double draw: per cards drawn, lcm / draws^2 (0 where no hold of two aces draws so many).
    std::array<std::int64_t, 6> againScale{};
    bool closedFormTrusted = false;  // ClosedFormTrusted of the table, checked once
};

// Pick 'Em as the walk places it: the kept cards in positions 0 and 1, the first pile's top card
// in position 3 and the second's in position 4; position 2 stands for the cards not yet seen.
constexpr std::array<HoldMask, 2> kWalkedPiles{pick_em::kPlacedFirstPile, pick_em::kSecondPile};

// The pays and draws of the holds of the last hand a worker valued by the closed form, by the
// cards a hold keeps at their places. A hold's count of final hands reads only the cards it keeps,
// where they are, and the deck left, which all orders of one hand share: the walk's other orders
// of the same cards take the holds they keep alike from here.
struct HoldSumsCache {
    bool valid = false;
    std::array<int, 5> cards{};  // the hand's card codes, sorted
    std::unordered_map<std::uint64_t, std::pair<std::int64_t, int>> kept;  // pay, draws
};

int CardCode(const HandCards& cards, int p) {
    const auto i = static_cast<std::size_t>(p);
    return (cards.rank[i] * 8 + cards.suit[i]) * 2 + (cards.wild[i] != 0 ? 1 : 0);
}

HoldInput InputOf(const WalkWorker& game) {
    HoldInput input;
    input.hand = game.placed.cards;
    input.bet = game.bet;
    input.coinValue = game.coinValue;
    input.placed = true;
    return input;
}

std::int64_t PayOf(const Rules& rules, const HoldResults& holds, int mask, int bet) {
    std::int64_t pay = 0;
    for (int l = 0; l < kMaxPayLines; ++l) {
        const int count =
            holds.holdLineCounts[static_cast<std::size_t>(mask)][static_cast<std::size_t>(l)];
        if (count != 0) pay += static_cast<std::int64_t>(count) * rules.LinePay(l, bet);
    }
    return pay;
}

// The pay in credits of every hold over all its draws, and the line of the dealt hand, by the
// closed form: its count of final hands per line times the line's pay. False when the closed form
// drew otherwise than the values are scaled for.
bool ClosedFormSums(WalkWorker& game, const Valuing& v, HoldSumsCache& cache, HoldSums& sums,
                    int& dealtLine) {
    const HoldInput input = InputOf(game);
    const Rules& rules = *game.placed.rules;
    if (!v.closedFormTrusted) {
        const HoldChoice choice =
            AnalyzeHand(rules, input, game.work, game.holds, v.closedFormTrusted);
        for (int m = 0; m < kHoldMasks; ++m) {
            sums.pay[static_cast<std::size_t>(m)] = PayOf(rules, game.holds, m, game.bet);
            const int held = std::popcount(static_cast<unsigned>(m));
            if (game.holds.holdDraws[static_cast<std::size_t>(m)] !=
                v.draws[static_cast<std::size_t>(5 - held)])
                return false;
        }
        dealtLine = choice.patLine;
        return true;
    }
    std::array<int, 5> code{};
    for (int p = 0; p < 5; ++p) code[static_cast<std::size_t>(p)] = CardCode(input.hand, p);
    std::array<int, 5> cards = code;
    std::sort(cards.begin(), cards.end());
    if (!cache.valid || cache.cards != cards) {
        cache.kept.clear();
        cache.cards = cards;
        cache.valid = true;
    }
    SetUpDeckLeft(rules, input.hand, game.work);
    game.holds.exactEnumeration = false;
    for (int m = 0; m < kHoldMasks; ++m) {
        const int held = std::popcount(static_cast<unsigned>(m));
        std::int64_t pay = 0;
        int draws = 0;
        if (m == 31) {
            // The dealt hand's own line may read the order of all five.
            HoldValue(rules, input, input.hand, HoldMask(m), 5, game.work, game.holds);
            pay = PayOf(rules, game.holds, m, game.bet);
            draws = game.holds.holdDraws[31];
            dealtLine = -1;
            for (int l = 0; l < kMaxPayLines; ++l)
                if (game.holds.holdLineCounts[31][static_cast<std::size_t>(l)] != 0) dealtLine = l;
        } else {
            std::uint64_t key = 0;
            for (int p = 0; p < 5; ++p) {
                const int kept = (m & HoldBit(p)) != 0 ? code[static_cast<std::size_t>(p)] + 1 : 0;
                key = (key << 8) | static_cast<std::uint64_t>(kept);
            }
            const auto found = cache.kept.find(key);
            if (found != cache.kept.end()) {
                pay = found->second.first;
                draws = found->second.second;
            } else {
                HoldValue(rules, input, input.hand, HoldMask(m), 5, game.work, game.holds);
                pay = PayOf(rules, game.holds, m, game.bet);
                draws = game.holds.holdDraws[static_cast<std::size_t>(m)];
                cache.kept.emplace(key, std::make_pair(pay, draws));
            }
        }
        sums.pay[static_cast<std::size_t>(m)] = pay;
        if (draws != v.draws[static_cast<std::size_t>(5 - held)]) return false;
    }
    return true;
}

// Double draw: every hold valued by the hand analysis, which lets a hold of two aces or more draw
// once more, as whole numbers. Such a hold's first draw has D draws; at its threshold T it keeps
// the results better than T (pay K over the D draws) and draws again on the C draws of T or worse,
// each second draw paying A over D on average: (D K + C A) / D^2 credits, scaled by lcm / D^2.
// The threshold is the first that gains the most, as the hand analysis chooses it.
bool DoubleDrawValues(WalkWorker& game, const Valuing& v, std::array<std::int64_t, 32>& values,
                      std::array<std::int8_t, 32>& again, int& dealtLine) {
    const Rules& rules = *game.placed.rules;
    const HoldChoice choice =
        AnalyzeHand(rules, InputOf(game), game.work, game.holds, v.closedFormTrusted);
    const HoldResults& h = game.holds;
    again.fill(-1);
    for (int m = 0; m < kHoldMasks; ++m) {
        const auto ms = static_cast<std::size_t>(m);
        const int held = std::popcount(static_cast<unsigned>(m));
        const auto drawn = static_cast<std::size_t>(5 - held);
        const std::int64_t draws = v.draws[drawn];
        if (h.holdDraws[ms] != draws) return false;
        if (h.heldAces[ms] < 2 || m == 31) {
            values[ms] = PayOf(rules, h, m, game.bet) * v.scale[drawn];
            continue;
        }
        if (v.againScale[drawn] == 0) return false;
        const DrawAgainLines lines = LinesToDrawAgainOn(rules, h, HoldMask(m));
        std::array<std::int64_t, kMaxPayLines> pay{};
        std::int64_t once = 0;  // A: the pay of one draw over its D draws
        for (int l = 0; l < lines.lines; ++l) {
            const auto ls = static_cast<std::size_t>(l);
            pay[ls] =
                static_cast<std::int64_t>(h.holdLineCounts[ms][ls]) * rules.LinePay(l, game.bet);
            if (l <= lines.top && lines.reachable[ls]) once += pay[ls];
        }
        std::int64_t best = -1;
        for (int t = 0; t <= lines.top; ++t) {
            if (!lines.reachable[static_cast<std::size_t>(t)]) continue;
            std::int64_t kept = 0, drawAgain = 0;
            for (int l = 0; l < t; ++l) kept += pay[static_cast<std::size_t>(l)];
            for (int l = t; l <= lines.top; ++l) {
                if (lines.reachable[static_cast<std::size_t>(l)])
                    drawAgain += h.holdLineCounts[ms][static_cast<std::size_t>(l)];
            }
            const std::int64_t value = draws * kept + drawAgain * once;
            if (value > best) {
                best = value;
                again[ms] = static_cast<std::int8_t>(t);
            }
        }
        // No line to draw again on: the hold is worth nothing, as the hand analysis has it.
        values[ms] = best < 0 ? 0 : best * v.againScale[drawn];
    }
    dealtLine = choice.patLine;
    return true;
}

// Pick 'Em: the two piles valued by the closed form (both draw two cards, so their pays over all
// draws are the values), described, the second after the first only when the pick puts it
// strictly first; best play is the first pile unless the second is worth more.
bool WalkPiles(WalkWorker& game, const Valuing& v, std::int64_t weight, WalkedHand& out) {
    out.again.fill(-1);  // no second draw
    const Rules& rules = *game.placed.rules;
    AnalyzeHand(rules, InputOf(game), game.work, game.holds, v.closedFormTrusted);
    out.cards = game.placed.cards;
    std::array<HoldFacts, 2> facts;
    std::array<std::int64_t, 2> values{};
    for (std::size_t k = 0; k < kWalkedPiles.size(); ++k) {
        const auto m = static_cast<std::size_t>(kWalkedPiles[k].Bits());
        if (game.holds.holdDraws[m] != v.draws[2]) return false;
        values[k] = PayOf(rules, game.holds, static_cast<int>(m), game.bet) * v.scale[2];
        facts[k] = DescribeHold(v.context, out.cards, -1, kWalkedPiles[k]);
    }
    out.weight = weight;
    const bool secondBest = values[1] > values[0];
    out.best = values[secondBest ? 1 : 0];
    out.bestHold = kWalkedPiles[secondBest ? 1 : 0];
    const std::size_t first = SecondPilePicked(facts[0], facts[1]) ? 1 : 0;
    out.count = 0;
    for (const std::size_t k : {first, 1 - first}) {
        const std::uint64_t code = FineCode(facts[k]);
        if (out.count == 1 && out.code[0] == code) break;
        out.code[static_cast<std::size_t>(out.count)] = code;
        out.value[static_cast<std::size_t>(out.count)] = values[k];
        out.facts[static_cast<std::size_t>(out.count)] = facts[k];
        ++out.count;
    }
    return true;
}

// The facts of every hold of the last hand a worker saw, by its cards in a fixed order. A hold's
// facts describe its cards, not their places, so the walk's other orders of the same cards read
// them through the permutation instead of describing all 32 holds again.
struct HandFactsCache {
    bool valid = false;
    std::array<int, 5> cards{};  // the card codes in the fixed order
    std::array<HoldFacts, 32> facts{};
};

// The pick order of PicksBefore as one number: the made line (none last), more wild cards, the
// kept ranks lowest first, then the mask. Ranks in pickOrder are 0..15 and lines below 99.
std::uint64_t PickKey(const HoldFacts& f, int mask) {
    std::uint64_t key = static_cast<std::uint64_t>(f.madeLine >= 0 ? f.madeLine : 99);
    key = (key << 3) | static_cast<std::uint64_t>(7 - f.wilds);
    for (const std::int8_t r : f.pickOrder) key = (key << 4) | static_cast<std::uint64_t>(r);
    return (key << 5) | static_cast<std::uint64_t>(mask);
}

// The facts of all 32 holds of the placed hand, from the cache when it holds the same cards.
void FactsOfHolds(const RuleContext& context, const HandCards& dealt, int dealtLine,
                  HandFactsCache& cache, std::array<HoldFacts, 32>& facts) {
    std::array<int, 5> code{};
    std::array<int, 5> byOrder{0, 1, 2, 3, 4};
    for (std::size_t p = 0; p < 5; ++p)
        code[p] = (dealt.rank[p] * 8 + dealt.suit[p]) * 2 + (dealt.wild[p] != 0 ? 1 : 0);
    std::sort(byOrder.begin(), byOrder.end(), [&](int a, int b) {
        return code[static_cast<std::size_t>(a)] < code[static_cast<std::size_t>(b)];
    });
    std::array<int, 5> cards{};
    for (std::size_t q = 0; q < 5; ++q) cards[q] = code[static_cast<std::size_t>(byOrder[q])];
    if (!cache.valid || cache.cards != cards) {
        HandCards fixed;
        for (std::size_t q = 0; q < 5; ++q) {
            const auto p = static_cast<std::size_t>(byOrder[q]);
            fixed.rank[q] = dealt.rank[p];
            fixed.suit[q] = dealt.suit[p];
            fixed.wild[q] = dealt.wild[p];
        }
        for (int m = 0; m < 31; ++m)
            cache.facts[static_cast<std::size_t>(m)] =
                DescribeHold(context, fixed, -1, HoldMask(m));
        cache.cards = cards;
        cache.valid = true;
    }
    // Position p's bit in the fixed order's mask.
    std::array<int, 5> bitOf{};
    for (int q = 0; q < 5; ++q)
        bitOf[static_cast<std::size_t>(byOrder[static_cast<std::size_t>(q)])] = 16 >> q;
    for (int m = 0; m < 31; ++m) {
        int fixedMask = 0;
        for (int p = 0; p < 5; ++p)
            if ((m & (16 >> p)) != 0) fixedMask |= bitOf[static_cast<std::size_t>(p)];
        facts[static_cast<std::size_t>(m)] = cache.facts[static_cast<std::size_t>(fixedMask)];
    }
    // Keeping all five reads the dealt hand's line, which may depend on the order.
    facts[31] = DescribeHold(context, dealt, dealtLine, HoldMask::All());
}

bool WalkHand(WalkWorker& game, const Valuing& v, std::int64_t weight, HandFactsCache& cache,
              HoldSumsCache& sumsCache, WalkedHand& out) {
    if (v.context.piles) return WalkPiles(game, v, weight, out);
    int dealtLine = -1;
    std::array<std::int64_t, 32> values{};
    std::array<std::int8_t, 32> again{};
    again.fill(-1);
    if (game.placed.rules->variant.doubleDraw) {
        if (!DoubleDrawValues(game, v, values, again, dealtLine)) return false;
    } else {
        HoldSums sums;
        if (v.tables != nullptr) {
            std::array<int, 5> idx{};
            if (!v.tables->IndicesOf(game.placed.cards, idx)) return false;
            v.tables->Sums(idx, sums);
            dealtLine = v.tables->FinalLine(idx);
        } else if (!ClosedFormSums(game, v, sumsCache, sums, dealtLine)) {
            return false;
        }
        for (int m = 0; m < 32; ++m) {
            const int held = std::popcount(static_cast<unsigned>(m));
            values[static_cast<std::size_t>(m)] =
                sums.pay[static_cast<std::size_t>(m)] * v.scale[static_cast<std::size_t>(5 - held)];
        }
    }
    out.cards = game.placed.cards;
    std::array<HoldFacts, 32> facts;
    FactsOfHolds(v.context, out.cards, dealtLine, cache, facts);
    std::array<std::uint64_t, 32> keys{};
    out.best = std::numeric_limits<std::int64_t>::min();
    for (int m = 0; m < 32; ++m) {
        if (values[static_cast<std::size_t>(m)] > out.best) {
            out.best = values[static_cast<std::size_t>(m)];
            out.bestHold = HoldMask(m);
        }
        keys[static_cast<std::size_t>(m)] = PickKey(facts[static_cast<std::size_t>(m)], m);
    }
    std::sort(keys.begin(), keys.end());
    out.weight = weight;
    out.count = 0;
    for (const std::uint64_t key : keys) {
        const int m = static_cast<int>(key & 31);
        const HoldFacts& f = facts[static_cast<std::size_t>(m)];
        const std::uint64_t code = FineCode(f);
        bool seen = false;
        for (int i = 0; i < out.count && !seen; ++i)
            seen = out.code[static_cast<std::size_t>(i)] == code;
        if (seen) continue;
        out.code[static_cast<std::size_t>(out.count)] = code;
        out.value[static_cast<std::size_t>(out.count)] = values[static_cast<std::size_t>(m)];
        out.again[static_cast<std::size_t>(out.count)] = again[static_cast<std::size_t>(m)];
        out.facts[static_cast<std::size_t>(out.count)] = f;
        ++out.count;
    }
    return true;
}

// The hands of one piece of the walk as a worker leaves them, compact (a WalkedHand holds the
// facts of all its entries; most of them the collector has seen before): the hands, their
// entries one after another, and the facts of the fines this worker had not yet left in a piece.
// A fine the collector has not seen when it reaches a hand was not seen by the worker of the
// piece before that hand either (its earlier pieces come earlier in walk order), so the facts it
// needs are always here.
struct WalkedPiece {
    struct Hand {
        std::int64_t weight = 0;
        std::int64_t best = 0;
        HoldMask bestHold;
        std::uint8_t count = 0;
        std::array<std::int8_t, 5> rank{};
        std::array<std::int8_t, 5> suit{};
        std::array<std::uint8_t, 5> wild{};
    };
    std::vector<Hand> hands;
    std::vector<std::uint64_t> code;
    std::vector<std::int64_t> value;
    std::vector<std::int8_t> again;
    std::vector<std::uint8_t> told;  // per entry: 1 when its facts are the next of newFacts
    std::vector<HoldFacts> newFacts;

    // Appends a walked hand; `seen` holds the fines whose facts this worker already left.
    void Add(const WalkedHand& w, std::unordered_set<std::uint64_t>& seen) {
        Hand h;
        h.weight = w.weight;
        h.best = w.best;
        h.bestHold = w.bestHold;
        h.count = static_cast<std::uint8_t>(w.count);
        for (std::size_t p = 0; p < 5; ++p) {
            h.rank[p] = static_cast<std::int8_t>(w.cards.rank[p]);
            h.suit[p] = static_cast<std::int8_t>(w.cards.suit[p]);
        }
        h.wild = w.cards.wild;
        hands.push_back(h);
        for (std::size_t i = 0; i < static_cast<std::size_t>(w.count); ++i) {
            code.push_back(w.code[i]);
            value.push_back(w.value[i]);
            again.push_back(w.again[i]);
            const bool first = seen.insert(w.code[i]).second;
            told.push_back(first ? 1 : 0);
            if (first) newFacts.push_back(w.facts[i]);
        }
    }

    // Hands every hand to the collector, in order, as the walked hand it was.
    void CollectInto(CardHandCollector& collector, double& done) const {
        WalkedHand w;
        std::size_t e = 0;
        std::size_t nextFacts = 0;
        for (const Hand& h : hands) {
            w.weight = h.weight;
            w.best = h.best;
            w.bestHold = h.bestHold;
            w.count = h.count;
            for (std::size_t p = 0; p < 5; ++p) {
                w.cards.rank[p] = h.rank[p];
                w.cards.suit[p] = h.suit[p];
            }
            w.cards.wild = h.wild;
            for (std::size_t i = 0; i < h.count; ++i, ++e) {
                w.code[i] = code[e];
                w.value[i] = value[e];
                w.again[i] = again[e];
                w.facts[i] = told[e] != 0 ? newFacts[nextFacts++] : HoldFacts{};
            }
            collector.Add(w);
            done += static_cast<double>(h.weight);
        }
    }
};

// Walks every starting hand on worker threads; the calling thread merges the pieces in walk order
// and shows the progress (0..progressTop percent). False when cancelled.
bool WalkAll(const GameAnalysisInput& game, const Valuing& valuing, int threads,
             ProgressSink& progress, int progressTop, CardHands& out) {
    const SuitClassCatalogue catalogue;
    // Pieces of a quarter of the usual hands, and few of them ahead of the merge: the pieces
    // waiting to be merged hold every hold of their hands (four per thread held more memory on
    // every core and saved no time).
    const WalkPlan plan = PlanWalk(*game.rules, 16, 1024);
    std::atomic<bool> failed{false};
    // What one worker keeps from piece to piece.
    struct Worker {
        WalkWorker walk;
        HandFactsCache factsCache;
        HoldSumsCache sumsCache;
        std::unordered_set<std::uint64_t> seen;
        WalkedHand hand;
    };
    CardHandCollector collector(out);
    double done = 0.0;
    int lastPercent = -1;
    const bool completed = MakePiecesInOrder<WalkedPiece>(
        plan.pieces.size(), threads, static_cast<std::size_t>(threads) + 4, progress,
        [&] {
            return Worker{WalkWorker(game, nullptr), {}, {}, {}, {}};
        },
        [&](Worker& worker, std::size_t piece, const std::atomic<bool>& stop, WalkedPiece& walked) {
            WalkPieceOf(worker.walk.placed, catalogue, plan, plan.pieces[piece], [&](long weight) {
                worker.hand = WalkedHand{};
                if (WalkHand(worker.walk, valuing, weight, worker.factsCache, worker.sumsCache,
                             worker.hand)) {
                    walked.Add(worker.hand, worker.seen);
                } else {
                    failed.store(true);
                }
                return !stop.load(std::memory_order_relaxed);
            });
        },
        [&](const WalkedPiece& piece) {
            piece.CollectInto(collector, done);
            const int percent = static_cast<int>(done / std::max(1.0, plan.total) * progressTop);
            if (percent != lastPercent) {
                lastPercent = percent;
                progress.Show(CFormat("Building strategy card...%i%%", percent), percent);
            }
            progress.Pump();
            return !progress.cancelled.load();
        });
    collector.Finish();
    out.failed = failed.load();
    return completed;
}

}  // namespace

CardStatus WalkTable(const GameAnalysisInput& original, ProgressSink& progress, int threads,
                     int progressTop, WalkedTable& out, std::string& reason) {
    GameAnalysisInput game = original;
    game.store = nullptr;
    progress.Show("Building strategy card...0%", 0);
    // The closed form values the holds of the four aces in order and the Pick 'Em piles (see
    // StrategySupported).
    const bool byTables = HoldTables::Applies(*game.rules);
    game.tables = byTables ? TablesFor(*game.rules, game.deck, game.bet, game.tables) : nullptr;
    if (byTables && game.tables == nullptr) {
        reason = "This table pays more than the exact hold tables can hold.";
        return CardStatus::kUnsupported;
    }
    out.context = ContextOf(game);
    for (int l = 0; l < game.rules->payTable.payLineCount && l < 15; ++l)
        out.lineNames[static_cast<std::size_t>(l)] =
            LowerCase(game.rules->payTable.lines[static_cast<std::size_t>(l)].descr);

    // Hold values are whole numbers: a hold's pay over its draws times lcm / draws. The four
    // aces in order draw in order: k cards drawn are k! times as many draws. A Pick 'Em pile
    // draws two cards from the deck less the four seen, and nothing else is valued.
    const bool piles = game.rules->variant.pickEmPiles;
    const int left = game.rules->payTable.deckSize - (piles ? 4 : 5);
    std::array<std::int64_t, 6> draws{};
    std::int64_t lcm = 1;
    for (int k = 0; k <= 5; ++k) {
        draws[static_cast<std::size_t>(k)] = Binomial(left, k);
        if (game.rules->variant.acesBonusOrder) draws[static_cast<std::size_t>(k)] *= Factorial(k);
        const std::int64_t d = draws[static_cast<std::size_t>(k)];
        if (!piles || k == 2) lcm = lcm / Gcd(lcm, d) * d;
    }
    // A double draw's second draw is valued over the squares of the first draw's draws, for the
    // holds that may keep two aces (two to four cards).
    const bool doubleDraw = game.rules->variant.doubleDraw;
    if (doubleDraw) {
        for (int k = 1; k <= 3; ++k) {
            const std::int64_t square =
                draws[static_cast<std::size_t>(k)] * draws[static_cast<std::size_t>(k)];
            const std::int64_t wider = lcm / Gcd(lcm, square);
            if (wider > std::numeric_limits<std::int64_t>::max() / square) {
                reason = "This deck draws too many ways for the exact sums of the generator.";
                return CardStatus::kUnsupported;
            }
            lcm = wider * square;
        }
    }
    out.lcm = lcm;
    Valuing valuing;
    valuing.tables = game.tables.get();
    valuing.context = out.context;
    valuing.closedFormTrusted = ClosedFormTrusted(game.rules->payTable);
    for (int k = 0; k <= 5; ++k) {
        valuing.draws[static_cast<std::size_t>(k)] = draws[static_cast<std::size_t>(k)];
        valuing.scale[static_cast<std::size_t>(k)] = lcm / draws[static_cast<std::size_t>(k)];
        if (doubleDraw && k >= 1 && k <= 3)
            valuing.againScale[static_cast<std::size_t>(k)] =
                lcm / (draws[static_cast<std::size_t>(k)] * draws[static_cast<std::size_t>(k)]);
    }
    int topPay = 0;
    for (int l = 0; l < game.rules->payTable.payLineCount; ++l) {
        const PayLine& p = game.rules->payTable.lines[static_cast<std::size_t>(l)];
        topPay = std::max({topPay, p.maxPayout, p.payout * game.bet});
    }
    // The ranking sums weighted values in 64 bits, and no sum passes the best values of every hand
    // weighted. When the top pay on every deal fits, so does that sum; else (a high pay, or the
    // four aces in order, which deal each hand in all its orders) the sum is checked after the
    // walk.
    const int deckSize = game.rules->payTable.deckSize;
    double deckDeals = static_cast<double>(Binomial(deckSize, 5));
    if (game.rules->variant.acesBonusOrder) deckDeals *= 120.0;
    // Pick 'Em deals four cards seen and which two of them are kept.
    if (piles) deckDeals = static_cast<double>(Binomial(deckSize, 4)) * 6.0;
    const bool surelyFits =
        static_cast<double>(topPay) * static_cast<double>(lcm) * deckDeals <= kSumLimit;
    if (!WalkAll(game, valuing, threads, progress, progressTop, out.collected))
        return CardStatus::kCancelled;
    if (out.collected.failed || out.collected.Hands() == 0) {
        reason = "Some starting hands of this deck could not be valued.";
        return CardStatus::kUnsupported;
    }
    if (!surelyFits) {
        Wide sum = 0;
        const CardHands& hands = out.collected;
        for (int h = 0; h < hands.Hands(); ++h)
            sum += static_cast<Wide>(hands.weight[static_cast<std::size_t>(h)]) *
                   hands.best[static_cast<std::size_t>(h)];
        if (static_cast<double>(sum) > kSumLimit) {
            reason = "This table pays more than the exact sums of the generator can hold.";
            return CardStatus::kUnsupported;
        }
    }
    for (const std::int64_t w : out.collected.weight) out.deals += static_cast<double>(w);
    out.denominator = out.deals * static_cast<double>(lcm) * game.bet;
    return CardStatus::kReady;
}

}  // namespace quintor

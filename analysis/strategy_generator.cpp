#include "analysis/strategy_generator.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <unordered_map>

#include "analysis/analysis_files.h"
#include "analysis/game_analysis.h"
#include "analysis/hand_walk.h"
#include "analysis/strategy_ranking.h"
#include "analysis/suit_classes.h"
#include "analysis/usable_cores.h"
#include "analysis/walked_hands.h"
#include "game/combinatorics.h"
#include "game/number_text.h"
#include "game/variants.h"
#include "store/profile_file.h"
#include "strategy/best_play.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"

namespace quintor {

namespace {

using ranking::Wide;

// Bumped whenever the rules or the ranking change what a card says, so old caches are rebuilt.
constexpr int kCardVersion = 4;
constexpr int kFullListCap = 120;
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
constexpr std::array<int, 2> kWalkedPiles{pick_em::kPlacedFirstPileMask, pick_em::kSecondPileMask};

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
        const DrawAgainLines lines = LinesToDrawAgainOn(rules, h, m);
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
    DealtCards dealt;
    for (int p = 0; p < 5; ++p) {
        const auto i = static_cast<std::size_t>(p);
        dealt.rank[i] = game.placed.cards.rank[i];
        dealt.suit[i] = game.placed.cards.suit[i];
        dealt.wild[i] = game.placed.cards.wild[i];
        out.rank[i] = static_cast<std::int8_t>(dealt.rank[i]);
        out.suit[i] = static_cast<std::int8_t>(dealt.suit[i]);
        out.wild[i] = dealt.wild[i];
    }
    std::array<HoldFacts, 2> facts;
    std::array<std::int64_t, 2> values{};
    for (std::size_t k = 0; k < kWalkedPiles.size(); ++k) {
        const auto m = static_cast<std::size_t>(kWalkedPiles[k]);
        if (game.holds.holdDraws[m] != v.draws[2]) return false;
        values[k] = PayOf(rules, game.holds, static_cast<int>(m), game.bet) * v.scale[2];
        facts[k] = DescribeHold(v.context, dealt, kWalkedPiles[k]);
    }
    out.weight = weight;
    const bool secondBest = values[1] > values[0];
    out.best = values[secondBest ? 1 : 0];
    out.bestMask = kWalkedPiles[secondBest ? 1 : 0];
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
void FactsOfHolds(const RuleContext& context, const DealtCards& dealt, HandFactsCache& cache,
                  std::array<HoldFacts, 32>& facts) {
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
        DealtCards fixed;
        for (std::size_t q = 0; q < 5; ++q) {
            const auto p = static_cast<std::size_t>(byOrder[q]);
            fixed.rank[q] = dealt.rank[p];
            fixed.suit[q] = dealt.suit[p];
            fixed.wild[q] = dealt.wild[p];
        }
        for (int m = 0; m < 31; ++m)
            cache.facts[static_cast<std::size_t>(m)] = DescribeHold(context, fixed, m);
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
    facts[31] = DescribeHold(context, dealt, 31);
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
            if (!v.tables->IndicesOf(game.placed.cards.rank, game.placed.cards.suit, idx))
                return false;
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
    DealtCards dealt;
    for (int p = 0; p < 5; ++p) {
        dealt.rank[static_cast<std::size_t>(p)] =
            game.placed.cards.rank[static_cast<std::size_t>(p)];
        dealt.suit[static_cast<std::size_t>(p)] =
            game.placed.cards.suit[static_cast<std::size_t>(p)];
        dealt.wild[static_cast<std::size_t>(p)] =
            game.placed.cards.wild[static_cast<std::size_t>(p)];
        out.rank[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(dealt.rank[p]);
        out.suit[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(dealt.suit[p]);
        out.wild[static_cast<std::size_t>(p)] = dealt.wild[p];
    }
    dealt.dealtLine = dealtLine;
    std::array<HoldFacts, 32> facts;
    FactsOfHolds(v.context, dealt, cache, facts);
    std::array<std::uint64_t, 32> keys{};
    out.best = std::numeric_limits<std::int64_t>::min();
    for (int m = 0; m < 32; ++m) {
        if (values[static_cast<std::size_t>(m)] > out.best) {
            out.best = values[static_cast<std::size_t>(m)];
            out.bestMask = m;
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

// Walks every starting hand on worker threads; the calling thread merges the pieces in walk order
// and shows the progress (0..progressTop percent). False when cancelled.
bool WalkAll(const GameAnalysisInput& game, const Valuing& valuing, int threads,
             ProgressSink& progress, int progressTop, Collected& out) {
    const SuitClassCatalogue catalogue;
    const WalkPlan plan = PlanWalk(*game.rules);
    const std::size_t count = plan.pieces.size();
    std::vector<std::optional<std::vector<WalkedHand>>> results(count);
    std::mutex mutex;
    std::condition_variable pieceDone, slotFree;
    std::size_t next = 0, merged = 0;
    std::atomic<bool> stop{false};
    std::atomic<bool> failed{false};
    const std::size_t window = static_cast<std::size_t>(threads) * 4;

    auto work = [&]() {
        WalkWorker worker(game, nullptr);
        HandFactsCache factsCache;
        HoldSumsCache sumsCache;
        for (;;) {
            std::size_t piece = 0;
            {
                std::unique_lock lock(mutex);
                slotFree.wait(
                    lock, [&] { return stop.load() || next >= count || next < merged + window; });
                if (stop.load() || next >= count) return;
                piece = next++;
            }
            std::vector<WalkedHand> hands;
            WalkPieceOf(worker.placed, catalogue, plan, plan.pieces[piece], [&](long weight) {
                hands.emplace_back();
                if (!WalkHand(worker, valuing, weight, factsCache, sumsCache, hands.back())) {
                    failed.store(true);
                    hands.pop_back();
                }
                return !stop.load(std::memory_order_relaxed);
            });
            {
                std::lock_guard lock(mutex);
                results[piece] = std::move(hands);
            }
            pieceDone.notify_one();
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);

    Collector collector(out);
    double done = 0.0;
    int lastPercent = -1;
    bool cancelled = false;
    while (merged < count) {
        std::vector<WalkedHand> piece;
        {
            std::unique_lock lock(mutex);
            while (!results[merged].has_value() && !progress.cancelled.load()) {
                if (pieceDone.wait_for(lock, std::chrono::milliseconds(10)) ==
                    std::cv_status::timeout) {
                    lock.unlock();
                    progress.Pump();
                    lock.lock();
                }
            }
            if (!results[merged].has_value()) {
                cancelled = true;
                break;
            }
            piece = std::move(*results[merged]);
            results[merged].reset();
            ++merged;
        }
        slotFree.notify_all();
        for (const WalkedHand& h : piece) {
            collector.Add(h);
            done += static_cast<double>(h.weight);
        }
        const int percent = static_cast<int>(done / std::max(1.0, plan.total) * progressTop);
        if (percent != lastPercent) {
            lastPercent = percent;
            progress.Show(CFormat("Building strategy card...%i%%", percent), percent);
        }
        progress.Pump();
        if (progress.cancelled.load()) {
            cancelled = true;
            break;
        }
    }
    {
        std::lock_guard lock(mutex);
        stop.store(true);
    }
    slotFree.notify_all();
    for (std::thread& t : pool) t.join();
    collector.Finish();
    out.failed = failed.load();
    return !cancelled;
}

// The rules the tiers are chosen from: for every fine its exact rule and its generalisations.
std::vector<HoldRule> Generalisations(const HoldFacts& f, const RuleContext& context) {
    const HoldRule exact = ExactRule(f);
    std::vector<HoldRule> out{exact};
    switch (f.kind) {
        case HoldKind::kDiscardAll:
        case HoldKind::kAny:
            break;
        case HoldKind::kPat: {
            HoldRule any = exact;
            any.line = -1;
            out.push_back(any);
            HoldRule better = exact;
            better.orBetter = true;
            out.push_back(better);
            if (f.wilds == 0) {
                better.made = true;
                out.push_back(better);
            }
            break;
        }
        case HoldKind::kGroups: {
            const int rank = f.groupRank;
            const int hr = context.highRankMin;
            std::vector<int> lows{2, 5, rank}, highs{4, 13, kRuleAce, rank};
            if (hr <= kRuleAce) {
                lows.push_back(hr);
                highs.push_back(hr - 1);
            }
            for (const int lo : lows) {
                for (const int hi : highs) {
                    if (lo > rank || hi < rank || lo > hi) continue;
                    // A pair rule never mixes pairs that pay with pairs that do not.
                    if (f.groups == GroupShape::kPair && hr <= kRuleAce && lo < hr && hi >= hr)
                        continue;
                    // A Pick 'Em pile's groups come with as many kickers as they leave room
                    // for, so the count is said as it is.
                    const int opened = context.piles ? 3 : 4;
                    for (int k = 0; k < opened; ++k) {
                        HoldRule r = exact;
                        r.rankMin = static_cast<std::int8_t>(lo);
                        r.rankMax = static_cast<std::int8_t>(hi);
                        if (k >= 1) r.topMin = 0, r.topMax = kRuleAce;
                        if (k >= 2) r.highMin = 0, r.highMax = 5;
                        if (k >= 3) r.kickersMin = 0, r.kickersMax = 5;
                        out.push_back(r);
                    }
                }
            }
            break;
        }
        case HoldKind::kDraw: {
            HoldRule b = exact;
            b.topMin = 0;
            b.topMax = kRuleAce;
            out.push_back(b);
            if (f.naturals > 0) {
                // The highest card at most or at least this rank ("ten with a jack to king").
                HoldRule below = b;
                below.topMax = f.topRank;
                out.push_back(below);
                HoldRule above = b;
                above.topMin = f.topRank;
                out.push_back(above);
            }
            HoldRule c = b;
            c.windowsMin = 0;
            c.windowsMax = 5;
            out.push_back(c);
            HoldRule d = b;
            d.highMin = 0;
            d.highMax = 5;
            out.push_back(d);
            HoldRule e = c;
            e.highMin = 0;
            e.highMax = 5;
            out.push_back(e);
            if (f.draw == DrawShape::kStraight || f.draw == DrawShape::kStraightFlush) {
                HoldRule g = b;
                g.windowsMax = 5;
                out.push_back(g);  // windows at least, high cards exact
                HoldRule h = g;
                h.highMax = 5;
                out.push_back(h);  // windows and high cards at least
                HoldRule i = b;
                i.highMax = 5;
                out.push_back(i);  // windows exact, high cards at least
                g.highMin = 0;
                g.highMax = 5;
                out.push_back(g);
            }
            if (f.high > 0) {
                HoldRule g = c;
                g.highMax = 5;
                out.push_back(g);
            }
            if (f.naturals >= 2) {
                // "4 suited cards" (any shape), "2 suited high cards".
                HoldRule any;
                any.kind = HoldKind::kDraw;
                any.wildsMin = any.wildsMax = f.wilds;
                any.cards = f.naturals;
                any.draw = DrawShape::kHighCards;
                any.suited = f.suited ? 1 : 0;
                out.push_back(any);
                if (f.high > 0) {
                    any.highMin = any.highMax = f.high;
                    out.push_back(any);
                    any.highMax = 5;
                    out.push_back(any);
                }
            }
            if (f.naturals > 0 && f.high == f.naturals) {
                HoldRule any;
                any.kind = HoldKind::kDraw;
                any.wildsMin = any.wildsMax = f.wilds;
                any.cards = f.naturals;
                any.draw = DrawShape::kHighCards;
                any.suited = -1;
                any.highMin = any.highMax = f.high;
                out.push_back(any);
                if (!f.suited && f.naturals >= 2) {
                    any.suited = 0;
                    out.push_back(any);
                }
            }
            break;
        }
    }
    // In wild games, the same with this many wild cards or more ("1-4 jokers: ...").
    if (context.wildGame && f.kind != HoldKind::kDiscardAll && f.kind != HoldKind::kAny) {
        const std::size_t n = out.size();
        for (std::size_t k = 1; k < n; ++k) {
            HoldRule more = out[k];
            more.wildsMax = 4;
            out.push_back(more);
            if (f.wilds > 0) {
                more.wildsMin = 0;
                out.push_back(more);
            }
        }
    }
    return out;
}

// How little a rule asks: the fields left open. Of rules that play alike the most open one is
// kept, since it reads simplest.
int Generality(const HoldRule& r) {
    int open = 0;
    open += r.line < 0;
    open += r.orBetter;
    open += r.rankMin <= 2 && r.rankMax >= kRuleAce;
    open += r.kickersMin == 0 && r.kickersMax >= 5;
    open += r.suited < 0;
    open += r.windowsMin == 0 && r.windowsMax >= 5;
    open += r.highMin == 0 && r.highMax >= 5;
    open += r.topMin == 0 && r.topMax >= kRuleAce;
    open += r.draw == DrawShape::kHighCards;
    open += r.kind == HoldKind::kAny ? 10 : 0;  // fits every hold: nothing says less
    return open;
}

std::string CardText(const ExceptionCards& h, int mask) {
    std::string text;
    for (int p = 0; p < 5; ++p) {
        if (mask >= 0 && (mask & (16 >> p)) == 0) continue;
        if (!text.empty()) text += ' ';
        const int rank = h.rank[static_cast<std::size_t>(p)];
        const int suit = h.suit[static_cast<std::size_t>(p)];
        if (rank == 0) {
            text += "W";
            continue;
        }
        text += RankChar(rank);
        static constexpr std::array<char, 6> kSuits{'?', 'S', 'H', 'C', 'D', '$'};
        text += kSuits[static_cast<std::size_t>(std::clamp(suit, 0, 5))];
    }
    return text;
}

// A dealt hand as the exceptions list it; in Pick 'Em the two cards kept and the piles' top cards
// ("KS QS, piles JS or TH").
std::string DealtText(const ExceptionCards& h, const RuleContext& context) {
    if (!context.piles) return CardText(h, -1);
    return CardText(h, 16 | 8) + ", piles " + CardText(h, 2) + " or " + CardText(h, 1);
}

using ranking::Percent;

// Fills a tier's figures from the list played over every hand.
void FillTier(const Collected& c, const ranking::RuleSet& rules, const std::vector<HoldRule>& defs,
              const std::vector<int>& order, const StrategyCard& card, double denominator,
              double deals, CardTierResult& tier) {
    const ranking::ListResult played = ranking::PlayList(c.hands, rules, order);
    std::vector<double> use(order.size(), 0.0), cost(order.size(), 0.0);
    // Double draw: per place, the deals on which its hold draws again on each line or worse.
    std::vector<std::array<double, kMaxPayLines>> again(order.size());
    std::vector<int> place(static_cast<std::size_t>(rules.Rules()), -1);
    for (std::size_t i = 0; i < order.size(); ++i)
        place[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    Wide optimal = 0;
    std::vector<Wide> lost(order.size(), 0);
    struct Miss {
        Wide cost;
        int hand;
        int place;
    };
    std::vector<Miss> misses;
    long exceptionClasses = 0;
    double exceptionDeals = 0.0;
    for (int h = 0; h < c.hands.Hands(); ++h) {
        const auto hs = static_cast<std::size_t>(h);
        const std::int64_t w = c.hands.weight[hs];
        optimal += static_cast<Wide>(w) * c.hands.best[hs];
        const int r = played.chosenRule[hs];
        const int at = r >= 0 ? place[static_cast<std::size_t>(r)] : -1;
        const Wide miss = static_cast<Wide>(w) * (c.hands.best[hs] - played.chosenValue[hs]);
        if (at >= 0) {
            use[static_cast<std::size_t>(at)] += static_cast<double>(w);
            lost[static_cast<std::size_t>(at)] += miss;
            const int t = c.entryAgain[static_cast<std::size_t>(played.chosenEntry[hs])];
            if (t >= 0)
                again[static_cast<std::size_t>(at)][static_cast<std::size_t>(t)] +=
                    static_cast<double>(w);
        }
        if (miss > 0) {
            ++exceptionClasses;
            exceptionDeals += static_cast<double>(w);
            misses.push_back({miss, h, at});
        }
    }
    tier.rules.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A rule that never decides a hand is left off the card (the last one stays).
        if (use[i] == 0.0 && i + 1 < order.size()) continue;
        CardRule r;
        r.rule = defs[static_cast<std::size_t>(order[i])];
        r.name = RuleName(r.rule, card.context, card.lineNames);
        r.use = use[i] / deals;
        r.cost = Percent(lost[i], denominator);
        double decided = 0.0;
        for (const double d : again[i]) decided += d;
        for (std::size_t t = 0; t < again[i].size(); ++t) {
            if (again[i][t] > 0.0)
                r.drawAgain.push_back({static_cast<int>(t), again[i][t] / decided});
        }
        std::stable_sort(r.drawAgain.begin(), r.drawAgain.end(),
                         [](const DrawAgain& a, const DrawAgain& b) { return a.share > b.share; });
        tier.rules.push_back(r);
    }
    const double optimalPct = Percent(optimal, denominator);
    tier.rulesOnlyReturnPct = Percent(played.total, denominator);
    if (tier.tier == CardTier::kFull) {
        tier.returnPct = optimalPct;
        tier.exceptionClasses = exceptionClasses;
        tier.exceptionDeals = exceptionDeals / deals;
        std::sort(misses.begin(), misses.end(), [](const Miss& a, const Miss& b) {
            return a.cost != b.cost ? a.cost > b.cost : a.hand < b.hand;
        });
        tier.exceptions.clear();
        for (std::size_t i = 0; i < misses.size() && i < kMaxListedExceptions; ++i) {
            const ExceptionCards& h = c.firstOf[static_cast<std::size_t>(misses[i].hand)];
            CardException e;
            e.hand = DealtText(h, card.context);
            e.bestHold = CardText(h, h.bestMask);
            // Places on the card as printed (rules that never decide are left off).
            const HoldRule& followed =
                defs[static_cast<std::size_t>(order[static_cast<std::size_t>(misses[i].place)])];
            for (std::size_t k = 0; k < tier.rules.size(); ++k) {
                if (tier.rules[k].rule == followed) e.rulePlace = static_cast<int>(k) + 1;
            }
            e.deals =
                static_cast<double>(c.hands.weight[static_cast<std::size_t>(misses[i].hand)]) /
                deals;
            e.cost = Percent(misses[i].cost, denominator);
            tier.exceptions.push_back(e);
        }
    } else {
        tier.returnPct = tier.rulesOnlyReturnPct;
    }
    tier.costPct = optimalPct - tier.returnPct;
}

}  // namespace

bool StrategySupported(const GameAnalysisInput& game, std::string& why) {
    const VariantFacts v = game.rules->variant;
    if (v.sneakPeak) {
        why =
            "Sneak Peak Poker shows a replacement card before the hold, which the hold rules "
            "cannot describe.";
        return false;
    }
    if (game.rules->payTable.payLineCount <= 0) {
        why = "The table has no pay lines.";
        return false;
    }
    if (!HoldTables::Applies(*game.rules) && !v.acesBonusOrder && !v.pickEmPiles && !v.doubleDraw) {
        why = "This table's holds cannot be valued exactly by the table engine.";
        return false;
    }
    return true;
}

std::string StrategyTableKey(const GameAnalysisInput& game) {
    const PayTable& t = game.rules->payTable;
    std::string key = "v" + std::to_string(kCardVersion) + ";g" + std::to_string(game.gameId) +
                      ";t" + std::to_string(t.type) + ";d" + std::to_string(t.deckSize) + ";j" +
                      std::to_string(t.jokers) + ";w" + std::to_string(t.usesWilds) + ";m" +
                      std::to_string(t.minPair) + ";b" + std::to_string(game.bet);
    for (const int r : t.wildRanks) key += "," + std::to_string(r);
    for (int l = 0; l < t.payLineCount && l < static_cast<int>(t.lines.size()); ++l) {
        const PayLine& p = t.lines[static_cast<std::size_t>(l)];
        key += ";" + std::to_string(p.rank) + ":" + std::to_string(p.payout) + ":" +
               std::to_string(p.maxPayout) + ":" + std::to_string(p.pairMatches) + ":" +
               std::to_string(p.straightLinks) + ":" + std::to_string(p.suitMatches) + ":" +
               std::to_string(p.royalCards) + ":" + std::to_string(p.wildsNeeded) + ":" +
               std::to_string(p.wildsOk);
        for (const int q : p.bonusQuads) key += "," + std::to_string(q);
        for (const int q : p.trailer) key += "," + std::to_string(q);
    }
    return key;
}

namespace {

// Every starting hand of a table valued and described: what the ranking and the figures start
// from.
struct WalkedTable {
    RuleContext context;
    std::array<std::string, 15> lineNames{};
    std::int64_t lcm = 1;
    Collected collected;
    double deals = 0.0;
    double denominator = 0.0;  // deals * lcm * bet: a sum of weighted values over it is a return
};

CardStatus WalkTable(const GameAnalysisInput& original, ProgressSink& progress, int threads,
                     int progressTop, WalkedTable& out, std::string& reason) {
    if (!StrategySupported(original, reason)) return CardStatus::kUnsupported;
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
    if (out.collected.failed || out.collected.hands.Hands() == 0) {
        reason = "Some starting hands of this deck could not be valued.";
        return CardStatus::kUnsupported;
    }
    if (!surelyFits) {
        Wide sum = 0;
        const ranking::HandSet& hands = out.collected.hands;
        for (int h = 0; h < hands.Hands(); ++h)
            sum += static_cast<Wide>(hands.weight[static_cast<std::size_t>(h)]) *
                   hands.best[static_cast<std::size_t>(h)];
        if (static_cast<double>(sum) > kSumLimit) {
            reason = "This table pays more than the exact sums of the generator can hold.";
            return CardStatus::kUnsupported;
        }
    }
    for (const std::int64_t w : out.collected.hands.weight) out.deals += static_cast<double>(w);
    out.denominator = out.deals * static_cast<double>(lcm) * game.bet;
    return CardStatus::kReady;
}

// The fines each rule fits. Rules and fines meet only with equal kind, wild cards and natural
// cards (and made rules with rank groups).
ranking::RuleSet FitsOf(const std::vector<HoldRule>& defs,
                        const std::vector<HoldFacts>& fineFacts) {
    ranking::RuleSet set;
    set.fitsOf.resize(defs.size());
    std::map<std::tuple<int, int, int>, std::vector<int>> finesByBucket;
    for (std::size_t f = 0; f < fineFacts.size(); ++f) {
        const HoldFacts& x = fineFacts[f];
        finesByBucket[{static_cast<int>(x.kind), x.wilds,
                       x.kind == HoldKind::kDraw ? x.naturals : 0}]
            .push_back(static_cast<int>(f));
    }
    for (std::size_t r = 0; r < defs.size(); ++r) {
        const HoldRule& rule = defs[r];
        if (rule.kind == HoldKind::kAny) {
            set.fitsOf[r].resize(fineFacts.size());
            std::iota(set.fitsOf[r].begin(), set.fitsOf[r].end(), 0);
            continue;
        }
        for (int w = rule.wildsMin; w <= rule.wildsMax; ++w) {
            std::vector<std::tuple<int, int, int>> buckets{
                {static_cast<int>(rule.kind), w, rule.kind == HoldKind::kDraw ? rule.cards : 0}};
            if (rule.kind == HoldKind::kPat && rule.made)
                buckets.emplace_back(static_cast<int>(HoldKind::kGroups), w, 0);
            for (const auto& bucket : buckets) {
                const auto it = finesByBucket.find(bucket);
                if (it == finesByBucket.end()) continue;
                for (const int f : it->second) {
                    if (RuleFits(rule, fineFacts[static_cast<std::size_t>(f)]))
                        set.fitsOf[r].push_back(f);
                }
            }
        }
        std::sort(set.fitsOf[r].begin(), set.fitsOf[r].end());
    }
    return set;
}

}  // namespace

bool EvaluateRuleList(const GameAnalysisInput& game, const std::vector<HoldRule>& rules,
                      ProgressSink& progress, const StrategyOptions& options, CardTierResult& out,
                      std::string& reason) {
    const int threads = options.threads > 0 ? options.threads : UsableCores();
    WalkedTable walked;
    if (WalkTable(game, progress, threads, 100, walked, reason) != CardStatus::kReady) {
        if (reason.empty()) reason = "cancelled";
        return false;
    }
    std::vector<HoldRule> defs = rules;
    const HoldRule last = LastRule(walked.context);
    if (defs.empty() || !(defs.back() == last)) defs.push_back(last);
    const ranking::RuleSet set = FitsOf(defs, walked.collected.fineFacts);
    std::vector<int> order(defs.size());
    std::iota(order.begin(), order.end(), 0);
    StrategyCard card;
    card.context = walked.context;
    card.lineNames = walked.lineNames;
    out = CardTierResult{};
    out.tier = CardTier::kFull;
    FillTier(walked.collected, set, defs, order, card, walked.denominator, walked.deals, out);
    return true;
}

StrategyCard GenerateStrategyCard(const GameAnalysisInput& original, int tableIndex,
                                  ProgressSink& progress, const StrategyOptions& options) {
    StrategyCard card;
    card.gameName = original.gameName;
    card.tableIndex = tableIndex;
    card.tableKey = StrategyTableKey(original);
    const int threads = options.threads > 0 ? options.threads : UsableCores();
    WalkedTable walked;
    card.status = WalkTable(original, progress, threads, 50, walked, card.reason);
    if (card.status != CardStatus::kReady) return card;
    card.context = walked.context;
    card.lineNames = walked.lineNames;
    const Collected& collected = walked.collected;

    // The candidate rules and the fines each fits. The last rule comes from the holds that
    // discard everything; Pick 'Em, which has none, gets its own.
    std::vector<HoldRule> defs;
    std::map<std::string, int> known;
    auto offer = [&](const HoldRule& rule) {
        const auto [it, inserted] =
            known.try_emplace(EncodeRule(rule), static_cast<int>(defs.size()));
        if (inserted) defs.push_back(rule);
    };
    for (std::size_t f = 0; f < collected.fineFacts.size(); ++f) {
        for (const HoldRule& rule : Generalisations(collected.fineFacts[f], card.context))
            offer(rule);
    }
    if (card.context.piles) offer(LastRule(card.context));
    // Rules that fit the same holds of this table play alike: the one that says least stays.
    {
        const ranking::RuleSet all = FitsOf(defs, collected.fineFacts);
        std::map<std::vector<std::int32_t>, int> bySet;
        for (std::size_t r = 0; r < defs.size(); ++r) {
            if (all.fitsOf[r].empty()) continue;
            const auto [it, inserted] = bySet.try_emplace(all.fitsOf[r], static_cast<int>(r));
            if (!inserted &&
                Generality(defs[r]) > Generality(defs[static_cast<std::size_t>(it->second)]))
                it->second = static_cast<int>(r);
        }
        std::vector<int> keep;
        for (const auto& [fits, r] : bySet) keep.push_back(r);
        std::sort(keep.begin(), keep.end());
        std::vector<HoldRule> kept;
        for (const int r : keep) kept.push_back(defs[static_cast<std::size_t>(r)]);
        defs = std::move(kept);
    }
    const ranking::RuleSet coarse = FitsOf(defs, collected.fineFacts);
    int discardRule = -1;
    const HoldRule last = LastRule(card.context);
    for (std::size_t r = 0; r < defs.size(); ++r) {
        if (defs[r] == last) discardRule = static_cast<int>(r);  // fits every dealt hand
    }
    if (discardRule < 0) {
        card.status = CardStatus::kUnsupported;
        card.reason = "No starting hand was found.";
        return card;
    }

    const double deals = walked.deals;
    const double denominator = walked.denominator;
    card.startingHands = deals;
    card.handClasses = collected.classes;

    std::atomic<bool>& stop = progress.cancelled;
    int lastPercent = -1;
    auto greedyProgress = [&](double share) {
        const int percent = 50 + static_cast<int>(std::clamp(share, 0.0, 1.0) * 49.0);
        if (percent != lastPercent) {
            lastPercent = percent;
            progress.Show(CFormat("Building strategy card...%i%%", percent), percent);
        }
        progress.Pump();
    };
    // The full list is the greedy list grown until no rule gains (or kFullListCap rules); what
    // it still misses are its exceptions.
    const std::vector<int> limits{kTierLimits[0], kTierLimits[1], kTierLimits[2], kFullListCap};
    auto greedyPart = [&](double from, double to) {
        return [&, from, to](double share) { greedyProgress(from + share * (to - from)); };
    };
    // The searches run on the hands merged where every list plays them alike (the same lists
    // come out, faster); the figures below on the hands themselves, whose exceptions are real
    // hand classes. The index of which rules fit which holds is built once for every search.
    const ranking::HandSet hands = ranking::MergeAlike(collected.hands);
    const ranking::Index index = ranking::BuildIndex(hands, coarse);
    std::vector<std::vector<int>> lists = ranking::GreedyLists(
        hands, coarse, index, {discardRule}, limits, threads, stop, greedyPart(0.0, 0.5));
    if (stop.load() || lists.size() != limits.size()) {
        card.status = CardStatus::kCancelled;
        return card;
    }
    // A second start, from the top: each next rule the one that misses least where it decides;
    // then trimmed to each length. And the longest forward list trimmed as well. The two run at
    // once, each on its share of the threads (a search keeps its threads busy only part of the
    // time); this thread shows the progress of the forward one and keeps the window answering
    // until both are done. Each tier keeps whichever list returns more.
    const int fromTopThreads = std::max(1, threads / 2);
    const std::vector<int> down{kFullListCap, kTierLimits[2], kTierLimits[1], kTierLimits[0]};
    std::vector<std::vector<int>> trimmed;
    std::atomic<bool> fromTopDone{false};
    std::thread fromTop([&] {
        std::vector<int> topDown =
            ranking::TopDownList(hands, coarse, index, discardRule, kFullListCap, stop);
        ranking::Reposition(hands, coarse, index, topDown, 3, stop);
        trimmed =
            ranking::GreedyLists(hands, coarse, index, topDown, down, fromTopThreads, stop, {});
        fromTopDone.store(true);
    });
    const std::vector<int> shorter{kTierLimits[2], kTierLimits[1], kTierLimits[0]};
    const std::vector<std::vector<int>> trimmedForward =
        ranking::GreedyLists(hands, coarse, index, lists.back(), shorter,
                             std::max(1, threads - fromTopThreads), stop, greedyPart(0.5, 1.0));
    while (!fromTopDone.load()) {
        progress.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    fromTop.join();
    if (stop.load() || trimmed.size() != down.size() || trimmedForward.size() != shorter.size()) {
        card.status = CardStatus::kCancelled;
        return card;
    }
    // Each tier takes the best list that fits its length, from any start (a shorter list fits a
    // longer tier too).
    std::vector<std::vector<int>> pool = lists;
    pool.insert(pool.end(), trimmed.begin(), trimmed.end());
    pool.insert(pool.end(), trimmedForward.begin(), trimmedForward.end());
    std::vector<ranking::Wide> totals;
    for (const std::vector<int>& l : pool)
        totals.push_back(ranking::PlayList(hands, coarse, l).total);
    for (std::size_t t = 0; t < lists.size(); ++t) {
        int best = -1;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (static_cast<int>(pool[i].size()) > limits[t]) continue;
            if (best < 0 || totals[i] > totals[static_cast<std::size_t>(best)])
                best = static_cast<int>(i);
        }
        if (best >= 0) lists[t] = pool[static_cast<std::size_t>(best)];
        if (t == 0) {
            // The shortest tier, where every rule counts most, gets the wider search too; longer
            // tiers may take its list.
            lists[0] = ranking::RefineList(hands, coarse, index, lists[0], threads, stop);
            if (stop.load()) {
                card.status = CardStatus::kCancelled;
                return card;
            }
            pool.push_back(lists[0]);
            totals.push_back(ranking::PlayList(hands, coarse, lists[0]).total);
        }
    }

    // The rules chosen, narrowed to the holds they fit on this table (they fit the same ones, so
    // they play alike): the card states no count that cannot occur.
    for (const std::vector<int>& list : lists) {
        for (const int r : list) {
            std::vector<HoldFacts> fits;
            for (const std::int32_t f : coarse.fitsOf[static_cast<std::size_t>(r)])
                fits.push_back(collected.fineFacts[static_cast<std::size_t>(f)]);
            defs[static_cast<std::size_t>(r)] =
                NarrowedRule(defs[static_cast<std::size_t>(r)], fits);
        }
    }
    for (int t = 0; t < kCardTiers; ++t)
        card.tiers[static_cast<std::size_t>(t)].tier = static_cast<CardTier>(t);
    for (std::size_t t = 0; t < lists.size(); ++t)
        FillTier(collected, coarse, defs, lists[t], card, denominator, deals, card.tiers[t]);
    card.optimalReturnPct = card.tiers[3].returnPct;
    card.status = CardStatus::kReady;
    progress.Show("Building strategy card...100%", 100);
    return card;
}

std::string StrategyCacheFile(const GameAnalysisInput& game) {
    return DataDirectoryOf(game.settingsFile) + "/Strategy Cards.ini";
}

namespace {

std::string SectionOf(const GameAnalysisInput& game, int tableIndex) {
    return game.gameName + "(" + std::to_string(tableIndex) + ")";
}

std::string Exact(double value) {
    return CFormat("%.17g", value);
}

bool ReadDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(value);
}

bool ReadLong(const std::string& text, long& value, long low, long high) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end != nullptr && *end == '\0' && value >= low && value <= high;
}

std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(
            text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

bool ReadDrawAgain(const std::string& text, std::vector<DrawAgain>& out) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(start, comma - start);
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) return false;
        long line = 0;
        DrawAgain d;
        if (!ReadLong(item.substr(0, colon), line, 0, kMaxPayLines - 1) ||
            !ReadDouble(item.substr(colon + 1), d.share) || d.share < 0.0 || d.share > 1.0)
            return false;
        d.line = static_cast<int>(line);
        out.push_back(d);
        start = comma + 1;
    }
    return !out.empty();
}

bool Clean(const std::string& text) {
    return text.find_first_of("\r\n|") == std::string::npos;
}

}  // namespace

bool SaveCachedCard(const GameAnalysisInput& game, int tableIndex, const StrategyCard& card) {
    if (card.status != CardStatus::kReady || game.store == nullptr) return false;
    std::string text;
    auto put = [&text](const std::string& key, const std::string& value) {
        text += key + "=" + value + "\n";
    };
    put("Key", card.tableKey);
    put("Optimal", Exact(card.optimalReturnPct));
    put("Deals", Exact(card.startingHands));
    put("Classes", std::to_string(card.handClasses));
    put("HighRank", std::to_string(card.context.highRankMin));
    put("WildGame", card.context.wildGame ? "1" : "0");
    if (!Clean(card.context.wildName) || !Clean(card.context.wildPlural)) return false;
    put("WildName", card.context.wildName);
    put("WildPlural", card.context.wildPlural);
    std::string groupLines;
    for (const std::int8_t l : card.context.groupLine)
        groupLines += (groupLines.empty() ? "" : "|") + std::to_string(l);
    put("GroupLines", groupLines);
    for (std::size_t l = 0; l < card.lineNames.size(); ++l) {
        if (!Clean(card.lineNames[l])) return false;
        put("Line" + std::to_string(l), card.lineNames[l]);
    }
    for (int t = 0; t < kCardTiers; ++t) {
        const CardTierResult& tier = card.tiers[static_cast<std::size_t>(t)];
        const std::string p = std::string("Tier") + TierText(static_cast<CardTier>(t));
        put(p, Exact(tier.returnPct) + "|" + Exact(tier.costPct) + "|" +
                   Exact(tier.rulesOnlyReturnPct) + "|" + std::to_string(tier.exceptionClasses) +
                   "|" + Exact(tier.exceptionDeals) + "|" + std::to_string(tier.rules.size()) +
                   "|" + std::to_string(tier.exceptions.size()));
        for (std::size_t i = 0; i < tier.rules.size(); ++i) {
            const CardRule& r = tier.rules[i];
            std::string again;
            for (const DrawAgain& d : r.drawAgain)
                again +=
                    (again.empty() ? "|" : ",") + std::to_string(d.line) + ":" + Exact(d.share);
            put(p + "R" + std::to_string(i),
                EncodeRule(r.rule) + "|" + Exact(r.use) + "|" + Exact(r.cost) + again);
        }
        for (std::size_t i = 0; i < tier.exceptions.size(); ++i) {
            const CardException& e = tier.exceptions[i];
            if (!Clean(e.hand) || !Clean(e.bestHold)) return false;
            put(p + "E" + std::to_string(i), e.hand + "|" + e.bestHold + "|" +
                                                 std::to_string(e.rulePlace) + "|" +
                                                 Exact(e.deals) + "|" + Exact(e.cost));
        }
    }
    const std::string file = StrategyCacheFile(game);
    ProfileFile& store = *game.store;
    // A cache not there yet comes into being with its first card in it, or not at all.
    if (!store.StartFile(file)) return false;
    if (store.WriteSection(SectionOf(game, tableIndex), text, file) == 0) return false;
    return store.Flush();
}

bool LoadCachedCard(const GameAnalysisInput& game, int tableIndex, StrategyCard& out) {
    if (game.store == nullptr) return false;
    const std::string file = StrategyCacheFile(game);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const std::string text = game.store->GetSection(SectionOf(game, tableIndex), file);
    if (text.empty()) return false;
    std::map<std::string, std::string> keys;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
        start = end + 1;
    }
    auto get = [&keys](const std::string& key, std::string& value) {
        const auto it = keys.find(key);
        if (it == keys.end()) return false;
        value = it->second;
        return true;
    };
    StrategyCard card;
    card.gameName = game.gameName;
    card.tableIndex = tableIndex;
    std::string value;
    if (!get("Key", value) || value != StrategyTableKey(game)) return false;
    card.tableKey = value;
    long number = 0;
    if (!get("Optimal", value) || !ReadDouble(value, card.optimalReturnPct)) return false;
    if (!get("Deals", value) || !ReadDouble(value, card.startingHands)) return false;
    if (!get("Classes", value) || !ReadLong(value, card.handClasses, 0, 1L << 40)) return false;
    if (!get("HighRank", value) || !ReadLong(value, number, 2, 15)) return false;
    card.context.highRankMin = static_cast<int>(number);
    if (!get("WildGame", value) || !ReadLong(value, number, 0, 1)) return false;
    card.context.wildGame = number != 0;
    card.context.piles = game.rules->variant.pickEmPiles;  // the key holds the game type
    if (!get("WildName", card.context.wildName) || !get("WildPlural", card.context.wildPlural))
        return false;
    if (!get("GroupLines", value)) return false;
    const std::vector<std::string> groupLines = SplitBar(value);
    if (groupLines.size() != card.context.groupLine.size()) return false;
    for (std::size_t g = 0; g < groupLines.size(); ++g) {
        if (!ReadLong(groupLines[g], number, -1, 14)) return false;
        card.context.groupLine[g] = static_cast<std::int8_t>(number);
    }
    for (std::size_t l = 0; l < card.lineNames.size(); ++l) {
        if (!get("Line" + std::to_string(l), card.lineNames[l])) return false;
    }
    for (int t = 0; t < kCardTiers; ++t) {
        CardTierResult& tier = card.tiers[static_cast<std::size_t>(t)];
        tier.tier = static_cast<CardTier>(t);
        const std::string p = std::string("Tier") + TierText(tier.tier);
        if (!get(p, value)) return false;
        const std::vector<std::string> head = SplitBar(value);
        long rules = 0, exceptions = 0;
        if (head.size() != 7 || !ReadDouble(head[0], tier.returnPct) ||
            !ReadDouble(head[1], tier.costPct) || !ReadDouble(head[2], tier.rulesOnlyReturnPct) ||
            !ReadLong(head[3], tier.exceptionClasses, 0, 1L << 40) ||
            !ReadDouble(head[4], tier.exceptionDeals) || !ReadLong(head[5], rules, 1, 100000) ||
            !ReadLong(head[6], exceptions, 0, kMaxListedExceptions))
            return false;
        for (long i = 0; i < rules; ++i) {
            if (!get(p + "R" + std::to_string(i), value)) return false;
            const std::vector<std::string> parts = SplitBar(value);
            CardRule r;
            if (parts.size() < 3 || parts.size() > 4 || !DecodeRule(parts[0], r.rule) ||
                !ReadDouble(parts[1], r.use) || !ReadDouble(parts[2], r.cost))
                return false;
            // Double draw: "line:share,..." of the second draw.
            if (parts.size() == 4 && !ReadDrawAgain(parts[3], r.drawAgain)) return false;
            r.name = RuleName(r.rule, card.context, card.lineNames);
            tier.rules.push_back(r);
        }
        for (long i = 0; i < exceptions; ++i) {
            if (!get(p + "E" + std::to_string(i), value)) return false;
            const std::vector<std::string> parts = SplitBar(value);
            CardException e;
            long place = 0;
            if (parts.size() != 5 || !ReadLong(parts[2], place, 0, rules) ||
                !ReadDouble(parts[3], e.deals) || !ReadDouble(parts[4], e.cost))
                return false;
            e.hand = parts[0];
            e.bestHold = parts[1];
            e.rulePlace = static_cast<int>(place);
            tier.exceptions.push_back(e);
        }
    }
    card.status = CardStatus::kReady;
    out = std::move(card);
    return true;
}

StrategyCard StrategyCardFor(const GameAnalysisInput& game, int tableIndex, ProgressSink& progress,
                             const StrategyOptions& options) {
    StrategyCard card;
    if (LoadCachedCard(game, tableIndex, card)) return card;
    card = GenerateStrategyCard(game, tableIndex, progress, options);
    if (card.status == CardStatus::kReady) SaveCachedCard(game, tableIndex, card);
    return card;
}

}  // namespace quintor

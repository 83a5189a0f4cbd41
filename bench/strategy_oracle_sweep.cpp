// Oracle sweep: for every built-in game, deals hands from a fixed seed and compares the closed-form
// counts of all 32 holds with the oracle that deals out every draw, and, in the games the table
// engine serves, the tables' integers, values and best hold with the closed form. Run by hand in
// Release:
//   strategy_oracle_sweep [--tables-only] [hands per game] [first seed] [game id ...]
// --tables-only leaves the oracle out (the closed form against the tables alone, in seconds).
// Prints per game the hands compared and the mismatches found; exits 1 when any was found.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/game_catalogue.h"
#include "play/hand_analysis.h"
#include "play/hold_tables.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"
#include "tests/support/builtin_games.h"
#include "tests/support/oracle_compare.h"

using namespace quintor;
using namespace quintor::testing_support;

namespace {

struct GameResult {
    int id = 0;
    int hands = 0;
    int mismatchedHands = 0;
    long mismatches = 0;
    bool exact = false;
    bool tables = false;
    std::string first;
};

// Where a line reads the cards' places (the four aces in order) and in Sneak Peak Poker, the
// tables' own counts are not the holds' (the orders, the previewed card are not in them): play's
// valuation by the tables against the closed form, every hold's line counts, draws and losers,
// its value and the best hold.
std::vector<HoldMismatch> ComparePlayWithClosedForm(PokerGame& game) {
    std::vector<HoldMismatch> out;
    AnalyzeHand(game, false);
    const HoldResults closed = game.holds;
    const int closedBest = game.cards.bestHold.Bits();
    if (!AnalyzeHandByTables(game, false, false)) {
        out.push_back({0, "the tables did not value the hand"});
        return out;
    }
    const HoldResults& h = game.holds;
    auto report = [&](int mask, const std::string& what, long table, long closedForm) {
        if (table != closedForm) {
            out.push_back({mask, what + " tables " + std::to_string(table) + " closed " +
                                     std::to_string(closedForm)});
        }
    };
    for (int m = 0; m < kHoldMasks; ++m) {
        for (int l = 0; l < kMaxPayLines; ++l)
            report(m, "line " + std::to_string(l), h.holdLineCounts[m][l],
                   closed.holdLineCounts[m][l]);
        report(m, "draws", h.holdDraws[m], closed.holdDraws[m]);
        report(m, "losers", h.holdLosers[m], closed.holdLosers[m]);
        report(m, "peek", h.peekPosition[m], closed.peekPosition[m]);
        if (std::abs(h.holdValue[m] - closed.holdValue[m]) >
            1e-12 * std::max(1.0, std::abs(closed.holdValue[m]))) {
            out.push_back({m, "value tables " + std::to_string(h.holdValue[m]) + " closed " +
                                  std::to_string(closed.holdValue[m])});
        }
    }
    const int best = game.cards.bestHold.Bits();
    if (best != closedBest && h.holdValue[best] != h.holdValue[closedBest])
        report(best, "best hold", best, closedBest);
    return out;
}

bool ReadsPlaces(const Rules& rules) {
    if (rules.variant.acesBonusOrder) return true;
    for (const PayLine& line : rules.payTable.lines) {
        if (line.rank == kFourAcesBonus) return true;
    }
    return false;
}

GameResult Sweep(int id, int hands, unsigned seed, int threads, bool tablesOnly) {
    GameResult r;
    r.id = id;
    std::atomic<int> next{0};
    std::mutex lock;
    std::shared_ptr<const HoldTables> tables;
    {
        ProfileFile store;
        PokerGame game;
        if (LoadBuiltInGame(game, store, id))
            tables = TablesFor(*game.rules, game.deck.CardsInUse(), game.settings.bet, nullptr);
    }
    r.tables = tables != nullptr;
    bool places = false;
    {
        ProfileFile store;
        PokerGame game;
        places = LoadBuiltInGame(game, store, id) &&
                 (ReadsPlaces(*game.rules) || game.rules->variant.sneakPeak);
    }
    auto work = [&] {
        ProfileFile store;
        PokerGame game;
        if (!LoadBuiltInGame(game, store, id)) return;
        game.holdTables = tables;
        for (;;) {
            const int i = next++;
            if (i >= hands) break;
            std::mt19937 random(seed + 7919u * static_cast<unsigned>(i));
            DealSeeded(game, random);
            std::vector<HoldMismatch> m;
            if (!tablesOnly) m = CompareWithOracle(game);
            if (tables != nullptr) {
                const auto t =
                    places ? ComparePlayWithClosedForm(game) : CompareTablesWithClosedForm(game);
                m.insert(m.end(), t.begin(), t.end());
            }
            std::lock_guard<std::mutex> g(lock);
            ++r.hands;
            r.exact = game.holds.exactEnumeration;
            if (!m.empty()) {
                ++r.mismatchedHands;
                r.mismatches += static_cast<long>(m.size());
                if (r.first.empty()) {
                    r.first =
                        HandText(game) + " mask " + std::to_string(m[0].mask) + ": " + m[0].what;
                }
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const bool tablesOnly = argc > 1 && std::string(argv[1]) == "--tables-only";
    if (tablesOnly) {
        --argc;
        ++argv;
    }
    const int hands = argc > 1 ? std::atoi(argv[1]) : 1000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 20261218u;
    std::vector<int> ids;
    for (int i = 3; i < argc; ++i) ids.push_back(std::atoi(argv[i]));
    if (ids.empty()) {
        for (const BuiltInGame& g : kBuiltInGames) ids.push_back(g.id);
    }
    const int threads = std::max(1u, std::thread::hardware_concurrency());
    bool any = false;
    long totalHands = 0;
    for (const int id : ids) {
        const BuiltInGame* g = FindBuiltInGame(id);
        if (g == nullptr) continue;
        const GameResult r = Sweep(id, hands, seed, threads, tablesOnly);
        totalHands += r.hands;
        std::printf("%3d %-32s hands %5d  mismatched hands %4d  mismatches %6ld%s%s\n", id, g->name,
                    r.hands, r.mismatchedHands, r.mismatches,
                    r.exact ? "  (exact enumeration)" : "", r.tables ? "  (and tables)" : "");
        if (!r.first.empty()) std::printf("      first: %s\n", r.first.c_str());
        std::fflush(stdout);
        any = any || r.mismatches != 0;
    }
    std::printf("%ld hands compared, all 32 holds each%s: %s\n", totalHands,
                tablesOnly ? " (tables with the closed form only)" : "",
                any ? "MISMATCHES FOUND" : "no mismatch");
    return any ? 1 : 0;
}

/*
 * Walks the starting hands of one pay table piece by piece, values each by its best hold and turns
 * the weighted sums into payout, odds and variance. EvaluatePiece fills a PieceResult on a
 * WalkWorker that only one thread uses, while a single Merger owns the writes to the totals, the
 * deal groups and the detail stream. Floating-point sums depend on their order, so pieces reach
 * the Merger in walk order on one thread or on many. GameAnalysis::Run ties it together: reset,
 * plan, tables, walk, then ComputeSummaryFigures, which needs the finished totals, and last the
 * texts and files.
 */
#include "game_analysis/game_analysis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

#include "game/combinatorics.h"
#include "game/number_text.h"
#include "game_analysis/hand_walk.h"
#include "game_analysis/ordered_pieces.h"
#include "game_analysis/suit_classes.h"
#include "game_analysis/usable_cores.h"
#include "store/atomic_file.h"
#include "store/profile_file.h"
#include "strategy/best_play.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"

namespace quintor {

namespace {

// The evaluations of one piece of the walk, in walk order.
struct PieceResult {
    std::vector<HandRecord> records;
    std::string detail;                   // the Detail lines, CR LF ended
    std::vector<std::size_t> detailEnds;  // per record: where its line ends in detail
};

// Fills out with one record per evaluation and, when withDetail is set, one text line and one
// entry of detailEnds per record, so both vectors run in step. Once stop is raised the piece ends
// early and out holds just the records made up to then.
void EvaluatePiece(WalkWorker& worker, const SuitClassCatalogue& catalogue, const WalkPlan& plan,
                   const WalkPiece& piece, bool withDetail, const std::atomic<bool>& stop,
                   PieceResult& out) {
    // The record is stored before stop is looked at, so even the call that ends the walk has added
    // one; the card walk below relies on this when it marks records.back().
    auto visit = [&](long weight) {
        out.records.push_back(EvaluatePlacedHand(worker, weight));
        if (withDetail) {
            AppendDetailLine(out.detail, *worker.placed.rules, worker.placed.cards, worker.bestHold,
                             worker.holds, weight);
            out.detail += "\r\n";
            out.detailEnds.push_back(out.detail.size());
        }
        // Relaxed order is enough: the flag only cuts the work short, and nothing read here
        // depends on what another thread wrote before raising it.
        return !stop.load(std::memory_order_relaxed);
    };
    if (plan.cardWalk) {
        WalkCards(worker.placed, piece.start, piece.hands, [&](long weight) {
            const bool go = visit(weight);
            // In the card walk every evaluation is a step of its own, so the Merger may stop after
            // any of them.
            out.records.back().endsStep = true;
            return go;
        });
        return;
    }
    for (int p = piece.first; p < piece.end; ++p) {
        // A pattern may add no record. Without this comparison the mark would fall on the previous
        // pattern's record, or back() would be called on an empty vector. A pattern broken off by
        // stop returns before the mark, so its last record does not pass for a complete step.
        const std::size_t before = out.records.size();
        if (!WalkPattern(worker.placed, catalogue, plan.patterns[p], visit)) return;
        if (out.records.size() > before) out.records.back().endsStep = true;
    }
}

// Adds the evaluated pieces up in walk order, shows the progress and notices Cancel after each
// rank pattern (each hand of the card walk).
class Merger {
  public:
    Merger(AnalysisTotals& totals, ProgressSink& progress, std::ostream* detail, double total,
           int lineCount, std::vector<double> roundPays, bool collectDeals)
        : totals_(totals),
          progress_(progress),
          detail_(detail),
          total_(total),
          lineCount_(lineCount),
          roundPays_(std::move(roundPays)),
          collectDeals_(collectDeals) {}

    // False when Cancel was seen: the rest of the piece and of the walk is left out.
    bool Add(const PieceResult& piece) {
        // Each record goes into the totals before Cancel is looked at, so a stopped run still
        // counts the record it stopped on.
        for (std::size_t i = 0; i < piece.records.size(); ++i) {
            const HandRecord& r = piece.records[i];
            AddToTotals(totals_, r, lineCount_);
            if (!roundPays_.empty()) AddToRoundMoments(totals_, r, roundPays_);
            if (collectDeals_) Collect(r);
            ++evaluations;
            lastCards = r.cards;
            done_ += r.weight;
            // Truncated, not rounded: a weight of 25,989 done out of 2,598,960 is 99.998% of one
            // percent and still shows 0, while 26,000 shows 1. The sink is called only when this
            // whole number changes, not for every hand.
            const int percent = static_cast<int>(done_ / total_ * 100.0);
            if (percent != lastPercent_) {
                lastPercent_ = percent;
                progress_.Show(CFormat("Analyzing game...%i%%", percent), percent);
                progress_.Pump();
            }
            // Cancel is honoured only at the end of a step, so partial totals hold whole rank
            // patterns and not a part of one.
            if (r.endsStep && progress_.cancelled.load()) {
                // Writes the lines up to and including this record, so the detail text covers
                // exactly the hands that are in the totals.
                WriteDetail(piece, i + 1);
                stopped = true;
                return false;
            }
        }
        WriteDetail(piece, piece.records.size());
        return true;
    }

    // The collected deals, grouped by their draws, in the order each group was first met.
    std::vector<DealDraws> Deals() const {
        // The map is sorted by draw counts, not by arrival. Each group carries the index it got
        // when first met, and these run from 0 to size - 1 without gaps, so every slot is filled
        // once.
        std::vector<DealDraws> deals(groups_.size());
        for (const auto& [key, group] : groups_) deals[group.first] = group.second;
        return deals;
    }

    // Also set from outside, by the two run functions, when the walk ends early between pieces.
    bool stopped = false;
    // Counts records, not deals: a record of weight 24 adds one here and 24 to done_.
    long evaluations = 0;
    HandCards lastCards;  // the last hand added

  private:
    using DrawKey = std::array<int, kMaxPayLines + 1>;  // the lines' counts, then the losers

    // Hands whose best holds have equal line counts and equal losers have the same distribution of
    // results, so one group with their summed weight stands for them all.
    void Collect(const HandRecord& r) {
        DrawKey key{};
        for (int line = 0; line < lineCount_; ++line) key[line] = r.lineCounts[line];
        key[kMaxPayLines] = r.losers;
        // The size is read before the insertion, so a new group gets the next free index, starting
        // with 0. For a key already present the new index and the empty DealDraws are dropped.
        auto [it, added] = groups_.try_emplace(key, groups_.size(), DealDraws{});
        DealDraws& d = it->second.second;
        if (added) {
            for (int line = 0; line < lineCount_; ++line) d.lineCounts[line] = r.lineCounts[line];
            d.losers = r.losers;
        }
        d.weight += r.weight;
    }

    void WriteDetail(const PieceResult& piece, std::size_t records) {
        // An entry of detailEnds is the length of the text up to the end of that record's line.
        // With lines of 40 and 42 bytes the ends are 40 and 82, so one record writes 40 bytes and
        // two write 82.
        if (detail_ == nullptr || records == 0 || piece.detailEnds.empty()) return;
        detail_->write(piece.detail.data(),
                       static_cast<std::streamsize>(piece.detailEnds[records - 1]));
    }

    AnalysisTotals& totals_;
    ProgressSink& progress_;
    std::ostream* detail_;
    double total_;
    int lineCount_;
    // The weight merged so far, measured against total_ for the percentage.
    double done_ = 0.0;
    // Starts at 0 because Run shows 0% itself before the walk.
    int lastPercent_ = 0;
    std::vector<double> roundPays_;  // empty: no round moments
    bool collectDeals_;
    // By draw counts: the group's place in order of first meeting, and its summed draws.
    std::map<DrawKey, std::pair<std::size_t, DealDraws>> groups_;
};

void RunOnOneThread(const GameAnalysisInput& input, const HoldTables* tables,
                    const SuitClassCatalogue& catalogue, const WalkPlan& plan, bool withDetail,
                    ProgressSink& progress, Merger& merger) {
    WalkWorker worker(input, tables);
    // This flag is never raised: on one thread a piece is evaluated to its end, and Cancel is
    // noticed while it is merged or just after.
    const std::atomic<bool> never{false};
    for (const WalkPiece& piece : plan.pieces) {
        PieceResult result;
        EvaluatePiece(worker, catalogue, plan, piece, withDetail, never, result);
        if (!merger.Add(result)) return;
        progress.Pump();
        // Catches a Cancel that came in after the last record's own check. It counts as stopped
        // even after the final piece, and Run then leaves the stored results alone.
        if (progress.cancelled.load()) {
            merger.stopped = true;
            return;
        }
    }
}

// Workers evaluate the pieces on their own state; the calling thread merges them in walk order.
void RunOnWorkers(const GameAnalysisInput& input, const HoldTables* tables,
                  const SuitClassCatalogue& catalogue, const WalkPlan& plan, bool withDetail,
                  int threads, ProgressSink& progress, Merger& merger) {
    // Each worker gets its own WalkWorker, since evaluating a hand overwrites the placed cards,
    // the scratch and the hold results. The catalogue, the plan and the tables are shared and only
    // read.
    const bool completed = MakePiecesInOrder<PieceResult>(
        plan.pieces.size(), threads, static_cast<std::size_t>(threads) * 4, progress,
        [&] { return WalkWorker(input, tables); },
        [&](WalkWorker& worker, std::size_t piece, const std::atomic<bool>& stop,
            PieceResult& result) {
            EvaluatePiece(worker, catalogue, plan, plan.pieces[piece], withDetail, stop, result);
        },
        [&](const PieceResult& result) {
            if (!merger.Add(result)) return false;
            progress.Pump();
            return true;
        });
    // The Merger has set this already when it saw Cancel itself; setting it here covers every
    // other early end, so incomplete totals are not stored as a full run.
    if (!completed) merger.stopped = true;
}

// The chances by which DoubleDrawPass values the best hold: a first result above the threshold is
// kept; one on it or below draws once more, and that draw ends on each line it is valued on with
// the first draw's chance of that line.
void AddSecondDraw(AnalysisTotals& t, const HandRecord& r, int lineCount) {
    double draws = r.losers;
    for (int line = 0; line < lineCount; ++line) draws += r.lineCounts[line];
    if (draws <= 0.0) return;
    const auto valued = [&](int line) { return ((r.drawAgainLines >> line) & 1u) != 0; };
    const int from = r.drawAgainFrom;
    double again = 0.0;
    // Lines from the threshold on, by index, are those that draw again. A threshold of -1 skips
    // the loop, so again stays 0 and each line keeps its first-draw chance.
    for (int line = std::max(from, 0); from >= 0 && line < lineCount; ++line) {
        if (valued(line)) again += r.lineCounts[line] / draws;
    }
    double paying = 0.0;
    for (int line = 0; line < lineCount; ++line) {
        const double q = r.lineCounts[line] / draws;
        // A first result on line from or a later one is given up for the new draw, so its own
        // chance is not kept; only what the second draw brings is added below.
        double p = from < 0 || line < from ? q : 0.0;
        if (from >= 0 && valued(line)) p += again * q;
        t.secondDrawChance[line] += r.weight * p;
        paying += p;
    }
    // The remainder, so the chances of one hand add up to its weight; the max keeps a rounding
    // error from making it negative.
    t.secondDrawNothingChance += r.weight * std::max(0.0, 1.0 - paying);
}

}  // namespace

// Takes the tables as already checked against the rules, deck and bet; Run passes null when they
// do not fit.
WalkWorker::WalkWorker(const GameAnalysisInput& input, const HoldTables* fitting)
    : placed{input.rules.get(), input.deck, {}},
      tables(fitting),
      bet(input.bet),
      coinValue(input.coinValue) {}

HandRecord EvaluatePlacedHand(WalkWorker& w, long weight) {
    const Rules& rules = *w.placed.rules;
    HoldInput input;
    input.hand = w.placed.cards;
    input.bet = w.bet;
    input.coinValue = w.coinValue;
    input.placed = true;
    std::optional<HoldChoice> choice;
    if (w.tables != nullptr) {
        choice = AnalyzeHandByTables(*w.tables, rules, input, w.work, w.holds, true);
    }
    // Reached without tables, and also when the table engine returns no choice for this hand.
    if (!choice) choice = AnalyzeHand(rules, input, w.work, w.holds);
    w.bestHold = choice->bestHold;
    // The hold as five bits, one per card, serves as index into the per-hold arrays: 0 draws five
    // cards, 31 holds all five.
    const int best = w.bestHold.Bits();
    const HoldResults& holds = w.holds;
    HandRecord r;
    r.weight = static_cast<double>(weight);
    r.bestValue = holds.bestValue;
    r.lineCounts = holds.holdLineCounts[best];
    r.losers = holds.holdLosers[best];
    r.drawn = static_cast<std::int8_t>(holds.holdCardsDrawn[best]);
    if (rules.variant.doubleDraw) {
        r.doubleDrawGame = true;
        // A second draw is considered only when the best hold draws at least one card and keeps
        // two or more aces.
        if (best != 31 && holds.heldAces[best] >= 2) {
            const DrawAgainLines again = LinesToDrawAgainOn(rules, holds, w.bestHold);
            for (int l = 0; l < again.lines && l <= again.top; ++l) {
                if (again.reachable[l]) r.drawAgainLines |= static_cast<std::uint16_t>(1u << l);
            }
            // The threshold is recorded only together with at least one line to draw for;
            // otherwise it stays -1 and AddSecondDraw leaves the first draw's chances as they are.
            if (r.drawAgainLines != 0) {
                r.drawAgainFrom = static_cast<std::int8_t>(holds.drawAgainLine[best]);
            }
        }
    }
    r.cards = w.placed.cards;
    return r;
}

void AddToTotals(AnalysisTotals& t, const HandRecord& r, int lineCount) {
    const double w = r.weight;
    // Keeps the index within the rows for 0 to 5 cards drawn; row 6 of initHands holds the sum
    // over all of them.
    const int d = std::clamp<int>(r.drawn, 0, 5);
    t.totalReturn += w * r.bestValue;
    for (int line = 0; line < lineCount; ++line) {
        const double c = r.lineCounts[line] * w;
        t.lineHits[d][line] += c;
        t.lineTotal[line] += c;
        // finalHands[d] gathers both the line hits and the losers of row d, so it is the divisor
        // ComputeSummaryFigures needs to turn that row into shares.
        t.finalHands[d] += c;
        t.finalTotal += c;
    }
    const double n = r.losers * w;
    t.nothingHits[d] += n;
    t.nothingTotal += n;
    t.finalHands[d] += n;
    t.finalTotal += n;
    t.initHands[d] += w;
    t.initHands[6] += w;
    if (r.doubleDrawGame) AddSecondDraw(t, r, lineCount);
}

// Run uses this to decide on moments and deal groups, ComputeSummaryFigures on whether to read the
// moments, and CollectRoundDeals on whether to walk at all. They must agree, or variances would be
// computed from moments that were not gathered.
bool RoundFiguresApply(const Rules& rules) {
    const PayTable& table = rules.payTable;
    const VariantFacts& v = rules.variant;
    const bool oneHoldOneDraw = table.type == kTypeStandard || table.type == kTypeFiveAces ||
                                table.type == kTypeOneEyedJacks;
    // A bonus round follows some hands: the machine plays such tables a hand at a time.
    const bool bonusRound = table.charlieBonus != 0 || table.rbBonus != 0 || table.spinBonus != 0 ||
                            table.tgtBonus != 0;
    return oneHoldOneDraw && !v.sneakPeak && !v.pickEmPiles && !v.doubleDraw && !bonusRound;
}

std::vector<double> LinePaysInBets(const Rules& rules, int bet) {
    const PayTable& table = rules.payTable;
    std::vector<double> pays;
    for (int line = 0; line < ResultLineCount(table); ++line) {
        const PayLine& l = table.lines[line];
        // At five coins maxPayout is the pay of the whole bet, so 4000 becomes 800 bets; dividing
        // by 5.0 keeps fractions. At other bets payout is already per coin.
        pays.push_back(bet == 5 ? l.maxPayout / 5.0 : static_cast<double>(l.payout));
    }
    return pays;
}

// Example: weight 4, 10 draws, 2 of them on a line paying 5 and 8 losers. The sum is 10, the
// squares 50 and the mean 1, so dealMean and dealMeanSquare grow by 4 and drawSquare by 4 * 50 /
// 10 = 20.
void AddToRoundMoments(AnalysisTotals& t, const HandRecord& r, std::span<const double> pays) {
    double draws = r.losers, sum = 0.0, squares = 0.0;
    for (std::size_t line = 0; line < pays.size(); ++line) {
        const double c = r.lineCounts[line];
        draws += c;
        sum += c * pays[line];
        squares += c * pays[line] * pays[line];
    }
    if (draws <= 0.0) return;
    const double m = sum / draws;
    t.dealMean += r.weight * m;
    t.dealMeanSquare += r.weight * m * m;
    t.drawSquare += r.weight * squares / draws;
}

AnalysisFigures ComputeSummaryFigures(const Rules& rules, int bet, double coinValue,
                                      AnalysisTotals& totals) {
    const PayTable& table = rules.payTable;
    AnalysisTotals& t = totals;
    AnalysisFigures f;
    const int deck = table.deckSize;
    const bool pickEm = rules.variant.pickEmPiles;
    auto choose = [](int n, int k) { return static_cast<double>(Binomial(n, k)); };

    // With 52 cards this is 2,598,960 five-card hands, or 270,725 four-card ones for the piles.
    const double starting = pickEm ? choose(deck, 4) : choose(deck, 5);
    f.cost = starting * bet * coinValue;
    if (pickEm) f.cost *= 6.0;
    if (rules.variant.acesBonusOrder) f.cost *= 120.0;  // every order of every hand
    t.payoutPct = f.cost > 0.0 ? t.totalReturn / f.cost * 100.0 : 0.0;

    // Every starting hand counts the final hands of its best hold as a share of one common number
    // of draws.
    const double k = pickEm ? choose(deck - 4, 5) : choose(deck - 5, 5) * 5.0;
    const int lineCount = ResultLineCount(table);
    // The counts below are added up, so clearing them first lets the function run again on the
    // same totals.
    t.lineAllPossible.fill(0.0);
    t.nothingAllPossible = 0.0;
    t.finalAllPossible = 0.0;
    for (int line = 0; line < lineCount; ++line) {
        for (int d = 0; d < 6; ++d) {
            // Also avoids 0 / 0 in a row where no hand drew d cards.
            if (t.lineHits[d][line] == 0.0) continue;
            // Puts rows with different numbers of draws on one scale. With 52 cards k is 1,533,939
            // * 5 = 7,669,695; one hand drawing one card, with 9 of its 47 draws on a line, adds
            // 7,669,695 * 9 / 47 = 1,468,665.
            const double a = k * t.initHands[d] * t.lineHits[d][line] / t.finalHands[d];
            t.lineAllPossible[line] += a;
            t.finalAllPossible += a;
        }
    }
    for (int d = 0; d < 6; ++d) {
        if (t.nothingHits[d] == 0.0) continue;
        const double a = k * t.initHands[d] * t.nothingHits[d] / t.finalHands[d];
        t.nothingAllPossible += a;
        t.finalAllPossible += a;
    }

    const double payout = t.payoutPct / 100.0;
    for (int line = 0; line < lineCount; ++line) {
        const PayLine& pl = table.lines[line];
        LineFigures& lf = f.lines[line];
        const double all = t.lineAllPossible[line];
        const double p = all != 0.0 ? all / t.finalAllPossible : 0.0;
        // One hit in this many final hands, with 0 for a line that is not hit.
        lf.odds = all != 0.0 ? t.finalAllPossible / all : 0.0;
        const double pay = bet == 5 ? pl.maxPayout : pl.payout * bet;
        // The line's part of the return in percent of the bet: a pay of 6 at one coin, hit once in
        // 100 final hands, gives 6.
        lf.share = all != 0.0 ? pay * all / (bet * t.finalAllPossible) * 100.0 : 0.0;
        // Credits per coin: whole credits at five coins, where MaxPayout is the pay.
        const double x = bet == 5 ? pl.maxPayout / 5 : pl.payout;
        lf.varianceTerm = p * (x - payout) * (x - payout);
        f.variance += lf.varianceTerm;
    }
    const double nothing = t.nothingAllPossible;
    const double p0 = nothing != 0.0 ? nothing / t.finalAllPossible : 0.0;
    f.nothing.odds = nothing != 0.0 ? t.finalAllPossible / nothing : 0.0;
    // A losing hand pays 0, so its distance from the mean is the payout itself.
    f.nothing.varianceTerm = p0 * payout * payout;
    f.variance += f.nothing.varianceTerm;

    if (rules.variant.doubleDraw) {
        f.secondDraw = true;
        for (int line = 0; line < lineCount; ++line) {
            // Each hand's second-draw chances add up to its weight, so multiplying by k brings
            // them to the scale of the All Possible counts.
            f.secondDrawAllPossible[line] = k * t.secondDrawChance[line];
        }
        f.secondDrawNothing = k * t.secondDrawNothingChance;
    }
    // The weight really evaluated, which after a Cancel is less than the whole game; the means
    // below are therefore those of the hands seen, unlike the cost.
    const double deals = t.initHands[6];
    if (RoundFiguresApply(rules) && deals > 0.0) {
        f.rounds = true;
        const double mean = t.dealMean / deals;
        const double meanSquare = t.dealMeanSquare / deals;
        // Splits the variance of one hand in two: the spread of the draws around their own deal's
        // mean, here, and the spread of those means between deals, next. With the weight 4 example
        // above this is (20 - 4) / 4 = 4. The max absorbs rounding below zero.
        f.drawVariance = std::max(0.0, (t.drawSquare - t.dealMeanSquare) / deals);
        f.dealVariance = std::max(0.0, meanSquare - mean * mean);
    }
    return f;
}

std::string WholeGameAnalysisRefusal(const Rules& rules) {
    if (!rules.variant.wholeGameAnalysis) {
        return "Game analysis not available for " + rules.gameName + ".";
    }
    return "";
}

bool CollectRoundDeals(const GameAnalysisInput& input, ProgressSink& progress,
                       std::vector<DealDraws>& deals, std::string& error) {
    // Cleared first, so each failing return leaves the caller an empty list.
    deals.clear();
    if (input.rules == nullptr || !RoundFiguresApply(*input.rules)) {
        error = (input.rules != nullptr ? input.rules->gameName : std::string("The game")) +
                " plays one hand a round: its hand is not one hold and one draw.";
        return false;
    }
    // The game's rules, deck, bet and tables; no store and no export file.
    GameAnalysisInput look;
    look.rules = input.rules;
    look.deck = input.deck;
    look.bet = input.bet;
    look.coinValue = input.coinValue;
    look.tables = input.tables;
    look.gameId = input.gameId;
    look.gameName = input.gameName;
    look.settingsFile = input.settingsFile;
    look.collectDeals = true;
    GameAnalysis analysis;
    // The table index 0 only goes into section and file names, which this run does not write.
    analysis.Run(look, progress, 0);
    if (analysis.cancelled) {
        error = "The walk over the deals was cancelled.";
        return false;
    }
    deals = std::move(analysis.deals);
    return true;
}

GameAnalysisOutcome GameAnalysis::Run(const GameAnalysisInput& input, ProgressSink& progress,
                                      int tableIndex) {
    // The rules must not be null; CollectRoundDeals checks that before it calls.
    const Rules& rules = *input.rules;
    GameAnalysisOutcome outcome;
    // Nothing of an earlier run stays, not even when this one is refused.
    refusal = WholeGameAnalysisRefusal(rules);
    totals = AnalysisTotals{};
    figures = AnalysisFigures{};
    texts = ResultTexts{};
    summaryLines.clear();
    deals.clear();
    cancelled = false;
    evaluations = 0;
    failedFiles.clear();
    failedReason.clear();
    if (!refusal.empty()) {
        // Hands the game's own tables back, so a refused run does not cost it those.
        outcome.tables = input.tables;
        return outcome;
    }
    const SuitClassCatalogue catalogue;
    const WalkPlan plan = PlanWalk(rules);
    // Every worker shares the tables, built on as many threads as the walk runs on.
    const int cores = threads > 0 ? threads : UsableCores();
    // (The double draw's tables count its first draw for play; the walk values it by the closed
    // form, and the game keeps its tables.)
    const bool byTables = HoldTables::Applies(rules);
    outcome.tables =
        byTables ? TablesFor(rules, input.deck, input.bet, input.tables, cores) : input.tables;
    // The raw pointer stays valid through the walk because outcome shares ownership of the tables.
    // Null sends every hand to the closed-form engine.
    const HoldTables* tables =
        byTables && outcome.tables != nullptr && outcome.tables->Fits(rules, input.deck, input.bet)
            ? outcome.tables.get()
            : nullptr;

    const std::string folder = DataDirectoryOf(input.settingsFile);
    const std::string& name = input.gameName;
    // The export files are written whole or not at all: an earlier export stays whole until the
    // new one is complete.
    AtomicFile detail;
    if (input.writeDetailFile) {
        if (detail.Open(folder + "/" +
                        ExportFileName(name, tableIndex, ExportKind(input.bet, "Detail")))) {
            detail.Stream() << DetailHeader(rules.payTable) << "\r\n";
        } else {
            // A detail file that cannot be opened is noted and the walk goes on without it.
            failedFiles.push_back(detail.Path());
        }
    }
    const bool withDetail = detail.IsOpen();

    const int lineCount = ResultLineCount(rules.payTable);
    Merger merger(
        totals, progress, withDetail ? &detail.Stream() : nullptr, plan.total, lineCount,
        RoundFiguresApply(rules) ? LinePaysInBets(rules, input.bet) : std::vector<double>{},
        input.collectDeals && RoundFiguresApply(rules));
    progress.Show("Analyzing game...0%", 0);
    // No more threads than pieces, and at least one: 16 cores with 10 pieces give 10, and an empty
    // plan still gives 1.
    threadsUsed = std::max(1, std::min<int>(cores, static_cast<int>(plan.pieces.size())));
    if (threadsUsed == 1)
        RunOnOneThread(input, tables, catalogue, plan, withDetail, progress, merger);
    else
        RunOnWorkers(input, tables, catalogue, plan, withDetail, threadsUsed, progress, merger);
    cancelled = merger.stopped;
    evaluations = merger.evaluations;
    deals = merger.Deals();
    // Committed after a Cancel too, with the lines of the hands merged. Testing withDetail first
    // keeps a file that failed to open from being named twice.
    if (withDetail && !detail.Commit()) failedFiles.push_back(detail.Path());

    figures = ComputeSummaryFigures(rules, input.bet, input.coinValue, totals);
    texts = FormatResults(rules.payTable, input.bet, input.coinValue, totals, figures);
    summaryLines = SummaryLines(rules.payTable, texts);

    // Partial totals would replace complete results (and an earlier export) with figures of part
    // of the game.
    if (input.store != nullptr && !cancelled) {
        const std::string results = ResultsFileOf(input.settingsFile);
        // The results file may be gone (deleted by hand, a fresh data directory): the run starts
        // it, and it comes into being only with its results in it.
        input.store->StartFile(results);
        const std::string section = name + "(" + std::to_string(tableIndex) + ")";
        WriteResultsSection(*input.store, results, section, texts);
        if (figures.rounds) {
            WriteRoundsSection(*input.store, results, section, input.bet, figures, texts.variance);
        }
        // The sections written above count as saved only when Flush succeeds, so a failure is
        // reported from here with the store's own file name and reason.
        if (!input.store->Flush()) {
            failedFiles.push_back(input.store->FailedFile());
            failedReason = input.store->FailedReason();
        }
    }
    if (input.writeSummaryFile && !cancelled) {
        AtomicFile summary;
        if (summary.Open(folder + "/" +
                         ExportFileName(name, tableIndex, ExportKind(input.bet, "Summary")))) {
            summary.Stream() << WithLineEnds(summaryLines);
        }
        if (!summary.Commit()) failedFiles.push_back(summary.Path());
    }

    // Without an evaluation the Merger's last hand was never set, so the game is told not to show
    // one.
    if (evaluations > 0) {
        outcome.handEvaluated = true;
        outcome.lastHand = merger.lastCards;
    }
    return outcome;
}

}  // namespace quintor

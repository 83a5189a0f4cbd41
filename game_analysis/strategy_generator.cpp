#include "game_analysis/strategy_generator.h"

#include <algorithm>
#include <numeric>
#include <thread>

#include "game/number_text.h"
#include "game_analysis/rule_generalisation.h"
#include "game_analysis/strategy_ranking.h"
#include "game_analysis/strategy_search.h"
#include "game_analysis/strategy_walk.h"
#include "game_analysis/tier_filling.h"
#include "game_analysis/tier_improvement.h"
#include "game_analysis/usable_cores.h"
#include "strategy/table_engine.h"

namespace quintor {

namespace {

// The sink of one of the two searches: their 50 to 99 percent shown in that search's part of the
// range, the cancel passed on whenever the search shows or pumps.
class SearchPart final : public ProgressSink {
  public:
    SearchPart(ProgressSink& outer, int from, int to) : outer_(outer), from_(from), to_(to) {
        Sync();
    }
    void Show(const std::string&, int percent) override {
        const int shown = from_ + (std::clamp(percent, 50, 99) - 50) * (to_ - from_) / 49;
        outer_.Show(CFormat("Building strategy card...%i%%", shown), shown);
        Sync();
    }
    void Pump() override {
        outer_.Pump();
        Sync();
    }

  private:
    void Sync() {
        if (outer_.cancelled.load()) cancelled.store(true);
    }

    ProgressSink& outer_;
    const int from_, to_;
};

// The tiers' lists searched twice: over every rule, and over the rules that say nothing of
// penalty cards alone, since a search among fewer rules sometimes ends on a better list; each
// tier keeps the list that returns more. False when cancelled.
bool SearchBothLanguages(const ranking::HandSet& hands, const ranking::RuleSet& rules,
                         const std::vector<HoldRule>& defs, int lastRule, int threads,
                         ProgressSink& progress, std::vector<std::vector<int>>& lists) {
    std::vector<int> plainIds;
    ranking::RuleSet plain;
    int plainLast = -1;
    for (std::size_t r = 0; r < defs.size(); ++r) {
        if (NamesPenalties(defs[r])) continue;
        if (static_cast<int>(r) == lastRule) plainLast = static_cast<int>(plainIds.size());
        plainIds.push_back(static_cast<int>(r));
        plain.fitsOf.push_back(rules.fitsOf[r]);
    }
    std::vector<std::vector<int>> plainLists;
    {
        SearchPart first(progress, 50, 74);
        if (!SearchTierLists(hands, rules, lastRule, threads, first, lists)) return false;
    }
    {
        SearchPart second(progress, 75, 99);
        if (!SearchTierLists(hands, plain, plainLast, threads, second, plainLists)) return false;
    }
    for (std::size_t t = 0; t < lists.size() && t < plainLists.size(); ++t) {
        std::vector<int> mapped;
        for (const int r : plainLists[t]) mapped.push_back(plainIds[static_cast<std::size_t>(r)]);
        if (ranking::PlayList(hands, rules, mapped).total >
            ranking::PlayList(hands, rules, lists[t]).total)
            lists[t] = mapped;
    }
    return true;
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

bool EvaluateRuleList(const GameAnalysisInput& game, const std::vector<HoldRule>& rules,
                      ProgressSink& progress, const StrategyOptions& options, CardTierResult& out,
                      std::string& reason) {
    const int threads = options.threads > 0 ? options.threads : UsableCores();
    WalkedTable walked;
    if (!StrategySupported(game, reason) ||
        WalkTable(game, progress, threads, 100, walked, reason) != CardStatus::kReady) {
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
    if (!StrategySupported(original, card.reason)) {
        card.status = CardStatus::kUnsupported;
        return card;
    }
    const int threads = options.threads > 0 ? options.threads : UsableCores();
    WalkedTable walked;
    card.status = WalkTable(original, progress, threads, 50, walked, card.reason);
    if (card.status != CardStatus::kReady) return card;
    card.context = walked.context;
    card.lineNames = walked.lineNames;
    const CardHands& collected = walked.collected;

    // The candidate rules and the fines each fits. The last rule comes from the holds that
    // discard everything; Pick 'Em, which has none, gets its own.
    std::vector<HoldRule> defs = CandidateRules(collected.fineFacts, card.context);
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
    card.startingHands = walked.deals;
    card.handClasses = collected.classes;

    // The searches run on the hands merged where every list plays them alike (the same lists
    // come out, faster); the figures below on the hands themselves, whose exceptions are real
    // hand classes.
    std::vector<std::vector<int>> lists;
    // The tiers' lists as the searches chose them, then improved at their lengths.
    const std::vector<int> limits(kTierLimits.begin(), kTierLimits.begin() + 3);
    if (!SearchBothLanguages(collected.merged, coarse, defs, discardRule, threads, progress,
                             lists) ||
        !ranking::ImproveTierLists(collected.merged, coarse, limits, progress, lists)) {
        card.status = CardStatus::kCancelled;
        return card;
    }
    NarrowListedRules(lists, coarse, collected.fineFacts, defs);
    for (int t = 0; t < kCardTiers; ++t)
        card.tiers[static_cast<std::size_t>(t)].tier = static_cast<CardTier>(t);
    for (std::size_t t = 0; t < lists.size(); ++t)
        FillTier(collected, coarse, defs, lists[t], card, walked.denominator, walked.deals,
                 card.tiers[t]);
    card.optimalReturnPct = card.tiers[3].returnPct;
    card.status = CardStatus::kReady;
    progress.Show("Building strategy card...100%", 100);
    return card;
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

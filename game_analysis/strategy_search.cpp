#include "game_analysis/strategy_search.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>

#include "game/number_text.h"
#include "strategy/strategy_card.h"

namespace quintor {

namespace {

// The search's share of the progress bar, 50 to 99 percent, shown when the whole percentage
// changes; every report also pumps the sink.
class SearchProgress {
  public:
    explicit SearchProgress(ProgressSink& sink) : sink_(sink) {}

    // Reports for the part of the search from `from` to `to` (shares of the whole).
    std::function<void(double)> Part(double from, double to) {
        return [this, from, to](double share) { Show(from + share * (to - from)); };
    }

  private:
    void Show(double share) {
        const int percent = 50 + static_cast<int>(std::clamp(share, 0.0, 1.0) * 49.0);
        if (percent != lastPercent_) {
            lastPercent_ = percent;
            sink_.Show(CFormat("Building strategy card...%i%%", percent), percent);
        }
        sink_.Pump();
    }

    ProgressSink& sink_;
    int lastPercent_ = -1;
};

}  // namespace

bool SearchTierLists(const ranking::HandSet& hands, const ranking::RuleSet& rules, int lastRule,
                     int threads, ProgressSink& progress, std::vector<std::vector<int>>& lists) {
    const std::atomic<bool>& stop = progress.cancelled;
    SearchProgress shown(progress);
    // The index of which rules fit which holds is built once for every search.
    const ranking::Index index = ranking::BuildIndex(hands, rules);
    // The full list is the greedy list grown until no rule gains (or kFullListCap rules); what
    // it still misses are its exceptions.
    const std::vector<int> limits{kTierLimits[0], kTierLimits[1], kTierLimits[2], kFullListCap};
    lists = ranking::GreedyLists(hands, rules, index, {lastRule}, limits, threads, stop,
                                 shown.Part(0.0, 0.5));
    if (stop.load() || lists.size() != limits.size()) return false;
    // A second start, from the top: each next rule the one that misses least where it decides;
    // then trimmed to each length. And the longest forward list trimmed as well. The two run at
    // once, each on its share of the threads (a search keeps its threads busy only part of the
    // time); this thread shows the progress of the forward one and keeps the sink pumped until
    // both are done. Each tier keeps whichever list returns more.
    const int fromTopThreads = std::max(1, threads / 2);
    const std::vector<int> down{kFullListCap, kTierLimits[2], kTierLimits[1], kTierLimits[0]};
    std::future<std::vector<std::vector<int>>> fromTop = std::async(std::launch::async, [&] {
        std::vector<int> topDown =
            ranking::TopDownList(hands, rules, index, lastRule, kFullListCap, stop);
        ranking::Reposition(hands, rules, index, topDown, 3, stop);
        return ranking::GreedyLists(hands, rules, index, topDown, down, fromTopThreads, stop, {});
    });
    const std::vector<int> shorter{kTierLimits[2], kTierLimits[1], kTierLimits[0]};
    const std::vector<std::vector<int>> trimmedForward =
        ranking::GreedyLists(hands, rules, index, lists.back(), shorter,
                             std::max(1, threads - fromTopThreads), stop, shown.Part(0.5, 1.0));
    while (fromTop.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        progress.Pump();
    const std::vector<std::vector<int>> trimmed = fromTop.get();
    if (stop.load() || trimmed.size() != down.size() || trimmedForward.size() != shorter.size())
        return false;
    // Each tier takes the best list that fits its length, from any start (a shorter list fits a
    // longer tier too).
    std::vector<std::vector<int>> pool = lists;
    pool.insert(pool.end(), trimmed.begin(), trimmed.end());
    pool.insert(pool.end(), trimmedForward.begin(), trimmedForward.end());
    std::vector<ranking::Wide> totals;
    for (const std::vector<int>& l : pool)
        totals.push_back(ranking::PlayList(hands, rules, l).total);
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
            lists[0] = ranking::RefineList(hands, rules, index, lists[0], threads, stop);
            if (stop.load()) return false;
            pool.push_back(lists[0]);
            totals.push_back(ranking::PlayList(hands, rules, lists[0]).total);
        }
    }
    return true;
}

}  // namespace quintor

#include "game_analysis/tier_improvement.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <future>
#include <utility>

#include "game_analysis/strategy_list_state.h"

namespace quintor::ranking {

namespace {

// Rounds of swaps and splits at most: each round that gains starts another.
constexpr int kRounds = 4;

// Changes to one list, each one's gain counted from the hands it touches, so that a change can be
// tried, weighed and taken back without summing every hand again.
class ListImprover {
  public:
    ListImprover(const HandSet& hands, const RuleSet& rules, const Index& index,
                 std::vector<int> order, int limit, const std::atomic<bool>& stop)
        : hands_(hands),
          rules_(rules),
          index_(index),
          limit_(limit),
          stop_(stop),
          state_(hands, rules, index, std::move(order)),
          seen_(static_cast<std::size_t>(rules.Rules()), 0) {}

    std::vector<int> Run() {
        for (int round = 0; round < kRounds && !stop_.load(); ++round) {
            const bool swapped = SwapPass();
            const bool split = SplitPass();
            if (!swapped && !split) break;
        }
        return state_.Order();
    }

  private:
    struct Move {
        int rule, from, to;  // places before and after, -1 off the list
    };

    // What the touched hands keep now, weighted, against what they kept (values in `before_`).
    Wide GainOnTouched() const {
        Wide gain = 0;
        for (std::size_t i = 0; i < touched_.size(); ++i) {
            const int h = touched_[i];
            gain += static_cast<Wide>(hands_.weight[static_cast<std::size_t>(h)]) *
                    (state_.Value(h) - before_[i]);
        }
        return gain;
    }

    void KeepBefore() {
        before_.resize(touched_.size());
        chosenBefore_.resize(touched_.size());
        for (std::size_t i = 0; i < touched_.size(); ++i) {
            before_[i] = state_.Value(touched_[i]);
            chosenBefore_[i] = state_.Chosen(touched_[i]);
        }
    }

    // What hand h, keeping `kept`, misses against its best hold (weighted).
    Wide Slack(int h, std::int64_t kept) const {
        const auto hs = static_cast<std::size_t>(h);
        return static_cast<Wide>(hands_.weight[hs]) * hands_.best[hs] -
               static_cast<Wide>(hands_.weight[hs]) * kept;
    }

    // The place below its own where moving rule r gains the most (a place of the list without
    // r, before its last rule); false when none gains. Only the hands r decides can change: each
    // goes to the next rule fitting it when r moves past that rule.
    bool BestPlaceBelow(int r, int& bestAt) {
        const int old = state_.Pos()[static_cast<std::size_t>(r)];
        const int places = static_cast<int>(state_.Order().size()) - 1;  // without r
        diff_.assign(static_cast<std::size_t>(places), 0);
        state_.HandsOf(r, touched_);
        for (const int h : touched_) {
            if (state_.Chosen(h) != r) continue;
            int next = -1;
            std::int64_t value = 0;
            const int place = state_.Decide(h, r, next, value);
            if (place == kNone || place <= old) continue;
            diff_[static_cast<std::size_t>(place - 1)] +=
                static_cast<Wide>(hands_.weight[static_cast<std::size_t>(h)]) *
                (value - state_.Value(h));
        }
        Wide sum = 0, best = 0;
        bestAt = -1;
        for (int at = old + 1; at < places; ++at) {
            sum += diff_[static_cast<std::size_t>(at - 1)];
            if (sum > best) {
                best = sum;
                bestAt = at;
            }
        }
        return bestAt >= 0;
    }

    // The slack of the hands rule r decides.
    Wide SlackOf(int r) {
        state_.HandsOf(r, touched_);
        Wide sum = 0;
        for (const int h : touched_) {
            if (state_.Chosen(h) == r) sum += Slack(h, state_.Value(h));
        }
        return sum;
    }

    // Puts rule r at place `at` (taken off its place first when on the list); the gain.
    Wide PutAt(int r, int at) {
        log_.push_back({r, state_.Pos()[static_cast<std::size_t>(r)], at});
        state_.HandsOf(r, touched_);
        KeepBefore();
        state_.Place(r, at, touched_);
        return GainOnTouched();
    }

    Wide TakeOff(int r) {
        log_.push_back({r, state_.Pos()[static_cast<std::size_t>(r)], -1});
        state_.HandsOf(r, touched_);
        KeepBefore();
        state_.Remove(r, touched_);
        return GainOnTouched();
    }

    void UndoTo(std::size_t base) {
        while (log_.size() > base) {
            const Move m = log_.back();
            log_.pop_back();
            if (m.from < 0) {
                state_.Remove(m.rule, touched_);
            } else {
                state_.HandsOf(m.rule, touched_);
                state_.Place(m.rule, m.from, touched_);
            }
        }
    }

    void Redo(const std::vector<Move>& moves) {
        for (const Move& m : moves) {
            if (m.to < 0)
                TakeOff(m.rule);
            else
                PutAt(m.rule, m.to);
        }
        log_.clear();
    }

    // Each rule but the last two swapped with the one below it, kept when the list gains.
    bool SwapPass() {
        bool changed = false;
        for (std::size_t i = 0; i + 2 < state_.Order().size(); ++i) {
            if (stop_.load()) break;
            log_.clear();
            const int below = state_.Order()[i + 1];
            if (PutAt(below, static_cast<int>(i)) > 0) {
                changed = true;
                continue;
            }
            UndoTo(0);
        }
        log_.clear();
        return changed;
    }

    // The rules not on the list whose fits are a strict part of rule r's.
    std::vector<int> NarrowerThan(int r) {
        std::vector<int> met;
        const auto& fits = rules_.fitsOf[static_cast<std::size_t>(r)];
        for (const std::int32_t f : fits) {
            for (const std::int32_t q : index_.rulesOf[static_cast<std::size_t>(f)]) {
                if (seen_[static_cast<std::size_t>(q)]++ == 0) met.push_back(q);
            }
        }
        std::vector<int> out;
        for (const int q : met) {
            const std::size_t count = rules_.fitsOf[static_cast<std::size_t>(q)].size();
            if (seen_[static_cast<std::size_t>(q)] == count && count < fits.size() &&
                state_.Pos()[static_cast<std::size_t>(q)] < 0)
                out.push_back(q);
            seen_[static_cast<std::size_t>(q)] = 0;
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // For each rule but the last, the best of its splits, kept when the list gains.
    bool SplitPass() {
        bool changed = false;
        const std::vector<int> listed(state_.Order().begin(), state_.Order().end() - 1);
        for (const int r : listed) {
            if (stop_.load()) break;
            if (state_.Pos()[static_cast<std::size_t>(r)] < 0) continue;
            Wide best = 0;
            std::vector<Move> bestMoves;
            // What the hands r decides miss against their best holds: all that moving r can
            // win back.
            const Wide slack = SlackOf(r);
            for (const int q : NarrowerThan(r)) {
                if (stop_.load()) break;
                log_.clear();
                Wide gain = PutAt(q, state_.Pos()[static_cast<std::size_t>(r)]);
                // The hands q now takes from r are out of r's reach.
                Wide left = slack;
                for (std::size_t i = 0; i < touched_.size(); ++i) {
                    const int h = touched_[i];
                    if (chosenBefore_[i] == r && state_.Chosen(h) != r)
                        left -= Slack(h, before_[i]);
                }
                int at = -1;
                if (gain + left > best && BestPlaceBelow(r, at)) gain += PutAt(r, at);
                // Taking a rule off never gains: a split that does not gain more than the best
                // so far before it cannot after.
                if (gain > best && static_cast<int>(state_.Order().size()) > limit_) {
                    const int drop = Cheapest();
                    if (drop >= 0) gain += TakeOff(drop);
                }
                if (gain > best && static_cast<int>(state_.Order().size()) <= limit_) {
                    best = gain;
                    bestMoves = log_;
                }
                UndoTo(0);
            }
            if (!bestMoves.empty()) {
                Redo(bestMoves);
                changed = true;
            }
        }
        log_.clear();
        return changed;
    }

    // The rule on the list (not the last) whose removal loses the least.
    int Cheapest() {
        state_.RemovalLosses(loss_);
        const std::vector<int>& order = state_.Order();
        int pick = -1;
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            const int r = order[i];
            if (pick < 0 ||
                loss_[static_cast<std::size_t>(r)] < loss_[static_cast<std::size_t>(pick)])
                pick = r;
        }
        return pick;
    }

    const HandSet& hands_;
    const RuleSet& rules_;
    const Index& index_;
    const int limit_;
    const std::atomic<bool>& stop_;
    ListState state_;
    std::vector<std::size_t> seen_;  // NarrowerThan's counts per rule, all zero between calls
    std::vector<int> touched_;
    std::vector<std::int64_t> before_;  // the touched hands' values and deciding rules before
    std::vector<int> chosenBefore_;
    std::vector<Wide> loss_;
    std::vector<Wide> diff_;  // BestPlaceBelow's gains by place
    std::vector<Move> log_;
};

}  // namespace

std::vector<int> ImproveList(const HandSet& hands, const RuleSet& rules, const Index& index,
                             std::vector<int> order, int limit, const std::atomic<bool>& stop) {
    if (order.size() < 2) return order;
    const Wide was = PlayList(hands, rules, order).total;
    ListImprover improver(hands, rules, index, order, limit, stop);
    std::vector<int> better = improver.Run();
    if (stop.load() || PlayList(hands, rules, better).total <= was) return order;
    return better;
}

bool ImproveTierLists(const HandSet& hands, const RuleSet& rules, const std::vector<int>& limits,
                      ProgressSink& progress, std::vector<std::vector<int>>& lists) {
    const std::atomic<bool>& stop = progress.cancelled;
    const std::size_t tiers = std::min(limits.size(), lists.size());
    const Index index = BuildIndex(hands, rules);
    std::vector<std::future<std::vector<int>>> improved;
    for (std::size_t t = 0; t < tiers; ++t) {
        improved.push_back(std::async(std::launch::async, [&, t] {
            return ImproveList(hands, rules, index, lists[t], limits[t], stop);
        }));
    }
    std::vector<std::vector<int>> better;
    for (std::future<std::vector<int>>& f : improved) {
        while (f.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            progress.Pump();
        better.push_back(f.get());
    }
    if (stop.load()) return false;
    std::vector<Wide> totals;
    for (const std::vector<int>& l : better) totals.push_back(PlayList(hands, rules, l).total);
    for (std::size_t t = 0; t < tiers; ++t) {
        std::size_t pick = t;
        for (std::size_t s = 0; s < t; ++s) {
            if (static_cast<int>(better[s].size()) <= limits[t] && totals[s] > totals[pick])
                pick = s;
        }
        lists[t] = better[pick];
    }
    return true;
}

}  // namespace quintor::ranking

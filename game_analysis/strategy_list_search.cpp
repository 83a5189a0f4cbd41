// The greedy searches of the ranking (GreedyLists, RefineList, Reposition; strategy_ranking.h says
// what each does) on one ListState.
#include <algorithm>
#include <cstddef>
#include <utility>

#include "game_analysis/strategy_list_state.h"
#include "game_analysis/strategy_ranking.h"

namespace quintor::ranking {

namespace {

// The alternatives per rule taken off that RefineList tries.
constexpr int kRefillAlternatives = 3;

// One search from a list towards a series of lengths: the list grows by the best additions and
// shrinks by its cheapest rules, and at each length it is polished (or, with `refine`, searched
// wider). Moves that may be taken back are logged, so that a tried change can be undone.
class ListSearch {
  public:
    ListSearch(const HandSet& hands, const RuleSet& rules, const Index& index,
               std::vector<int> order, int slots, int threads, const std::atomic<bool>& stop)
        : hands_(hands),
          ruleCount_(static_cast<std::size_t>(rules.Rules())),
          stop_(stop),
          state_(hands, rules, index, std::move(order)) {
        state_.TrackGains(slots, threads);
    }

    const std::vector<int>& Order() const { return state_.Order(); }

    // Limits in either order: a list longer than the next limit loses its cheapest rules, a
    // shorter one grows by the best additions (until nothing gains: then every longer list is
    // this one). One list per limit reached; fewer when stopped.
    std::vector<std::vector<int>> Run(const std::vector<int>& limits,
                                      const std::function<void(double)>& progress, bool refine) {
        std::vector<std::vector<int>> lists;
        std::size_t next = 0;
        while (next < limits.size() && !stop_.load()) {
            const int n = static_cast<int>(state_.Order().size());
            if (progress) progress(static_cast<double>(next) / static_cast<double>(limits.size()));
            if (n > limits[next]) {
                const int drop = Cheapest();
                if (drop < 0) break;
                state_.Remove(drop, touched_);
                continue;
            }
            int add = -1, at = -1;
            const bool full = n == limits[next];
            if (full || !BestAddition(add, at)) {
                if (!refine) {
                    Polish();
                    if (n <= 30) Exchange();
                } else if (Refill(kRefillAlternatives)) {
                    Polish();
                }
                if (stop_.load()) break;
                const bool growing = next + 1 < limits.size() && limits[next + 1] > limits[next];
                const std::size_t upTo = full || !growing ? next + 1 : limits.size();
                while (next < upTo) {
                    lists.push_back(state_.Order());
                    ++next;
                }
                continue;
            }
            state_.HandsOf(add, touched_);
            state_.Place(add, at, touched_);
        }
        return lists;
    }

  private:
    // A move that can be taken back: the rule, its place before the move and after (-1 off the
    // list).
    struct Move {
        int rule, from, to;
    };

    // The rule not on the list and the place that gain the most; false when none gains.
    bool BestAddition(int& bestRule, int& bestAt) {
        bestRule = -1;
        bestAt = -1;
        std::int64_t best = 0;
        state_.BestAdditions(places_, gains_);
        for (std::size_t r = 0; r < ruleCount_; ++r) {
            if (state_.Pos()[r] >= 0 || places_[r] < 0 || gains_[r] <= best) continue;
            best = gains_[r];
            bestRule = static_cast<int>(r);
            bestAt = places_[r];
        }
        return bestRule >= 0;
    }

    // Each rule in turn is taken off and the best addition made instead (often the same rule):
    // never worse, and it undoes an early choice that later rules made a poor one.
    void Polish() {
        const int rounds = state_.Order().size() <= 31 ? 4 : 1;
        for (int round = 0; round < rounds; ++round) {
            bool changed = false;
            const std::vector<int> rules(state_.Order().begin(), state_.Order().end() - 1);
            for (const int r : rules) {
                if (stop_.load()) return;
                const int old = state_.Pos()[static_cast<std::size_t>(r)];
                state_.Remove(r, touched_);
                int add = -1, at = -1;
                if (!BestAddition(add, at)) {
                    add = r;
                    at = old;
                }
                state_.HandsOf(add, touched_);
                state_.Place(add, at, touched_);
                if (add != r) changed = true;
            }
            RepositionState(state_, 1, stop_);
            if (!changed) return;
        }
    }

    // The weighted values the list keeps over every hand.
    Wide Total() const {
        Wide sum = 0;
        for (int h = 0; h < hands_.Hands(); ++h)
            sum += static_cast<Wide>(hands_.weight[static_cast<std::size_t>(h)]) * state_.Value(h);
        return sum;
    }

    // The rule (not the last) whose removal loses the least.
    int Cheapest() {
        const std::vector<int>& order = state_.Order();
        state_.RemovalLosses(loss_);
        int pick = -1;
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            const int r = order[i];
            if (pick < 0 ||
                loss_[static_cast<std::size_t>(r)] < loss_[static_cast<std::size_t>(pick)])
                pick = r;
        }
        return pick;
    }

    void TakeOff(int r) {
        log_.push_back({r, state_.Pos()[static_cast<std::size_t>(r)], -1});
        state_.Remove(r, touched_);
    }

    void PutOn(int r, int at) {
        log_.push_back({r, state_.Pos()[static_cast<std::size_t>(r)], at});
        state_.HandsOf(r, touched_);
        state_.Place(r, at, touched_);
    }

    // Takes back the logged moves from `base` on, last first.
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

    bool AddBest() {
        int add = -1, at = -1;
        if (!BestAddition(add, at)) return false;
        PutOn(add, at);
        return true;
    }

    // The `count` additions that gain the most, each at its best place, best first.
    std::vector<std::pair<int, int>> TopAdditions(int count) {
        struct Addition {
            std::int64_t gain;
            int rule, at;
        };
        std::vector<Addition> top;
        state_.BestAdditions(places_, gains_);
        for (std::size_t r = 0; r < ruleCount_; ++r) {
            if (state_.Pos()[r] >= 0 || places_[r] < 0) continue;
            const int at = places_[r];
            const std::int64_t gain = gains_[r];
            if (static_cast<int>(top.size()) == count && gain <= top.back().gain) continue;
            if (static_cast<int>(top.size()) == count) top.pop_back();
            const Addition a{gain, static_cast<int>(r), at};
            top.insert(std::upper_bound(
                           top.begin(), top.end(), a,
                           [](const Addition& x, const Addition& y) { return x.gain > y.gain; }),
                       a);
        }
        std::vector<std::pair<int, int>> out;
        for (const Addition& a : top) out.emplace_back(a.rule, a.at);
        return out;
    }

    // RefineList's search (see strategy_ranking.h); true when the list changed.
    bool Refill(int alternatives) {
        bool changed = false;
        const std::vector<int> rules(state_.Order().begin(), state_.Order().end() - 1);
        for (const int r : rules) {
            if (stop_.load()) return changed;
            if (state_.Pos()[static_cast<std::size_t>(r)] < 0) continue;
            const Wide was = Total();
            log_.clear();
            TakeOff(r);
            const std::vector<std::pair<int, int>> firsts = TopAdditions(alternatives);
            const std::size_t base = log_.size();
            Wide best = was;
            std::vector<Move> bestMoves;
            for (const auto& [rule, at] : firsts) {
                if (stop_.load()) break;
                PutOn(rule, at);
                if (AddBest()) {
                    const int drop = Cheapest();
                    if (drop >= 0) TakeOff(drop);
                }
                const Wide now = Total();
                if (now > best) {
                    best = now;
                    bestMoves.assign(log_.begin() + static_cast<std::ptrdiff_t>(base), log_.end());
                }
                UndoTo(base);  // back to the list without r
            }
            if (bestMoves.empty()) {
                UndoTo(0);
                continue;
            }
            for (const Move& m : bestMoves) {
                if (m.to < 0) {
                    TakeOff(m.rule);
                } else {
                    PutOn(m.rule, m.to);
                }
            }
            log_.clear();
            changed = true;
        }
        return changed;
    }

    // Two rules for one: each rule in turn is taken off, the two best additions made and the
    // cheapest rule taken off again; and two neighbours taken off for the two best additions (a
    // merge of two rules into one frees a place). Kept when the list gains.
    void Exchange() {
        bool changed = true;
        for (int round = 0; round < 3 && changed; ++round) {
            changed = false;
            const std::vector<int> rules(state_.Order().begin(), state_.Order().end() - 1);
            for (const int r : rules) {
                if (stop_.load()) return;
                if (state_.Pos()[static_cast<std::size_t>(r)] < 0) continue;
                const Wide was = Total();
                log_.clear();
                TakeOff(r);
                const bool ok = AddBest() && AddBest();
                if (ok) {
                    const int drop = Cheapest();
                    if (drop >= 0) TakeOff(drop);
                }
                if (ok && Total() > was) {
                    changed = true;
                    log_.clear();
                    continue;
                }
                UndoTo(0);
            }
            for (std::size_t i = 0; i + 2 < state_.Order().size(); ++i) {
                if (stop_.load()) return;
                const Wide was = Total();
                const int a = state_.Order()[i], b = state_.Order()[i + 1];
                log_.clear();
                TakeOff(a);
                TakeOff(b);
                AddBest();
                AddBest();
                if (Total() > was) {
                    changed = true;
                    log_.clear();
                    continue;
                }
                UndoTo(0);
            }
        }
    }

    const HandSet& hands_;
    const std::size_t ruleCount_;
    const std::atomic<bool>& stop_;
    ListState state_;
    std::vector<int> touched_;  // the hands a move touches, reused
    std::vector<int> places_;   // BestAdditions' places and gains per rule
    std::vector<std::int64_t> gains_;
    std::vector<Wide> loss_;  // RemovalLosses' per rule
    std::vector<Move> log_;
};

// The gains are kept for the longest list the search reaches, and two more.
int SlotsFor(const std::vector<int>& limits, std::size_t length) {
    return std::max(*std::max_element(limits.begin(), limits.end()), static_cast<int>(length)) + 2;
}

}  // namespace

void Reposition(const HandSet& hands, const RuleSet& rules, const Index& index,
                std::vector<int>& order, int passes, const std::atomic<bool>& stop) {
    ListState state(hands, rules, index, order);
    RepositionState(state, passes, stop);
    order = state.Order();
}

std::vector<std::vector<int>> GreedyLists(const HandSet& hands, const RuleSet& rules,
                                          const Index& index, std::vector<int> order,
                                          const std::vector<int>& limits, int threads,
                                          const std::atomic<bool>& stop,
                                          const std::function<void(double)>& progress) {
    const int slots = SlotsFor(limits, order.size());
    ListSearch search(hands, rules, index, std::move(order), slots, threads, stop);
    return search.Run(limits, progress, false);
}

std::vector<int> RefineList(const HandSet& hands, const RuleSet& rules, const Index& index,
                            std::vector<int> order, int threads, const std::atomic<bool>& stop) {
    const std::vector<int> limits{static_cast<int>(order.size())};
    ListSearch search(hands, rules, index, order, SlotsFor(limits, order.size()), threads, stop);
    std::vector<std::vector<int>> lists = search.Run(limits, {}, true);
    if (lists.empty() ||
        PlayList(hands, rules, lists[0]).total <= PlayList(hands, rules, order).total)
        return order;
    return lists[0];
}

}  // namespace quintor::ranking

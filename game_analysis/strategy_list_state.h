#pragma once

// The ranking's working state: one ranked list being improved, with what each hand keeps under it
// and, for the greedy searches, what every rule would gain at every place. Used by the searches of
// strategy_list_search.cpp only.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "game_analysis/strategy_ranking.h"
#include "game_analysis/worker_pool.h"

namespace quintor::ranking {

// The place of no rule: after every place of a list.
inline constexpr int kNone = std::numeric_limits<int>::max();
// Hands to go through at once before the work is split over the threads.
inline constexpr std::size_t kSplitHands = 2048;
// The threads that bring the gains up to date, each past the first with a gains table of its
// own: more would add more memory than speed (the tables are added up on one thread).
inline constexpr int kGainsThreads = 4;

// A ranked list being improved: the place of every rule (-1 not on the list), and per hand the
// rule that decides it and the value it keeps.
class ListState {
  public:
    ListState(const HandSet& hands, const RuleSet& rules, const Index& index,
              std::vector<int> order)
        : hands_(hands), rules_(rules), index_(index) {
        Reset(std::move(order));
    }

    // Starts again from the list `order`.
    void Reset(std::vector<int> order) {
        order_ = std::move(order);
        pos_.assign(static_cast<std::size_t>(rules_.Rules()), -1);
        for (std::size_t i = 0; i < order_.size(); ++i)
            pos_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
        fineRule_.assign(static_cast<std::size_t>(hands_.fines), -1);
        nextRule_.assign(static_cast<std::size_t>(hands_.fines), -1);
        for (int f = 0; f < hands_.fines; ++f) RefreshFine(f);
        chosen_.assign(static_cast<std::size_t>(hands_.Hands()), -1);
        value_.assign(static_cast<std::size_t>(hands_.Hands()), 0);
        withoutValue_.assign(static_cast<std::size_t>(hands_.Hands()), 0);
        withoutKnown_.assign(static_cast<std::size_t>(hands_.Hands()), 0);
        if (slots_ > 0) {
            gains_.assign(
                static_cast<std::size_t>(rules_.Rules()) * static_cast<std::size_t>(slots_), 0);
            for (Helper& helper : helpers_) {
                helper.gains.assign(gains_.size(), 0);
                helper.rowUsed.assign(static_cast<std::size_t>(slots_), 0);
            }
            slotOf_.assign(static_cast<std::size_t>(rules_.Rules()), -1);
            freeSlots_.clear();
            for (int slot = slots_ - 1; slot >= 0; --slot) freeSlots_.push_back(slot);
            syncedRule_.assign(static_cast<std::size_t>(hands_.Hands()), -1);
            syncedValue_.assign(static_cast<std::size_t>(hands_.Hands()), 0);
            dirty_.assign(static_cast<std::size_t>(hands_.Hands()), 0);
            dirtyHands_.clear();
            leaving_.clear();
            for (const int r : order_) TakeSlot(r);
        }
        for (int h = 0; h < hands_.Hands(); ++h) Choose(h);
    }

    // From now on keeps, for every rule, what it would gain in the hands decided by each rule on
    // the list (at most `slots` rules): the best addition is then read, not counted again.
    void TrackGains(int slots, int threads) {
        slots_ = slots;
        threads_ = std::max(1, threads);
        helpers_.resize(static_cast<std::size_t>(std::min(threads_, kGainsThreads)) - 1);
        pool_ = threads_ > 1 ? std::make_unique<WorkerPool>(threads_) : nullptr;
        Reset(order_);
    }

    // For every rule not on the list, the place where putting it gains the most (summed by place
    // from the end) and that gain: -1 when no place gains; the first place from the end on ties.
    // Meaningless for the rules on the list. All rules at once, so the gains are read row by row.
    void BestAdditions(std::vector<int>& bestAt, std::vector<std::int64_t>& best) {
        SyncGains();
        const auto rules = static_cast<std::size_t>(rules_.Rules());
        bestAt.assign(rules, -1);
        best.assign(rules, 0);
        suffix_.assign(rules, 0);
        std::int64_t* const suffix = suffix_.data();
        std::int64_t* const top = best.data();
        int* const at = bestAt.data();
        for (int p = static_cast<int>(order_.size()) - 1; p >= 0; --p) {
            const auto slot = static_cast<std::size_t>(
                slotOf_[static_cast<std::size_t>(order_[static_cast<std::size_t>(p)])]);
            const std::int64_t* const row = gains_.data() + slot * rules;
            for (std::size_t r = 0; r < rules; ++r) {
                suffix[r] += row[r];
                if (suffix[r] > top[r]) {
                    top[r] = suffix[r];
                    at[r] = p;
                }
            }
        }
    }

    const std::vector<int>& Order() const { return order_; }
    const std::vector<int>& Pos() const { return pos_; }
    int Chosen(int h) const { return chosen_[static_cast<std::size_t>(h)]; }
    std::int64_t Value(int h) const { return value_[static_cast<std::size_t>(h)]; }

    // The first place among the rules on the list fitting fine f, leaving out rule `skip`.
    int FinePlace(int f, int skip, int& rule) const {
        rule = fineRule_[static_cast<std::size_t>(f)];
        if (rule >= 0 && rule == skip) rule = nextRule_[static_cast<std::size_t>(f)];
        return rule >= 0 ? pos_[static_cast<std::size_t>(rule)] : kNone;
    }

    void RefreshFine(int f) {
        int best = kNone, next = kNone, rule = -1, nextRule = -1;
        for (const std::int32_t r : index_.rulesOf[static_cast<std::size_t>(f)]) {
            const int p = pos_[static_cast<std::size_t>(r)];
            if (p < 0) continue;
            if (p < best) {
                next = best;
                nextRule = rule;
                best = p;
                rule = r;
            } else if (p < next) {
                next = p;
                nextRule = r;
            }
        }
        fineRule_[static_cast<std::size_t>(f)] = rule;
        nextRule_[static_cast<std::size_t>(f)] = nextRule;
    }

    // Decides hand h again by the list, leaving out rule `skip`; returns the place (kNone if no
    // rule fits) and the value through `value`, the rule through `rule`.
    int Decide(int h, int skip, int& rule, std::int64_t& value) const {
        int best = kNone;
        rule = -1;
        value = 0;
        for (int e = hands_.begin[static_cast<std::size_t>(h)];
             e < hands_.begin[static_cast<std::size_t>(h) + 1]; ++e) {
            int r = -1;
            const int p = FinePlace(hands_.fine[static_cast<std::size_t>(e)], skip, r);
            if (p < best) {
                best = p;
                rule = r;
                value = hands_.value[static_cast<std::size_t>(e)];
            }
        }
        return best;
    }

    void Choose(int h) {
        int rule = -1;
        std::int64_t value = 0;
        Decide(h, -1, rule, value);
        const auto hs = static_cast<std::size_t>(h);
        if (rule == chosen_[hs] && value == value_[hs]) return;
        chosen_[hs] = rule;
        value_[hs] = value;
        MarkDirty(h);
    }

    // A hand whose decision the gains do not count yet (they are brought up to date when read).
    void MarkDirty(int h) {
        if (slots_ <= 0 || dirty_[static_cast<std::size_t>(h)] != 0) return;
        dirty_[static_cast<std::size_t>(h)] = 1;
        dirtyHands_.push_back(h);
    }

    // Decides the hands again; many of them on several threads.
    void ChooseAll(const std::vector<int>& touched) {
        const std::size_t count = touched.size();
        if (pool_ == nullptr || count < kSplitHands) {
            for (const int h : touched) Choose(h);
            return;
        }
        std::vector<std::vector<int>> changed(static_cast<std::size_t>(threads_));
        auto work = [&](int t) {
            std::vector<int>& mine = changed[static_cast<std::size_t>(t)];
            const std::size_t first = count * static_cast<std::size_t>(t) / threads_;
            const std::size_t end = count * static_cast<std::size_t>(t + 1) / threads_;
            for (std::size_t i = first; i < end; ++i) {
                const int h = touched[i];
                const auto hs = static_cast<std::size_t>(h);
                int rule = -1;
                std::int64_t value = 0;
                Decide(h, -1, rule, value);
                if (rule == chosen_[hs] && value == value_[hs]) continue;
                chosen_[hs] = rule;
                value_[hs] = value;
                mine.push_back(h);
            }
        };
        RunOnThreads(work);
        for (const std::vector<int>& mine : changed) {
            for (const int h : mine) MarkDirty(h);
        }
    }

    // work(t) for t = 0 .. threads_ - 1 on the pool's threads (t = 0 the calling one).
    template <class Work>
    void RunOnThreads(Work& work) {
        const std::function<void(int)> job = [&work](int t) { work(t); };
        pool_->Run(job);
    }

    // The threads to split `count` hands over.
    int SplitOver(std::size_t count) const {
        return pool_ != nullptr && count >= kSplitHands ? threads_ : 1;
    }

    // Brings the gains up to date with the hands decided since they were last read; many hands
    // on several threads, each adding its changes up apart, summed afterwards (whole numbers:
    // the sum does not depend on the split). Frees the slots of the rules taken off meanwhile.
    void SyncGains() {
        if (slots_ <= 0 || (dirtyHands_.empty() && leaving_.empty())) return;
        const std::size_t count = dirtyHands_.size();
        const int threads = std::min(SplitOver(count), static_cast<int>(helpers_.size()) + 1);
        auto work = [&](int t) {
            if (t >= threads) return;
            std::int64_t* target = gains_.data();
            std::uint8_t* rowUsed = nullptr;
            if (t > 0) {
                Helper& helper = helpers_[static_cast<std::size_t>(t) - 1];
                target = helper.gains.data();
                rowUsed = helper.rowUsed.data();
            }
            const std::size_t first = count * static_cast<std::size_t>(t) / threads;
            const std::size_t end = count * static_cast<std::size_t>(t + 1) / threads;
            for (std::size_t i = first; i < end; ++i) {
                const int h = dirtyHands_[i];
                const auto hs = static_cast<std::size_t>(h);
                dirty_[hs] = 0;
                if (chosen_[hs] == syncedRule_[hs] && value_[hs] == syncedValue_[hs]) continue;
                MoveShare(h, target, rowUsed);
                syncedRule_[hs] = chosen_[hs];
                syncedValue_[hs] = value_[hs];
            }
        };
        if (threads <= 1) {
            work(0);
        } else {
            RunOnThreads(work);
            // Only the rows of the deciding rules a helper wrote to are added in (and cleared).
            const auto rules = static_cast<std::size_t>(rules_.Rules());
            for (Helper& helper : helpers_) {
                for (std::size_t slot = 0; slot < helper.rowUsed.size(); ++slot) {
                    if (helper.rowUsed[slot] == 0) continue;
                    helper.rowUsed[slot] = 0;
                    std::int64_t* from = helper.gains.data() + slot * rules;
                    std::int64_t* to = gains_.data() + slot * rules;
                    for (std::size_t r = 0; r < rules; ++r) {
                        to[r] += from[r];
                        from[r] = 0;
                    }
                }
            }
        }
        dirtyHands_.clear();
        // No hand counts a rule off the list any more: its row is all zero again.
        for (const int r : leaving_) {
            if (pos_[static_cast<std::size_t>(r)] < 0) FreeSlot(r);
        }
        leaving_.clear();
    }

    // Moves what hand h adds to the gains from the decision they count to its decision now:
    // for every rule fitting one of its holds, the rule's first fitting hold against the kept
    // one, in the row of the deciding rule. rowUsed (when given) marks the rows written to.
    void MoveShare(int h, std::int64_t* gains, std::uint8_t* rowUsed) const {
        const auto hs = static_cast<std::size_t>(h);
        const auto rules = static_cast<std::size_t>(rules_.Rules());
        const int was = syncedRule_[hs];
        const int decider = chosen_[hs];
        const std::int64_t kept = value_[hs];
        if (was < 0 && decider < 0) return;
        // A missing side writes nothing: it takes the other side's row with a factor of 0.
        const std::int64_t w = hands_.weight[hs];
        const std::int64_t wFrom = was >= 0 ? w : 0;
        const std::int64_t wTo = decider >= 0 ? w : 0;
        const auto fromSlot =
            static_cast<std::size_t>(slotOf_[static_cast<std::size_t>(was >= 0 ? was : decider)]);
        const auto toSlot = static_cast<std::size_t>(
            slotOf_[static_cast<std::size_t>(decider >= 0 ? decider : was)]);
        std::int64_t* fromRow = gains + fromSlot * rules;
        std::int64_t* toRow = gains + toSlot * rules;
        if (rowUsed != nullptr) rowUsed[fromSlot] = rowUsed[toSlot] = 1;
        const std::int64_t keptBefore = syncedValue_[hs];
        const std::int32_t* const firstRules = index_.firstRules.data();
        for (int e = hands_.begin[hs]; e < hands_.begin[hs + 1]; ++e) {
            const auto list =
                static_cast<std::size_t>(index_.entryFirsts[static_cast<std::size_t>(e)]);
            const std::int32_t* r = firstRules + index_.firstBegin[list];
            const std::int32_t* const last = firstRules + index_.firstBegin[list + 1];
            if (r == last) continue;
            const std::int64_t v = hands_.value[static_cast<std::size_t>(e)];
            const std::int64_t lost = wFrom * (v - keptBefore);
            const std::int64_t gain = wTo * (v - kept);
            for (; r != last; ++r) {
                fromRow[*r] -= lost;
                toRow[*r] += gain;
            }
        }
    }

    // A rule taken off and put back before the gains were read keeps its slot.
    void TakeSlot(int r) {
        if (slots_ <= 0 || slotOf_[static_cast<std::size_t>(r)] >= 0) return;
        if (freeSlots_.empty()) SyncGains();
        slotOf_[static_cast<std::size_t>(r)] = freeSlots_.back();
        freeSlots_.pop_back();
    }

    void FreeSlot(int r) {
        if (slots_ <= 0) return;
        const int slot = slotOf_[static_cast<std::size_t>(r)];
        if (slot < 0) return;
        freeSlots_.push_back(slot);
        slotOf_[static_cast<std::size_t>(r)] = -1;
    }

    // The hands holding a fine that rule r fits, each once, ascending: marked in a bit set
    // (cleared again as it is read).
    void HandsOf(int r, std::vector<int>& out) {
        out.clear();
        const std::size_t words = (static_cast<std::size_t>(hands_.Hands()) + 63) / 64;
        if (marks_.size() != words) marks_.assign(words, 0);
        std::size_t low = words, high = 0;
        for (const std::int32_t f : rules_.fitsOf[static_cast<std::size_t>(r)]) {
            for (int i = index_.handsBegin[static_cast<std::size_t>(f)];
                 i < index_.handsBegin[static_cast<std::size_t>(f) + 1]; ++i) {
                const auto h =
                    static_cast<std::size_t>(index_.handsOf[static_cast<std::size_t>(i)]);
                marks_[h / 64] |= std::uint64_t{1} << (h % 64);
                low = std::min(low, h / 64);
                high = std::max(high, h / 64);
            }
        }
        for (std::size_t w = low; w <= high && w < words; ++w) {
            for (std::uint64_t bits = marks_[w]; bits != 0; bits &= bits - 1)
                out.push_back(static_cast<int>(w * 64) + std::countr_zero(bits));
            marks_[w] = 0;
        }
    }

    // What taking each rule on the list (but the last) off would lose: per rule the weighted
    // values its hands keep now against what they keep without it (known from an earlier call
    // unless a move touched the hand since). Split over the threads by hands (whole numbers: the
    // sums do not depend on the split).
    void RemovalLosses(std::vector<Wide>& loss) {
        const auto rules = static_cast<std::size_t>(rules_.Rules());
        const auto hands = static_cast<std::size_t>(hands_.Hands());
        const int last = order_.back();
        const int threads = SplitOver(hands);
        loss.assign(rules, 0);
        lossParts_.assign(rules * static_cast<std::size_t>(threads - 1), 0);
        auto work = [&](int t) {
            Wide* target = t == 0 ? loss.data() : lossParts_.data() + rules * (t - 1);
            const std::size_t first = hands * static_cast<std::size_t>(t) / threads;
            const std::size_t end = hands * static_cast<std::size_t>(t + 1) / threads;
            for (std::size_t h = first; h < end; ++h) {
                const int r = chosen_[h];
                if (r < 0 || r == last) continue;
                if (withoutKnown_[h] == 0) {
                    int other = -1;
                    Decide(static_cast<int>(h), r, other, withoutValue_[h]);
                    withoutKnown_[h] = 1;
                }
                target[static_cast<std::size_t>(r)] +=
                    static_cast<Wide>(hands_.weight[h]) * (value_[h] - withoutValue_[h]);
            }
        };
        if (threads <= 1) {
            work(0);
            return;
        }
        RunOnThreads(work);
        for (std::size_t i = 0; i < lossParts_.size(); ++i) loss[i % rules] += lossParts_[i];
    }

    // The hands a move touches may keep another value without their deciding rule.
    void Forget(const std::vector<int>& touched) {
        for (const int h : touched) withoutKnown_[static_cast<std::size_t>(h)] = 0;
    }

    // The value rule r keeps in hand h (its lowest fitting hold), false when it fits none.
    bool RuleValue(int h, int r, std::int64_t& value) const {
        const auto& fits = rules_.fitsOf[static_cast<std::size_t>(r)];
        for (int e = hands_.begin[static_cast<std::size_t>(h)];
             e < hands_.begin[static_cast<std::size_t>(h) + 1]; ++e) {
            if (std::binary_search(fits.begin(), fits.end(),
                                   hands_.fine[static_cast<std::size_t>(e)])) {
                value = hands_.value[static_cast<std::size_t>(e)];
                return true;
            }
        }
        return false;
    }

    // Puts rule r (not on the list, or taken off it first) at place `at` and decides again the
    // hands it touches.
    void Place(int r, int at, const std::vector<int>& touched) {
        const int old = pos_[static_cast<std::size_t>(r)];
        Forget(touched);
        // A rule put on the list changes only the hands that no rule above its place decides
        // (a rule moved may change any hand it touches).
        const std::vector<int>* decide = &touched;
        if (old < 0) {
            changing_.clear();
            for (const int h : touched) {
                const int c = chosen_[static_cast<std::size_t>(h)];
                if (c < 0 || pos_[static_cast<std::size_t>(c)] >= at) changing_.push_back(h);
            }
            decide = &changing_;
        }
        if (old >= 0) order_.erase(order_.begin() + old);
        order_.insert(order_.begin() + at, r);
        TakeSlot(r);
        for (std::size_t i = 0; i < order_.size(); ++i)
            pos_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
        for (const std::int32_t f : rules_.fitsOf[static_cast<std::size_t>(r)]) RefreshFine(f);
        ChooseAll(*decide);
    }

    // Takes rule r off the list and decides again the hands it decided.
    void Remove(int r, std::vector<int>& touched) {
        const int old = pos_[static_cast<std::size_t>(r)];
        if (old < 0) return;
        HandsOf(r, touched);
        Forget(touched);
        // Only the hands it decides change: in the others a rule above it decides.
        changing_.clear();
        for (const int h : touched) {
            if (chosen_[static_cast<std::size_t>(h)] == r) changing_.push_back(h);
        }
        order_.erase(order_.begin() + old);
        pos_[static_cast<std::size_t>(r)] = -1;
        for (std::size_t i = 0; i < order_.size(); ++i)
            pos_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
        for (const std::int32_t f : rules_.fitsOf[static_cast<std::size_t>(r)]) RefreshFine(f);
        ChooseAll(changing_);
        if (slots_ > 0) leaving_.push_back(r);
    }

    // The best place for rule r (on the list, not last): per hand it touches, the place of the
    // rule deciding it without r; r decides the hands whose place is at or after its own.
    bool BestPlace(int r, std::vector<int>& touched, int& bestAt, std::int64_t& gainOut) {
        HandsOf(r, touched);
        const int old = pos_[static_cast<std::size_t>(r)];
        const int n = static_cast<int>(order_.size());
        const std::size_t count = touched.size();
        const int threads = SplitOver(count);
        // Per thread its own sums by place, added up afterwards (whole numbers).
        diffs_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(threads), 0);
        auto work = [&](int t) {
            std::int64_t* diff = diffs_.data() + static_cast<std::size_t>(n) * t;
            const std::size_t first = count * static_cast<std::size_t>(t) / threads;
            const std::size_t end = count * static_cast<std::size_t>(t + 1) / threads;
            for (std::size_t i = first; i < end; ++i) {
                const int h = touched[i];
                std::int64_t vr = 0;
                if (!RuleValue(h, r, vr)) continue;
                int other = -1;
                std::int64_t vq = 0;
                int q = Decide(h, r, other, vq);
                if (q == kNone) continue;
                if (old >= 0 && q > old) --q;  // its place with r off the list
                diff[static_cast<std::size_t>(q)] +=
                    hands_.weight[static_cast<std::size_t>(h)] * (vr - vq);
            }
        };
        if (threads <= 1) {
            work(0);
        } else {
            RunOnThreads(work);
        }
        std::int64_t* const diff = diffs_.data();
        for (std::size_t i = static_cast<std::size_t>(n); i < diffs_.size(); ++i)
            diff[i % static_cast<std::size_t>(n)] += diffs_[i];
        // Places 0 .. n - 2 of the list without r (n - 1 places when r is on it: never after
        // the last rule).
        const int places = old >= 0 ? n - 1 : n;
        std::int64_t suffix = 0;
        std::int64_t best = std::numeric_limits<std::int64_t>::min();
        int at = -1;
        std::vector<std::int64_t> gain(static_cast<std::size_t>(places), 0);
        for (int p = places - 1; p >= 0; --p) {
            suffix += diff[static_cast<std::size_t>(p)];
            gain[static_cast<std::size_t>(p)] = suffix;
        }
        for (int p = 0; p < places; ++p) {
            if (gain[static_cast<std::size_t>(p)] > best) {
                best = gain[static_cast<std::size_t>(p)];
                at = p;
            }
        }
        if (places > 0 && old >= 0 && old < places && gain[static_cast<std::size_t>(old)] == best)
            at = old;
        bestAt = at;
        gainOut = old >= 0 && old < places ? best - gain[static_cast<std::size_t>(old)] : best;
        return at >= 0;
    }

  private:
    const HandSet& hands_;
    const RuleSet& rules_;
    const Index& index_;
    std::vector<int> order_;
    std::vector<int> pos_;
    std::vector<int> fineRule_;  // per fine: the first rule on the list fitting it, -1 none
    std::vector<int> nextRule_;  // and the second, -1 none
    std::vector<int> chosen_;
    std::vector<std::int64_t> value_;
    std::vector<std::uint64_t> marks_;  // HandsOf's bit set, all clear between calls
    std::vector<int> changing_;         // the touched hands a move may change
    // Per hand the value it keeps without its deciding rule, where known (RemovalLosses).
    std::vector<std::int64_t> withoutValue_;
    std::vector<std::uint8_t> withoutKnown_;
    std::vector<std::int64_t> diffs_;  // BestPlace's sums by place, per thread
    std::vector<Wide> lossParts_;      // RemovalLosses' sums of the threads past the first
    // Gains kept up to date (TrackGains): per slot of a deciding rule and rule, at
    // gains_[slot * rules + rule], so that the changes of one hand fall in two rows.
    int slots_ = 0;
    int threads_ = 1;
    std::vector<std::int64_t> gains_;
    std::vector<std::int64_t> suffix_;  // BestAdditions' running sums
    std::vector<int> slotOf_;
    std::vector<int> freeSlots_;
    // What the gains count: per hand the deciding rule and the value kept when they were last
    // brought up to date, and the hands decided since (dirty_ marks them on dirtyHands_).
    std::vector<int> syncedRule_;
    std::vector<std::int64_t> syncedValue_;
    std::vector<std::uint8_t> dirty_;
    std::vector<int> dirtyHands_;
    std::vector<int> leaving_;  // rules taken off since: their slots are freed then
    // Per helper thread of SyncGains past the first: its changes of the gains and the rows it
    // wrote.
    struct Helper {
        std::vector<std::int64_t> gains;
        std::vector<std::uint8_t> rowUsed;
    };
    std::vector<Helper> helpers_;
    std::unique_ptr<WorkerPool> pool_;  // when threads_ > 1
};

// Moves each rule of the list (but the last) to its best place, repeatedly, until no move gains or
// `passes` passes are done.
inline void RepositionState(ListState& state, int passes, const std::atomic<bool>& stop) {
    std::vector<int> touched;
    for (int pass = 0; pass < passes; ++pass) {
        bool moved = false;
        const std::vector<int> rules(state.Order().begin(), state.Order().end() - 1);
        for (const int r : rules) {
            if (stop.load(std::memory_order_relaxed)) return;
            int at = -1;
            std::int64_t gain = 0;
            if (!state.BestPlace(r, touched, at, gain) || gain <= 0) continue;
            state.Place(r, at, touched);
            moved = true;
        }
        if (!moved) return;
    }
}

}  // namespace quintor::ranking

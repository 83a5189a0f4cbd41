#include "analysis/strategy_ranking.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>

#include "analysis/worker_pool.h"

namespace quintor::ranking {

namespace {

constexpr int kNone = std::numeric_limits<int>::max();
// The alternatives per rule taken off that RefineList tries.
constexpr int kRefillAlternatives = 3;
// Hands to go through at once before the work is split over the threads.
constexpr std::size_t kSplitHands = 2048;

Index BuildBaseIndex(const HandSet& hands, const RuleSet& rules) {
    Index index;
    index.rulesOf.resize(static_cast<std::size_t>(hands.fines));
    for (int r = 0; r < rules.Rules(); ++r) {
        for (const std::int32_t f : rules.fitsOf[static_cast<std::size_t>(r)])
            index.rulesOf[static_cast<std::size_t>(f)].push_back(r);
    }
    std::vector<std::int32_t> count(static_cast<std::size_t>(hands.fines) + 1, 0);
    for (const std::int32_t f : hands.fine) ++count[static_cast<std::size_t>(f) + 1];
    for (std::size_t i = 1; i < count.size(); ++i) count[i] += count[i - 1];
    index.handsBegin = count;
    index.handsOf.resize(hands.fine.size());
    for (int h = 0; h < hands.Hands(); ++h) {
        for (int e = hands.begin[static_cast<std::size_t>(h)];
             e < hands.begin[static_cast<std::size_t>(h) + 1]; ++e) {
            const auto f = static_cast<std::size_t>(hands.fine[static_cast<std::size_t>(e)]);
            index.handsOf[static_cast<std::size_t>(count[f]++)] = h;
        }
    }
    return index;
}

void AddFirstFits(const HandSet& hands, const RuleSet& rules, Index& index) {
    const auto fines = static_cast<std::size_t>(hands.fines);
    const std::size_t words = (fines + 63) / 64;
    // Which fines share a rule: a bit matrix, fine by fine.
    std::vector<std::uint64_t> shares(fines * words, 0);
    for (std::size_t f = 0; f < fines; ++f) {
        std::uint64_t* row = shares.data() + f * words;
        for (const std::int32_t r : index.rulesOf[f]) {
            for (const std::int32_t g : rules.fitsOf[static_cast<std::size_t>(r)])
                row[static_cast<std::size_t>(g) / 64] |= std::uint64_t{1} << (g % 64);
        }
    }
    std::vector<std::int32_t> ruleStamp(static_cast<std::size_t>(rules.Rules()), -1);
    index.firstBegin.assign(1, 0);
    index.firstRules.clear();
    for (std::size_t f = 0; f < fines; ++f) {
        index.firstRules.insert(index.firstRules.end(), index.rulesOf[f].begin(),
                                index.rulesOf[f].end());
        index.firstBegin.push_back(static_cast<std::int32_t>(index.firstRules.size()));
    }
    // The other lists by their key: the fine, then the fines before it sharing rules, ascending.
    std::vector<std::int32_t> keyBegin{0};
    std::vector<std::int32_t> keyFines;
    std::unordered_map<std::uint64_t, std::int32_t> firstKey;  // hash -> first list with it
    std::vector<std::int32_t> sameHash;                        // next list with the same hash
    std::vector<std::int32_t> key;
    int stampValue = 0;
    index.entryFirsts.assign(hands.fine.size(), 0);
    for (int h = 0; h < hands.Hands(); ++h) {
        const int begin = hands.begin[static_cast<std::size_t>(h)];
        const int end = hands.begin[static_cast<std::size_t>(h) + 1];
        for (int e = begin; e < end; ++e) {
            const std::int32_t g = hands.fine[static_cast<std::size_t>(e)];
            const std::uint64_t* row = shares.data() + static_cast<std::size_t>(g) * words;
            key.assign(1, g);
            for (int d = begin; d < e; ++d) {
                const std::int32_t f = hands.fine[static_cast<std::size_t>(d)];
                if ((row[static_cast<std::size_t>(f) / 64] >> (f % 64) & 1) != 0) key.push_back(f);
            }
            if (key.size() == 1) {
                index.entryFirsts[static_cast<std::size_t>(e)] = g;
                continue;
            }
            std::sort(key.begin() + 1, key.end());
            std::uint64_t hash = 1469598103934665603ull;
            for (const std::int32_t k : key)
                hash = (hash ^ static_cast<std::uint64_t>(k)) * 1099511628211ull;
            const auto [it, inserted] = firstKey.try_emplace(hash, -1);
            std::int32_t found = -1;
            for (std::int32_t k = it->second; k >= 0 && found < 0;
                 k = sameHash[static_cast<std::size_t>(k)]) {
                const auto kb = keyBegin[static_cast<std::size_t>(k)];
                const auto ke = keyBegin[static_cast<std::size_t>(k) + 1];
                if (std::equal(key.begin(), key.end(), keyFines.begin() + kb,
                               keyFines.begin() + ke))
                    found = k;
            }
            if (found < 0) {
                found = static_cast<std::int32_t>(sameHash.size());
                sameHash.push_back(it->second);
                it->second = found;
                keyFines.insert(keyFines.end(), key.begin(), key.end());
                keyBegin.push_back(static_cast<std::int32_t>(keyFines.size()));
                ++stampValue;
                for (std::size_t k = 1; k < key.size(); ++k) {
                    for (const std::int32_t r : index.rulesOf[static_cast<std::size_t>(key[k])])
                        ruleStamp[static_cast<std::size_t>(r)] = stampValue;
                }
                for (const std::int32_t r : index.rulesOf[static_cast<std::size_t>(g)]) {
                    if (ruleStamp[static_cast<std::size_t>(r)] != stampValue)
                        index.firstRules.push_back(r);
                }
                index.firstBegin.push_back(static_cast<std::int32_t>(index.firstRules.size()));
            }
            index.entryFirsts[static_cast<std::size_t>(e)] =
                static_cast<std::int32_t>(fines) + found;
        }
    }
}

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
        helpers_.resize(static_cast<std::size_t>(threads_) - 1);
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
        const int threads = SplitOver(count);
        auto work = [&](int t) {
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
    // values its hands keep now against what they keep without it. Split over the threads by
    // hands (whole numbers: the sums do not depend on the split).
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
                int other = -1;
                std::int64_t value = 0;
                Decide(static_cast<int>(h), r, other, value);
                target[static_cast<std::size_t>(r)] +=
                    static_cast<Wide>(hands_.weight[h]) * (value_[h] - value);
            }
        };
        if (threads <= 1) {
            work(0);
            return;
        }
        RunOnThreads(work);
        for (std::size_t i = 0; i < lossParts_.size(); ++i) loss[i % rules] += lossParts_[i];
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
        if (old >= 0) order_.erase(order_.begin() + old);
        order_.insert(order_.begin() + at, r);
        TakeSlot(r);
        for (std::size_t i = 0; i < order_.size(); ++i)
            pos_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
        for (const std::int32_t f : rules_.fitsOf[static_cast<std::size_t>(r)]) RefreshFine(f);
        ChooseAll(touched);
    }

    // Takes rule r off the list and decides again the hands it touches.
    void Remove(int r, std::vector<int>& touched) {
        const int old = pos_[static_cast<std::size_t>(r)];
        if (old < 0) return;
        HandsOf(r, touched);
        order_.erase(order_.begin() + old);
        pos_[static_cast<std::size_t>(r)] = -1;
        for (std::size_t i = 0; i < order_.size(); ++i)
            pos_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
        for (const std::int32_t f : rules_.fitsOf[static_cast<std::size_t>(r)]) RefreshFine(f);
        ChooseAll(touched);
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
    std::vector<std::int64_t> diffs_;   // BestPlace's sums by place, per thread
    std::vector<Wide> lossParts_;       // RemovalLosses' sums of the threads past the first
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

void RepositionState(ListState& state, int passes, const std::atomic<bool>& stop) {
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

}  // namespace

ListResult PlayList(const HandSet& hands, const RuleSet& rules, const std::vector<int>& order) {
    std::vector<int> place(static_cast<std::size_t>(rules.Rules()), -1);
    for (std::size_t i = 0; i < order.size(); ++i)
        place[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    std::vector<int> fineRule(static_cast<std::size_t>(hands.fines), -1);
    std::vector<int> finePlace(static_cast<std::size_t>(hands.fines), kNone);
    for (int r = 0; r < rules.Rules(); ++r) {
        const int p = place[static_cast<std::size_t>(r)];
        if (p < 0) continue;
        for (const std::int32_t f : rules.fitsOf[static_cast<std::size_t>(r)]) {
            if (p < finePlace[static_cast<std::size_t>(f)]) {
                finePlace[static_cast<std::size_t>(f)] = p;
                fineRule[static_cast<std::size_t>(f)] = r;
            }
        }
    }
    ListResult out;
    const auto n = static_cast<std::size_t>(hands.Hands());
    out.chosenRule.assign(n, -1);
    out.chosenEntry.assign(n, -1);
    out.chosenValue.assign(n, 0);
    for (std::size_t h = 0; h < n; ++h) {
        int best = kNone;
        for (int e = hands.begin[h]; e < hands.begin[h + 1]; ++e) {
            const auto f = static_cast<std::size_t>(hands.fine[static_cast<std::size_t>(e)]);
            if (finePlace[f] < best) {
                best = finePlace[f];
                out.chosenRule[h] = fineRule[f];
                out.chosenEntry[h] = e;
                out.chosenValue[h] = hands.value[static_cast<std::size_t>(e)];
            }
        }
        out.total += static_cast<Wide>(hands.weight[h]) * out.chosenValue[h];
    }
    return out;
}

HandSet MergeAlike(const HandSet& hands) {
    HandSet merged;
    merged.fines = hands.fines;
    merged.begin.push_back(0);
    // Hands by their sequence of fines: chains of the merged hands with the same hash.
    std::unordered_map<std::uint64_t, std::int32_t> firstOfHash;
    std::vector<std::int32_t> sameHash;
    for (int h = 0; h < hands.Hands(); ++h) {
        const auto hs = static_cast<std::size_t>(h);
        const auto b = hands.fine.begin() + hands.begin[hs];
        const auto e = hands.fine.begin() + hands.begin[hs + 1];
        std::uint64_t hash = 1469598103934665603ull;
        for (auto it = b; it != e; ++it)
            hash = (hash ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(*it))) *
                   1099511628211ull;
        const auto [first, inserted] = firstOfHash.try_emplace(hash, -1);
        std::int32_t m = first->second;
        for (; m >= 0; m = sameHash[static_cast<std::size_t>(m)]) {
            const auto ms = static_cast<std::size_t>(m);
            if (std::equal(b, e, merged.fine.begin() + merged.begin[ms],
                           merged.fine.begin() + merged.begin[ms + 1]))
                break;
        }
        const std::int64_t w = hands.weight[hs];
        if (m < 0) {
            m = merged.Hands();
            sameHash.push_back(first->second);
            first->second = m;
            merged.weight.push_back(1);
            merged.deals.push_back(0);
            merged.best.push_back(0);
            merged.fine.insert(merged.fine.end(), b, e);
            merged.value.resize(merged.fine.size(), 0);
            merged.begin.push_back(static_cast<std::int32_t>(merged.fine.size()));
        }
        const auto ms = static_cast<std::size_t>(m);
        merged.deals[ms] += hands.Deals(h);
        merged.best[ms] += w * hands.best[hs];
        const std::int32_t to = merged.begin[ms];
        for (std::int32_t i = 0; i < hands.begin[hs + 1] - hands.begin[hs]; ++i) {
            merged.value[static_cast<std::size_t>(to + i)] +=
                w * hands.value[static_cast<std::size_t>(hands.begin[hs] + i)];
        }
    }
    return merged;
}

Index BuildIndex(const HandSet& hands, const RuleSet& rules) {
    Index index = BuildBaseIndex(hands, rules);
    AddFirstFits(hands, rules, index);
    return index;
}

void Reposition(const HandSet& hands, const RuleSet& rules, const Index& index,
                std::vector<int>& order, int passes, const std::atomic<bool>& stop) {
    ListState state(hands, rules, index, order);
    RepositionState(state, passes, stop);
    order = state.Order();
}

namespace {

// GreedyLists, and with `refine` RefineList: at each limit the wider search of refill instead of
// the polish.
std::vector<std::vector<int>> Search(const HandSet& hands, const RuleSet& rules, const Index& index,
                                     std::vector<int> order, const std::vector<int>& limits,
                                     int threads, const std::atomic<bool>& stop,
                                     const std::function<void(double)>& progress, bool refine) {
    ListState state(hands, rules, index, std::move(order));
    std::vector<std::vector<int>> lists;
    std::vector<int> touched;
    std::size_t next = 0;
    const auto ruleCount = static_cast<std::size_t>(rules.Rules());
    const int most = std::max(*std::max_element(limits.begin(), limits.end()),
                              static_cast<int>(state.Order().size()));
    state.TrackGains(most + 2, threads);

    std::vector<int> places;
    std::vector<std::int64_t> gains;
    // The rule not on the list and the place that gain the most; false when none gains.
    auto bestAddition = [&](int& bestRule, int& bestAt) {
        bestRule = -1;
        bestAt = -1;
        std::int64_t best = 0;
        state.BestAdditions(places, gains);
        for (std::size_t r = 0; r < ruleCount; ++r) {
            if (state.Pos()[r] >= 0 || places[r] < 0 || gains[r] <= best) continue;
            best = gains[r];
            bestRule = static_cast<int>(r);
            bestAt = places[r];
        }
        return bestRule >= 0;
    };

    // Each rule in turn is taken off and the best addition made instead (often the same rule):
    // never worse, and it undoes an early choice that later rules made a poor one.
    auto polish = [&]() {
        const int rounds = state.Order().size() <= 31 ? 4 : 1;
        for (int round = 0; round < rounds; ++round) {
            bool changed = false;
            const std::vector<int> rules(state.Order().begin(), state.Order().end() - 1);
            for (const int r : rules) {
                if (stop.load()) return;
                const int old = state.Pos()[static_cast<std::size_t>(r)];
                state.Remove(r, touched);
                int add = -1, at = -1;
                if (!bestAddition(add, at)) {
                    add = r;
                    at = old;
                }
                state.HandsOf(add, touched);
                state.Place(add, at, touched);
                if (add != r) changed = true;
            }
            RepositionState(state, 1, stop);
            if (!changed) return;
        }
    };

    auto total = [&]() {
        Wide sum = 0;
        for (int h = 0; h < hands.Hands(); ++h)
            sum += static_cast<Wide>(hands.weight[static_cast<std::size_t>(h)]) * state.Value(h);
        return sum;
    };
    // The rule (not the last) whose removal loses the least.
    std::vector<Wide> loss;
    auto cheapest = [&]() {
        const std::vector<int>& order = state.Order();
        state.RemovalLosses(loss);
        int pick = -1;
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            const int r = order[i];
            if (pick < 0 ||
                loss[static_cast<std::size_t>(r)] < loss[static_cast<std::size_t>(pick)])
                pick = r;
        }
        return pick;
    };
    // Moves that can be taken back: (rule, place before the move, place after; -1 off the list).
    struct Move {
        int rule, from, to;
    };
    std::vector<Move> log;
    auto takeOff = [&](int r) {
        log.push_back({r, state.Pos()[static_cast<std::size_t>(r)], -1});
        state.Remove(r, touched);
    };
    auto putOn = [&](int r, int at) {
        log.push_back({r, state.Pos()[static_cast<std::size_t>(r)], at});
        state.HandsOf(r, touched);
        state.Place(r, at, touched);
    };
    auto undo = [&]() {
        for (auto it = log.rbegin(); it != log.rend(); ++it) {
            if (it->from < 0) {
                state.Remove(it->rule, touched);
            } else {
                state.HandsOf(it->rule, touched);
                state.Place(it->rule, it->from, touched);
            }
        }
        log.clear();
    };
    auto addBest = [&]() {
        int add = -1, at = -1;
        if (!bestAddition(add, at)) return false;
        putOn(add, at);
        return true;
    };
    // The `count` additions that gain the most, each at its best place, best first.
    auto topAdditions = [&](int count) {
        struct Addition {
            std::int64_t gain;
            int rule, at;
        };
        std::vector<Addition> top;
        state.BestAdditions(places, gains);
        for (std::size_t r = 0; r < ruleCount; ++r) {
            if (state.Pos()[r] >= 0 || places[r] < 0) continue;
            const int at = places[r];
            const std::int64_t gain = gains[r];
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
    };
    // RefineList's search (see strategy_ranking.h); true when the list changed.
    auto refill = [&](int alternatives) {
        bool changed = false;
        const std::vector<int> rules0(state.Order().begin(), state.Order().end() - 1);
        for (const int r : rules0) {
            if (stop.load()) return changed;
            if (state.Pos()[static_cast<std::size_t>(r)] < 0) continue;
            const Wide was = total();
            log.clear();
            takeOff(r);
            const std::vector<std::pair<int, int>> firsts = topAdditions(alternatives);
            const std::size_t base = log.size();
            Wide best = was;
            std::vector<Move> bestMoves;
            for (const auto& [rule, at] : firsts) {
                if (stop.load()) break;
                putOn(rule, at);
                if (addBest()) {
                    const int drop = cheapest();
                    if (drop >= 0) takeOff(drop);
                }
                const Wide now = total();
                if (now > best) {
                    best = now;
                    bestMoves.assign(log.begin() + static_cast<std::ptrdiff_t>(base), log.end());
                }
                // Back to the list without r.
                std::vector<Move> tail(log.begin() + static_cast<std::ptrdiff_t>(base), log.end());
                log.resize(base);
                for (auto it = tail.rbegin(); it != tail.rend(); ++it) {
                    if (it->from < 0) {
                        state.Remove(it->rule, touched);
                    } else {
                        state.HandsOf(it->rule, touched);
                        state.Place(it->rule, it->from, touched);
                    }
                }
            }
            if (bestMoves.empty()) {
                undo();
                continue;
            }
            for (const Move& m : bestMoves) {
                if (m.to < 0) {
                    takeOff(m.rule);
                } else {
                    putOn(m.rule, m.to);
                }
            }
            log.clear();
            changed = true;
        }
        return changed;
    };

    // Two rules for one: each rule in turn is taken off, the two best additions made and the
    // cheapest rule taken off again; and two neighbours taken off for the two best additions (a
    // merge of two rules into one frees a place). Kept when the list gains.
    auto exchange = [&]() {
        bool changed = true;
        for (int round = 0; round < 3 && changed; ++round) {
            changed = false;
            const std::vector<int> rules0(state.Order().begin(), state.Order().end() - 1);
            for (const int r : rules0) {
                if (stop.load()) return;
                if (state.Pos()[static_cast<std::size_t>(r)] < 0) continue;
                const Wide was = total();
                log.clear();
                takeOff(r);
                bool ok = addBest() && addBest();
                if (ok) {
                    const int drop = cheapest();
                    if (drop >= 0) takeOff(drop);
                }
                if (ok && total() > was) {
                    changed = true;
                    log.clear();
                    continue;
                }
                undo();
            }
            for (std::size_t i = 0; i + 2 < state.Order().size(); ++i) {
                const std::size_t j = i + 1;
                if (stop.load()) return;
                const Wide was = total();
                const int a = state.Order()[i], b = state.Order()[j];
                log.clear();
                takeOff(a);
                takeOff(b);
                addBest();
                addBest();
                if (total() > was) {
                    changed = true;
                    log.clear();
                    continue;
                }
                undo();
            }
        }
    };

    // Limits in either order: a list longer than the next limit loses its cheapest rules, a
    // shorter one grows by the best additions (until nothing gains: then every longer list is
    // this one).
    while (next < limits.size() && !stop.load()) {
        const int n = static_cast<int>(state.Order().size());
        if (progress) progress(static_cast<double>(next) / static_cast<double>(limits.size()));
        if (n > limits[next]) {
            const int drop = cheapest();
            if (drop < 0) break;
            state.Remove(drop, touched);
            continue;
        }
        int add = -1, at = -1;
        const bool full = n == limits[next];
        if (full || !bestAddition(add, at)) {
            if (!refine) {
                polish();
                if (n <= 30) exchange();
            } else if (refill(kRefillAlternatives)) {
                polish();
            }
            if (stop.load()) break;
            const bool growing = next + 1 < limits.size() && limits[next + 1] > limits[next];
            const std::size_t upTo = full || !growing ? next + 1 : limits.size();
            while (next < upTo) {
                lists.push_back(state.Order());
                ++next;
            }
            continue;
        }
        state.HandsOf(add, touched);
        state.Place(add, at, touched);
    }
    return lists;
}

}  // namespace

std::vector<std::vector<int>> GreedyLists(const HandSet& hands, const RuleSet& rules,
                                          const Index& index, std::vector<int> order,
                                          const std::vector<int>& limits, int threads,
                                          const std::atomic<bool>& stop,
                                          const std::function<void(double)>& progress) {
    return Search(hands, rules, index, std::move(order), limits, threads, stop, progress, false);
}

std::vector<int> RefineList(const HandSet& hands, const RuleSet& rules, const Index& index,
                            std::vector<int> order, int threads, const std::atomic<bool>& stop) {
    const int length = static_cast<int>(order.size());
    std::vector<std::vector<int>> lists =
        Search(hands, rules, index, order, {length}, threads, stop, {}, true);
    if (lists.empty() ||
        PlayList(hands, rules, lists[0]).total <= PlayList(hands, rules, order).total)
        return order;
    return lists[0];
}

std::vector<int> TopDownList(const HandSet& hands, const RuleSet& rules, const Index& index,
                             int lastRule, int cap, const std::atomic<bool>& stop) {
    const auto ruleCount = static_cast<std::size_t>(rules.Rules());
    std::vector<Wide> loss(ruleCount, 0);
    std::vector<std::int64_t> cover(ruleCount, 0);
    std::vector<int> stamp(ruleCount, -1);
    // Adds (sign 1) or takes away (-1) what hand h does to each rule fitting one of its holds: the
    // rule's pick (its first fitting entry) against the best hold.
    auto account = [&](int h, int sign) {
        const auto hs = static_cast<std::size_t>(h);
        const std::int64_t w = hands.weight[hs];
        const std::int64_t deals = hands.Deals(h);
        for (int e = hands.begin[hs]; e < hands.begin[hs + 1]; ++e) {
            const auto f = static_cast<std::size_t>(hands.fine[static_cast<std::size_t>(e)]);
            const Wide miss =
                static_cast<Wide>(w) * (hands.best[hs] - hands.value[static_cast<std::size_t>(e)]);
            for (const std::int32_t r : index.rulesOf[f]) {
                if (stamp[static_cast<std::size_t>(r)] == h * 2 + (sign > 0 ? 0 : 1)) continue;
                stamp[static_cast<std::size_t>(r)] = h * 2 + (sign > 0 ? 0 : 1);
                loss[static_cast<std::size_t>(r)] += sign * miss;
                cover[static_cast<std::size_t>(r)] += sign * deals;
            }
        }
    };
    for (int h = 0; h < hands.Hands(); ++h) account(h, 1);
    std::vector<char> covered(static_cast<std::size_t>(hands.Hands()), 0);
    std::vector<char> used(ruleCount, 0);
    std::vector<int> order;
    std::vector<int> touched;
    std::vector<int> handStamp(static_cast<std::size_t>(hands.Hands()), -1);
    while (static_cast<int>(order.size()) + 1 < cap && !stop.load()) {
        // The rule that loses least per hand it would decide among the hands still open.
        int pick = -1;
        for (std::size_t r = 0; r < ruleCount; ++r) {
            if (used[r] != 0 || static_cast<int>(r) == lastRule || cover[r] <= 0) continue;
            if (pick < 0) {
                pick = static_cast<int>(r);
                continue;
            }
            const auto p = static_cast<std::size_t>(pick);
            const Wide a = loss[r] * cover[p], b = loss[p] * cover[r];
            if (a < b || (a == b && cover[r] > cover[p])) pick = static_cast<int>(r);
        }
        if (pick < 0) break;
        used[static_cast<std::size_t>(pick)] = 1;
        order.push_back(pick);
        for (const std::int32_t f : rules.fitsOf[static_cast<std::size_t>(pick)]) {
            for (int i = index.handsBegin[static_cast<std::size_t>(f)];
                 i < index.handsBegin[static_cast<std::size_t>(f) + 1]; ++i) {
                const int h = index.handsOf[static_cast<std::size_t>(i)];
                if (covered[static_cast<std::size_t>(h)] != 0) continue;
                covered[static_cast<std::size_t>(h)] = 1;
                account(h, -1);
            }
        }
    }
    order.push_back(lastRule);
    return order;
}

}  // namespace quintor::ranking

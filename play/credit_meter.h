#pragma once

// The machine's credit meter: the only way credits change. It holds the whole credits of the coin
// and the change a coin change could not turn into a whole credit (less than one coin, in cents).
//
// One ceiling holds on every path: kMaxCredits, the largest int. Game files have always stored
// Credits as "%i" of an int, so every file written before the meter reloads exactly, and every
// file written now is still read by the programs that wrote those. The meter counts in 64 bits,
// so the ceiling plus any pay checked against it (the pay table loader keeps a hand's pay within
// a few hundred million credits, see kMaxPayPerCoin) cannot overflow while it is being checked.
// What would pass the ceiling is refused and nothing changes; the callers refuse the action before
// it starts (money in, a deal whose best outcome could not be paid, a double up, a coin change) and
// say so.

#include <cstdint>

namespace quintor {

class CreditMeter {
  public:
    static constexpr std::int64_t kMaxCredits = 2'147'483'647;

    constexpr CreditMeter() = default;

    std::int64_t Credits() const { return credits_; }
    // Reads as its credits, so the meters, comparisons and texts read it like a number.
    constexpr operator std::int64_t() const { return credits_; }
    int ChangeCents() const { return changeCents_; }

    // Whether `amount` more credits fit under the ceiling.
    bool CanAdd(std::int64_t amount) const {
        return amount >= 0 && amount <= kMaxCredits - credits_;
    }
    // Pays `amount` in; false, changing nothing, when it is negative or would pass the ceiling.
    bool Add(std::int64_t amount);
    // Takes `amount` out (a bet, a pay taken back); false, changing nothing, when it is negative or
    // more than the meter holds.
    bool Take(std::int64_t amount);
    // Takes `amount` out but never more than the meter holds; returns what was taken.
    std::int64_t TakeUpTo(std::int64_t amount);
    // Cash Out and a new game: no credits and no change.
    void Empty() {
        credits_ = 0;
        changeCents_ = 0;
    }
    // Sets credits and change as a game file or a test gives them; false, changing nothing, for
    // credits outside 0..kMaxCredits or change outside 0..99 cents.
    bool Set(std::int64_t credits, int changeCents = 0);

    // The money on the meter in cents at a coin of `coinCents`.
    std::int64_t MoneyCents(int coinCents) const { return credits_ * coinCents + changeCents_; }
    // The money becomes whole credits of the new coin and the rest is kept aside as change, so a
    // change back gives the credits back. False, changing nothing, for a coin of no cents or when
    // the credits would pass the ceiling.
    bool ChangeCoin(int oldCoinCents, int newCoinCents);

  private:
    std::int64_t credits_ = 0;
    int changeCents_ = 0;
};

}  // namespace quintor

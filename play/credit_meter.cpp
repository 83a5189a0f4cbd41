/*
 * Checks each request in full before it touches a field, so a refused one leaves the meter as it
 * was. Together the checks keep credits_ within 0..kMaxCredits and the change within 0..99 cents.
 */
#include "play/credit_meter.h"

namespace quintor {

bool CreditMeter::Add(std::int64_t amount) {
    if (!CanAdd(amount)) return false;
    credits_ += amount;
    return true;
}

bool CreditMeter::Take(std::int64_t amount) {
    // Without the first test a negative amount would add credits.
    if (amount < 0 || amount > credits_) return false;
    credits_ -= amount;
    return true;
}

std::int64_t CreditMeter::TakeUpTo(std::int64_t amount) {
    if (amount <= 0) return 0;
    // Asked for 10 with 4 on the meter, it takes and returns 4.
    const std::int64_t taken = amount < credits_ ? amount : credits_;
    credits_ -= taken;
    return taken;
}

bool CreditMeter::Set(std::int64_t credits, int changeCents) {
    if (credits < 0 || credits > kMaxCredits || changeCents < 0 || changeCents > 99) return false;
    credits_ = credits;
    changeCents_ = changeCents;
    return true;
}

bool CreditMeter::ChangeCoin(int oldCoinCents, int newCoinCents) {
    if (oldCoinCents <= 0 || newCoinCents <= 0) return false;
    // Coins are whole cents, so nothing is rounded: 25 credits of 0.25 are 6 credits of 1.00 and
    // 0.25 kept aside, which make 25 credits of 0.25 again.
    const std::int64_t money = MoneyCents(oldCoinCents);
    const std::int64_t credits = money / newCoinCents;
    const std::int64_t change = money % newCoinCents;
    // A coin above 100 cents can leave too much change: 350 cents at a 200-cent coin leave 150, so
    // the change is refused.
    if (credits > kMaxCredits || change > 99) return false;
    credits_ = credits;
    changeCents_ = static_cast<int>(change);
    return true;
}

}  // namespace quintor

#pragma once

namespace quintor {

// Hold masks: one bit per hand position, position 0 (leftmost) is 16, 1 is 8, 2 is 4, 3 is 2,
// 4 is 1; 0 draws five cards, 31 holds the whole hand.
inline constexpr int kHoldMasks = 32;

inline constexpr int HoldBit(int position) {
    return 16 >> position;
}

}  // namespace quintor

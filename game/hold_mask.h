#pragma once

#include <cstdint>

namespace quintor {

// Hold masks: one bit per hand position, position 0 (leftmost) is 16, 1 is 8, 2 is 4, 3 is 2,
// 4 is 1; 0 draws five cards, 31 holds the whole hand.
inline constexpr int kHoldMasks = 32;

inline constexpr int HoldBit(int position) {
    return 16 >> position;
}

// One hold of a hand as a value: which positions it keeps. Its bits (HoldBit) are the index of
// the hold's results and the number the files and texts write.
class HoldMask {
  public:
    constexpr HoldMask() = default;  // draws five cards
    // The low five bits of `bits`.
    constexpr explicit HoldMask(int bits) : bits_(static_cast<std::uint8_t>(bits & 31)) {}
    static constexpr HoldMask All() { return HoldMask(kHoldMasks - 1); }

    constexpr int Bits() const { return bits_; }
    constexpr bool Holds(int position) const { return (bits_ & HoldBit(position)) != 0; }

    constexpr bool operator==(const HoldMask&) const = default;

  private:
    std::uint8_t bits_ = 0;
};

}  // namespace quintor

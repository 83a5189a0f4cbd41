#pragma once

#include <array>
#include <cstdint>

namespace quintor {

// Mersenne twister with the MT11213A parameters (351 words of state).
class TwisterRandom {
  public:
    static constexpr int kN = 351;
    static constexpr int kM = 175;

    void Seed(std::uint32_t seed);
    std::uint32_t NextBits();
    double NextUnit();  // NextBits() / 2^32

    std::array<std::uint32_t, kN> mt{};
    int mti = kN + 1;
};

// RANROT type B generator of 17 words, with the self-test that ends the program when the generator
// returns to its seeded state.
class RotationRandom {
  public:
    static constexpr int kKK = 17;
    static constexpr int kJJ = 10;

    void Seed(std::uint32_t seed);
    double NextUnit();

    int p1 = 0;
    int p2 = 0;
    std::array<std::uint32_t, kKK> buffer{};
    std::array<std::uint32_t, 2 * kKK> saved{};
};

// The machine's random source: the sum of both generators' unit values, wrapped into [0, 1).
class CombinedRandom {
  public:
    void Seed(std::uint32_t seed);  // twister gets seed, rotation generator seed + 1
    double NextUnit();
    int RandomInt(int lo, int hi);  // in [lo, hi]; -1 without drawing when hi < lo

    TwisterRandom twister;
    RotationRandom rotation;
};

}  // namespace quintor

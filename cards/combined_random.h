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
    // The next `count` NextBits values.
    void NextWords(std::uint32_t* out, int count);

    std::array<std::uint32_t, kN> mt{};
    int mti = kN + 1;

  private:
    void Regenerate();
};

// RANROT type B generator of 17 words, with the self-test that ends the program when the generator
// returns to its seeded state.
class RotationRandom {
  public:
    static constexpr int kKK = 17;
    static constexpr int kJJ = 10;

    void Seed(std::uint32_t seed);
    double NextUnit();
    // Adds the next `count` NextUnit values, times 2^32, to out[0 .. count - 1], modulo 2^32.
    void AddWords(std::uint32_t* out, int count);

    int p1 = 0;
    int p2 = 0;
    std::array<std::uint32_t, kKK> buffer{};
    std::array<std::uint32_t, 2 * kKK> saved{};

  private:
    // Ends the program when the buffer is back at its seeded state (the sequence would repeat).
    void StopIfRepeating() const;
};

// The machine's random source: the sum of both generators' unit values, wrapped into [0, 1).
class CombinedRandom {
  public:
    void Seed(std::uint32_t seed);  // twister gets seed, rotation generator seed + 1
    double NextUnit();
    int RandomInt(int lo, int hi);  // in [lo, hi]; -1 without drawing when hi < lo
    // The next `count` NextUnit values, as many calls would give them (the two generators each
    // run on without the other in between, which keeps their state in registers).
    void NextUnits(double* out, int count);
    // RandomInt's answer for the unit value u.
    static int IntOfUnit(double u, int lo, int hi);

    TwisterRandom twister;
    RotationRandom rotation;
};

}  // namespace quintor

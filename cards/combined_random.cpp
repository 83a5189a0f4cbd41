#include "cards/combined_random.h"

#include <cstdio>
#include <cstdlib>

namespace quintor {

namespace {

constexpr std::uint32_t kUpperMask = 0xFFF80000u;  // top 13 bits
constexpr std::uint32_t kLowerMask = 0x0007FFFFu;  // low 19 bits
constexpr std::uint32_t kMatrixA = 0xE4BD75F5u;
constexpr double kTwoPow32 = 4294967296.0;

constexpr std::uint32_t Rotl(std::uint32_t x, int r) {
    return (x << r) | (x >> (32 - r));
}

// One step of the twister recurrence from words a (upper bits) and b (lower bits).
constexpr std::uint32_t Twist(std::uint32_t partner, std::uint32_t a, std::uint32_t b) {
    const std::uint32_t y = (a & kUpperMask) | (b & kLowerMask);
    return partner ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrixA : 0u);
}

}  // namespace

void TwisterRandom::Seed(std::uint32_t seed) {
    std::uint32_t s = seed;
    for (int i = 0; i < kN; ++i) {
        s = s * 29943829u - 1u;
        mt[i] = s;
    }
    mti = kN;
}

std::uint32_t TwisterRandom::NextBits() {
    if (mti >= kN) {
        // Regenerate the whole vector once per kN outputs; the last word wraps around to mt[0].
        for (int k = 0; k < kN - 1; ++k) {
            mt[k] = Twist(mt[(k + kM) % kN], mt[k], mt[k + 1]);
        }
        mt[kN - 1] = Twist(mt[kM - 1], mt[kN - 1], mt[0]);
        mti = 0;
    }
    std::uint32_t y = mt[mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x655E5280u;
    y ^= (y << 15) & 0xFFD58000u;
    y ^= y >> 17;
    return y;
}

double TwisterRandom::NextUnit() {
    return static_cast<double>(NextBits()) / kTwoPow32;
}

void RotationRandom::Seed(std::uint32_t seed) {
    std::uint32_t s = seed;
    for (int i = 0; i < kKK; ++i) {
        s = s * 0xAC564B05u + 1u;
        buffer[i] = s;
    }
    p1 = 0;
    p2 = kJJ;
    for (int i = 0; i < kKK; ++i) {
        saved[i] = buffer[i];
        saved[i + kKK] = buffer[i];
    }
    // The first outputs right after seeding are poorly mixed; skip them.
    for (int i = 0; i < 9; ++i) NextUnit();
}

double RotationRandom::NextUnit() {
    const std::uint32_t x = Rotl(buffer[p2], 13) + Rotl(buffer[p1], 9);
    buffer[p1] = x;
    if (--p1 < 0) p1 = kKK - 1;
    if (--p2 < 0) p2 = kKK - 1;

    // Back at the seeded state (or never seeded): the sequence would repeat, so stop the program.
    // The buffer rotates through saved as p1 moves, hence the comparison at offset kKK - p1.
    if (buffer[p1] == saved[0]) {
        bool same = true;
        for (int i = 0; i < kKK && same; ++i) same = buffer[i] == saved[kKK - p1 + i];
        if (same) {
            const bool spacingIntact = (p2 + kKK - p1) % kKK == kJJ;
            std::fputs(spacingIntact ? "Random number generator returned to initial state"
                                     : "Random number generator not initialized",
                       stdout);
            std::fflush(stdout);
            std::exit(1);
        }
    }
    return static_cast<double>(x) / kTwoPow32;
}

void CombinedRandom::Seed(std::uint32_t seed) {
    twister.Seed(seed);
    rotation.Seed(seed + 1u);
}

double CombinedRandom::NextUnit() {
    const double t = twister.NextUnit();  // the twister is drawn first
    double r = t + rotation.NextUnit();
    if (r >= 1.0) r -= 1.0;
    return r;
}

int CombinedRandom::RandomInt(int lo, int hi) {
    // 64-bit so that a range spanning the whole int type cannot overflow.
    const std::int64_t n = static_cast<std::int64_t>(hi) - lo + 1;
    if (n <= 0) return -1;
    auto k = static_cast<std::int64_t>(NextUnit() * static_cast<double>(n));
    if (k >= n) k = n - 1;
    return static_cast<int>(lo + k);
}

}  // namespace quintor

#include "cards/combined_random.h"

#include <algorithm>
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

// The twister's output transform of one state word.
constexpr std::uint32_t Temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x655E5280u;
    y ^= (y << 15) & 0xFFD58000u;
    y ^= y >> 17;
    return y;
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

void TwisterRandom::Regenerate() {
    // The whole vector once per kN outputs; the last word wraps around to mt[0]. Word k takes its
    // partner from k + kM, wrapped to k + kM - kN from k = kN - kM on (two loops, so that no word
    // pays for a division).
    int k = 0;
    for (; k < kN - kM; ++k) mt[k] = Twist(mt[k + kM], mt[k], mt[k + 1]);
    for (; k < kN - 1; ++k) mt[k] = Twist(mt[k + kM - kN], mt[k], mt[k + 1]);
    mt[kN - 1] = Twist(mt[kM - 1], mt[kN - 1], mt[0]);
    mti = 0;
}

std::uint32_t TwisterRandom::NextBits() {
    if (mti >= kN) Regenerate();
    return Temper(mt[mti++]);
}

void TwisterRandom::NextWords(std::uint32_t* out, int count) {
    int i = 0;
    while (i < count) {
        if (mti >= kN) Regenerate();
        const int run = std::min(count - i, kN - mti);
        for (int k = 0; k < run; ++k) out[i + k] = Temper(mt[mti + k]);
        mti += run;
        i += run;
    }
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
    if (buffer[p1] == saved[0]) StopIfRepeating();
    return static_cast<double>(x) / kTwoPow32;
}

void RotationRandom::AddWords(std::uint32_t* out, int count) {
    int a = p1;
    int b = p2;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t x = Rotl(buffer[b], 13) + Rotl(buffer[a], 9);
        buffer[a] = x;
        if (--a < 0) a = kKK - 1;
        if (--b < 0) b = kKK - 1;
        if (buffer[a] == saved[0]) {
            p1 = a;
            p2 = b;
            StopIfRepeating();
        }
        out[i] += x;
    }
    p1 = a;
    p2 = b;
}

void RotationRandom::StopIfRepeating() const {
    // Back at the seeded state (or never seeded): the sequence would repeat, so stop the program.
    // The buffer rotates through saved as p1 moves, hence the comparison at offset kKK - p1.
    bool same = true;
    for (int i = 0; i < kKK && same; ++i) same = buffer[i] == saved[kKK - p1 + i];
    if (!same) return;
    const bool spacingIntact = (p2 + kKK - p1) % kKK == kJJ;
    std::fputs(spacingIntact ? "Random number generator returned to initial state"
                             : "Random number generator not initialized",
               stdout);
    std::fflush(stdout);
    std::exit(1);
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

void CombinedRandom::NextUnits(double* out, int count) {
    // a / 2^32 + b / 2^32, less 1 when it reaches 1, is exactly (a + b mod 2^32) / 2^32: the sums
    // and the difference all fit a double's 53 bits. So the words are added, wrapping, and each
    // value is one conversion, with no branch that half the draws would take.
    std::array<std::uint32_t, 64> words;
    for (int done = 0; done < count;) {
        const int n = std::min(count - done, static_cast<int>(words.size()));
        twister.NextWords(words.data(), n);  // the twister's value first, as in NextUnit
        rotation.AddWords(words.data(), n);
        for (int i = 0; i < n; ++i) out[done + i] = static_cast<double>(words[i]) / kTwoPow32;
        done += n;
    }
}

int CombinedRandom::RandomInt(int lo, int hi) {
    if (static_cast<std::int64_t>(hi) - lo + 1 <= 0) return -1;
    return IntOfUnit(NextUnit(), lo, hi);
}

int CombinedRandom::IntOfUnit(double u, int lo, int hi) {
    // 64-bit so that a range spanning the whole int type cannot overflow.
    const std::int64_t n = static_cast<std::int64_t>(hi) - lo + 1;
    if (n <= 0) return -1;
    auto k = static_cast<std::int64_t>(u * static_cast<double>(n));
    if (k >= n) k = n - 1;
    return static_cast<int>(lo + k);
}

}  // namespace quintor

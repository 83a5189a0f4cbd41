#pragma once

#include <array>
#include <cstdint>

namespace quintor {

// factorials[n] = n! for n = 1..57 (entry 0 is not read).
inline constexpr std::array<double, 58> kFactorials = [] {
    std::array<double, 58> f{};
    f[0] = 1.0;
    for (int n = 1; n < 58; ++n) f[n] = f[n - 1] * n;
    return f;
}();

// n! as a whole number, for the orders of at most 12 drawn cards (1 for n <= 1).
constexpr int Factorial(int n) {
    return n <= 1 ? 1 : static_cast<int>(kFactorials[n] + 0.5);
}

// C(n, k), the ways to choose k of n: exact in 64 bits for every deck (the largest, C(57, 28), is
// below 2^53); 0 when k < 0 or k > n, 1 when k == 0.
constexpr std::int64_t Binomial(int n, int k) {
    if (k < 0 || n < k) return 0;
    std::int64_t c = 1;
    // Each partial product is C(n - k + i, i), a whole number.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// smallCombinations[n][k] for n = 1..13, k = 1..5: 1 when n == k, n when k == 1, otherwise
// n! / ((n-k)! k!) rounded to the nearest integer; k > n gives 0.
inline constexpr std::array<std::array<int, 6>, 14> kSmallCombinations = [] {
    std::array<std::array<int, 6>, 14> c{};
    for (int n = 1; n <= 13; ++n) {
        for (int k = 1; k <= 5; ++k) {
            if (k > n)
                c[n][k] = 0;
            else if (n == k)
                c[n][k] = 1;
            else if (k == 1)
                c[n][k] = n;
            else
                c[n][k] =
                    static_cast<int>(kFactorials[n] / (kFactorials[n - k] * kFactorials[k]) + 0.5);
        }
    }
    return c;
}();

// Read by the evaluator: row r lists the pair-match steps reachable from r matching pairs.
inline constexpr std::array<std::array<int, 5>, 7> kPairStepTable{{
    {0, 1, 3, 6, 10},
    {1, 3, 6, 10, 0},
    {2, 4, 0, 0, 0},
    {3, 6, 10, 0, 0},
    {4, 0, 0, 0, 0},
    {5, 0, 0, 0, 0},
    {6, 10, 0, 0, 0},
}};

}  // namespace quintor

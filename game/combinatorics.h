#pragma once

#include <array>

namespace quintor {

// factorials[n] = n! for n = 1..57 (entry 0 is not read).
inline constexpr std::array<double, 58> kFactorials = [] {
    std::array<double, 58> f{};
    f[0] = 1.0;
    for (int n = 1; n < 58; ++n) f[n] = f[n - 1] * n;
    return f;
}();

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

// How far the deck's shuffle is from uniform after k passes, computed exactly (no sampling).
// One pass swaps every position but the last with a position drawn over the whole deck, which is
// not uniform: n^(n-1) equally likely swap sequences cannot spread evenly over n! orders.
//
// For a deck of n cards it prints, for k = 1..12 passes:
//  - card: the largest relative error max |P(a card from position x ends at p) * n - 1| over every
//    start x and end p (the single-card chain is an n x n matrix, raised to the k-th power);
//  - pair: the total variation distance from uniform of where two cards end, worst over a set of
//    start pairs (the chain on ordered pairs of positions, followed exactly).
//   shuffle_uniformity [deck size ...]   (default 52 57)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Matrix = std::vector<std::vector<double>>;

// One pass on one card's position: step i moves the card at i to j, the card at j to i.
Matrix OnePass(int n) {
    Matrix m(n, std::vector<double>(n, 0.0));
    for (int x = 0; x < n; ++x) {
        std::vector<double> d(n, 0.0);
        d[x] = 1.0;
        for (int i = 0; i < n - 1; ++i) {
            std::vector<double> e(n, 0.0);
            for (int p = 0; p < n; ++p) {
                if (d[p] == 0.0) continue;
                for (int j = 0; j < n; ++j) {
                    const int q = p == i ? j : (p == j ? i : p);
                    e[q] += d[p] / n;
                }
            }
            d = e;
        }
        m[x] = d;
    }
    return m;
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    const int n = static_cast<int>(a.size());
    Matrix c(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j) c[i][j] += a[i][k] * b[k][j];
    return c;
}

// One pass on where two cards are, as a distribution over ordered pairs of positions.
void PairPass(int n, std::vector<double>& d) {
    for (int i = 0; i < n - 1; ++i) {
        std::vector<double> e(static_cast<std::size_t>(n) * n, 0.0);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                const double w = d[static_cast<std::size_t>(x) * n + y];
                if (w == 0.0) continue;
                for (int j = 0; j < n; ++j) {
                    const int fx = x == i ? j : (x == j ? i : x);
                    const int fy = y == i ? j : (y == j ? i : y);
                    e[static_cast<std::size_t>(fx) * n + fy] += w / n;
                }
            }
        }
        d.swap(e);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {52, 57};
    constexpr int kPasses = 12;
    for (const int n : sizes) {
        std::printf("deck of %d cards\n  passes   card max rel. error   pair TV distance\n", n);
        const Matrix one = OnePass(n);
        Matrix power = one;
        const int starts[] = {0, 1, 2, 5, 10, n / 2, n - 2, n - 1};
        std::vector<std::vector<double>> pairs;
        for (const int x : starts) {
            for (const int y : starts) {
                if (x == y) continue;
                std::vector<double> d(static_cast<std::size_t>(n) * n, 0.0);
                d[static_cast<std::size_t>(x) * n + y] = 1.0;
                pairs.push_back(d);
            }
        }
        for (int k = 1; k <= kPasses; ++k) {
            if (k > 1) power = Multiply(power, one);
            double card = 0.0;
            for (const auto& row : power)
                for (const double p : row) card = std::max(card, std::abs(p * n - 1.0));
            double pair = 0.0;
            for (auto& d : pairs) {
                PairPass(n, d);
                double tv = 0.0;
                const double u = 1.0 / (static_cast<double>(n) * (n - 1));
                for (int x = 0; x < n; ++x)
                    for (int y = 0; y < n; ++y)
                        if (x != y) tv += std::abs(d[static_cast<std::size_t>(x) * n + y] - u);
                pair = std::max(pair, tv / 2.0);
            }
            std::printf("  %6d   %19.3e   %16.3e\n", k, card, pair);
            std::fflush(stdout);
        }
    }
    return 0;
}

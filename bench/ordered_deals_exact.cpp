// The exact return of a game whose pay table reads card positions (the Ace$ Bonus type): every one
// of the C(52, 5) hands is dealt in each of its 120 orders, each order is held the best way for
// that order, and every hold is valued over every ordered draw (the drawn cards fill the discarded
// positions in the order drawn). Shares with the whole-game walk only the hand evaluator that pays
// a final hand; games without such a line (every order alike) give the standard exact return.
// Run by hand in Release:
//   ordered_deals_exact [game id] [threads]      (default 316, every core)
// Prints the return at five coins and its exact fraction.
//
// How: P(F), the pay of every final hand F without the position rule, is summed over the final
// hands holding each card set S (T(S)); the value of holding H of the hand X is then the
// inclusion-exclusion sum over the discarded cards D of (-1)^|S| T(H + S) for S in D. The four aces
// in order pay a bonus over four aces; which holds can still show them, and in how many ordered
// draws, follows from where the aces sit, so each order adds that bonus to at most four holds.
// Every value is an integer over the common denominator 47 x 46 x 45 x 44 x 43.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/hand_evaluator.h"
#include "game/hand_rank.h"
#include "play/poker_game.h"
#include "tests/support/builtin_games.h"
#include "tests/support/draw_oracle.h"

using namespace quintor;
using namespace quintor::testing_support;

namespace {

__extension__ typedef __int128 Int128;

constexpr int kCards = 52;
constexpr std::int64_t kDenominator = 47LL * 46 * 45 * 44 * 43;

std::array<std::array<std::int64_t, 6>, kCards + 1> MakeBinomials() {
    std::array<std::array<std::int64_t, 6>, kCards + 1> c{};
    for (int n = 0; n <= kCards; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= 5 && k <= n; ++k)
            c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
    }
    return c;
}
const auto kChoose = MakeBinomials();

std::int64_t Falling(int n, int k) {
    std::int64_t f = 1;
    for (int i = 0; i < k; ++i) f *= n - i;
    return f;
}

// The rank of a sorted card set among the sets of its size (the combinatorial number system).
std::int64_t SubsetIndex(const int* cards, int size) {
    std::int64_t index = 0;
    for (int i = 0; i < size; ++i) index += kChoose[cards[i]][i + 1];
    return index;
}

struct Setup {
    std::array<int, kCards> rank{}, suit{};
    std::array<int, 4> aceOfSuit{};  // deck index of the ace of suits 1..4
    bool positional = false;         // a line pays the four aces in order
    std::int64_t bonus = 0;          // what the aces in order pay over the same hand without it
    std::array<std::vector<std::int64_t>, 6> sums;  // T(S) by set size
};

// Pays five deck cards in the given positions.
int Pay(PokerGame& game, const std::array<int, 5>& cards) {
    game.cards.hand = cards;
    const HandCards hand = HandCardsOf(game.deck.CardsInUse(), cards);
    const int line = FindPayLine(*game.rules, hand, game.eval);
    return line < 0 ? 0 : LinePay(game, line);
}

bool Prepare(PokerGame& game, Setup& s) {
    if (game.deck.Size() != kCards || game.rules->payTable.wildCount != 0 ||
        game.rules->payTable.usesWilds != 0) {
        std::fprintf(stderr, "only 52-card games without wild cards\n");
        return false;
    }
    for (int i = 0; i < kCards; ++i) {
        s.rank[i] = game.deck.cards[i].rank;
        s.suit[i] = game.deck.cards[i].suit;
        if (s.rank[i] == kAce && s.suit[i] >= 1 && s.suit[i] <= 4) s.aceOfSuit[s.suit[i] - 1] = i;
    }
    for (int l = 0; l < game.rules->payTable.payLineCount; ++l) {
        s.positional = s.positional || game.rules->payTable.lines[l].rank == kFourAcesBonus;
    }
    const auto& a = s.aceOfSuit;
    if (s.positional) {
        // The bonus must not depend on the fifth card nor on which of the two places shows it, or
        // one number per ordered draw would not do.
        s.bonus = -1;
        for (int x = 0; x < kCards; ++x) {
            if (s.rank[x] == kAce) continue;
            const int inOrder = Pay(game, {a[0], a[1], a[2], a[3], x});
            const int after = Pay(game, {x, a[0], a[1], a[2], a[3]});
            const int reversed = Pay(game, {a[3], a[2], a[1], a[0], x});
            if (inOrder != after || (s.bonus >= 0 && inOrder - reversed != s.bonus)) {
                std::fprintf(stderr, "the aces' bonus depends on the fifth card\n");
                return false;
            }
            s.bonus = inOrder - reversed;
        }
    }
    for (int k = 0; k <= 5; ++k) s.sums[k].assign(static_cast<std::size_t>(kChoose[kCards][k]), 0);
    std::array<int, 5> c{0, 1, 2, 3, 4};
    for (;;) {
        // The four aces reversed never show the order, so this pays the hand without the rule.
        std::array<int, 5> shown = c;
        int aces = 0;
        int other = -1;
        for (const int card : c) {
            if (std::find(a.begin(), a.end(), card) != a.end()) {
                ++aces;
            } else {
                other = card;
            }
        }
        if (s.positional && aces == 4) shown = {a[3], a[2], a[1], a[0], other};
        const std::int64_t pay = Pay(game, shown);
        for (int m = 0; m < 32; ++m) {
            int sub[5];
            int size = 0;
            for (int i = 0; i < 5; ++i) {
                if ((m >> i) & 1) sub[size++] = c[i];
            }
            s.sums[size][static_cast<std::size_t>(SubsetIndex(sub, size))] += pay;
        }
        int k = 4;
        while (k >= 0 && c[k] == kCards - 5 + k) --k;
        if (k < 0) break;
        ++c[k];
        for (int j = k + 1; j < 5; ++j) c[j] = c[j - 1] + 1;
    }
    return true;
}

// Values of the 32 holds of the sorted hand c (bit i: c[i] held) over the common denominator,
// without the position rule.
std::array<std::int64_t, 32> HoldValues(const Setup& s, const std::array<int, 5>& c) {
    std::array<std::int64_t, 32> value{};
    for (int held = 0; held < 32; ++held) {
        const int discarded = 31 & ~held;
        const int d = __builtin_popcount(discarded);
        std::int64_t sum = 0;
        // Every subset of the discarded cards, joined to the held ones.
        for (int extra = discarded;; extra = (extra - 1) & discarded) {
            int set[5];
            int size = 0;
            for (int i = 0; i < 5; ++i) {
                if (((held | extra) >> i) & 1) set[size++] = c[i];
            }
            const std::int64_t t = s.sums[size][static_cast<std::size_t>(SubsetIndex(set, size))];
            sum += (__builtin_popcount(extra) & 1) ? -t : t;
            if (extra == 0) break;
        }
        value[held] = sum * (kDenominator / kChoose[47][d]);
    }
    return value;
}

// The bonus of the aces in order, over the common denominator, that each hold of the hand c in the
// order `at` (position p shows c[at[p]]) can still reach; added into bonus by hold (bit i: c[i]).
void OrderBonus(const Setup& s, const std::array<int, 5>& c, const std::array<int, 5>& at,
                std::array<std::int64_t, 32>& bonus, std::array<int, 4>& touched,
                int& touchedCount) {
    touchedCount = 0;
    for (int form = 0; form < 2; ++form) {
        const int first = form == 0 ? 0 : 1;  // the aces' positions: first .. first + 3
        const int free = form == 0 ? 4 : 0;
        int forced = 0;  // holds by sorted index
        int fixedDraws = 0;
        bool possible = true;
        for (int k = 0; k < 4 && possible; ++k) {
            const int p = first + k;
            const int want = s.aceOfSuit[k];
            if (c[at[p]] == want) {
                forced |= 1 << at[p];  // it is there: it must be held
            } else if (std::find(c.begin(), c.end(), want) != c.end()) {
                possible = false;  // in the hand elsewhere: it cannot be drawn into place
            } else {
                ++fixedDraws;  // drawn into its place
            }
        }
        if (!possible) continue;
        for (int keepFree = 0; keepFree < 2; ++keepFree) {
            const int held = forced | (keepFree ? 1 << at[free] : 0);
            const int d = 5 - __builtin_popcount(held);
            const std::int64_t draws = keepFree ? 1 : 47 - fixedDraws;
            const std::int64_t add = s.bonus * draws * (kDenominator / Falling(47, d));
            if (bonus[held] == 0) touched[touchedCount++] = held;
            bonus[held] += add;
        }
    }
}

// Cross-check with the oracle that deals out every draw in every order: the value of every hold of
// some ordered hands, the bonus included.
bool CheckWithOracle(PokerGame& game, const Setup& s) {
    std::mt19937 random(11);
    std::vector<std::array<int, 5>> hands;
    const auto& a = s.aceOfSuit;
    int x = 0;
    while (s.rank[x] == kAce) ++x;
    hands.push_back({a[0], a[1], a[2], a[3], x});
    hands.push_back({x, a[0], a[1], a[2], a[3]});
    hands.push_back({a[1], a[0], a[2], a[3], x});
    hands.push_back({a[0], x, a[2], a[3], a[1]});
    for (int i = 0; i < 12; ++i) {
        std::vector<int> deck(kCards);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        // Half of them start from two or three aces, where the order matters most.
        if (i % 2 == 0) {
            const int aces = 2 + i % 3;
            for (int k = 0; k < aces; ++k)
                std::swap(deck[k], *std::find(deck.begin(), deck.end(), a[k]));
            std::shuffle(deck.begin(), deck.begin() + 5, random);
        }
        hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    for (const auto& hand : hands) {
        std::array<int, 5> c = hand;
        std::sort(c.begin(), c.end());
        std::array<int, 5> at{};
        for (int p = 0; p < 5; ++p)
            at[p] = static_cast<int>(std::find(c.begin(), c.end(), hand[p]) - c.begin());
        const auto values = HoldValues(s, c);
        std::array<std::int64_t, 32> bonus{};
        std::array<int, 4> touched{};
        int n = 0;
        if (s.positional) OrderBonus(s, c, at, bonus, touched, n);
        std::array<int, 5> draws{};
        for (int i = 0, card = 0; i < 5; ++card) {
            if (std::find(hand.begin(), hand.end(), card) == hand.end()) draws[i++] = card;
        }
        SetHandCards(game, hand, draws);
        for (int mask = 0; mask < 32; ++mask) {
            int held = 0;  // by sorted index
            for (int p = 0; p < 5; ++p) {
                if (mask & HoldBit(p)) held |= 1 << at[p];
            }
            const OracleCounts o = EnumerateDraws(game, mask);
            Int128 paid = 0;
            for (int l = 0; l < game.rules->payTable.payLineCount; ++l)
                paid += Int128(o.lineCounts[l]) * LinePay(game, l);
            // value / kDenominator == paid / draws
            if (Int128(values[held] + bonus[held]) * o.draws != paid * kDenominator) {
                std::fprintf(stderr, "hold %d of a checked hand differs from the oracle\n", mask);
                return false;
            }
        }
    }
    std::printf("oracle check: %zu ordered hands x 32 holds agree\n", hands.size());
    return true;
}

std::string Text(Int128 v) {
    if (v == 0) return "0";
    std::string t;
    const bool negative = v < 0;
    if (negative) v = -v;
    while (v > 0) {
        t.insert(t.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return negative ? "-" + t : t;
}

Int128 Gcd(Int128 a, Int128 b) {
    while (b != 0) {
        const Int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    const int id = argc > 1 ? std::atoi(argv[1]) : 316;
    const int threads = argc > 2
                            ? std::atoi(argv[2])
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    ProfileFile store;
    PokerGame game;
    if (!LoadBuiltInGame(game, store, id)) {
        std::fprintf(stderr, "no built-in game %d\n", id);
        return 2;
    }
    game.settings.bet = 5;
    Setup s;
    if (!Prepare(game, s)) return 2;
    std::printf("%s: %s, bonus of the aces in order %lld\n", game.ident.gameName.c_str(),
                s.positional ? "positions count" : "no line reads positions",
                static_cast<long long>(s.bonus));
    if (!CheckWithOracle(game, s)) return 1;

    std::atomic<int> nextFirst{0};
    std::mutex lock;
    Int128 total = 0;
    long long orders = 0;
    auto work = [&] {
        Int128 mine = 0;
        long long counted = 0;
        std::array<int, 5> perm{};
        std::vector<std::array<int, 5>> perms;
        std::iota(perm.begin(), perm.end(), 0);
        do {
            perms.push_back(perm);
        } while (std::next_permutation(perm.begin(), perm.end()));
        for (int first; (first = nextFirst++) <= kCards - 5;) {
            std::array<int, 5> c{first, first + 1, first + 2, first + 3, first + 4};
            for (;;) {
                const auto values = HoldValues(s, c);
                const std::int64_t best = *std::max_element(values.begin(), values.end());
                if (!s.positional) {
                    mine += Int128(best) * 120;
                    counted += 120;
                } else {
                    std::array<std::int64_t, 32> bonus{};
                    std::array<int, 4> touched{};
                    for (const auto& at : perms) {
                        int n = 0;
                        OrderBonus(s, c, at, bonus, touched, n);
                        std::int64_t top = best;
                        for (int i = 0; i < n; ++i) {
                            top = std::max(top, values[touched[i]] + bonus[touched[i]]);
                            bonus[touched[i]] = 0;
                        }
                        mine += top;
                        ++counted;
                    }
                }
                int k = 4;
                while (k >= 1 && c[k] == kCards - 5 + k) --k;
                if (k < 1) break;
                ++c[k];
                for (int j = k + 1; j < 5; ++j) c[j] = c[j - 1] + 1;
            }
        }
        std::lock_guard<std::mutex> guard(lock);
        total += mine;
        orders += counted;
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();

    // Return = total / (orders x kDenominator) credits per deal, over the 5 credits bet.
    const Int128 denominator = Int128(orders) * kDenominator * 5;
    const Int128 g = Gcd(total, denominator);
    const long double percent =
        static_cast<long double>(total) * 100.0L / static_cast<long double>(denominator);
    std::printf("ordered deals %lld\nreturn %.6Lf%%\nexact %s / %s\n", orders, percent,
                Text(total / g).c_str(), Text(denominator / g).c_str());
    return 0;
}

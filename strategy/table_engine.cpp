#include "strategy/table_engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "game/combinatorics.h"
#include "game/hand_check.h"
#include "game/hand_evaluator.h"
#include "strategy/best_play.h"

namespace quintor {

namespace {

// kBinomial[n][k] = C(n, k) for n = 0..57, k = 0..5 (C(57, 5) = 4,187,106 fits an int).
constexpr std::array<std::array<int, 6>, kMaxDeckSize + 1> kBinomial = [] {
    std::array<std::array<int, 6>, kMaxDeckSize + 1> c{};
    for (int n = 0; n <= kMaxDeckSize; ++n) {
        for (int k = 0; k <= 5; ++k) c[n][k] = static_cast<int>(Binomial(n, k));
    }
    return c;
}();

// kSetSize[b]: the number of cards in the subset b of five (its bit count).
constexpr std::array<int, 32> kSetSize = [] {
    std::array<int, 32> n{};
    for (int b = 1; b < 32; ++b) n[b] = n[b >> 1] + (b & 1);
    return n;
}();

int LineCount(const PayTable& table) {
    const int n = std::min<int>(table.payLineCount, static_cast<int>(table.lines.size()));
    return std::clamp(n, 0, kMaxPayLines);
}

TableKey KeyOf(const Rules& rules, std::span<const Card> deck) {
    const PayTable& t = rules.payTable;
    TableKey key;
    key.gameId = rules.gameId;
    key.type = t.type;
    key.deckSize = t.deckSize;
    key.usesWilds = t.usesWilds;
    key.minPair = t.minPair;
    key.lineCount = LineCount(t);
    key.wildRanks = t.wildRanks;
    for (int i = 0; i < key.lineCount; ++i) {
        const PayLine& l = t.lines[i];
        TableLineKey& k = key.lines[i];
        k.rank = l.rank;
        k.pairMatches = l.pairMatches;
        k.straightLinks = l.straightLinks;
        k.suitMatches = l.suitMatches;
        k.royalCards = l.royalCards;
        k.wildsNeeded = l.wildsNeeded;
        k.wildsOk = l.wildsOk;
        k.bonusQuads = l.bonusQuads;
        k.trailer = l.trailer;
    }
    const std::size_t n = std::min<std::size_t>(deck.size(), kMaxDeckSize);
    for (std::size_t i = 0; i < n; ++i) {
        const Card& c = deck[i];
        key.cards[i] = {c.rank, c.suit, static_cast<std::int8_t>(c.wild)};
    }
    return key;
}

// KeyOf(rules, deck) == key, without building the key (it is checked before every hand valued).
bool KeyMatches(const TableKey& key, const Rules& rules, std::span<const Card> deck) {
    const PayTable& t = rules.payTable;
    if (key.gameId != rules.gameId || key.type != t.type || key.deckSize != t.deckSize ||
        key.usesWilds != t.usesWilds || key.minPair != t.minPair || key.lineCount != LineCount(t) ||
        key.wildRanks != t.wildRanks) {
        return false;
    }
    for (int i = 0; i < key.lineCount; ++i) {
        const PayLine& l = t.lines[i];
        const TableLineKey& k = key.lines[i];
        if (k.rank != l.rank || k.pairMatches != l.pairMatches ||
            k.straightLinks != l.straightLinks || k.suitMatches != l.suitMatches ||
            k.royalCards != l.royalCards || k.wildsNeeded != l.wildsNeeded ||
            k.wildsOk != l.wildsOk || k.bonusQuads != l.bonusQuads || k.trailer != l.trailer) {
            return false;
        }
    }
    const std::size_t n = std::min<std::size_t>(deck.size(), kMaxDeckSize);
    for (std::size_t i = 0; i < n; ++i) {
        const Card& c = deck[i];
        const auto& k = key.cards[i];
        if (k[0] != c.rank || k[1] != c.suit || k[2] != static_cast<std::int8_t>(c.wild))
            return false;
    }
    return true;
}

std::array<int, kMaxPayLines> PaysOf(const Rules& rules, int bet) {
    std::array<int, kMaxPayLines> pays{};
    const int n = LineCount(rules.payTable);
    for (int i = 0; i < n; ++i) pays[i] = rules.LinePay(i, bet);
    return pays;
}

// The next k-set in colex order (c[k] is n); false after the last.
bool NextColex(int* c, int k, int n) {
    for (int i = 0; i < k; ++i) {
        const int limit = i + 1 < k ? c[i + 1] : n;
        if (c[i] + 1 < limit) {
            ++c[i];
            for (int j = 0; j < i; ++j) c[j] = j;
            return true;
        }
    }
    return false;
}

// Whether renaming the four suits keeps every final hand's pay: the evaluator reads suits only as
// equal or not (flushes), except the red/black line; every card's wild flag follows its rank; and
// each rank of the four suits is in the deck in all four or in none, so that a renamed set of
// cards is a set of the deck.
bool SuitsSymmetric(const Rules& rules, std::span<const Card> deck) {
    if (rules.variant.oneEyedJacks) return false;
    const int lines = LineCount(rules.payTable);
    for (int i = 0; i < lines; ++i) {
        const int rank = rules.payTable.lines[i].rank;
        if (rank == kAllRedBlack || rank == kFourAcesBonus) return false;
    }
    std::array<int, kKing + 1> wild;
    wild.fill(-1);
    std::array<int, kKing + 1> suits{};
    for (const Card& c : deck) {
        if (c.rank < 0 || c.rank > kKing) return false;
        if (wild[c.rank] == -1) wild[c.rank] = c.wild;
        if (wild[c.rank] != c.wild) return false;
        if (c.rank != kJokerRank && c.suit >= kSpades && c.suit <= kDiamonds)
            suits[c.rank] |= 1 << (c.suit - kSpades);
    }
    for (const int s : suits) {
        if (s != 0 && s != 0xf) return false;
    }
    return true;
}

// Runs part(p, t) for p = 0 .. parts - 1 on up to `threads` threads (0: every core), t the thread
// (0 the calling one); each thread takes the next part when it is done with one.
template <class Part>
void ForEachPart(int threads, int parts, const Part& part) {
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::clamp(threads, 1, std::max(parts, 1));
    std::atomic<int> next{0};
    auto run = [&](int t) {
        for (int p = next.fetch_add(1); p < parts; p = next.fetch_add(1)) part(p, t);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(run, t);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the others take the parts
        }
    }
    run(0);
    for (std::thread& helper : helpers) helper.join();
}

// The k-set of colex rank r, ascending.
void Unrank(int r, int k, int* c) {
    for (int i = k - 1; i >= 0; --i) {
        int v = i;
        while (kBinomial[v + 1][i + 1] <= r) ++v;
        c[i] = v;
        r -= kBinomial[v][i + 1];
    }
}

// kFactorial[d] = d!, the orders of d drawn cards.
constexpr std::array<int, 6> kFactorial{1, 1, 2, 6, 24, 120};

// Whether a line reads the cards' places: the four aces in order.
bool ReadsPlaces(const Rules& rules) {
    const int lines = LineCount(rules.payTable);
    for (int i = 0; i < lines; ++i) {
        if (rules.payTable.lines[i].rank == kFourAcesBonus) return true;
    }
    return false;
}

// Sets of one size are handled in parts of this many, by colex rank: small parts, because the
// canonical sets, which carry the work under suit symmetry, crowd the low ranks.
constexpr int kSetsPerPart = 1024;

// A five-card set whose line is not known yet (the build pays canonical hands as it meets them).
constexpr std::int8_t kNotPaid = -2;

}  // namespace

struct HoldTables::Counts {
    TableKey key;
    int deckSize = 0;
    int lines = 0;
    // Sets of k <= 4 cards start at offset[k] in `wins` (and times `lines` in lineCounts).
    std::array<int, 6> offset{};
    // The line of each five-card set, -1 none. With suit symmetry only the sets that are their
    // own canonical image (below) are kept; the line of any other set is its image's.
    std::vector<std::int8_t> fiveLine;
    std::vector<std::int32_t> lineCounts;
    std::vector<std::int32_t> wins;
    // Deck index by rank and suit code, -1 none; the jokers in deck order.
    std::array<std::array<std::int8_t, 6>, kKing + 1> indexOf{};
    std::array<std::int8_t, 5> jokers{};
    int jokerCount = 0;
    // Whether renaming the four suits keeps every pay (SuitsSymmetric), and each deck card's rank
    // bit (0 for jokers and the Ace of Stars, which no renaming moves) and suit 0..3.
    bool symmetric = false;
    std::array<std::uint16_t, kMaxDeckSize> rankBit{};
    std::array<std::int8_t, kMaxDeckSize> suitOf{};
    std::array<std::int8_t, kMaxDeckSize> rankOf{};
    std::array<Card, kMaxDeckSize> cards{};  // the deck's cards by index
    // The rules' full deck by rank and suit, as SetUpDeckLeft starts from it.
    RankTable fullDeck{};

    // A set's canonical image: its four suits renamed so that their sets of ranks (as numbers)
    // descend from spades to diamonds. Sets that differ only by a renaming share it, and a set is
    // canonical when it is its own image.
    bool IsCanonical(const int* c, int k) const {
        std::array<unsigned, 4> m{};
        for (int i = 0; i < k; ++i) m[suitOf[c[i]]] |= rankBit[c[i]];
        return m[0] >= m[1] && m[1] >= m[2] && m[2] >= m[3];
    }
    int ImageRank(const int* c, int k) const {
        std::array<unsigned, 4> m{};
        for (int i = 0; i < k; ++i) m[suitOf[c[i]]] |= rankBit[c[i]];
        // Suit s goes to the place of its set among the four in descending order (ties in suit
        // order), counted without branches: the comparisons are as good as random.
        std::array<int, 4> to{};
        for (int s = 0; s < 4; ++s) {
            for (int t = 0; t < 4; ++t)
                to[s] += static_cast<int>(m[t] > m[s]) + static_cast<int>(m[t] == m[s] && t < s);
        }
        int image[5];
        for (int i = 0; i < k; ++i) {
            const int d = c[i];
            image[i] = rankBit[d] != 0 ? indexOf[rankOf[d]][kSpades + to[suitOf[d]]] : d;
        }
        // The colex rank from each card's place among the others (the cards are distinct).
        int r = 0;
        for (int i = 0; i < k; ++i) {
            int place = 0;
            for (int j = 0; j < k; ++j) place += image[j] < image[i];
            r += kBinomial[image[i]][place + 1];
        }
        return r;
    }
    // The line of the five-card set c (ascending), its colex rank r.
    int FiveLine(const int* c, int r) const { return fiveLine[symmetric ? ImageRank(c, 5) : r]; }
};

bool HoldTables::CountsApply(const Rules& rules) {
    const VariantFacts& v = rules.variant;
    // One hand to hold.
    if (v.pickEmPiles) return false;
    const PayTable& table = rules.payTable;
    return table.deckSize >= 52 && table.deckSize <= kMaxDeckSize;
}

bool HoldTables::Applies(const Rules& rules) {
    // Every final hand paid once, whatever the order of its cards.
    return CountsApply(rules) && !rules.variant.doubleDraw && !rules.variant.acesBonusOrder &&
           !rules.variant.sneakPeak && !ReadsPlaces(rules);
}

bool HoldTables::ServesPlay(const Rules& rules) {
    if (Applies(rules)) return true;
    return CountsApply(rules) && !ClosedFormTrusted(rules.payTable);
}

void HoldTables::CountPlaces(const Rules& rules, const HoldInput& input,
                             const std::array<int, 5>& hand, HandStatsWork& work, HoldSums& sums,
                             LineCountsByHold& counts) const {
    const Counts& t = *counts_;
    // The four aces the line reads, spades to diamonds.
    std::array<int, 4> aces{};
    for (int k = 0; k < 4; ++k) {
        aces[k] = t.indexOf[kAce][kSpades + k];
        if (aces[k] < 0) return;  // no hand holds them all
    }
    auto inHand = [&](int index) {
        return std::find(hand.begin(), hand.end(), index) != hand.end();
    };
    const int n = t.deckSize;
    for (int m = 0; m < 31; ++m) {
        std::array<int, 5> open{};
        int d = 0;
        for (int p = 0; p < 5; ++p) {
            if ((m & HoldBit(p)) == 0) open[d++] = p;
        }
        const int factor = rules.variant.acesBonusOrder ? kFactorial[d] : 1;
        sums.pay[m] *= factor;
        sums.winners[m] *= factor;
        sums.draws[m] *= factor;
        for (int& c : counts[m]) c *= factor;
        // The final hands holding all four aces: the aces not held drawn (none may be discarded)
        // and, when one card of the hand is neither held ace nor held, any other card.
        std::array<int, 5> drawn{};
        int need = 0;
        bool possible = true;
        for (const int a : aces) {
            bool held = false;
            for (int p = 0; p < 5; ++p) held = held || ((m & HoldBit(p)) != 0 && hand[p] == a);
            if (held) continue;
            if (inHand(a) || need == d) possible = false;
            if (possible) drawn[need++] = a;
        }
        if (!possible) continue;
        const int others = d - need;  // 0 or 1
        auto count = [&](int line, int weight) {
            if (line < 0) return;
            counts[m][line] += weight;
            sums.winners[m] += weight;
            sums.pay[m] += static_cast<std::int64_t>(pays_[line]) * weight;
        };
        for (int x = 0; x < (others == 1 ? n : 1); ++x) {
            std::array<int, 5> set = drawn;
            if (others == 1) {
                if (inHand(x) || std::find(aces.begin(), aces.end(), x) != aces.end()) continue;
                set[need] = x;
            }
            for (int i = 1; i < d; ++i) {
                for (int j = i; j > 0 && set[j - 1] > set[j]; --j) std::swap(set[j - 1], set[j]);
            }
            // Booked once as the tables' five cards paid it, now paid place by place: every order
            // of the drawn cards in the aces bonus game, else the drawn cards in deck order.
            std::array<int, 5> whole = hand;
            for (int k = 0; k < d; ++k) whole[open[k]] = set[k];
            count(FinalLine(HandOf(whole)), -factor);
            HandCards final = input.hand;
            do {
                for (int k = 0; k < d; ++k) {
                    const Card& c = t.cards[set[k]];
                    final.rank[open[k]] = c.rank;
                    final.suit[open[k]] = c.suit;
                    final.wild[open[k]] = c.wild;
                }
                count(FindPayLine(rules, final, work), 1);
            } while (rules.variant.acesBonusOrder &&
                     std::next_permutation(set.begin(), set.begin() + d));
        }
    }
}

std::shared_ptr<const HoldTables> HoldTables::Build(const Rules& rules, std::span<const Card> deck,
                                                    int bet, int threads) {
    if (!CountsApply(rules) || deck.size() != static_cast<std::size_t>(rules.payTable.deckSize))
        return nullptr;
    auto counts = std::make_shared<Counts>();
    Counts& t = *counts;
    t.key = KeyOf(rules, deck);
    t.deckSize = rules.payTable.deckSize;
    t.lines = LineCount(rules.payTable);
    const int n = t.deckSize;
    const int lines = std::max(t.lines, 1);
    t.offset[0] = 0;
    for (int k = 0; k < 5; ++k) t.offset[k + 1] = t.offset[k] + kBinomial[n][k];
    const int small = t.offset[5];
    t.fiveLine.assign(kBinomial[n][5], -1);
    t.lineCounts.assign(static_cast<std::size_t>(small) * lines, 0);
    t.wins.assign(small, 0);
    for (auto& row : t.indexOf) row.fill(-1);
    t.jokers.fill(-1);
    for (int i = 0; i < n; ++i) {
        const Card& c = deck[i];
        if (c.rank == kJokerRank) {
            if (t.jokerCount < 5) t.jokers[t.jokerCount++] = static_cast<std::int8_t>(i);
        } else if (c.rank > 0 && c.rank <= kKing && c.suit >= 0 && c.suit < 6 &&
                   t.indexOf[c.rank][c.suit] < 0) {
            t.indexOf[c.rank][c.suit] = static_cast<std::int8_t>(i);
        }
    }

    t.symmetric = SuitsSymmetric(rules, deck);
    for (int i = 0; i < n; ++i) {
        const Card& c = deck[i];
        const bool renamed = c.rank > 0 && c.rank <= kKing && c.suit >= kSpades &&
                             c.suit <= kDiamonds && t.symmetric;
        t.rankBit[i] = renamed ? static_cast<std::uint16_t>(1u << c.rank) : 0;
        t.suitOf[i] = static_cast<std::int8_t>(renamed ? c.suit - kSpades : 0);
        t.rankOf[i] = static_cast<std::int8_t>(c.rank);
    }

    // The line of five deck cards, paid by the evaluator.
    auto pay = [&](const int* c, HandStatsWork& work) {
        HandCards hand;
        for (int p = 0; p < 5; ++p) PlaceCard(hand, p, deck, c[p]);
        return static_cast<std::int8_t>(FindPayLine(rules, hand, work));
    };
    // Without suit symmetry every final hand is paid here. With it only the canonical ones are
    // paid, as the four-card sets below first meet them: every canonical hand contains a
    // canonical four-card set (take away a joker, or a card of its last suit), so each is met.
    const int fiveSets = kBinomial[n][5];
    if (!t.symmetric) {
        ForEachPart(threads, (fiveSets + kSetsPerPart - 1) / kSetsPerPart, [&](int part, int) {
            const auto work = std::make_unique<HandStatsWork>();
            int c[5];
            const int first = part * kSetsPerPart;
            const int end = std::min(fiveSets, first + kSetsPerPart);
            Unrank(first, 5, c);
            for (int r = first; r < end; ++r, NextColex(c, 5, n)) t.fiveLine[r] = pay(c, *work);
        });
    } else {
        std::fill(t.fiveLine.begin(), t.fiveLine.end(), kNotPaid);
    }

    // Per set S of k = 4 .. 0 cards, the final hands containing S, per line: over the cards x
    // outside S, those containing S u {x} (for k = 4 the hand S u {x} itself), each hand counted
    // once by each of its 5 - k cards outside S. With suit symmetry the canonical sets are summed
    // and the others copy their image's row.
    for (int k = 4; k >= 0; --k) {
        std::int32_t* level = t.lineCounts.data() + static_cast<std::size_t>(t.offset[k]) * lines;
        const std::int32_t* upper =
            t.lineCounts.data() + static_cast<std::size_t>(t.offset[k + 1]) * lines;
        const int sets = kBinomial[n][k];
        const int parts = (sets + kSetsPerPart - 1) / kSetsPerPart;
        const int divisor = 5 - k;
        ForEachPart(threads, parts, [&](int part, int) {
            const auto work = k == 4 && t.symmetric ? std::make_unique<HandStatsWork>() : nullptr;
            int c[5];
            int u[5];
            const int first = part * kSetsPerPart;
            const int end = std::min(sets, first + kSetsPerPart);
            Unrank(first, k, c);
            for (int r = first; r < end; ++r, NextColex(c, k, n)) {
                if (t.symmetric && !t.IsCanonical(c, k)) continue;
                std::int32_t* row = level + static_cast<std::size_t>(r) * lines;
                // The rank of S u {x} for x between c[g - 1] and c[g]: the cards below x keep
                // their places, x takes place g and the cards above move up one.
                int above = 0;
                for (int i = 0; i < k; ++i) above += kBinomial[c[i]][i + 2];
                // The canonical set's suits, to see which cards keep it canonical.
                std::array<unsigned, 4> m{};
                for (int i = 0; i < k; ++i) m[t.suitOf[c[i]]] |= t.rankBit[c[i]];
                int below = 0;
                for (int g = 0; g <= k; ++g) {
                    const int low = g == 0 ? 0 : c[g - 1] + 1;
                    const int high = g == k ? n : c[g];
                    for (int x = low; x < high; ++x) {
                        const int r1 = below + kBinomial[x][g + 1] + above;
                        if (k == 4) {
                            for (int i = 0; i < g; ++i) u[i] = c[i];
                            u[g] = x;
                            for (int i = g; i < k; ++i) u[i + 1] = c[i];
                            int line = 0;
                            if (t.symmetric) {
                                // A card that leaves its suit's set no larger than the suit
                                // before it keeps the set canonical: its image is itself. Two
                                // threads may meet one canonical hand at once: both pay it and
                                // store the same line.
                                const int su = t.suitOf[x];
                                const bool same = su == 0 || m[su - 1] >= (m[su] | t.rankBit[x]);
                                std::atomic_ref<std::int8_t> stored(
                                    t.fiveLine[same ? r1 : t.ImageRank(u, 5)]);
                                line = stored.load(std::memory_order_relaxed);
                                if (line == kNotPaid) {
                                    line = pay(u, *work);
                                    stored.store(static_cast<std::int8_t>(line),
                                                 std::memory_order_relaxed);
                                }
                            } else {
                                line = t.fiveLine[r1];
                            }
                            if (line >= 0) ++row[line];
                        } else {
                            const std::int32_t* from = upper + static_cast<std::size_t>(r1) * lines;
                            for (int l = 0; l < lines; ++l) row[l] += from[l];
                        }
                    }
                    if (g < k) {
                        below += kBinomial[c[g]][g + 1];
                        above -= kBinomial[c[g]][g + 2];
                    }
                }
                if (divisor > 1) {
                    for (int l = 0; l < lines; ++l) row[l] /= divisor;
                }
            }
        });
        if (!t.symmetric || k == 0) continue;
        ForEachPart(threads, parts, [&](int part, int) {
            int c[5];
            const int first = part * kSetsPerPart;
            const int end = std::min(sets, first + kSetsPerPart);
            Unrank(first, k, c);
            for (int r = first; r < end; ++r, NextColex(c, k, n)) {
                if (t.IsCanonical(c, k)) continue;
                const std::int32_t* from =
                    level + static_cast<std::size_t>(t.ImageRank(c, k)) * lines;
                std::copy(from, from + lines, level + static_cast<std::size_t>(r) * lines);
            }
        });
    }
    for (int s = 0; s < small; ++s) {
        std::int32_t w = 0;
        for (int l = 0; l < t.lines; ++l)
            w += t.lineCounts[static_cast<std::size_t>(s) * lines + l];
        t.wins[s] = w;
    }
    t.fullDeck = FullDeckLeft(rules);
    for (int i = 0; i < n; ++i) t.cards[i] = deck[i];
    auto tables = std::make_shared<HoldTables>();
    tables->counts_ = std::move(counts);
    return tables->Repriced(rules, bet);
}

std::shared_ptr<const HoldTables> HoldTables::Repriced(const Rules& rules, int bet) const {
    const Counts& t = *counts_;
    const std::array<int, kMaxPayLines> pays = PaysOf(rules, bet);
    std::int64_t top = 0;
    for (const int p : pays)
        top = std::max<std::int64_t>(top, std::abs(static_cast<std::int64_t>(p)));
    if (top * kBinomial[t.deckSize - 3][2] > std::numeric_limits<std::int32_t>::max())
        return nullptr;
    auto tables = std::make_shared<HoldTables>();
    tables->counts_ = counts_;
    tables->pays_ = pays;
    const int lines = std::max(t.lines, 1);
    const int small = t.offset[5];
    const int split = t.offset[3];
    tables->smallSetSums_.assign(split, BigSums{0, 0});
    tables->setSums_.assign(small - split, SetSums{0, 0});
    for (int s = 0; s < small; ++s) {
        std::int64_t sum = 0;
        const std::int32_t* row = t.lineCounts.data() + static_cast<std::size_t>(s) * lines;
        for (int l = 0; l < t.lines; ++l)
            sum += static_cast<std::int64_t>(tables->pays_[l]) * row[l];
        if (s < split)
            tables->smallSetSums_[s] = BigSums{sum, t.wins[s]};
        else
            tables->setSums_[s - split] = SetSums{static_cast<std::int32_t>(sum), t.wins[s]};
    }
    return tables;
}

bool HoldTables::CountsFit(const Rules& rules, std::span<const Card> deck) const {
    return counts_ != nullptr && deck.size() == static_cast<std::size_t>(counts_->deckSize) &&
           KeyMatches(counts_->key, rules, deck);
}

bool HoldTables::Fits(const Rules& rules, std::span<const Card> deck, int bet) const {
    return CountsFit(rules, deck) && PaysOf(rules, bet) == pays_;
}

TableHand HoldTables::HandOf(const std::array<int, 5>& hand) {
    // The cards in ascending order with their places (a sorting network on card * 8 + place).
    std::array<int, 5> key{};
    for (int p = 0; p < 5; ++p) key[p] = hand[p] * 8 + p;
    auto order = [&](int a, int b) {
        if (key[a] > key[b]) std::swap(key[a], key[b]);
    };
    order(0, 1), order(3, 4), order(2, 4), order(2, 3), order(1, 4);
    order(0, 3), order(0, 2), order(1, 3), order(1, 2);
    TableHand s;
    for (int i = 0; i < 5; ++i) s.sorted[i] = key[i] >> 3;
    // The subsets whose largest card is the h-th add it to a subset of the cards below it; the
    // subsets of one h do not depend on each other.
    for (int h = 0; h < 5; ++h) {
        const std::array<int, 6>& choose = kBinomial[s.sorted[h]];
        const int bit = HoldBit(key[h] & 7);
        const unsigned top = 1u << h;
        for (unsigned rest = 0; rest < top; ++rest) {
            s.rank[top | rest] = s.rank[rest] + choose[kSetSize[rest] + 1];
            s.hold[top | rest] = HoldMask(s.hold[rest].Bits() | bit);
        }
    }
    return s;
}

void HoldTables::Sums(const std::array<int, 5>& hand, HoldSums& out) const {
    Sums(HandOf(hand), out);
}

void HoldTables::Sums(const TableHand& s, HoldSums& out) const {
    const Counts& t = *counts_;
    std::array<std::int64_t, kHoldMasks> pay{};
    std::array<int, kHoldMasks> win{};
    for (unsigned b = 0; b + 1 < kHoldMasks; ++b) {
        const int size = kSetSize[b];
        const int index = t.offset[size] + s.rank[b];
        if (size < 3) {
            pay[b] = smallSetSums_[index].pay;
            win[b] = static_cast<int>(smallSetSums_[index].winners);
        } else {
            const SetSums& sums = setSums_[index - t.offset[3]];
            pay[b] = sums.pay;
            win[b] = sums.winners;
        }
    }
    const int line = FinalLine(s);
    pay[31] = line >= 0 ? pays_[line] : 0;
    win[31] = line >= 0 ? 1 : 0;
    // Superset transform: from "final hands containing S" to "containing S and no other card of
    // the hand".
    for (unsigned bit = 1; bit < kHoldMasks; bit <<= 1) {
        for (unsigned b = 0; b < kHoldMasks; ++b) {
            if ((b & bit) != 0) continue;
            pay[b] -= pay[b | bit];
            win[b] -= win[b | bit];
        }
    }
    const int left = t.deckSize - 5;
    for (unsigned b = 0; b < kHoldMasks; ++b) {
        const int m = s.hold[b].Bits();
        out.pay[m] = pay[b];
        out.winners[m] = win[b];
        out.draws[m] = kBinomial[left][5 - kSetSize[b]];
    }
}

void HoldTables::AllLineCounts(const TableHand& s, HoldSums& out, LineCountsByHold& counts) const {
    const Counts& t = *counts_;
    const int lines = std::max(t.lines, 1);
    // Per subset b of the hand: the final hands containing it, per line; then the same superset
    // transform as Sums, line by line.
    std::array<std::array<int, kMaxPayLines>, kHoldMasks> c;
    for (unsigned b = 0; b + 1 < kHoldMasks; ++b) {
        const std::int32_t* row =
            t.lineCounts.data() +
            static_cast<std::size_t>(t.offset[kSetSize[b]] + s.rank[b]) * lines;
        for (int l = 0; l < kMaxPayLines; ++l) c[b][l] = l < t.lines ? row[l] : 0;
    }
    c[31].fill(0);
    const int line = FinalLine(s);
    if (line >= 0) c[31][line] = 1;
    for (unsigned bit = 1; bit < kHoldMasks; bit <<= 1) {
        for (unsigned b = 0; b < kHoldMasks; ++b) {
            if ((b & bit) != 0) continue;
            for (int l = 0; l < kMaxPayLines; ++l) c[b][l] -= c[b | bit][l];
        }
    }
    const int left = t.deckSize - 5;
    for (unsigned b = 0; b < kHoldMasks; ++b) {
        const int m = s.hold[b].Bits();
        std::int64_t pay = 0;
        int winners = 0;
        for (int l = 0; l < kMaxPayLines; ++l) {
            pay += static_cast<std::int64_t>(pays_[l]) * c[b][l];
            winners += c[b][l];
        }
        counts[m] = c[b];
        out.pay[m] = pay;
        out.winners[m] = winners;
        out.draws[m] = kBinomial[left][5 - kSetSize[b]];
    }
}

void HoldTables::LineCounts(const std::array<int, 5>& hand, HoldMask hold,
                            std::array<int, kMaxPayLines>& counts) const {
    LineCounts(HandOf(hand), hold, counts);
}

void HoldTables::LineCounts(const TableHand& s, HoldMask hold,
                            std::array<int, kMaxPayLines>& counts) const {
    const int mask = hold.Bits();
    const Counts& t = *counts_;
    const int lines = std::max(t.lines, 1);
    unsigned held = 0;
    for (unsigned b = 1; b < kHoldMasks; ++b) {
        if (kSetSize[b] == 1 && (s.hold[b].Bits() & mask) != 0) held |= b;
    }
    counts.fill(0);
    const int heldCount = kSetSize[held];
    for (unsigned b = held; b < kHoldMasks; b = (b + 1) | held) {
        const int sign = (kSetSize[b] - heldCount) % 2 == 0 ? 1 : -1;
        if (b == 31) {
            const int line = FinalLine(s);
            if (line >= 0) counts[line] += sign;
            break;
        }
        const std::int32_t* row =
            t.lineCounts.data() +
            static_cast<std::size_t>(t.offset[kSetSize[b]] + s.rank[b]) * lines;
        for (int l = 0; l < t.lines; ++l) counts[l] += sign * row[l];
    }
}

int HoldTables::FinalLine(const std::array<int, 5>& hand) const {
    return FinalLine(HandOf(hand));
}

const RankTable& HoldTables::FullDeck() const {
    return counts_->fullDeck;
}

int HoldTables::FinalLine(const TableHand& s) const {
    return counts_->FiveLine(s.sorted.data(), s.rank[31]);
}

void HoldTables::SneakPeakCountsOf(const std::array<int, 5>& hand, int preview,
                                   SneakPeakCounts& out) const {
    const Counts& t = *counts_;
    const int lines = std::max(t.lines, 1);
    // Per set b of the six cards out of the deck (bit q the card at hand position q, bit 5 the
    // previewed card): the final hands containing it, per line; then the superset transform gives
    // those containing b and none of the other cards.
    std::array<int, 6> cards{hand[0], hand[1], hand[2], hand[3], hand[4], preview};
    std::array<std::array<int, kMaxPayLines>, 64> c{};
    for (unsigned b = 0; b < 64; ++b) {
        int set[6];
        int k = 0;
        for (int q = 0; q < 6; ++q) {
            if ((b & (1u << q)) == 0) continue;
            int j = k++;
            for (; j > 0 && set[j - 1] > cards[q]; --j) set[j] = set[j - 1];
            set[j] = cards[q];
        }
        if (k == 6) continue;  // no final hand holds six cards
        int rank = 0;
        for (int i = 0; i < k; ++i) rank += kBinomial[set[i]][i + 1];
        if (k == 5) {
            const int line = t.FiveLine(set, rank);
            if (line >= 0) c[b][line] = 1;
            continue;
        }
        const std::int32_t* row =
            t.lineCounts.data() + static_cast<std::size_t>(t.offset[k] + rank) * lines;
        for (int l = 0; l < t.lines; ++l) c[b][l] = row[l];
    }
    for (unsigned bit = 1; bit < 64; bit <<= 1) {
        for (unsigned b = 0; b < 64; ++b) {
            if ((b & bit) != 0) continue;
            for (int l = 0; l < kMaxPayLines; ++l) c[b][l] -= c[b | bit][l];
        }
    }
    for (int m = 0; m < kHoldMasks; ++m) out.draws[m] = kBinomial[t.deckSize - 6][5 - kSetSize[m]];
    for (int p = 0; p < 5; ++p) {
        for (int m = 0; m < kHoldMasks; ++m) {
            if ((m & HoldBit(p)) == 0) continue;
            unsigned b = 1u << 5;
            for (int q = 0; q < 5; ++q) {
                if (q != p && (m & HoldBit(q)) != 0) b |= 1u << q;
            }
            out.counts[p][m] = c[b];
        }
    }
}

bool HoldTables::IndicesOf(const HandCards& hand, std::array<int, 5>& indices) const {
    const std::array<int, 5>& ranks = hand.rank;
    const std::array<int, 5>& suits = hand.suit;
    const Counts& t = *counts_;
    int jokers = 0;
    for (int p = 0; p < 5; ++p) {
        const int r = ranks[p];
        int index = -1;
        if (r == kJokerRank) {
            if (jokers < t.jokerCount) index = t.jokers[jokers++];
        } else if (r > 0 && r <= kKing && suits[p] >= 0 && suits[p] < 6) {
            index = t.indexOf[r][suits[p]];
        }
        if (index < 0) return false;
        for (int q = 0; q < p; ++q) {
            if (indices[q] == index) return false;
        }
        indices[p] = index;
    }
    return true;
}

int HoldTables::PreviewIndex(const std::array<int, 5>& hand, int rank, int suit) const {
    const Counts& t = *counts_;
    int index = -1;
    if (rank == kJokerRank) {
        // The next of the deck's jokers that the hand does not hold.
        for (int j = 0; j < t.jokerCount && index < 0; ++j) {
            if (std::find(hand.begin(), hand.end(), t.jokers[j]) == hand.end()) index = t.jokers[j];
        }
    } else if (rank > 0 && rank <= kKing && suit >= 0 && suit < 6) {
        index = t.indexOf[rank][suit];
    }
    if (index < 0 || std::find(hand.begin(), hand.end(), index) != hand.end()) return -1;
    return index;
}

std::size_t HoldTables::Bytes() const {
    const Counts& t = *counts_;
    return sizeof(HoldTables) + sizeof(Counts) + t.fiveLine.size() * sizeof(std::int8_t) +
           t.lineCounts.size() * sizeof(std::int32_t) + t.wins.size() * sizeof(std::int32_t) +
           smallSetSums_.size() * sizeof(BigSums) + setSums_.size() * sizeof(SetSums);
}

std::shared_ptr<const HoldTables> TablesFor(const Rules& rules, std::span<const Card> deck, int bet,
                                            std::shared_ptr<const HoldTables> have, int threads) {
    if (!HoldTables::CountsApply(rules)) return nullptr;
    if (have != nullptr && have->CountsFit(rules, deck))
        return have->Fits(rules, deck, bet) ? have : have->Repriced(rules, bet);
    return HoldTables::Build(rules, deck, bet, threads);
}

std::optional<HoldChoice> AnalyzeHandByTables(const HoldTables& tables, const Rules& rules,
                                              const HoldInput& input, HandStatsWork& work,
                                              HoldResults& h, bool bestLines, bool everyLine) {
    assert(IsConsistentInput(rules, input));
    std::array<int, 5> indices{};
    if (!tables.IndicesOf(input.hand, indices)) return std::nullopt;
    if (rules.variant.sneakPeak) {
        // Every option counted by the tables, then chosen as the closed form chooses.
        const int preview = tables.PreviewIndex(indices, input.draw.rank[0], input.draw.suit[0]);
        if (preview < 0) return std::nullopt;
        SneakPeakCounts counted;
        tables.SneakPeakCountsOf(indices, preview, counted);
        h.heldPayLine.fill(-1);
        h.heldAces.fill(0);
        h.drawAgainLine.fill(-1);
        h.exactEnumeration = false;
        return AnalyzeSneakPeak(rules, input, work, h, &counted);
    }
    const TableHand hand = HoldTables::HandOf(indices);
    // The double draw's pass reads every hold's line counts, and so does the count of the places.
    const bool doubleDraw = rules.variant.doubleDraw;
    const bool places = rules.variant.acesBonusOrder || ReadsPlaces(rules);
    everyLine = everyLine || doubleDraw || places;
    HoldSums sums;
    if (everyLine) {
        tables.AllLineCounts(hand, sums, h.holdLineCounts);
    } else {
        tables.Sums(hand, sums);
        for (auto& row : h.holdLineCounts) row.fill(0);
    }
    if (places) tables.CountPlaces(rules, input, indices, work, sums, h.holdLineCounts);

    const double coin = input.coinValue;
    const int bet = input.bet;
    h.heldPayLine.fill(-1);
    h.heldAces.fill(0);
    h.drawAgainLine.fill(-1);
    h.peekPosition.fill(0);
    h.exactEnumeration = false;
    for (int m = 0; m < 31; ++m) {
        const int draws = sums.draws[m];
        h.holdDraws[m] = draws;
        h.holdLosers[m] = draws - sums.winners[m];
        h.holdCardsDrawn[m] = 5 - kSetSize[m];
        h.holdValue[m] = static_cast<double>(sums.pay[m]) / draws * coin;
    }
    // Holding all five: the dealt hand's line, booked as the closed form books it.
    HoldChoice choice;
    // (The hand as dealt, place by place, where a line reads the places.)
    const int line = places ? FindPayLine(rules, input.hand, work) : tables.FinalLine(hand);
    choice.patLine = line;
    choice.patLineKnown = true;
    h.holdDraws[31] = 1;
    h.holdCardsDrawn[31] = 0;
    h.holdLosers[31] = line < 0 ? 1 : 0;
    h.holdValue[31] = 0.0;
    h.holdLineCounts[31].fill(0);
    if (line >= 0) {
        h.holdLineCounts[31][line] = 1;
        h.holdValue[31] = LineValue(rules, bet, line, 1, 1) * coin;
    }
    SetUpDeckLeft(tables.FullDeck(), input.hand, work);

    h.bestValue = h.holdValue[0];
    choice.bestHold = HoldMask();
    for (int m = 1; m < kHoldMasks; ++m) UpdateBestHold(h, choice.bestHold, HoldMask(m));
    if (doubleDraw) {
        // Valued as the closed form values it: the first draw's counts, then the second draw.
        DoubleDrawPass(rules, input.hand, bet, coin, work, h, choice.bestHold);
        return choice;
    }

    if (bestLines) {
        // The line counts of the best hold, and its value summed line by line as the closed form
        // sums it. Holds within rounding of the best are summed so too and best play is chosen
        // again, so that whole-game results keep the closed form's choice among holds of equal
        // value, which rounding decides there.
        const double top = h.bestValue;
        const double near = 1e-9 * std::max(1.0, std::abs(top));
        const int lineCount = LineCount(rules.payTable);
        int nearHolds = h.holdValue[31] < top - near ? 0 : 1;
        for (int m = 0; m < 31; ++m) {
            if (h.holdValue[m] < top - near) continue;
            ++nearHolds;
            if (!everyLine) tables.LineCounts(hand, HoldMask(m), h.holdLineCounts[m]);
            double value = 0.0;
            for (int l = 0; l < lineCount; ++l)
                value += LineValue(rules, bet, l, h.holdLineCounts[m][l], h.holdDraws[m]);
            h.holdValue[m] = value * coin;
        }
        if (nearHolds == 1) {
            // The best hold alone within rounding: it stays the best, at its summed value.
            h.bestValue = h.holdValue[choice.bestHold.Bits()];
        } else {
            h.bestValue = h.holdValue[0];
            choice.bestHold = HoldMask();
            for (int m = 1; m < kHoldMasks; ++m) UpdateBestHold(h, choice.bestHold, HoldMask(m));
        }
    }
    return choice;
}

}  // namespace quintor

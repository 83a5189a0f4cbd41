#include "strategy/table_engine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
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

// Colex rank of the set c[0] < ... < c[k-1] without its element `skip` (-1: none).
int RankWithout(const int* c, int k, int skip) {
    int r = 0;
    int place = 1;
    for (int i = 0; i < k; ++i) {
        if (i == skip) continue;
        r += kBinomial[c[i]][place++];
    }
    return r;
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
// equal or not (flushes), except the red/black line; and every card's wild flag follows its rank.
bool SuitsSymmetric(const Rules& rules, std::span<const Card> deck) {
    if (rules.variant.oneEyedJacks) return false;
    const int lines = LineCount(rules.payTable);
    for (int i = 0; i < lines; ++i) {
        if (rules.payTable.lines[i].rank == kAllRedBlack) return false;
    }
    std::array<int, kKing + 1> wild;
    wild.fill(-1);
    for (const Card& c : deck) {
        if (c.rank < 0 || c.rank > kKing) return false;
        if (wild[c.rank] == -1) wild[c.rank] = c.wild;
        if (wild[c.rank] != c.wild) return false;
    }
    return true;
}

// The lines of hands already evaluated, by a key that is the same for hands that differ only by a
// renaming of the four suits: per suit the set of its ranks, the four sets sorted, with the jokers
// and the Ace of Stars beside them. One word per slot (the key above the line), so a look-up
// touches one cache line.
struct SuitMemo {
    static constexpr int kBits = 19;
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;

    explicit SuitMemo(bool use) : on(use) {
        if (on) slots.assign(kSlots, 0);
    }

    static std::uint64_t KeyOf(std::span<const Card> cards, const int* c) {
        std::array<std::uint64_t, 6> bySuit{};
        std::uint64_t jokers = 0;
        for (int k = 0; k < 5; ++k) {
            const Card& card = cards[c[k]];
            if (card.rank == kJokerRank)
                ++jokers;
            else
                bySuit[card.suit] |= std::uint64_t{1} << (card.rank - 1);
        }
        std::uint64_t a = bySuit[kSpades], b = bySuit[kHearts], d = bySuit[kClubs],
                      e = bySuit[kDiamonds];
        if (a < b) std::swap(a, b);
        if (d < e) std::swap(d, e);
        if (a < d) std::swap(a, d);
        if (b < e) std::swap(b, e);
        if (b < d) std::swap(b, d);
        // Four 13-bit sets, three bits of jokers, one for the Ace of Stars: 56 bits.
        return (a << 43) | (b << 30) | (d << 17) | (e << 4) | (jokers << 1) |
               (bySuit[kStars] != 0 ? 1 : 0);
    }

    // The line stored for the key, or kUnknown.
    static constexpr int kUnknown = -2;
    int Find(std::uint64_t key, std::size_t& slot) const {
        const std::uint64_t stored = (key + 1) << 8;  // a free slot is 0
        slot = (key * 0x9E3779B97F4A7C15ull) >> (64 - kBits);
        for (;;) {
            const std::uint64_t s = slots[slot];
            if (s == 0) return kUnknown;
            if ((s & ~std::uint64_t{0xff}) == stored) return static_cast<int>(s & 0xff) - 1;
            slot = (slot + 1) & (kSlots - 1);
        }
    }
    // Stores the line in the free slot Find gave, unless the memo is three quarters full.
    void Store(std::uint64_t key, std::size_t slot, int line) {
        if (used >= kSlots / 4 * 3) return;
        slots[slot] = ((key + 1) << 8) | static_cast<std::uint64_t>(line + 1);
        ++used;
    }

    bool on;
    std::size_t used = 0;
    std::vector<std::uint64_t> slots;
};

}  // namespace

struct HoldTables::Counts {
    TableKey key;
    int deckSize = 0;
    int lines = 0;
    // Sets of k <= 4 cards start at offset[k] in `wins` (and times `lines` in lineCounts).
    std::array<int, 6> offset{};
    std::vector<std::int8_t> fiveLine;  // the line of each five-card set, -1 none
    std::vector<std::int32_t> lineCounts;
    std::vector<std::int32_t> wins;
    // Deck index by rank and suit code, -1 none; the jokers in deck order.
    std::array<std::array<std::int8_t, 6>, kKing + 1> indexOf{};
    std::array<std::int8_t, 5> jokers{};
    int jokerCount = 0;
};

bool HoldTables::Applies(const Rules& rules) {
    const VariantFacts& v = rules.variant;
    // Every final hand is paid once, whatever the order of its cards and with one hand to hold.
    if (v.sneakPeak || v.pickEmPiles || v.acesBonusOrder || v.doubleDraw) return false;
    const PayTable& table = rules.payTable;
    if (table.deckSize < 52 || table.deckSize > kMaxDeckSize) return false;
    const int n = LineCount(table);
    for (int i = 0; i < n; ++i) {
        if (table.lines[i].rank == kFourAcesBonus) return false;
    }
    return true;
}

std::shared_ptr<const HoldTables> HoldTables::Build(const Rules& rules, std::span<const Card> deck,
                                                    int bet) {
    if (!Applies(rules) || deck.size() != static_cast<std::size_t>(rules.payTable.deckSize))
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

    // Every final hand, paid once.
    const auto work = std::make_unique<HandStatsWork>();
    HandCards hand;
    auto place = [&](int p, int index) {
        const Card& c = deck[index];
        hand.rank[p] = c.rank;
        hand.suit[p] = c.suit;
        hand.wild[p] = c.wild;
    };
    auto evaluate = [&] { return FindPayLine(rules, hand, *work); };
    // When renaming the four suits cannot change a pay, hands that differ only so are paid once.
    SuitMemo memo(SuitsSymmetric(rules, deck));
    std::int32_t* four = t.lineCounts.data() + static_cast<std::size_t>(t.offset[4]) * lines;
    int rank5 = 0;
    int c[5];
    for (c[4] = 4; c[4] < n; ++c[4]) {
        place(4, c[4]);
        for (c[3] = 3; c[3] < c[4]; ++c[3]) {
            place(3, c[3]);
            for (c[2] = 2; c[2] < c[3]; ++c[2]) {
                place(2, c[2]);
                for (c[1] = 1; c[1] < c[2]; ++c[1]) {
                    place(1, c[1]);
                    for (c[0] = 0; c[0] < c[1]; ++c[0], ++rank5) {
                        std::uint64_t key = 0;
                        std::size_t slot = 0;
                        int line = SuitMemo::kUnknown;
                        if (memo.on) {
                            key = SuitMemo::KeyOf(deck, c);
                            line = memo.Find(key, slot);
                        }
                        if (line == SuitMemo::kUnknown) {
                            place(0, c[0]);
                            line = evaluate();
                            if (memo.on) memo.Store(key, slot, line);
                        }
                        t.fiveLine[rank5] = static_cast<std::int8_t>(line);
                        if (line < 0) continue;
                        for (int skip = 0; skip < 5; ++skip)
                            ++four[static_cast<std::size_t>(RankWithout(c, 5, skip)) * lines +
                                   line];
                    }
                }
            }
        }
    }

    // Smaller sets from the next size up: the final hands containing a k-set S are counted once by
    // each of their 5 - k cards outside S, through the (k+1)-set that card adds.
    for (int k = 4; k >= 1; --k) {
        int set[5];
        for (int i = 0; i < k; ++i) set[i] = i;
        const std::int32_t* upper =
            t.lineCounts.data() + static_cast<std::size_t>(t.offset[k]) * lines;
        std::int32_t* lower =
            t.lineCounts.data() + static_cast<std::size_t>(t.offset[k - 1]) * lines;
        int r = 0;
        do {
            const std::int32_t* row = upper + static_cast<std::size_t>(r) * lines;
            for (int skip = 0; skip < k; ++skip) {
                std::int32_t* to =
                    lower + static_cast<std::size_t>(RankWithout(set, k, skip)) * lines;
                for (int l = 0; l < lines; ++l) to[l] += row[l];
            }
            ++r;
        } while (NextColex(set, k, n));
        const int divisor = 5 - (k - 1);
        for (int i = 0; i < kBinomial[n][k - 1] * lines; ++i) lower[i] /= divisor;
    }
    for (int s = 0; s < small; ++s) {
        std::int32_t w = 0;
        for (int l = 0; l < t.lines; ++l)
            w += t.lineCounts[static_cast<std::size_t>(s) * lines + l];
        t.wins[s] = w;
    }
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

namespace {

// The hand's cards in ascending order, their colex ranks by subset (bit j = the j-th smallest card)
// and the hold mask of each subset.
struct HandSets {
    std::array<int, kHoldMasks> rank{};
    std::array<int, kHoldMasks> mask{};
};

HandSets SetsOf(const std::array<int, 5>& hand) {
    std::array<int, 5> position{0, 1, 2, 3, 4};
    std::sort(position.begin(), position.end(), [&](int a, int b) { return hand[a] < hand[b]; });
    HandSets s;
    for (unsigned b = 1; b < kHoldMasks; ++b) {
        const int high = std::bit_width(b) - 1;
        const unsigned rest = b & ~(1u << high);
        s.rank[b] = s.rank[rest] + kBinomial[hand[position[high]]][kSetSize[b]];
        s.mask[b] = s.mask[rest] | HoldBit(position[high]);
    }
    return s;
}

}  // namespace

void HoldTables::Sums(const std::array<int, 5>& hand, HoldSums& out) const {
    const Counts& t = *counts_;
    const HandSets s = SetsOf(hand);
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
    const int line = t.fiveLine[s.rank[31]];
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
        const int m = s.mask[b];
        out.pay[m] = pay[b];
        out.winners[m] = win[b];
        out.draws[m] = kBinomial[left][5 - kSetSize[b]];
    }
}

void HoldTables::LineCounts(const std::array<int, 5>& hand, HoldMask hold,
                            std::array<int, kMaxPayLines>& counts) const {
    const int mask = hold.Bits();
    const Counts& t = *counts_;
    const HandSets s = SetsOf(hand);
    const int lines = std::max(t.lines, 1);
    unsigned held = 0;
    for (unsigned b = 1; b < kHoldMasks; ++b) {
        if (kSetSize[b] == 1 && (s.mask[b] & mask) != 0) held |= b;
    }
    counts.fill(0);
    const int heldCount = kSetSize[held];
    for (unsigned b = held; b < kHoldMasks; b = (b + 1) | held) {
        const int sign = (kSetSize[b] - heldCount) % 2 == 0 ? 1 : -1;
        if (b == 31) {
            const int line = t.fiveLine[s.rank[31]];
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
    return counts_->fiveLine[SetsOf(hand).rank[31]];
}

bool HoldTables::IndicesOf(const std::array<int, 5>& ranks, const std::array<int, 5>& suits,
                           std::array<int, 5>& indices) const {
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

std::size_t HoldTables::Bytes() const {
    const Counts& t = *counts_;
    return sizeof(HoldTables) + sizeof(Counts) + t.fiveLine.size() * sizeof(std::int8_t) +
           t.lineCounts.size() * sizeof(std::int32_t) + t.wins.size() * sizeof(std::int32_t) +
           smallSetSums_.size() * sizeof(BigSums) + setSums_.size() * sizeof(SetSums);
}

std::shared_ptr<const HoldTables> TablesFor(const Rules& rules, std::span<const Card> deck, int bet,
                                            std::shared_ptr<const HoldTables> have) {
    if (!HoldTables::Applies(rules)) return nullptr;
    if (have != nullptr && have->CountsFit(rules, deck))
        return have->Fits(rules, deck, bet) ? have : have->Repriced(rules, bet);
    return HoldTables::Build(rules, deck, bet);
}

std::optional<HoldChoice> AnalyzeHandByTables(const HoldTables& tables, const Rules& rules,
                                              const HoldInput& input, HandStatsWork& work,
                                              HoldResults& h, bool bestLines) {
    assert(IsConsistentInput(rules, input));
    std::array<int, 5> hand{};
    if (!tables.IndicesOf(input.hand.rank, input.hand.suit, hand)) return std::nullopt;
    HoldSums sums;
    tables.Sums(hand, sums);

    const double coin = input.coinValue;
    const int bet = input.bet;
    for (auto& row : h.holdLineCounts) row.fill(0);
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
    const int line = tables.FinalLine(hand);
    choice.patLine = line;
    choice.patLineKnown = true;
    h.holdDraws[31] = 1;
    h.holdCardsDrawn[31] = 0;
    h.holdLosers[31] = line < 0 ? 1 : 0;
    h.holdValue[31] = 0.0;
    if (line >= 0) {
        h.holdLineCounts[31][line] = 1;
        h.holdValue[31] = LineValue(rules, bet, line, 1, 1) * coin;
    }
    SetUpDeckLeft(rules, input.hand, work);

    h.bestValue = h.holdValue[0];
    choice.bestHold = HoldMask();
    for (int m = 1; m < kHoldMasks; ++m) UpdateBestHold(h, choice.bestHold, HoldMask(m));

    if (bestLines) {
        // The line counts of the best hold, and its value summed line by line as the closed form
        // sums it. Holds within rounding of the best are summed so too and best play is chosen
        // again, so that whole-game results keep the closed form's choice among holds of equal
        // value, which rounding decides there.
        const double top = h.bestValue;
        const double near = 1e-9 * std::max(1.0, std::abs(top));
        const int lineCount = LineCount(rules.payTable);
        for (int m = 0; m < 31; ++m) {
            if (h.holdValue[m] < top - near) continue;
            tables.LineCounts(hand, HoldMask(m), h.holdLineCounts[m]);
            double value = 0.0;
            for (int l = 0; l < lineCount; ++l)
                value += LineValue(rules, bet, l, h.holdLineCounts[m][l], h.holdDraws[m]);
            h.holdValue[m] = value * coin;
        }
        h.bestValue = h.holdValue[0];
        choice.bestHold = HoldMask();
        for (int m = 1; m < kHoldMasks; ++m) UpdateBestHold(h, choice.bestHold, HoldMask(m));
    }
    return choice;
}

}  // namespace quintor

#include "game_analysis/suit_classes.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <numeric>

#include "game/combinatorics.h"

namespace quintor {

namespace {

using Suits = std::array<std::uint8_t, 5>;

constexpr char kJokerLetter = 'J';
constexpr char kHiddenLetter = '_';
constexpr char kAceLetter = 'A';

bool Suitless(char letter) {
    return letter == kJokerLetter || letter == kHiddenLetter;
}

// How the positions of a shape take suits.
struct Layout {
    std::array<char, 5> letter{};
    // Positions of one letter in one block are interchangeable: their suits form a set, written in
    // ascending order. Pick 'Em has three blocks (kept pair, hidden card, shown piles), every other
    // game one (a hand is a set of cards).
    std::array<int, 5> block{};
    std::array<int, 5> highSuit{};  // suits run 1..highSuit; 0 for a suitless position
};

Layout LayoutOf(std::string_view shape, SuitTableKind kind) {
    assert(shape.size() == 5);
    Layout layout;
    for (int p = 0; p < 5; ++p) {
        const char c = shape[p];
        layout.letter[p] = c;
        if (kind == SuitTableKind::kPickEm) layout.block[p] = p < 2 ? 0 : (p == 2 ? 1 : 2);
        if (Suitless(c))
            layout.highSuit[p] = 0;
        else if (c == kAceLetter && kind == SuitTableKind::kFiveAces)
            layout.highSuit[p] = 5;
        else
            layout.highSuit[p] = 4;
    }
    return layout;
}

bool SameGroup(const Layout& layout, int i, int j) {
    return layout.letter[i] == layout.letter[j] && !Suitless(layout.letter[i]);
}

// Real cards: equal ranks need distinct suits, and a set of interchangeable positions is written
// once, in ascending suit order.
bool Valid(const Layout& layout, const Suits& s) {
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            if (!SameGroup(layout, i, j)) continue;
            if (s[i] == s[j]) return false;
            if (layout.block[i] == layout.block[j] && s[i] > s[j]) return false;
        }
    }
    return true;
}

// Re-sorts the suits of each set of interchangeable positions.
void SortSets(const Layout& layout, Suits& s) {
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            if (SameGroup(layout, i, j) && layout.block[i] == layout.block[j] && s[i] > s[j]) {
                std::swap(s[i], s[j]);
            }
        }
    }
}

// The smallest assignment reachable by renaming suits 1..4: one key per class.
Suits ClassKey(const Layout& layout, const Suits& s) {
    std::array<std::uint8_t, 4> perm{1, 2, 3, 4};
    Suits best{};
    bool first = true;
    do {
        Suits t = s;
        for (auto& suit : t) {
            if (suit >= 1 && suit <= 4) suit = perm[suit - 1];
        }
        SortSets(layout, t);
        if (first || t < best) best = t;
        first = false;
    } while (std::next_permutation(perm.begin(), perm.end()));
    return best;
}

std::array<int, 4> SuitUse(const Suits& s) {
    std::array<int, 4> use{};
    for (const auto suit : s) {
        if (suit >= 1 && suit <= 4) ++use[suit - 1];
    }
    return use;
}

std::array<int, 4> SortedUse(const Suits& s) {
    std::array<int, 4> use = SuitUse(s);
    std::sort(use.begin(), use.end(), std::greater<>());
    return use;
}

// The hand that shows a class: the most used suit is spades, the next hearts and so on, then the
// smallest such assignment.
Suits Representative(const std::vector<Suits>& members) {
    const Suits* best = nullptr;
    for (const Suits& m : members) {
        const std::array<int, 4> use = SuitUse(m);
        if (!std::is_sorted(use.begin(), use.end(), std::greater<>())) continue;
        if (best == nullptr || m < *best) best = &m;
    }
    assert(best != nullptr);
    return *best;
}

// The second hand of an Ace$ class: the smallest hand of the class whose aces, read in position
// order, have other suits (with four aces only their order can differ).
Suits SecondAceHand(const Layout& layout, const std::vector<Suits>& members, const Suits& rep) {
    std::vector<int> acePositions;
    for (int p = 0; p < 5; ++p) {
        if (layout.letter[p] == kAceLetter) acePositions.push_back(p);
    }
    auto aceSuits = [&](const Suits& s) {
        Suits a{};
        for (const int p : acePositions) a[p] = s[p];
        return a;
    };
    const Suits repAces = aceSuits(rep);
    Suits best{};
    bool found = false;
    for (const Suits& m : members) {
        std::vector<std::uint8_t> suits;
        for (const int p : acePositions) suits.push_back(m[p]);
        std::sort(suits.begin(), suits.end());
        do {
            Suits candidate = m;
            for (std::size_t i = 0; i < acePositions.size(); ++i) {
                candidate[acePositions[i]] = suits[i];
            }
            if (aceSuits(candidate) == repAces) continue;
            if (!found || candidate < best) best = candidate;
            found = true;
        } while (std::next_permutation(suits.begin(), suits.end()));
    }
    assert(found);
    return best;
}

// Pick 'Em: how often the walk meets this layout of a rank pattern. The walk visits the six ways to
// choose the kept pair from the four shown cards by position, so a layout that keeps one of several
// equal ranks comes up once per choice of the kept ones, and each visit gets its share of deals.
// Jokers are left out: the tables count them as one kind of card, and the visits of a layout that
// keeps some of a hand's jokers are the ways to tell which of them are kept.
int WalkRepeats(const Layout& layout) {
    int repeats = 1;
    std::string seen;
    for (int p = 0; p < 5; ++p) {
        const char c = layout.letter[p];
        if (Suitless(c) || seen.find(c) != std::string::npos) continue;
        seen.push_back(c);
        int total = 0;
        int kept = 0;
        for (int q = 0; q < 5; ++q) {
            if (layout.letter[q] != c) continue;
            ++total;
            if (layout.block[q] == 0) ++kept;
        }
        repeats *= static_cast<int>(Binomial(total, kept));
    }
    return repeats;
}

struct Class {
    std::vector<Suits> members;
    Suits rep{};
    std::array<int, 4> use{};
};

}  // namespace

std::uint32_t SuitClassTable::TotalWeight() const {
    std::uint32_t total = 0;
    for (const SuitClass& e : entries) total += e.weight;
    return total;
}

SuitClassTable BuildSuitClassTable(std::string_view shape, SuitTableKind kind) {
    const Layout layout = LayoutOf(shape, kind);

    std::map<Suits, Class> byKey;
    Suits s{};
    // Odometer over the suits each position may take.
    auto advance = [&]() {
        for (int p = 4; p >= 0; --p) {
            if (s[p] < layout.highSuit[p]) {
                ++s[p];
                for (int q = p + 1; q < 5; ++q) s[q] = layout.highSuit[q] == 0 ? 0 : 1;
                return true;
            }
        }
        return false;
    };
    for (int p = 0; p < 5; ++p) s[p] = layout.highSuit[p] == 0 ? 0 : 1;
    do {
        if (Valid(layout, s)) byKey[ClassKey(layout, s)].members.push_back(s);
    } while (advance());

    std::vector<Class> classes;
    classes.reserve(byKey.size());
    for (auto& [key, c] : byKey) {
        c.rep = Representative(c.members);
        c.use = SortedUse(c.rep);
        classes.push_back(std::move(c));
    }
    // Fewest suits first (the flush), then the four-and-one splits and so on, each group in
    // ascending order of its hands.
    std::sort(classes.begin(), classes.end(), [](const Class& a, const Class& b) {
        if (a.use != b.use) return a.use > b.use;
        return a.rep < b.rep;
    });

    SuitClassTable table;
    table.shape = std::string(shape);
    table.kind = kind;
    table.classes = static_cast<int>(classes.size());
    const int repeats = kind == SuitTableKind::kPickEm ? WalkRepeats(layout) : 1;
    const bool firstTable = kind == SuitTableKind::kStandard && shape == "abcde";
    for (const Class& c : classes) {
        const auto size = static_cast<std::uint32_t>(c.members.size());
        assert(size % repeats == 0);
        if (firstTable && c.use[0] == 5) {
            // The flush: all spades and all clubs, half the class each.
            table.entries.push_back({size / 2, {1, 1, 1, 1, 1}});
            table.entries.push_back({size / 2, {3, 3, 3, 3, 3}});
        } else if (kind == SuitTableKind::kAcesBonus) {
            // The aces' suits matter in these games: two hands of the class with different aces.
            assert(size % 2 == 0);
            table.entries.push_back({size / 2, c.rep});
            table.entries.push_back({size / 2, SecondAceHand(layout, c.members, c.rep)});
        } else {
            table.entries.push_back({size / repeats, c.rep});
        }
    }
    return table;
}

SuitClassCatalogue::SuitClassCatalogue() {
    struct Spec {
        const char* shape;
        SuitTableKind kind;
    };
    using K = SuitTableKind;
    static constexpr Spec kShapes[] = {
        // No joker in the hand.
        {"abcde", K::kStandard},
        {"ppabc", K::kStandard},
        {"ppqqa", K::kStandard},
        {"tttab", K::kStandard},
        {"tttpp", K::kStandard},
        {"qqqqa", K::kStandard},
        // Jokers first.
        {"Jabcd", K::kStandard},
        {"Jppab", K::kStandard},
        {"Jppqq", K::kStandard},
        {"Jttta", K::kStandard},
        {"Jqqqq", K::kStandard},
        {"JJabc", K::kStandard},
        {"JJppa", K::kStandard},
        {"JJttt", K::kStandard},
        {"JJJab", K::kStandard},
        {"JJJpp", K::kStandard},
        {"JJJJa", K::kStandard},
        {"JJJJJ", K::kStandard},
        // Five aces: a hand with aces.
        {"Abcde", K::kFiveAces},
        {"AAabc", K::kFiveAces},
        {"ppAab", K::kFiveAces},
        {"AAppa", K::kFiveAces},
        {"ppqqA", K::kFiveAces},
        {"AAAab", K::kFiveAces},
        {"tttAa", K::kFiveAces},
        {"AAApp", K::kFiveAces},
        {"tttAA", K::kFiveAces},
        {"AAAAa", K::kFiveAces},
        {"qqqqA", K::kFiveAces},
        {"AAAAA", K::kFiveAces},
        // Ace$ Bonus: a hand with aces.
        {"Abcde", K::kAcesBonus},
        {"AAabc", K::kAcesBonus},
        {"AAppa", K::kAcesBonus},
        {"AAAab", K::kAcesBonus},
        {"AAApp", K::kAcesBonus},
        {"AAAAa", K::kAcesBonus},
        // Pick 'Em, by which of the four shown positions hold equal ranks.
        {"ab_cd", K::kPickEm},
        {"aa_bc", K::kPickEm},
        {"ab_ac", K::kPickEm},
        {"ab_ca", K::kPickEm},
        {"ab_bc", K::kPickEm},
        {"ab_cb", K::kPickEm},
        {"ab_cc", K::kPickEm},
        {"aa_bb", K::kPickEm},
        {"ab_ab", K::kPickEm},
        {"aa_ab", K::kPickEm},
        {"aa_ba", K::kPickEm},
        {"ab_aa", K::kPickEm},
        {"ab_bb", K::kPickEm},
        {"aa_aa", K::kPickEm},
    };
    tables_.reserve(std::size(kShapes));
    for (const Spec& spec : kShapes) tables_.push_back(BuildSuitClassTable(spec.shape, spec.kind));
    // Pick 'Em hands with jokers: every way to show one to four jokers among the four shown
    // positions, the natural ones named by first appearance.
    constexpr std::array<int, 4> kShown{0, 1, 3, 4};
    for (int code = 0; code < 5 * 5 * 5 * 5; ++code) {
        std::string shape = "_____";
        std::array<int, 4> pick{};
        for (int i = 0, c = code; i < 4; ++i, c /= 5) pick[i] = c % 5;  // 4: a joker
        int named = 0;
        bool canonical = true;
        bool joker = false;
        for (int i = 0; i < 4; ++i) {
            if (pick[i] == 4) {
                shape[kShown[i]] = kJokerLetter;
                joker = true;
                continue;
            }
            if (pick[i] > named) canonical = false;
            if (pick[i] == named) ++named;
            shape[kShown[i]] = static_cast<char>('a' + pick[i]);
        }
        if (joker && canonical) tables_.push_back(BuildSuitClassTable(shape, K::kPickEm));
    }
}

const SuitClassTable* SuitClassCatalogue::Find(std::string_view shape, SuitTableKind kind) const {
    for (const SuitClassTable& t : tables_) {
        if (t.kind == kind && t.shape == shape) return &t;
    }
    return nullptr;
}

}  // namespace quintor

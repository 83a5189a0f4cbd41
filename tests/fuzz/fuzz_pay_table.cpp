// The pay table as typed into its section. Each input line goes through the list splitting, which
// must agree with the C library's reading of each piece; then the lines become, in order, the
// values of the table keys (Type, Jokers, UsesWilds, WildCard, MinPair, MaxBet, CharlieBonus,
// RBBonus, SpinBonus, TgtBonus, PayLines) and of eight keys per pay line (Rank, Descr, Payout,
// MaxPayout, BonusQuads, Trailer, WildsOK, and PayLine%iWon in the game file). The loaded table
// must hold only values a game can use, and its deck must build.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/deck.h"
#include "game/hand_rank.h"
#include "game/pay_table.h"
#include "store/decimal.h"
#include "store/list_split.h"
#include "store/profile_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace quintor::fuzz {
namespace {

constexpr const char* kTableKeys[] = {"Type",      "Jokers",   "UsesWilds",    "WildCard",
                                      "MinPair",   "MaxBet",   "CharlieBonus", "RBBonus",
                                      "SpinBonus", "TgtBonus", "PayLines"};
constexpr const char* kLineKeys[] = {"Rank",       "Descr",   "Payout",  "MaxPayout",
                                     "BonusQuads", "Trailer", "WildsOK", "PayLine"};
constexpr int kLineKeyCount = 8;
constexpr int kMaxInputLines = 11 + 20 * kLineKeyCount;

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == ';' || c == ':';
}

// The C library's reading of a decimal piece, saturated to int: the reference for ParseDecimal.
int ReferenceDecimal(std::string_view piece) {
    const std::string text(
        piece);  // strtoll stops at a NUL like ParseDecimal stops at any non-digit
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void CheckSplit(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSeparator(text[i])) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));

    constexpr int kSentinel = 0x7eadbeef;
    for (const std::size_t places : {0, 1, 5, 13, 64}) {
        std::vector<int> out(places + 2, kSentinel);
        const int n = SplitList(text, std::span<int>(out.data() + 1, places));
        FUZZ_CHECK(n >= 0 && static_cast<std::size_t>(n) == std::min(places, pieces.size()));
        FUZZ_CHECK(out.front() == kSentinel && out.back() == kSentinel);
        for (int i = 0; i < n; ++i) {
            FUZZ_CHECK(out[i + 1] == ReferenceDecimal(pieces[i]));
            FUZZ_CHECK(out[i + 1] == ParseDecimal(pieces[i]));
        }
        for (std::size_t i = static_cast<std::size_t>(n); i < places; ++i) {
            FUZZ_CHECK(out[i + 1] == kSentinel);  // places beyond the count are left alone
        }
    }
}

// A rank list as the table keeps it: rank codes 0..14 from the front, -1 after them.
template <std::size_t N>
int CheckRankList(const std::array<int, N>& places) {
    int stored = 0;
    bool ended = false;
    for (const int r : places) {
        if (r == -1) {
            ended = true;
            continue;
        }
        FUZZ_CHECK(!ended && r >= 0 && r <= 14);
        ++stored;
    }
    return stored;
}

void CheckTable(const PayTable& t, int declaredLines) {
    FUZZ_CHECK(t.type >= 1 && t.type <= 6);
    FUZZ_CHECK(t.jokers >= 0 && t.jokers <= 5);
    FUZZ_CHECK(t.deckSize >= 52 && t.deckSize <= 57);
    FUZZ_CHECK(t.deckSize == (t.type == 2 ? 53 : 52 + t.jokers));
    FUZZ_CHECK(t.wildCount == t.jokers + 4 * CheckRankList(t.wildRanks));
    FUZZ_CHECK(t.usesWilds == 0 || t.usesWilds == 1);
    FUZZ_CHECK(t.minPair >= 0 && t.minPair <= 15);
    FUZZ_CHECK(t.maxBet >= 1 && t.maxBet <= 5);
    for (const int flag : {t.charlieBonus, t.rbBonus, t.spinBonus, t.tgtBonus}) {
        FUZZ_CHECK(flag == 0 || flag == 1);
    }
    FUZZ_CHECK(t.payLineCount >= 0 && t.payLineCount <= kMaxPayLines);
    FUZZ_CHECK(t.lines.size() == static_cast<std::size_t>(t.payLineCount));
    FUZZ_CHECK(t.refusedLines >= 0);
    FUZZ_CHECK(t.payLineCount + t.refusedLines == std::max(declaredLines, 0));
    for (const PayLine& line : t.lines) {
        FUZZ_CHECK(line.rank >= 0 && line.rank < kHandRankCount);
        const HandRank& shape = kHandRanks[line.rank];
        FUZZ_CHECK(line.pairMatches == shape.pairMatches);
        FUZZ_CHECK(line.straightLinks == shape.straightLinks);
        FUZZ_CHECK(line.suitMatches == shape.suitMatches);
        FUZZ_CHECK(line.royalCards == shape.royalCards);
        FUZZ_CHECK(line.wildsNeeded == shape.wildsNeeded);
        FUZZ_CHECK(line.descr.size() <= 80 && line.shortDescr.size() <= 10);
        FUZZ_CHECK(line.payout >= 0 && line.payout <= kMaxPayPerCoin);
        FUZZ_CHECK(line.maxPayout >= 0 && line.maxPayout <= kMaxBetCoins * kMaxPayPerCoin);
        CheckRankList(line.bonusQuads);
        CheckRankList(line.trailer);
        FUZZ_CHECK(line.wildsOk == 0 || line.wildsOk == 1);
    }
}

bool SameLine(const PayLine& a, const PayLine& b) {
    return a.rank == b.rank && a.descr == b.descr && a.shortDescr == b.shortDescr &&
           a.payout == b.payout && a.maxPayout == b.maxPayout && a.bonusQuads == b.bonusQuads &&
           a.trailer == b.trailer && a.wildsOk == b.wildsOk;
}

bool SameTable(const PayTable& a, const PayTable& b) {
    return a.payLineCount == b.payLineCount && a.type == b.type && a.jokers == b.jokers &&
           a.usesWilds == b.usesWilds && a.wildRanks == b.wildRanks && a.wildCount == b.wildCount &&
           a.deckSize == b.deckSize && a.minPair == b.minPair && a.maxBet == b.maxBet &&
           a.charlieBonus == b.charlieBonus && a.rbBonus == b.rbBonus &&
           a.spinBonus == b.spinBonus && a.tgtBonus == b.tgtBonus &&
           a.refusedLines == b.refusedLines && a.lines.size() == b.lines.size() &&
           std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(), SameLine);
}

void CheckDeck(const PayTable& t) {
    Deck deck;
    deck.Bind(t.Rules());
    deck.Build(t.jokers);
    FUZZ_CHECK(deck.Size() == t.deckSize);
    for (int i = 0; i < deck.Size(); ++i) {
        const Card& c = deck.cards[i];
        FUZZ_CHECK(c.rank >= 0 && c.rank <= 13 && c.suit >= 0 && c.suit <= 5);
        FUZZ_CHECK(deck.order[i] >= 0 && deck.order[i] < deck.Size());
    }
    const int card = deck.TakeRandomCard(0, 1, 2, 3, 4, -1);
    FUZZ_CHECK(card >= 5 && card < deck.Size());
}

}  // namespace
}  // namespace quintor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintor;
    using namespace quintor::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::vector<std::string_view> values;
    for (std::size_t start = 0; start <= input.size() && values.size() < kMaxInputLines;) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        values.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string_view v : values) CheckSplit(v);

    // Values are written as the lines of the section, as a hand-edited file would hold them.
    std::string settings = "[Fuzz(0)]\n";
    std::string game = "[Fuzz(0)]\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string value(values[i]);
        if (i < std::size(kTableKeys)) {
            settings += std::string(kTableKeys[i]) + "=" + value + "\n";
            continue;
        }
        const std::size_t line = (i - std::size(kTableKeys)) / kLineKeyCount;
        const std::size_t key = (i - std::size(kTableKeys)) % kLineKeyCount;
        const std::string n = std::to_string(line);
        if (key == kLineKeyCount - 1) {
            game += "PayLine" + n + "Won=" + value + "\n";
        } else {
            settings += std::string(kLineKeys[key]) + n + "=" + value + "\n";
        }
    }

    ScratchDir& dir = Scratch();
    ProfileFile store;
    const PayTableSource source{&store, dir.Put("settings.ini", settings),
                                dir.Put("game.qgm", game)};
    const int declared = store.GetInt("Fuzz(0)", "PayLines", 0, source.settingsFile);

    PayTable table;
    table.Load(source, "Fuzz", 0);
    CheckTable(table, declared);
    CheckDeck(table);

    // Loading again over a loaded table gives the same table; a missing table gives the empty
    // standard table, whatever was loaded before.
    PayTable reused = table;
    reused.Load(source, "Fuzz", 0);
    FUZZ_CHECK(SameTable(reused, table));
    reused.Load(source, "Fuzz", 1);
    CheckTable(reused, 0);
    FUZZ_CHECK(reused.lines.empty() && reused.type == 1 && reused.jokers == 0 &&
               reused.wildCount == 0 && reused.deckSize == 52 && reused.refusedLines == 0);
    return 0;
}

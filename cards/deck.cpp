#include "cards/deck.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <utility>

namespace quintor {

namespace {

// Five jokers and 52 suit cards make 57, which leaves slot 57 for the card back.
constexpr int kMaxJokers = 5;
constexpr int kFiveAcesType = 2;
constexpr int kOneEyedJacksType = 3;

constexpr const char* kRankNames[] = {"",  "Ace", "2", "3",  "4",    "5",     "6",
                                      "7", "8",   "9", "10", "Jack", "Queen", "King"};
constexpr const char* kSuitNames[] = {"", "Spades", "Hearts", "Clubs", "Diamonds", "Stars"};

Card MakeCard(int rank, int suit, const char* name) {
    Card card;
    card.rank = static_cast<std::int8_t>(rank);
    card.suit = static_cast<std::int8_t>(suit);
    std::snprintf(card.name.data(), card.name.size(), "%s", name);
    return card;
}

// The longest name, "Queen of Diamonds", takes 17 characters and the NUL, so it fits the 20 bytes.
Card MakeSuitCard(int rank, int suit) {
    Card card = MakeCard(rank, suit, "");
    std::snprintf(card.name.data(), card.name.size(), "%s of %s", kRankNames[rank],
                  kSuitNames[suit]);
    return card;
}

Card MakeJoker(int number) {
    Card card = MakeCard(kJokerRank, kJokerSuit, "");
    std::snprintf(card.name.data(), card.name.size(), "Joker %d", number);
    return card;
}

// Fills slots 0..kMaxDeckSize-1 in layout order; a card that would not fit is dropped, so an
// inconsistent pay table can never write over the card back.
class Layout {
  public:
    explicit Layout(std::array<Card, kDeckSlots>& cards) : cards_(cards) {}

    int Put(const Card& card) {
        if (next_ >= kMaxDeckSize) return kNoCard;
        cards_[next_] = card;
        return next_++;
    }

    // Ace to king of one suit; returns the slot of its ace.
    int PutSuit(int suit) {
        const int ace = Put(MakeSuitCard(kAce, suit));
        for (int rank = 2; rank <= kKing; ++rank) Put(MakeSuitCard(rank, suit));
        return ace;
    }

    int Count() const { return next_; }

  private:
    std::array<Card, kDeckSlots>& cards_;
    int next_ = 0;
};

}  // namespace

void Deck::Build(int jokers) {
    LayOut(jokers);
    for (int i = 0; i < kDeckSlots; ++i) order[i] = i;
    passesSinceDeal = 0;
    Reseed();
    Shuffle(kUniformPasses);
}

void Deck::LayOut(int jokers) {
    assert(rules.deckSize >= 52 && rules.deckSize <= kMaxDeckSize);
    jokers = std::clamp(jokers, 0, kMaxJokers);

    // Clearing first also drops the wild marks of an earlier layout, since the loop below is
    // skipped when usesWilds is 0.
    cards.fill(Card{});
    aceIndex.fill(kNoCard);

    // Jokers sit between the suits, Joker 4 on top; the Ace of Stars precedes the clubs.
    Layout layout(cards);
    // Each joker shifts the cards after it: with one joker the spades fill 0 to 12, Joker 1 takes
    // 13 and the Ace of Hearts 14; with four, Joker 4 takes 0 and the Ace of Spades 1.
    if (jokers >= 4) layout.Put(MakeJoker(4));
    aceIndex[0] = layout.PutSuit(kSpades);
    if (jokers >= 1) layout.Put(MakeJoker(1));
    aceIndex[1] = layout.PutSuit(kHearts);
    if (jokers >= 2) layout.Put(MakeJoker(2));
    if (rules.type == kFiveAcesType) aceIndex[4] = layout.Put(MakeSuitCard(kAce, kStars));
    aceIndex[2] = layout.PutSuit(kClubs);
    if (jokers >= 3) layout.Put(MakeJoker(3));
    aceIndex[3] = layout.PutSuit(kDiamonds);
    if (jokers >= 5) layout.Put(MakeJoker(5));
    cards[kCardBackIndex] = MakeCard(kJokerRank, kJokerSuit, "Card Back");

    const int inUse = InUse();
    // Too few cards would leave blank entries in play, and a blank Card has the joker's codes.
    assert(layout.Count() >= inUse);

    if (rules.usesWilds != 0) {
        for (int i = 0; i < inUse; ++i) {
            Card& card = cards[i];
            // Jokers count as wild here even when wildRanks is empty.
            bool wild = card.rank == kJokerRank;
            if (rules.type == kOneEyedJacksType && card.rank == kJack &&
                (card.suit == kSpades || card.suit == kHearts)) {
                wild = true;
            }
            for (const int wildRank : rules.wildRanks) {
                if (wildRank == -1) break;
                if (card.rank == wildRank) wild = true;
            }
            card.wild = wild ? 1 : 0;
        }
    }
}

void Deck::Reseed() {
    if (seeded_) {
        // The new seed is drawn before Seed overwrites the twister's state, so it depends only on
        // the stream so far.
        random.Seed(random.twister.NextBits());
    } else {
        // The seed is the calendar second; only its low 32 bits matter.
        random.Seed(static_cast<std::uint32_t>(clock->NowSeconds()));
    }
    shuffleCount = 0;
}

void Deck::SeedWith(std::uint32_t seed) {
    seeded_ = true;
    for (int i = 0; i < kDeckSlots; ++i) order[i] = i;
    passesSinceDeal = 0;
    random.Seed(seed);
    shuffleCount = 0;
}

void Deck::Shuffle(int passes) {
    if (shuffleCount >= kReseedAfterPasses) Reseed();
    const int n = InUse();
    std::array<double, kDeckSlots> units{};
    for (int pass = 0; pass < passes; ++pass) {
        // Every position but the last swaps with one drawn over the whole deck (the pass's draws
        // taken at once, in the order single draws would take them).
        if (n > 1) random.NextUnits(units.data(), n - 1);
        for (int i = 0; i < n - 1; ++i) {
            const int j = CombinedRandom::IntOfUnit(units[i], 0, n - 1);
            if (j != i) std::swap(order[i], order[j]);
        }
        ++shuffleCount;
        if (passesSinceDeal < kUniformPasses) ++passesSinceDeal;
    }
}

void Deck::ShuffleForDeal() {
    Shuffle(kUniformPasses - std::clamp(passesSinceDeal, 0, kUniformPasses));
    passesSinceDeal = 0;
}

int Deck::FindCard(int rank, int suit) const {
    const int n = InUse();
    for (int i = 0; i < n; ++i) {
        if (cards[i].rank == rank && cards[i].suit == suit) return i;
    }
    return kNoCard;
}

int Deck::TakeRandomCard(int c0, int c1, int c2, int c3, int c4, int x) {
    const int n = InUse();
    // At least 52 distinct cards against six exclusions, so the loop ends.
    assert(n > 6);
    if (n <= 6) return kNoCard;
    // Draws over the whole deck and tries again on an excluded card, leaving order as it is. Cards
    // already dealt are avoided only if the caller passes them; a -1 matches no card.
    for (;;) {
        const int position = random.RandomInt(0, n - 1);
        const int c = order[position];
        if (c != c0 && c != c1 && c != c2 && c != c3 && c != c4 && c != x) return c;
    }
}

// Size() returns the unclamped number, so loops over the card table use this one.
int Deck::InUse() const {
    return std::clamp(rules.deckSize, 0, kMaxDeckSize);
}

}  // namespace quintor

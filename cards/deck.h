#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "cards/card.h"
#include "cards/clock.h"
#include "cards/combined_random.h"

namespace quintor {

// What the deck reads from its game's pay table. The deck keeps a copy rather than a reference, so
// a copied game owns an independent deck that follows its own pay table.
struct DeckRules {
    int deckSize = 52;  // 52 plus jokers; 53 for the five-aces type
    int type = 1;       // game type of the pay table (2 five aces, 3 one-eyed jacks, ...)
    int usesWilds = 0;
    std::array<int, 5> wildRanks{-1, -1, -1, -1, -1};  // ends at the first -1
};

class Deck {
  public:
    static constexpr int kReseedAfterPasses = 200000000;
    // Passes that make the order uniform from any starting order: one pass is far from it (the
    // bottom card stays put about 37% of the time) and each further pass shrinks the error about
    // 2.8 times; after ten every card's chance of any position is within 0.2% of uniform
    // (shuffle_uniformity in bench/ computes it exactly for 52 and 57 cards).
    static constexpr int kUniformPasses = 10;

    // Takes the rules of the pay table just loaded; Build lays the cards out by them.
    void Bind(const DeckRules& newRules) { rules = newRules; }

    void Build(int jokers);  // LayOut, identity order, Reseed, Shuffle(kUniformPasses)
    // The card table alone: every card at its place by the rules, with its wild mark.
    void LayOut(int jokers);
    // Seed from the clock in whole seconds, or for a seeded deck from its own stream;
    // shuffleCount = 0.
    void Reseed();
    // Makes the deck repeat exactly from seed: the order back to the identity, the random source
    // seeded with it, and every later reseed (a Build, the pass limit) drawn from that stream
    // instead of the clock, so that a seeded run gives the same cards on any machine at any time.
    void SeedWith(std::uint32_t seed);
    bool Seeded() const { return seeded_; }
    void Shuffle(int passes);
    // Before cards are dealt from the top of the order: makes the passes still missing for
    // kUniformPasses since the last deal (the shuffling while the program waits may have made
    // them all, or none), then counts afresh. So no deal depends on how long the player waited.
    void ShuffleForDeal();
    int FindCard(int rank, int suit) const;  // first card in use with these codes, or -1
    // A card index at a random position of the order that is none of the six given (-1 allowed).
    int TakeRandomCard(int c0, int c1, int c2, int c3, int c4, int x);
    int Size() const { return rules.deckSize; }
    // The card table's cards in use: deck index to card.
    std::span<const Card> CardsInUse() const {
        return {cards.data(), static_cast<std::size_t>(InUse())};
    }

    std::array<Card, kDeckSlots> cards{};
    std::array<int, kDeckSlots> order{};
    CombinedRandom random;
    std::array<int, 5> aceIndex{-1, -1, -1, -1, -1};  // spades, hearts, clubs, diamonds, stars
    DeckRules rules;
    int shuffleCount = 0;
    // Passes since the order was last dealt from or set to the identity (capped at
    // kUniformPasses). A test that stacks the order sets it to kUniformPasses.
    int passesSinceDeal = 0;
    const Clock* clock = &SystemClock();

  private:
    // rules.deckSize kept within the card table, for indexing.
    int InUse() const;

    bool seeded_ = false;
};

}  // namespace quintor

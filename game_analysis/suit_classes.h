#pragma once

// Suit classes: the whole-game analysis walks multisets of five ranks and, for each, a short list
// of suit assignments that stand for whole classes of hands. Two hands of the same ranks whose
// suits differ only by a renaming of spades, hearts, clubs and diamonds are worth the same, so one
// of them is evaluated and counted as many times as its class has real deals.
//
// A table belongs to one rank pattern in canonical position order, written as a shape: one letter
// per hand position, equal letters for equal ranks, "J" for a joker, "A" for the ace where the
// game treats aces apart (the five-aces and Ace$ tables) and "_" for the hidden position of
// Pick 'Em. The tables are generated from their shapes when the catalogue is built: every valid
// suit assignment is enumerated and grouped into classes, so a weight is a counted class size and
// never a typed-in number.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quintor {

struct SuitClass {
    std::uint32_t weight = 0;  // distinct deals the entry stands for (jokers are one kind of card)
    std::array<std::uint8_t, 5> suits{};  // per position: 0 joker or hidden, 1..4, 5 the fifth ace
};

// Which rules a table's shape is read by.
enum class SuitTableKind : std::uint8_t {
    kStandard,   // natural ranks and jokers
    kFiveAces,   // "A" positions are aces with five suits, the fifth (5) never renamed
    kAcesBonus,  // "A" positions are aces whose suits matter: every class is given by two hands
    kPickEm,     // positions 0-1 are the kept pair, 3-4 the two shown pile cards, 2 hidden
};

struct SuitClassTable {
    std::string shape;
    SuitTableKind kind = SuitTableKind::kStandard;
    std::vector<SuitClass> entries;
    int classes = 0;  // classes of the pattern; fewer than entries where a class is given twice

    std::uint32_t TotalWeight() const;
};

// The tables of every rank pattern the walk meets, built once per analysis run.
class SuitClassCatalogue {
  public:
    SuitClassCatalogue();

    // The table of that shape and kind, or nullptr.
    const SuitClassTable* Find(std::string_view shape, SuitTableKind kind) const;
    const std::vector<SuitClassTable>& Tables() const { return tables_; }

  private:
    std::vector<SuitClassTable> tables_;
};

// Builds one table from its shape (exposed for the tests, which check sizes and totals).
SuitClassTable BuildSuitClassTable(std::string_view shape, SuitTableKind kind);

}  // namespace quintor

#pragma once

// Card codes used everywhere a card's rank or suit is stored.
//
//   rank  meaning          suit  meaning
//   0     joker            0     joker (no suit)
//   1     ace              1     spades
//   2..10 two to ten       2     hearts
//   11    jack             3     clubs
//   12    queen            4     diamonds
//   13    king             5     stars (only the Ace of Stars)
//   14    ace counted high (never stored in a deck; RankChar accepts it)
//
// A card is referred to by its index in its deck's card table; -1 means "no card" and index 57 is
// the card back.

#include <array>
#include <cstdint>

namespace quintor {

inline constexpr int kNoCard = -1;
inline constexpr int kCardBackIndex = 57;
inline constexpr int kDeckSlots = 58;
inline constexpr int kMaxDeckSize = 57;

inline constexpr int kJokerRank = 0;
inline constexpr int kAce = 1;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAceHigh = 14;

inline constexpr int kJokerSuit = 0;
inline constexpr int kSpades = 1;
inline constexpr int kHearts = 2;
inline constexpr int kClubs = 3;
inline constexpr int kDiamonds = 4;
inline constexpr int kStars = 5;

struct Card {
    std::int8_t rank = 0;
    std::int8_t suit = 0;
    std::uint8_t wild = 0;
    std::array<char, 20> name{};  // "Ace of Spades", "Joker 1", "Card Back"; NUL-terminated
};

// One-letter text of a rank code: 0 "W", 1 and 14 "A", 2..9 the digit, 10 "T", 11 "J", 12 "Q",
// 13 "K". Any other code gives "?".
const char* RankChar(int rank);

}  // namespace quintor

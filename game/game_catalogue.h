#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quintor {

struct BuiltInGame {
    int id;            // also the command identifier of its Games menu entry
    const char* name;  // the menu text and the name of its definition sections
    bool hidden;       // taken out of the Games menu whenever it opens
    bool menuOnly;     // in neither lookup between names and identifiers
};

inline constexpr std::array<BuiltInGame, 42> kBuiltInGames{{
    {300, "Jacks or Better", false, false},
    {301, "Bonus Poker", false, false},
    {302, "Double Bonus Poker", false, false},
    {303, "Double Double Bonus Poker", false, false},
    {304, "Super Double Bonus Poker", false, false},
    {305, "Super Double Double Bonus", false, false},
    {306, "Bonus Poker Deluxe", false, false},
    {307, "Triple Bonus Poker", false, false},
    {308, "2 Pair Poker", false, false},
    {309, "Aces and Faces", false, false},
    {310, "Double Aces and Faces", false, false},
    {311, "Double Double Aces and Faces", false, false},
    {312, "All American Poker", false, false},
    {313, "5 Aces Bonus Poker", false, false},
    {314, "5 Aces Double Bonus Poker", false, false},
    {315, "5 Aces Double Double Poker", false, false},
    {316, "Aces Bonus Poker", true, false},
    {317, "One-Eyed Jacks", false, false},
    {318, "Dbl Draw Bonus", true, false},
    {319, "Dbl Draw Dbl Bonus", true, false},
    {320, "Dbl Draw Dbl Dbl Bonus", true, false},
    {321, "Dbl Draw Super Dbl Dbl Bonus", true, false},
    {330, "Deuces Wild", false, false},
    {331, "Deuces and Joker Wild", false, false},
    {332, "Deuces Deluxe", false, false},
    {333, "Sevens Wild", false, false},
    {334, "Bonus Deuces Wild", false, false},
    {335, "Super Bonus Deuces Wild", false, false},
    {340, "Joker Poker - Kings or Better", false, false},
    {341, "Joker Poker - Aces or Better", false, false},
    {342, "Joker Poker - 2 Pair", false, false},
    {343, "Atlantic City 5K Joker Poker", false, false},
    {344, "2 Joker Poker", false, false},
    {345, "4 Joker Poker", false, false},
    {346, "5 Joker Poker", false, false},
    {350, "Pick Em Poker", false, false},
    {351, "Sneak Peak Poker", true, false},
    {352, "Red and Black Poker", true, true},
    {353, "5 Card Charlie", true, true},
    {354, "Spin Bonus Poker", true, true},
    {355, "Target Bonus Poker", true, true},
    {356, "Super Bonus Poker", true, true},
}};

inline constexpr int kFirstUserGameId = 9001;
inline constexpr int kUserGameSlots = 10;

// Whether two game names are the same, compared without regard to case (ASCII).
bool SameGameName(std::string_view a, std::string_view b);

// The built-in game of an identifier, or nullptr.
const BuiltInGame* FindBuiltInGame(int id);

}  // namespace quintor

#pragma once

// Test helpers: built-in games loaded from the shipped settings file, hands written as text, and
// hands dealt from a fixed seed.

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor::testing_support {

std::string ShippedSettingsPath();

// Loads table `table` of the built-in game `id` from the shipped settings file (no game file).
// False when the identifier is no built-in game or the table has no lines.
bool LoadBuiltInGame(PokerGame& game, ProfileFile& store, int id, int table = 0);

// Puts the five cards and five replacement cards (deck indices) in the hand and loads their
// ranks, suits and wild flags from the deck.
void SetHandCards(PokerGame& game, const std::array<int, 5>& hand, const std::array<int, 5>& draws);

// The same from text ("AH KH QH JH TH", jokers "W", the Ace of Stars "A$"); the replacement cards
// are the first five deck cards not in the hand unless given. False for a bad or repeated card.
bool SetHandText(PokerGame& game, std::string_view handText, std::string_view drawText = {});

// Ten distinct cards from the generator: five for the hand, five replacement cards.
void DealSeeded(PokerGame& game, std::mt19937& random);

}  // namespace quintor::testing_support

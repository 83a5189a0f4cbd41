#pragma once

// A play machine over the shipped settings file and a fresh game file, with cards named by their
// codes and a stacked deck, for the tests that play hands and stages without a window.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "play/poker_game.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor::testing_play {

class MachineTest : public ::testing::Test {
  protected:
    // Game `id` at its first table, a bet of 5 and 100 credits, between hands.
    void Load(int id, const std::string& name, int credits = 100, PlayMode mode = kModeCasino) {
        game = PokerGame{};
        store.Release();  // nothing of an earlier machine's game file stays cached
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", "");
        game.files.clock = &clock;
        SelectGame(game, id, name);
        game.settings.bet = 5;
        game.settings.credits.Set(credits);
        game.settings.mode = mode;
        game.settings.doubleUpEnabled = 1;
    }
    // A card by its code: rank A 2-9 T J Q K, suit S H C D.
    int C(const std::string& code) const {
        const std::string ranks = "A23456789TJQK";
        const std::string suits = "SHCD";
        return game.deck.FindCard(static_cast<int>(ranks.find(code[0])) + 1,
                                  static_cast<int>(suits.find(code[1])) + 1);
    }
    // Ten cards on top of the deck: the hand, then the replacement cards.
    void Stack(const std::array<const char*, 10>& codes) {
        auto& order = game.deck.order;
        for (int p = 0; p < 10; ++p) {
            std::iter_swap(order.begin() + p, std::find(order.begin(), order.end(), C(codes[p])));
        }
        game.deck.passesSinceDeal = Deck::kUniformPasses;  // the stacked order is the one dealt
    }

    testing_files::TempDir dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    PokerGame game;
};

}  // namespace quintor::testing_play

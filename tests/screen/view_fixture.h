#pragma once

// A play game on a copy of the shipped settings file, a view on it with zero pacing, recorded
// sounds and scripted answers, and helpers to stack the deck.

#include <gtest/gtest.h>

#include <QApplication>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "cards/clock.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "screen/quintor_view.h"
#include "store/profile_file.h"

namespace quintor::testing_screen {

// The one QApplication of the test program (offscreen).
QApplication& App();

// Answers the view's questions from a script; records what was asked.
class ScriptedPrompts final : public ScreenPrompts {
  public:
    bool EnterDollarAmount(unsigned& amount) override;
    bool AskYesNo(std::string_view message) override;  // the Best Play Error
    bool AskYesNo(std::string_view text, std::string_view title) override;
    void Message(std::string_view text, std::string_view title, MessageIcon icon) override;

    std::deque<bool> bestPlayAnswers;  // empty: Yes
    std::deque<bool> questionAnswers;  // empty: No
    std::vector<std::string> asked;
    std::string lastBestPlayMessage;
    unsigned dollarAmount = 0;  // 0: Cancel
};

class ViewTest : public ::testing::Test {
  protected:
    ViewTest();
    ~ViewTest() override;

    // Loads a game by identifier and name, with `credits` on the machine, and lays the view out.
    void Load(int id, const std::string& name, int credits = 1000, int cx = 1024, int cy = 768);
    // The deck index of a card by its two-letter code ("AS", "TD", "2H", "JK" for the first
    // joker, "A$" for the Ace of Stars).
    int C(const std::string& code) const;
    // Puts the cards on top of the deck order: the first five are the hand, the next ones the
    // replacement cards.
    void Stack(std::initializer_list<const char*> codes);
    // Holds exactly the given positions (1-based) through the view.
    void HoldPositions(std::initializer_list<int> positions);
    // Index of the first log entry at or after `from` that starts with `prefix`, -1 if none.
    int Find(const std::string& prefix, int from = 0) const;
    int Count(const std::string& prefix) const;
    void ClearLog() {
        view->DrawLog().clear();
        sounds.played.clear();
    }

    std::filesystem::path dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    Machine machine;
    PokerGame& game = machine.State();  // the tests' set-up and checks
    ZeroPacer pacer;
    RecordingSoundPlayer sounds;
    ScriptedPrompts prompts;
    std::unique_ptr<CQuintorView> view;
};

}  // namespace quintor::testing_screen

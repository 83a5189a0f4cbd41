/*
 * Runs the machine's view without a display, on scripted input, and lets tests look at what it
 * drew. Each test gets its own directory holding a fresh settings file; loading a game writes a
 * game file there, reads it back and builds a new view wired to the fixture's pacer, sounds and
 * prompts. Tests then stack the deck, press buttons through the view and search its draw log. A
 * game must be loaded before cards are stacked or holds set.
 */
#include "view_fixture.h"

#include <fstream>

#include <unistd.h>

#include "play/game_settings.h"

namespace quintor::testing_screen {

QApplication& App() {
    static int argc = 1;
    static char name[] = "test_screen";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Qt reads the platform name while the application is constructed, so it has to be set
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

bool ScriptedPrompts::EnterDollarAmount(unsigned& amount) {
    asked.push_back("Enter Dollar Amount");
    // Zero stands for a cancelled dialog: the request is still logged, but the caller's amount is
    // left untouched.
    if (dollarAmount == 0) return false;
    amount = dollarAmount;
    return true;
}

bool ScriptedPrompts::AskYesNo(std::string_view message) {
    asked.push_back("Best Play Error");
    lastBestPlayMessage = std::string(message);
    // With no answer queued this question gets yes, while the titled one below gets no.
    if (bestPlayAnswers.empty()) return true;
    const bool answer = bestPlayAnswers.front();
    bestPlayAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::AskYesNo(std::string_view text, std::string_view title) {
    asked.push_back(std::string(title) + ": " + std::string(text));
    if (questionAnswers.empty()) return false;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

void ScriptedPrompts::Message(std::string_view text, std::string_view title, MessageIcon) {
    asked.push_back(std::string(title) + ": " + std::string(text));
}

ViewTest::ViewTest() {
    App();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(::testing::TempDir()) /
          ("quintor-screen-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Names of parameterised tests contain slashes, so the path can be several levels deep.
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114",
                               dir / "Quintor.ini");
}

ViewTest::~ViewTest() {
    view.reset();
    store.Flush();
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void ViewTest::Load(int id, const std::string& name, int credits, int cx, int cy) {
    const std::string gameFile = (dir / "Test.qgm").string();
    store.Release();  // the file is made afresh: nothing of the last one's cache may be written
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // settings are loaded. Loading again within a test starts from these values.
    std::ofstream(gameFile) << "[main]\nCredits=" << credits
                            << "\nBet=5\nCoin=0.25\nShowDollar=0\nMode=1\nSpeed=2\n";
    game.files.store = &store;
    game.files.settingsFile = (dir / "Quintor.ini").string();
    game.files.gameFile = gameFile;
    game.files.clock = &clock;
    game.deck.clock = &clock;
    SelectGame(game, id, name);
    LoadSettings(game);
    view = std::make_unique<CQuintorView>(machine, std::string(QUINTOR_BIN_DIR));
    view->SetPacer(&pacer);
    view->SetSoundPlayer(&sounds);
    view->SetPrompts(&prompts);
    view->SetDrawLogEnabled(true);
    view->OnResize(cx, cy);
}

int ViewTest::C(const std::string& code) const {
    if (code == "JK") return game.deck.FindCard(kJokerRank, kJokerSuit);
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "SHCD$";
    // Ranks and suits count from 1: "TD" gives rank 10, suit 4. An unknown letter gives 0.
    const int rank = static_cast<int>(ranks.find(code[0])) + 1;
    const int suit = static_cast<int>(suits.find(code[1])) + 1;
    const int index = game.deck.FindCard(rank, suit);
    EXPECT_GE(index, 0) << code;
    return index;
}

void ViewTest::Stack(std::initializer_list<const char*> codes) {
    auto& order = game.deck.order;
    int place = 0;
    for (const char* code : codes) {
        const int card = C(code);
        // Swapping keeps every card in the deck exactly once. The search starts at the current
        // place, so cards already stacked stay put and a repeated code fails the check below.
        for (int k = place; k < game.deck.Size(); ++k) {
            if (order[k] == card) {
                std::swap(order[k], order[place]);
                break;
            }
        }
        ASSERT_EQ(order[place], card) << code;
        ++place;
    }
    game.deck.passesSinceDeal = Deck::kUniformPasses;  // the stacked order is the one dealt
}

void ViewTest::HoldPositions(std::initializer_list<int> positions) {
    std::array<bool, 5> want{};
    // Positions count from 1 to 5, while the view's toggles count from 0. An empty list releases
    // all holds.
    for (int p : positions) want[p - 1] = true;
    for (int i = 0; i < 5; ++i) {
        if (static_cast<bool>(game.cards.held[i]) != want[i]) view->ToggleHold(i);
    }
}

int ViewTest::Find(const std::string& prefix, int from) const {
    const auto& log = view->DrawLog();
    // To find the next match, pass the last result plus one.
    for (int i = std::max(from, 0); i < static_cast<int>(log.size()); ++i) {
        if (log[i].rfind(prefix, 0) == 0) return i;
    }
    return -1;
}

int ViewTest::Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& e : view->DrawLog()) n += e.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace quintor::testing_screen

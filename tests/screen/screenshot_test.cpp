// Pictures of the machine screen in typical states at three window sizes, saved for people to
// look at. Each also checks a few pixels that tell the state apart.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <string>

#include "play/game_settings.h"
#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

struct WindowSize {
    int cx, cy;
};

class Screenshots : public ViewTest, public ::testing::WithParamInterface<WindowSize> {
  protected:
    void LoadAt(int id, const std::string& name) {
        Load(id, name, 1000, GetParam().cx, GetParam().cy);
    }
    void Save(const std::string& what) {
        QDir().mkpath(QString::fromUtf8(QUINTOR_SCREENSHOT_DIR));
        const std::string path = std::string(QUINTOR_SCREENSHOT_DIR) + "/screen_" + what + "_" +
                                 std::to_string(GetParam().cx) + "x" +
                                 std::to_string(GetParam().cy) + ".png";
        ASSERT_TRUE(view->Canvas().save(QString::fromStdString(path))) << path;
    }
    QColor At(const Rect& r, int dx, int dy) const {
        return QColor(view->Canvas().pixel(r.left + dx, r.top + dy));
    }
    // Whether some pixel of the rectangle has exactly this colour.
    bool HasColour(const Rect& r, QRgb colour) const {
        const QImage& img = view->Canvas();
        for (int y = r.top; y < r.Bottom(); ++y) {
            for (int x = r.left; x < r.Right(); ++x) {
                if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
            }
        }
        return false;
    }
    const ScreenLayout& L() const { return view->Layout(); }
};

TEST_P(Screenshots, StartUp) {
    LoadAt(300, "Jacks or Better");
    Save("startup");
    // A card back is teal in its middle; the message box has its yellow outline.
    const QColor back = At(L().cards[0], L().cardW / 4, L().cardH / 4);
    EXPECT_LT(back.red(), 80);
    EXPECT_GT(back.blue(), 60);
    EXPECT_EQ(At(L().messageBox, 0, 0), QColor(255, 255, 0));
}

TEST_P(Screenshots, HeldHandInAutoHold) {
    LoadAt(300, "Jacks or Better");
    game.settings.mode = kModeAutoHold;
    Stack({"KS", "7H", "KH", "4C", "QD", "9S", "2C", "3S", "8D", "TH"});
    view->PressDealDraw();
    Save("autohold");
    EXPECT_TRUE(game.cards.held[0] && game.cards.held[2]);
    EXPECT_TRUE(HasColour(L().heldLabels[0], qRgb(255, 255, 255)));
    EXPECT_FALSE(HasColour(L().heldLabels[1], qRgb(255, 255, 255)));
}

TEST_P(Screenshots, LitWinningLine) {
    LoadAt(300, "Jacks or Better");
    Stack({"QS", "QH", "7C", "QD", "2S", "QC", "8H", "TD", "3C", "4H"});
    view->PressDealDraw();
    for (int i : {0, 1, 3}) view->ToggleHold(i);
    view->PressDealDraw();
    ASSERT_GE(game.cards.finalPayLine, 0);
    Save("winning_line");
    EXPECT_TRUE(HasColour(L().payLines[game.cards.finalPayLine], qRgb(200, 0, 0)));
    EXPECT_EQ(view->MessageText(), "PAID " + std::to_string(game.cards.lastWin));
}

TEST_P(Screenshots, DeucesWildWithWildDeuces) {
    LoadAt(330, "Deuces Wild");
    Stack({"2S", "9H", "2D", "9C", "KS", "5S", "6C", "8D", "JH", "TH"});
    view->PressDealDraw();
    Save("deuces_wild");
    // "WILD" in blue on the deuces, none on the nines.
    EXPECT_TRUE(HasColour(L().cards[0], qRgb(0, 0, 255)));
    EXPECT_TRUE(HasColour(L().cards[2], qRgb(0, 0, 255)));
    EXPECT_FALSE(HasColour(L().cards[1], qRgb(0, 0, 255)));
}

TEST_P(Screenshots, JokerHand) {
    LoadAt(340, "Joker Poker - Kings or Better");
    Stack({"JK", "AS", "KD", "5C", "9H", "5S", "6C", "8D", "JH", "TH"});
    view->PressDealDraw();
    Save("joker");
    EXPECT_TRUE(HasColour(L().cards[0], qRgb(0, 0, 255)));
    EXPECT_FALSE(HasColour(L().cards[1], qRgb(0, 0, 255)));
}

TEST_P(Screenshots, PickEmPiles) {
    LoadAt(350, "Pick Em Poker");
    game.settings.mode = kModeAutoHold;
    Stack({"TS", "JS", "QS", "4D", "9C", "KS", "3D", "5H", "8H", "TC"});
    view->PressDealDraw();
    Save("pick_em");
    // Position 3 stays empty: the cloth shows through.
    const QColor middle = At(L().cards[2], L().cardW / 2, L().cardH / 2);
    EXPECT_GT(middle.green(), middle.red() + 40);
    // The hint is on one of the piles.
    EXPECT_TRUE(HasColour(L().cards[3], qRgb(0, 0, 255)) ||
                HasColour(L().cards[4], qRgb(0, 0, 255)));
}

TEST_P(Screenshots, SneakPeakFirstDrawCard) {
    LoadAt(351, "Sneak Peak Poker");
    Stack({"2S", "5D", "7C", "9D", "JC", "KH", "4C", "8S", "KD", "QH"});
    view->PressDealDraw();
    Save("sneak_peak");
    const QColor face = At(L().sneakCard, L().cardW / 2, L().cardH / 3);
    EXPECT_GT(face.red(), 200);
    EXPECT_GT(face.green(), 200);
}

TEST_P(Screenshots, AcesBonusAces) {
    LoadAt(316, "Aces Bonus Poker");
    Stack({"AS", "AH", "AC", "AD", "KS", "5S", "6C", "8D", "JH", "TH"});
    view->PressDealDraw();
    Save("aces_bonus");
    // The aces spell A C E $ in olive; the king keeps its spade.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(HasColour(L().cards[i], qRgb(190, 190, 60))) << i;
    EXPECT_FALSE(HasColour(L().cards[4], qRgb(190, 190, 60)));
}

TEST_P(Screenshots, DoubleUp) {
    LoadAt(300, "Jacks or Better");
    Stack({"AS", "AH", "KC", "KD", "9S", "2C", "3D", "5S", "8H", "TC"});
    view->PressDealDraw();
    for (int i : {0, 1, 2, 3}) view->ToggleHold(i);
    view->PressDealDraw();
    view->SetDoubleUpCards([this](PokerGame&) {
        return std::array<int, 5>{C("4H"), C("QS"), C("JC"), C("6D"), C("TH")};
    });
    view->StartDoubleUpStage();
    ASSERT_TRUE(game.flow.InDoubleUp());
    Save("double_up");
    // The dealer card is face up (white in its middle), the player's four are backs.
    const QColor dealer = At(L().cards[0], L().cardW / 2, L().cardH / 2);
    EXPECT_GT(dealer.red(), 200);
    EXPECT_LT(At(L().cards[1], L().cardW / 4, L().cardH / 4).red(), 80);
    EXPECT_TRUE(HasColour(L().creditsWonLabel, qRgb(255, 255, 255)));
    // The meters and the message stay on the double-up screen.
    EXPECT_TRUE(HasColour(L().messageBox, qRgb(255, 255, 0)));
    EXPECT_TRUE(HasColour(L().creditsBox, qRgb(255, 255, 0)));
    // The settled pick, as it stands before the result is told.
    pacer.hook = [this](int ms) {
        if (ms == 4000) Save("double_up_won");
    };
    view->PickDoubleUpCard(3);
    pacer.hook = nullptr;
    EXPECT_FALSE(game.flow.InDoubleUp());
    EXPECT_EQ(game.settings.credits, 1000 - 5 + 10 + 10);
}

TEST_P(Screenshots, BonusStages) {
    std::deque<int> draws;
    auto playHand = [&](int id, const char* name, std::initializer_list<const char*> hand) {
        LoadAt(id, name);
        game.settings.bet = 5;
        view->SetViewRandom([&draws](int lo, int hi) {
            if (draws.empty()) return std::min(hi, std::max(lo, 100));
            const int r = draws.front();
            draws.pop_front();
            return r;
        });
        Stack(hand);
        view->PressDealDraw();
        for (int i = 0; i < 5; ++i) view->ToggleHold(i);
        view->PressDealDraw();
    };
    // Spin: the wheel in its last step, showing 50 x 5.
    draws = {2};
    playHand(354, "Spin Bonus Poker", {"2S", "5H", "9C", "JD", "7S"});
    ASSERT_TRUE(game.flow.InSpin());
    Save("spin_stage");
    EXPECT_TRUE(HasColour(L().spinButton, qRgb(192, 192, 192)));
    for (int k = 0; k < 29; ++k) draws.push_back(100);
    draws.push_back(9);
    pacer.hook = [this](int ms) {
        if (ms == 400 && game.stats.bonusWon == 250) Save("spin_250");
    };
    view->Spin();
    pacer.hook = nullptr;
    EXPECT_EQ(game.settings.credits, 1000 - 5 + 250);
    // Target: two shot, three still hidden.
    draws = {149, 100, 9, 20, 200, 80};
    playHand(355, "Target Bonus Poker", {"2S", "5H", "9C", "JD", "7S"});
    ASSERT_TRUE(game.flow.InTarget());
    view->ShootTarget(1);
    view->ShootTarget(3);
    Save("target_stage");
    EXPECT_TRUE(HasColour(L().targets[1], qRgb(255, 255, 255)));
    pacer.hook = [this](int ms) {
        if (ms == 4000) Save("target_paid");
    };
    view->ShootTarget(0);
    pacer.hook = nullptr;
    EXPECT_EQ(game.settings.credits, 1000 - 5 + 195);
    // Red and Black: waiting for a guess, then the black box lit on a right guess.
    playHand(352, "Red and Black Poker", {"2H", "5D", "9H", "KD", "7H"});
    ASSERT_TRUE(game.flow.InRedBlack());
    Save("red_black_stage");
    EXPECT_TRUE(HasColour(L().redBox, qRgb(200, 0, 0)));
    pacer.hook = [this](int ms) {
        if (ms == 2000) Save("red_black_lit");
    };
    view->ChooseRedBlack(kBlackGuess);
    pacer.hook = nullptr;
    EXPECT_TRUE(game.flow.InRedBlack());
    // The miss: the colour that came is named and stays lit beside the amount paid.
    draws = {3};  // red
    pacer.hook = [this](int ms) {
        if (ms == 4000) {
            Save("red_black_over");
            EXPECT_TRUE(HasColour(L().redBlackLabel, qRgb(255, 255, 255)));
            EXPECT_TRUE(HasColour(L().redBox, qRgb(255, 255, 0)));  // red lit
        }
    };
    view->ChooseRedBlack(kBlackGuess);
    pacer.hook = nullptr;
    EXPECT_FALSE(game.flow.InRedBlack());
    EXPECT_EQ(view->MessageText(), "5 Bonus Credits");
}

TEST_P(Screenshots, FiveCardCharlie) {
    LoadAt(353, "5 Card Charlie");
    game.settings.bet = 5;
    // Two pair whose blackjack total is 21 (2 + 2 + 3 + 3 + 11): its line paid five times.
    Stack({"2S", "2H", "3C", "3D", "AS", "9C", "TD", "JS", "QH", "KC"});
    view->PressDealDraw();
    for (int i = 0; i < 5; ++i) view->ToggleHold(i);
    view->PressDealDraw();
    Save("charlie");
    EXPECT_EQ(game.cards.lastWin, 50);  // two pair pays 10 at a bet of 5
    EXPECT_EQ(game.stats.bonusWon, 40);
    EXPECT_EQ(game.settings.credits, 1000 - 5 + 50);
    // The cartoon stands in its place beside the pay table (not the cloth's green).
    EXPECT_TRUE(HasColour(L().charlie, qRgb(0, 0, 0)) ||
                HasColour(L().charlie, qRgb(255, 255, 255)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screenshots,
                         ::testing::Values(WindowSize{640, 480}, WindowSize{800, 600},
                                           WindowSize{1024, 768}, WindowSize{1600, 900},
                                           WindowSize{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.cx) + "x" +
                                    std::to_string(info.param.cy);
                         });

}  // namespace
}  // namespace quintor

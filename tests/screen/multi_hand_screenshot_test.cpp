// Pictures of rounds of 1, 3, 5 and 10 hands at window sizes from the smallest the machine takes
// to 2560 x 1440, saved for people to look at: the dealt hand held, then the round drawn. Each
// also checks what tells the state apart: the held cards in every other hand, the lines of the
// hands that won, the round's bet and pay on the meters.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <string>
#include <tuple>

#include "play/multi_hand_round.h"
#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

struct WindowSize {
    int cx, cy;
};

bool HasColourIn(const QImage& img, const Rect& r, QRgb colour) {
    for (int y = r.top; y < r.Bottom(); ++y) {
        for (int x = r.left; x < r.Right(); ++x) {
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        }
    }
    return false;
}

class MultiHandScreenshots : public ViewTest,
                             public ::testing::WithParamInterface<std::tuple<WindowSize, int>> {
  protected:
    int Hands() const { return std::get<1>(GetParam()); }
    void Save(const std::string& what) {
        const WindowSize w = std::get<0>(GetParam());
        QDir().mkpath(QString::fromUtf8(QUINTOR_SCREENSHOT_DIR));
        const std::string path = std::string(QUINTOR_SCREENSHOT_DIR) + "/screen_hands" +
                                 std::to_string(Hands()) + "_" + what + "_" + std::to_string(w.cx) +
                                 "x" + std::to_string(w.cy) + ".png";
        ASSERT_TRUE(view->Canvas().save(QString::fromStdString(path))) << path;
    }
    bool HasColour(const Rect& r, QRgb colour) const {
        return HasColourIn(view->Canvas(), r, colour);
    }
};

TEST_P(MultiHandScreenshots, HeldThenDrawn) {
    const WindowSize w = std::get<0>(GetParam());
    Load(300, "Jacks or Better", 1000, w.cx, w.cy);
    game.settings.speed = 3;
    ASSERT_TRUE(machine.SetHandsPerRound(Hands()));
    view->OnResize(w.cx, w.cy);
    const ScreenLayout& L = view->Layout();
    ASSERT_EQ(L.hands, Hands());
    ASSERT_EQ(static_cast<int>(L.extraHands.size()), Hands() - 1);

    Stack({"QS", "QH", "7C", "4D", "2S", "QC", "8H", "TD", "3C", "9H"});
    view->PressDealDraw();
    HoldPositions({1, 2});
    EXPECT_EQ(game.settings.credits, 1000 - 5 * Hands());
    Save("held");
    // The held queens stand in every other hand, face up; the rest are backs.
    for (const MiniHand& h : L.extraHands) {
        EXPECT_TRUE(HasColour(h.cards[0], qRgb(255, 255, 255)));
        EXPECT_TRUE(HasColour(h.cards[1], qRgb(200, 0, 0)));  // the queen of hearts
        const Rect& back = h.cards[3];
        EXPECT_EQ(
            QColor(view->Canvas().pixel(back.left + back.width / 2, back.top + back.height / 2)),
            QColor(0, 128, 128));
    }

    view->PressDealDraw();
    Save("drawn");
    const long win = RoundWin(game);
    // Every hand holds a pair of queens at the least: every line box is lit.
    for (int e = 0; e + 1 < Hands(); ++e) {
        const MiniHand& h = L.extraHands[static_cast<std::size_t>(e)];
        EXPECT_GE(game.round.extra[static_cast<std::size_t>(e)].payLine, 0);
        EXPECT_TRUE(HasColour(h.lineBox, qRgb(255, 255, 0))) << e;
        EXPECT_TRUE(HasColour(h.cards[3], qRgb(255, 255, 255))) << e;
    }
    EXPECT_GE(win, 5L * Hands());
    EXPECT_EQ(game.settings.credits, 1000 - 5 * Hands() + win);
    EXPECT_EQ(view->MessageText(), "WON " + std::to_string(win));
}

class MultiHandView : public ViewTest {
  protected:
    bool HasColour(const Rect& r, QRgb colour) const {
        return HasColourIn(view->Canvas(), r, colour);
    }
    void Save(const std::string& name) {
        QDir().mkpath(QString::fromUtf8(QUINTOR_SCREENSHOT_DIR));
        const std::string path = std::string(QUINTOR_SCREENSHOT_DIR) + "/" + name + ".png";
        ASSERT_TRUE(view->Canvas().save(QString::fromStdString(path))) << path;
    }
};

// A round whose dealt hand loses while other hands win is a won round: the message and the
// count-up give the round's pay, the meter ends with it, and no DBL UP is offered; a round where
// no hand wins says GAME OVER.
TEST_F(MultiHandView, TheRoundsPayIsShownWhateverTheDealtHandMade) {
    Load(300, "Jacks or Better", 100000);
    ASSERT_TRUE(machine.SetHandsPerRound(10));
    view->OnResize(1024, 768);
    game.deck.SeedWith(424242);
    bool sawOthersWin = false, sawNoneWin = false;
    for (int r = 0; r < 300 && !(sawOthersWin && sawNoneWin); ++r) {
        const long before = game.settings.credits;
        view->PressDealDraw();
        HoldPositions({1});
        view->PressDealDraw();
        ASSERT_TRUE(game.flow.HandOver());
        const long win = game.round.win;
        EXPECT_EQ(game.settings.credits, before - 50 + win);
        EXPECT_NE(game.flow.Phase(), MachinePhase::kDoubleUpOffer);
        if (!game.cards.lineMatched && win > 0) {
            sawOthersWin = true;
            EXPECT_EQ(view->MessageText(), "PAID " + std::to_string(win));
        }
        if (win == 0) {
            sawNoneWin = true;
            EXPECT_EQ(view->MessageText(), "GAME OVER");
        }
    }
    EXPECT_TRUE(sawOthersWin);
    EXPECT_TRUE(sawNoneWin);
}

// Fixed Hand through the window's own presses: on several hands the press after the hold draws
// every hand (the dealt one its preset replacement cards) and lights their lines, paying and
// counting nothing, and the next press deals the preset hand again; one hand is dealt again at
// once, as it always was. The hands held in the preset hand are in every other hand.
TEST_F(MultiHandView, FixedHandDrawsEveryHandOfTheRound) {
    for (const int hands : {1, 3, 10}) {
        SCOPED_TRACE(hands);
        Load(300, "Jacks or Better", 100);
        ASSERT_TRUE(machine.SetHandsPerRound(hands));
        view->OnResize(1024, 768);
        game.flow.dealPresetCards = 1;
        const std::array<int, 5> preset{C("AS"), C("AH"), C("7C"), C("8D"), C("2S")};
        game.cards.setCards = preset;
        game.cards.setDraws = {C("3H"), C("4C"), C("9D"), C("TD"), C("JC")};
        const long played = game.stats.game.handsPlayed;
        const long rounds = game.stats.game.roundsPlayed;

        view->PressDealDraw();
        ASSERT_TRUE(game.flow.Holding());
        EXPECT_EQ(game.cards.hand, preset);
        HoldPositions({1, 2});
        ClearLog();
        view->PressDealDraw();
        if (hands == 1) {
            EXPECT_TRUE(game.flow.Holding());
            EXPECT_EQ(game.cards.hand, preset);  // dealt again, not drawn
        } else {
            EXPECT_TRUE(game.flow.HandOver());
            EXPECT_EQ(game.cards.hand,
                      (std::array<int, 5>{C("AS"), C("AH"), C("3H"), C("4C"), C("9D")}));
            ASSERT_TRUE(game.round.drawn);
            const ScreenLayout& L = view->Layout();
            for (int e = 0; e + 1 < hands; ++e) {
                const ExtraHand& x = game.round.extra[static_cast<std::size_t>(e)];
                EXPECT_EQ(x.hand[0], C("AS"));
                EXPECT_EQ(x.hand[1], C("AH"));
                EXPECT_GE(x.payLine, 0);  // a pair of aces at the least
                const MiniHand& h = L.extraHands[static_cast<std::size_t>(e)];
                EXPECT_TRUE(HasColour(h.lineBox, qRgb(255, 255, 0))) << e;
                EXPECT_TRUE(HasColour(h.cards[4], qRgb(255, 255, 255))) << e;  // drawn, no back
            }
            EXPECT_EQ(view->MessageText(), "WON " + std::to_string(game.round.win));
            // The dealt hand's pair of aces: its line lit again once the hands are drawn.
            const int last = Find("extra hand " + std::to_string(hands - 1) + " drawn");
            ASSERT_GE(last, 0);
            EXPECT_GE(Find("highlight " + std::to_string(game.cards.finalPayLine), last), 0);
            Save("screen_hands" + std::to_string(hands) + "_fixed_drawn_1024x768");

            view->PressDealDraw();
            EXPECT_TRUE(game.flow.Holding());
            EXPECT_EQ(game.cards.hand, preset);
            EXPECT_FALSE(game.round.drawn);
        }
        EXPECT_EQ(game.settings.credits, 100);
        EXPECT_EQ(game.stats.game.handsPlayed, played);
        EXPECT_EQ(game.stats.game.roundsPlayed, rounds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MultiHandScreenshots,
    ::testing::Combine(::testing::Values(WindowSize{640, 480}, WindowSize{800, 600},
                                         WindowSize{1024, 768}, WindowSize{1920, 1080},
                                         WindowSize{2560, 1440}),
                       ::testing::Values(1, 3, 5, 10)),
    [](const auto& info) {
        const WindowSize w = std::get<0>(info.param);
        return std::to_string(w.cx) + "x" + std::to_string(w.cy) + "_" +
               std::to_string(std::get<1>(info.param)) + "hands";
    });

}  // namespace
}  // namespace quintor

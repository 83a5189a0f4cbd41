#include "screen/screen_layout.h"

#include <gtest/gtest.h>

#include "screen/screen_fonts.h"
#include "view_fixture.h"

namespace quintor {
namespace {

// Every character is half the font height wide; texts are exactly the font height high.
class HalfWidthMeasurer final : public TextMeasurer {
  public:
    TextSize Measure(int h, std::string_view text) const override {
        return TextSize{static_cast<int>(text.size()) * h / 2, h};
    }
};

TEST(ScreenLayout, A1024By768ClientAreaGivesLargeCardsAndButtons) {
    testing_screen::App();
    QtTextMeasurer fonts;
    ScreenLayout L;
    ASSERT_TRUE(ComputeLayout(1024, 768, 10, fonts, L));
    EXPECT_EQ(L.top, 345);
    EXPECT_EQ(L.gap, 17);
    EXPECT_EQ(L.cardSize, CardSize::kLarge);
    EXPECT_EQ(L.cardW, 160);
    EXPECT_EQ(L.cardH, 220);
    const int xs[5] = {17, 194, 371, 548, 725};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(L.cards[i].left, xs[i]) << i;
        EXPECT_EQ(L.cards[i].width, 160);
        EXPECT_EQ(L.cards[i].height, 220);
        EXPECT_EQ(L.holdButtons[i].left, xs[i] + 40);
        EXPECT_EQ(L.holdButtons[i].top, L.cards[i].Bottom() + 5);
    }
    EXPECT_EQ(L.buttonSize, ButtonSize::kLarge);
    EXPECT_EQ(L.buttonW, 80);
    EXPECT_EQ(L.buttonH, 50);
    EXPECT_EQ(L.bet1, (Rect{895, L.cards[4].top, 80, 50}));
    EXPECT_EQ(L.maxBet.top, L.bet1.Bottom() + 5);
    EXPECT_EQ(L.dblUp.top, L.maxBet.Bottom() + 5);
    EXPECT_EQ(L.deal, (Rect{895, L.holdButtons[4].top, 80, 50}));
    EXPECT_EQ(L.coinSign, (Rect{895, 5, 80, 40}));
    EXPECT_EQ(L.fontC, 72);
    // Everything of the lower band stays inside the window.
    EXPECT_LE(L.creditsBox.Bottom(), 768);
    EXPECT_LE(L.messageBox.Bottom(), 768);
    EXPECT_LE(L.descrBox.Bottom(), L.top);
    EXPECT_LE(L.columns[4].Right(), 1024 * 6 / 10);
}

TEST(ScreenLayout, FittingAndPlacementFollowTheMeasuredTexts) {
    HalfWidthMeasurer m;
    ScreenLayout L;
    ASSERT_TRUE(ComputeLayout(1024, 768, 10, m, L));
    // HELD at 24 is 24 high, within a tenth of the 422-pixel lower band: font B is 2 below.
    EXPECT_EQ(L.fontB, 22);
    // The widest line plus five amounts is 22.5 x h: 26 is the first height from 36 that fits
    // 614 pixels, so font A is 24.
    EXPECT_EQ(L.fontA, 24);
    EXPECT_EQ(L.cards[0].top, 346 + 22 + 5);
    EXPECT_EQ(L.heldLabels[0], (Rect{17 + (160 - 44) / 2 - 2, 346, 46, 22}));
    EXPECT_EQ(L.labelDx, (160 - 44) / 2);
    EXPECT_EQ(L.labelDy, (220 - 22) / 2);
    // Pay table: "STRAIGHT FLUSH W/2" is 18 x 12 wide, "4000" 48.
    EXPECT_EQ(L.descrBox, (Rect{17, 5, 216, 24 * 10 + 2}));
    EXPECT_EQ(L.columns[0].left, 17 + 216 + 2);
    EXPECT_EQ(L.columns[1].left, L.columns[0].Right() + 2);
    EXPECT_EQ(L.columns[4].width, 48);
    ASSERT_EQ(L.payLines.size(), 10u);
    EXPECT_EQ(L.payLines[3], (Rect{18, 6 + 3 * 24, 214, 24}));
    // Boxes of the lower band.
    EXPECT_EQ(L.betLabel, (Rect{17, L.holdButtons[0].Bottom() + 10, 36, 24}));
    EXPECT_EQ(L.betBox, (Rect{17 + 36 + 5, L.betLabel.top, 72 + 10, 24}));
    EXPECT_EQ(L.creditsBox.Right(), L.deal.Right());
    EXPECT_EQ(L.creditsBox.width, 15 * 12);
    EXPECT_EQ(L.creditsLabel.Right(), L.creditsBox.left - 5);
    EXPECT_EQ(L.messageBox.width, 24 * 12);
    EXPECT_EQ(L.messageBox.left + L.messageBox.width / 2,
              L.holdButtons[2].left + L.holdButtons[2].width / 2);
    EXPECT_EQ(L.sneakCard.Bottom(), L.descrBox.Bottom());
    EXPECT_EQ(L.sneakLabel.Bottom(), L.sneakCard.top - 1);
    EXPECT_EQ(L.charlie, (Rect{L.columns[4].Right() + 10, 5, 100, 100}));
    EXPECT_EQ(L.doubleUpLabel.top, L.cards[2].top - 5 - 22 - 24);
    EXPECT_EQ(L.creditsWonLabel.Bottom(), L.doubleUpLabel.top - 5);
}

struct SizeCase {
    int cx, cy;
    CardSize cards;
    int cardW, cardH;
    ButtonSize buttons;
    int buttonW, buttonH;
};

class ScreenLayoutSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScreenLayoutSizes, CardAndButtonClassesSwitchTogether) {
    const SizeCase& s = GetParam();
    HalfWidthMeasurer m;
    ScreenLayout L;
    ASSERT_TRUE(ComputeLayout(s.cx, s.cy, 9, m, L));
    EXPECT_EQ(L.cardSize, s.cards);
    EXPECT_EQ(L.buttonSize, s.buttons);
    for (const Rect& r : L.cards) {
        EXPECT_EQ(r.width, s.cardW);
        EXPECT_EQ(r.height, s.cardH);
    }
    for (const Rect& r : {L.holdButtons[0], L.holdButtons[4], L.bet1, L.maxBet, L.dblUp, L.deal}) {
        EXPECT_EQ(r.width, s.buttonW);
        EXPECT_EQ(r.height, s.buttonH);
    }
    const int symbol = s.cards == CardSize::kLarge ? 40 : s.cards == CardSize::kMedium ? 30 : 20;
    EXPECT_EQ(L.smallSymbol, symbol);
    EXPECT_EQ(L.largeSymbol, 2 * symbol);
    EXPECT_GE(L.fontA, kMinFontHeight);
    EXPECT_GE(L.fontB, kMinFontHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenLayoutSizes,
    ::testing::Values(
        SizeCase{1600, 900, CardSize::kLarge, 160, 220, ButtonSize::kLarge, 80, 50},
        SizeCase{1024, 768, CardSize::kLarge, 160, 220, ButtonSize::kLarge, 80, 50},
        // 990 wide leaves 158 pixels per card, 600 high 213 pixels of card height: medium.
        SizeCase{990, 768, CardSize::kMedium, 120, 160, ButtonSize::kMedium, 50, 40},
        SizeCase{1024, 600, CardSize::kMedium, 120, 160, ButtonSize::kMedium, 50, 40},
        SizeCase{800, 600, CardSize::kMedium, 120, 160, ButtonSize::kMedium, 50, 40},
        SizeCase{640, 480, CardSize::kSmall, 90, 120, ButtonSize::kSmall, 45, 30},
        SizeCase{120, 90, CardSize::kSmall, 90, 120, ButtonSize::kSmall, 45, 30}));

TEST(ScreenLayout, TinyWindowsKeepReadableFontsAndZeroSizesChangeNothing) {
    HalfWidthMeasurer m;
    ScreenLayout L;
    ASSERT_TRUE(ComputeLayout(60, 40, 12, m, L));
    EXPECT_EQ(L.fontA, kMinFontHeight);
    EXPECT_EQ(L.fontB, kMinFontHeight);
    const ScreenLayout before = L;
    EXPECT_FALSE(ComputeLayout(0, 768, 12, m, L));
    EXPECT_FALSE(ComputeLayout(1024, 0, 12, m, L));
    EXPECT_EQ(L.cx, before.cx);
    EXPECT_EQ(L.cards[2], before.cards[2]);
}

TEST(ScreenLayout, HitAreasIncludeTopAndLeftEdgesOnly) {
    const Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains(10, 20));
    EXPECT_TRUE(r.Contains(39, 59));
    EXPECT_FALSE(r.Contains(40, 30));
    EXPECT_FALSE(r.Contains(20, 60));
    EXPECT_FALSE(r.Contains(9, 30));
}

}  // namespace
}  // namespace quintor

/*
 * Checks the arithmetic that places the machine's boxes for a window size, a number of pay lines
 * and a number of hands. A measurer with made-up character widths gives sums that can be worked
 * out by hand, while the Qt measurer tests the results against real text. Some tests pin exact
 * places; the widest one runs the built-in pay tables through many window sizes and asks that
 * texts fit and boxes keep apart. Those tables are loaded once from a temporary copy of the
 * settings file and then shared. Tests with real fonts create the Qt application first.
 */
#include "screen/screen_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "game/game_catalogue.h"
#include "play/multi_hand_round.h"
#include "play/poker_game.h"
#include "screen/multi_hand_layout.h"
#include "screen/screen_fonts.h"
#include "store/profile_file.h"
#include "view_fixture.h"

namespace quintor {
namespace {

// Every character is half the font height wide; texts are exactly the font height high.
class HalfWidthMeasurer final : public TextMeasurer {
  public:
    // Multiplies before halving, so an odd height loses at most half a pixel for the whole text
    // and not for each character: five characters at height 25 give 62, not 60.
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
    // Laid out from x 17 to BET 1's right edge at 975, the machine is shifted 16 pixels right to
    // leave the same felt on both sides.
    const int dx = 16;
    // Neighbouring cards start a card and a gap apart: 160 + 17 = 177. Unshifted, the machine
    // would have 17 pixels of felt on the left and 1024 - 975 = 49 on the right; half the
    // difference is the shift of 16, which leaves 33 on both sides.
    const int xs[5] = {17, 194, 371, 548, 725};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(L.cards[i].left, xs[i] + dx) << i;
        EXPECT_EQ(L.cards[i].width, 160);
        EXPECT_EQ(L.cards[i].height, 220);
        EXPECT_EQ(L.holdButtons[i].left, xs[i] + dx + 40);
        EXPECT_EQ(L.holdButtons[i].top, L.cards[i].Bottom() + 5);
    }
    EXPECT_EQ(L.buttonSize, ButtonSize::kLarge);
    EXPECT_EQ(L.buttonW, 80);
    EXPECT_EQ(L.buttonH, 50);
    // The button column starts 10 pixels right of the last card: 725 + 160 + 10 = 895.
    EXPECT_EQ(L.bet1, (Rect{895 + dx, L.cards[4].top, 80, 50}));
    EXPECT_EQ(L.maxBet.top, L.bet1.Bottom() + 5);
    EXPECT_EQ(L.dblUp.top, L.maxBet.Bottom() + 5);
    EXPECT_EQ(L.deal, (Rect{895 + dx, L.holdButtons[4].top, 80, 50}));
    EXPECT_EQ(L.coinSign, (Rect{895 + dx, 5, 80, 40}));
    EXPECT_EQ(L.descrBox.left, 17 + dx);
    EXPECT_EQ(L.fontC, 72);
    // Everything of the lower band stays inside the window.
    EXPECT_LE(L.creditsBox.Bottom(), 768);
    EXPECT_LE(L.messageBox.Bottom(), 768);
    EXPECT_LE(L.descrBox.Bottom(), L.top);
    // The pay table may take six tenths of the width, 614 pixels. That limit holds for the places
    // before centring, so the shift is taken off first.
    EXPECT_LE(L.columns[4].Right() - dx, 1024 * 6 / 10);
}

TEST(ScreenLayout, FittingAndPlacementFollowTheMeasuredTexts) {
    HalfWidthMeasurer m;
    ScreenLayout L;
    ASSERT_TRUE(ComputeLayout(1024, 768, 10, m, L));
    // Read from the result, so that the sums below can be written as places before centring, where
    // the first card stands at x 17.
    const int dx = L.cards[0].left - 17;
    // HELD at 24 is 24 high, within a tenth of the 422-pixel lower band: font B is 2 below.
    EXPECT_EQ(L.fontB, 22);
    // The widest line plus five amounts is 22.5 x h: 26 is the first height from 36 that fits
    // 614 pixels, so font A is 24.
    EXPECT_EQ(L.fontA, 24);
    EXPECT_EQ(L.cards[0].top, 346 + 22 + 5);
    // HELD is 4 x 22 / 2 = 44 wide. Centred on a 160 pixel card it starts 58 pixels in; its box
    // begins 2 pixels earlier and is 2 pixels wider than the text.
    EXPECT_EQ(L.heldLabels[0], (Rect{17 + dx + (160 - 44) / 2 - 2, 346, 46, 22}));
    EXPECT_EQ(L.labelDx, (160 - 44) / 2);
    EXPECT_EQ(L.labelDy, (220 - 22) / 2);
    // Pay table: "STRAIGHT FLUSH W/2" is 18 x 12 wide, "4000" 48, each with room around it.
    EXPECT_EQ(L.descrBox, (Rect{17 + dx, 5, 216 + 2 + 2 * kDescrPad, 24 * 10 + 2}));
    EXPECT_EQ(L.columns[0].left, L.descrBox.Right() + 2);
    EXPECT_EQ(L.columns[1].left, L.columns[0].Right() + 2);
    EXPECT_EQ(L.columns[4].width, 48 + 2 + 2 * kTextPad);
    ASSERT_EQ(L.payLines.size(), 10u);
    // Rows stand one font height apart inside a one pixel outline, so the fourth starts at 6 + 3 x
    // 24 = 78.
    EXPECT_EQ(L.payLines[3], (Rect{L.descrBox.left + 1, 6 + 3 * 24, L.descrBox.width - 2, 24}));
    EXPECT_EQ(L.DescrTextArea(3).width, 216);
    EXPECT_EQ(L.AmountTextArea(3, 4).width, 48);
    // The meter row: its own font, the largest from 36 whose boxes leave room between them.
    EXPECT_EQ(L.betLabel.top, L.holdButtons[0].Bottom() + 10);
    EXPECT_EQ(L.betLabel.left, L.cards[0].left);
    EXPECT_EQ(L.betBox.left, L.betLabel.Right() + 5);
    // The box widths follow from the longest text each must take: 6 characters for the bet, 15 for
    // the credits and 24 for the message. They are written in terms of fontM, so these checks hold
    // whichever height was chosen for the row.
    EXPECT_EQ(L.betBox.width, 6 * L.fontM / 2 + 10);
    EXPECT_EQ(L.creditsBox.Right(), L.deal.Right());
    EXPECT_EQ(L.creditsBox.width, 15 * L.fontM / 2 + 2 + 2 * kTextPad);
    EXPECT_EQ(L.creditsLabel.Right(), L.creditsBox.left - 5);
    EXPECT_EQ(L.messageBox.width, 24 * L.fontM / 2 + 2 + 2 * kTextPad);
    EXPECT_EQ(L.messageBox.height, L.fontM + 2);
    EXPECT_LE(L.betBox.Right() + 5, L.messageBox.left);
    EXPECT_LE(L.messageBox.Right() + 5, L.creditsLabel.left);
    EXPECT_EQ(L.messageBox.left + L.messageBox.width / 2,
              L.holdButtons[2].left + L.holdButtons[2].width / 2);
    EXPECT_EQ(L.sneakCard.Bottom(), L.descrBox.Bottom());
    EXPECT_EQ(L.sneakLabel.Bottom(), L.sneakCard.top - 1);
    EXPECT_EQ(L.charlie, (Rect{L.columns[4].Right() + 10, 5, 100, 100}));
    // The double-up texts are stacked upwards from the cards: 373 - 5 - 22 - 24 = 322, and the
    // CREDITS WON label ends 5 pixels above that.
    EXPECT_EQ(L.doubleUpLabel.top, L.cards[2].top - 5 - 22 - 24);
    EXPECT_EQ(L.creditsWonLabel.Bottom(), L.doubleUpLabel.top - 5);
}

// A window size with the classes and pixel sizes it must lead to. Both are listed, so a right
// class with wrong dimensions is caught too.
struct SizeCase {
    int cx, cy;
    CardSize cards;
    int cardW, cardH;
    ButtonSize buttons;
    int buttonW, buttonH;
};

class ScreenLayoutSizes : public ::testing::TestWithParam<SizeCase> {};

// Either side of the window can force the smaller class. At 120x90 five small cards would need 450
// pixels, yet the layout still succeeds and stays with the small class.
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

// A window too small for the machine still gets a layout, with its fonts held at the minimum. A
// width or height of zero gives false instead and must leave the caller's layout as it was, which
// is why a copy is kept for comparison.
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

// Every built-in game's pay table, read from the shipped settings file.
struct ShownTable {
    int id;
    std::string name;
    // Set when the table's charlieBonus is not zero; the amounts are then tested at five times
    // their value as well.
    bool charlie;
    bool multiHand;  // plays rounds of several hands
    std::vector<PayLine> lines;
};

// The tables are read at the first call and kept, since the fit test asks for them again for each
// window size and number of hands. The returned reference points to that static list, so callers
// may hold on to it while the tests run.
const std::vector<ShownTable>& BuiltInTables() {
    static const std::vector<ShownTable> tables = [] {
        // The process number keeps test programs running at the same time out of each other's
        // folder, which matters because the folder is deleted at the end.
        const auto dir = std::filesystem::path(::testing::TempDir()) /
                         ("quintor-layout-tables-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114",
                                   dir / "Quintor.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        // The temporary stream is closed at the end of this statement, so the line is in the file
        // before the game reads it.
        std::ofstream(dir / "Test.qgm") << "[main]\n";
        std::vector<ShownTable> out;
        {
            // The inner block ends the store's life before its folder is removed.
            ProfileFile store;
            for (const BuiltInGame& g : kBuiltInGames) {
                PokerGame game;
                game.files.store = &store;
                game.files.settingsFile = (dir / "Quintor.ini").string();
                game.files.gameFile = (dir / "Test.qgm").string();
                SelectGame(game, g.id, g.name);
                // The lines are copied, because the game they come from lasts for just one turn of
                // the loop.
                out.push_back({g.id, g.name, game.rules->payTable.charlieBonus != 0,
                               MultiPlayAllowed(game), game.rules->payTable.lines});
            }
        }
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be deleted does
        // not fail the tests.
        std::filesystem::remove_all(dir, ec);
        return out;
    }();
    return tables;
}

// Right and Bottom lie one past the last pixel, so boxes that merely touch do not overlap: one
// covering 0 to 9 has Right 10 and shares no pixel with one that starts at 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// Shared edges are allowed, so a box lies within itself; the labels, which are passed as their own
// frame, rely on this.
bool Within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// Takes the one pixel outline off each side: {10,20 30x40} becomes {11,21 28x38}. Text areas are
// compared with this and not with the box, so that a text cannot run over the outline.
Rect Interior(const Rect& box) {
    return Rect{box.left + 1, box.top + 1, box.width - 2, box.height - 2};
}

// A box with the name to show in a failure. The name is a bare pointer and is not copied, so it
// must outlive the list; the callers here pass literals.
struct Named {
    const char* name;
    Rect r;
};

std::string Show(const Rect& r) {
    std::ostringstream s;
    s << "{" << r.left << "," << r.top << " " << r.width << "x" << r.height << "}";
    return s.str();
}

// No two of the boxes shown together overlap, and each lies in the window.
void ExpectApart(const std::vector<Named>& boxes, int cx, int cy, const std::string& where) {
    const Rect window{0, 0, cx, cy};
    // Starting j after i tests a pair once and spares a box the comparison with itself. EXPECT
    // goes on after a failure, so one run can report several clashes.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(Within(boxes[i].r, window))
            << where << ": " << boxes[i].name << " " << Show(boxes[i].r) << " leaves the window";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(boxes[i].r, boxes[j].r))
                << where << ": " << boxes[i].name << " " << Show(boxes[i].r) << " overlaps "
                << boxes[j].name << " " << Show(boxes[j].r);
        }
    }
}

class ScreenLayoutFits : public ::testing::TestWithParam<std::pair<int, int>> {};

// With the real font, at every window size and for rounds of 1, 3, 5 and 10 hands: each text fits
// the area of its box at the box's own font (only a description longer than the reference line
// and an amount of five digits may take a smaller one, never below the minimum), the areas lie
// inside the boxes' outlines, and the boxes of each screen keep apart, the small hands of a
// multi-hand round among them.
TEST_P(ScreenLayoutFits, TextsStayInTheirBoxesAndBoxesKeepApart) {
    testing_screen::App();
    const auto [cx, cy] = GetParam();
    QtTextMeasurer fonts;
    for (const int hands : kHandsPerRoundChoices) {
        const std::string size =
            std::to_string(cx) + "x" + std::to_string(cy) + " " + std::to_string(hands) + " hands";
        // Declared inside the loop over hands, so the meters are compared between games at the
        // same number of hands and not across different numbers.
        Rect meters[3];
        bool first = true;
        for (const ShownTable& t : BuiltInTables()) {
            if (hands > 1 && !t.multiHand) continue;
            ScreenLayout L;
            const int lines = static_cast<int>(t.lines.size());
            ASSERT_TRUE(ComputeLayout(cx, cy, lines, hands, fonts, L));
            const std::string where = size + " " + t.name;
            // Checks one text in one box. With mayShrink the height is first lowered to suit the
            // width; without it the given height must do as it stands. The area is also compared
            // with the frame, because a text could fit an area that itself crosses the outline.
            auto fits = [&](int height, std::string_view text, const Rect& area, const Rect& frame,
                            bool mayShrink) {
                const int h = mayShrink ? FitTextHeight(fonts, height, text, area.width) : height;
                const TextSize s = fonts.Measure(h, text);
                EXPECT_LE(s.width, area.width) << where << ": \"" << text << "\" at " << h;
                EXPECT_LE(s.height, area.height) << where << ": \"" << text << "\" at " << h;
                EXPECT_TRUE(Within(area, frame)) << where << ": area of \"" << text << "\"";
            };
            for (int k = 0; k < lines; ++k) {
                const PayLine& line = t.lines[k];
                fits(L.fontA, line.descr, L.DescrTextArea(k), Interior(L.descrBox), true);
                for (int c = 0; c < 5; ++c) {
                    // Columns one to four multiply the payout by the coins, while the fifth takes
                    // maxPayout, which need not be five times as much. A line with payout 250 and
                    // maxPayout 4000 is tested with 250, 500, 750, 1000 and 4000.
                    const int amount = c == 4 ? line.maxPayout : line.payout * (c + 1);
                    // A lit 5 Card Charlie line shows five times the amount.
                    // Up to four digits keep the table's font; more take a smaller one.
                    for (int times : {1, t.charlie ? 5 : 1}) {
                        // An amount of 4000 has four digits and must fit at the table's own font;
                        // five times that is 20000, which may take a smaller one. Without the
                        // Charlie bonus both turns test the same amount.
                        const std::string text = std::to_string(amount * times);
                        fits(L.fontA, text, L.AmountTextArea(k, c), Interior(L.columns[c]),
                             text.size() > 4);
                    }
                }
            }
            // These three texts have the 6, 24 and 15 characters that the exact test above uses
            // for the box widths, and they must fit without shrinking.
            fits(L.fontM, "$99.99", TextArea(L.betBox), Interior(L.betBox), false);
            fits(L.fontM, "$99,999.99 Bonus Credits", TextArea(L.messageBox),
                 Interior(L.messageBox), false);
            fits(L.fontM, "$999,999,999.99", TextArea(L.creditsBox), Interior(L.creditsBox), false);
            fits(L.fontM, "CREDITS", L.creditsLabel, L.creditsLabel, false);
            fits(L.fontM, "BET", L.betLabel, L.betLabel, false);
            for (int i = 0; i < 5; ++i) {
                fits(L.fontB, "HELD", L.heldLabels[i], L.heldLabels[i], false);
            }
            EXPECT_GE(L.fontA, kMinFontHeight);
            EXPECT_GE(L.fontM, kMinFontHeight);
            // Held labels scale with the cards.
            EXPECT_LE(L.fontB, L.cardH / 10) << where;

            // The meters are the same for every game at one window size.
            if (first) {
                meters[0] = L.betBox, meters[1] = L.messageBox, meters[2] = L.creditsBox;
                first = false;
            }
            EXPECT_EQ(L.betBox, meters[0]) << where;
            EXPECT_EQ(L.messageBox, meters[1]) << where;
            EXPECT_EQ(L.creditsBox, meters[2]) << where;

            std::vector<Named> machine = {{"pay table", L.descrBox},
                                          {"coin sign", L.coinSign},
                                          {"BET 1", L.bet1},
                                          {"MAX BET", L.maxBet},
                                          {"DBL UP", L.dblUp},
                                          {"DEAL", L.deal},
                                          {"BET", L.betLabel},
                                          {"bet box", L.betBox},
                                          {"message", L.messageBox},
                                          {"CREDITS", L.creditsLabel},
                                          {"credits box", L.creditsBox}};
            for (int c = 0; c < 5; ++c) machine.push_back({"coin column", L.columns[c]});
            for (int i = 0; i < 5; ++i) {
                machine.push_back({"card", L.cards[i]});
                machine.push_back({"HELD", L.heldLabels[i]});
                machine.push_back({"HOLD", L.holdButtons[i]});
            }
            ExpectApart(machine, cx, cy, where);

            // The small hands: each line and pay under its hand, the cards in their box, and every
            // box clear of the machine and of each other.
            ASSERT_EQ(L.hands, hands);
            // The dealt hand has the machine's own cards, so a round of 10 hands needs 9 small
            // ones.
            ASSERT_EQ(static_cast<int>(L.extraHands.size()), hands - 1);
            if (hands > 1) {
                std::vector<Named> small = machine;
                for (const MiniHand& h : L.extraHands) {
                    small.push_back({"small hand", h.box});
                    // Within the machine: never right of its button column, but in a window
                    // more than three times as wide as high, whose top band is too short for
                    // them there.
                    if (cx <= 3 * cy) {
                        EXPECT_LE(h.box.Right(), L.deal.Right()) << where << " " << Show(h.box);
                    }
                    EXPECT_TRUE(Within(h.lineBox, h.box)) << where;
                    for (const Rect& c : h.cards) {
                        EXPECT_TRUE(Within(c, h.box)) << where << " " << Show(c) << Show(h.box);
                        EXPECT_GE(c.width, kMinMiniCardWidth) << where;
                    }
                    for (int i = 0; i + 1 < 5; ++i)
                        EXPECT_FALSE(Overlap(h.cards[i], h.cards[i + 1]));
                    for (int k = 0; k < lines; ++k) {
                        const PayLine& line = t.lines[k];
                        const std::string text = MiniLineText(line.descr, line.maxPayout);
                        // A small line may shrink in two cases: its description with a four digit
                        // amount is wider than the reference text, or its own amount has more than
                        // four digits. Otherwise it must fit at miniLineFont itself.
                        const bool longer =
                            fonts.Measure(L.miniLineFont, line.descr + "  4000").width >
                            fonts.Measure(L.miniLineFont, kMiniLineReference).width;
                        fits(L.miniLineFont, text, TextArea(h.lineBox), Interior(h.lineBox),
                             longer || std::to_string(line.maxPayout).size() > 4);
                    }
                }
                EXPECT_GE(L.miniLineFont, kMinFontHeight) << where;
                EXPECT_GE(L.miniRankFont, kMinFontHeight) << where;
                // The first small hand is the lowest: the one nearest the dealt hand.
                EXPECT_EQ(L.extraHands.front().box.Bottom(),
                          std::max_element(L.extraHands.begin(), L.extraHands.end(),
                                           [](const MiniHand& a, const MiniHand& b) {
                                               return a.box.Bottom() < b.box.Bottom();
                                           })
                              ->box.Bottom())
                    << where;
                ExpectApart(small, cx, cy, where);
            }
            auto with = [&](std::vector<Named> extra) {
                // The argument is a copy and the machine's boxes are put in front of it. The
                // machine list itself stays unchanged, so the boxes of one special game do not
                // reach the check of another.
                extra.insert(extra.begin(), machine.begin(), machine.end());
                return extra;
            };
            if (t.id == 351) {
                ExpectApart(with({{"first draw card", L.sneakCard}, {"its label", L.sneakLabel}}),
                            cx, cy, where);
            }
            if (t.id == 352) {
                ExpectApart(with({{"red", L.redBox},
                                  {"black", L.blackBox},
                                  {"colour", L.colourBox},
                                  {"Red or Black?", L.redBlackLabel}}),
                            cx, cy, where);
            }
            if (t.id == 353) ExpectApart(with({{"Charlie", L.charlie}}), cx, cy, where);
            if (t.id == 354) {
                ExpectApart(with({{"SPIN", L.spinButton}, {"spin window", L.spinWindow}}), cx, cy,
                            where);
            }
            if (t.id == 355) {
                std::vector<Named> targets;
                for (const Rect& r : L.targets) targets.push_back({"target", r});
                ExpectApart(with(targets), cx, cy, where);
            }
            // This list does not start from the machine's: the double-up screen is checked without
            // the pay table, the meters and the button column.
            std::vector<Named> doubleUp = {{"DEALER", L.dealerLabel},
                                           {"CREDITS WON", L.creditsWonLabel},
                                           {"won", L.creditsWonValue},
                                           {"DOUBLE UP TO", L.doubleUpLabel},
                                           {"up to", L.doubleUpValue}};
            for (int i = 0; i < 5; ++i) {
                doubleUp.push_back({"card", L.cards[i]});
                // Position 1 is the dealer's card, DEALER stands where its HELD would.
                if (i == 0) continue;
                doubleUp.push_back({"HELD", L.heldLabels[i]});
                doubleUp.push_back({"HOLD", L.holdButtons[i]});
            }
            ExpectApart(doubleUp, cx, cy, where);
        }
    }
}

// Two of the sizes pair the smallest side with a large one, so that width and height are each the
// tight side in turn.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutFits,
                         ::testing::Values(std::pair{kMachineMinWidth, kMachineMinHeight},
                                           std::pair{kMachineMinWidth, 1080},
                                           std::pair{1920, kMachineMinHeight}, std::pair{800, 600},
                                           std::pair{1024, 768}, std::pair{1280, 800},
                                           std::pair{1366, 768}, std::pair{1600, 900},
                                           std::pair{1920, 1080}, std::pair{2560, 1440}),
                         [](const auto& info) {
                             // Names a run after its window, such as 1024x768. GoogleTest wants
                             // such names to be unique and made of letters, digits and
                             // underscores.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// A rectangle at 10 that is 30 wide covers 10 to 39, and one at 20 that is 40 high covers 20 to
// 59. With the far edges left out, two touching boxes cannot both claim the same click.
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

// The progressive meter on the machine screen: its box above the pay table at the smallest and a
// common window size, the pay table moved down a row and nothing else, and the meter and the
// royal's amount following a bet and a royal. Saves pictures for people to look at.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <string>

#include "play/progressive_meter.h"
#include "screen/meter_layout.h"
#include "screen/screen_fonts.h"
#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

class ProgressiveView : public ViewTest {
  protected:
    void Save(const std::string& what, int cx, int cy) {
        QDir().mkpath(QString::fromUtf8(QUINTOR_SCREENSHOT_DIR));
        const std::string path = std::string(QUINTOR_SCREENSHOT_DIR) + "/screen_" + what + "_" +
                                 std::to_string(cx) + "x" + std::to_string(cy) + ".png";
        ASSERT_TRUE(view->Canvas().save(QString::fromStdString(path))) << path;
    }
    bool HasColour(const Rect& r, QRgb colour) const {
        const QImage& img = view->Canvas();
        for (int y = r.top; y < r.Bottom(); ++y) {
            for (int x = r.left; x < r.Right(); ++x) {
                if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
            }
        }
        return false;
    }
};

TEST_F(ProgressiveView, TheMeterStandsAboveThePayTableAndFollowsTheBetsAndTheRoyal) {
    struct Size {
        int cx, cy;
    };
    for (const Size s : {Size{640, 480}, Size{1024, 768}}) {
        SCOPED_TRACE(s.cx);
        Load(300, "Jacks or Better", 1000, s.cx, s.cy);
        machine.SelectGame(300, "Jacks or Better", 4);  // 7/5
        machine.SetBetAndCoin(5, 0.25, 5);
        const int lines = static_cast<int>(game.rules->payTable.lines.size());
        ScreenLayout plain;
        const QtTextMeasurer fonts;
        ASSERT_TRUE(ComputeLayout(s.cx, s.cy, lines, fonts, plain));

        ProgressiveMeter meter;
        meter.on = true;
        meter.micros = MeterMicrosOf(1219.99);
        meter.resetMicros = MeterMicrosOf(500.0);
        meter.share = 100;
        machine.SetMeter(meter);
        view->OnResize(s.cx, s.cy);
        const ScreenLayout& L = view->Layout();
        Save("progressive", s.cx, s.cy);

        // The box sits where the pay table began; the lines follow it, within the top band.
        EXPECT_EQ(L.meterBox.top, plain.descrBox.top);
        EXPECT_EQ(L.meterBox.left, plain.descrBox.left);
        EXPECT_EQ(L.payLines.size(), static_cast<std::size_t>(lines));
        EXPECT_GE(L.payLines.front().top, L.meterBox.Bottom() - 1);
        EXPECT_LE(L.descrBox.Bottom(), L.top);
        // Below the top band nothing moved.
        EXPECT_EQ(L.cards, plain.cards);
        EXPECT_EQ(L.creditsBox, plain.creditsBox);
        EXPECT_EQ(L.deal, plain.deal);
        EXPECT_EQ(QColor(view->Canvas().pixel(L.meterBox.left, L.meterBox.top)),
                  QColor(255, 255, 0));
        EXPECT_TRUE(HasColour(TextArea(L.meterBox), qRgb(255, 64, 64)));

        // The bet takes the meter past $1,220: the royal pays 4,880 credits and resets it.
        const QImage before = view->Canvas().copy(L.meterBox.left, L.meterBox.top, L.meterBox.width,
                                                  L.meterBox.height);
        Stack({"AS", "KS", "QS", "JS", "2D", "TS", "9H", "4D", "5C", "6S"});
        view->PressDealDraw();
        HoldPositions({1, 2, 3, 4});
        view->PressDealDraw();
        EXPECT_EQ(game.cards.lastWin, 4880);
        EXPECT_EQ(game.progressive.meter.micros, meter.resetMicros);
        EXPECT_EQ(MeterRoyalOf(game), 2000);
        Save("progressive_royal", s.cx, s.cy);
        const QImage after = view->Canvas().copy(L.meterBox.left, L.meterBox.top, L.meterBox.width,
                                                 L.meterBox.height);
        EXPECT_NE(before, after);
        // It shows the reset value: what a fresh screen at that meter shows.
        machine.SetMeter(game.progressive.meter);
        view->OnResize(s.cx, s.cy);
        EXPECT_EQ(after, view->Canvas().copy(L.meterBox.left, L.meterBox.top, L.meterBox.width,
                                             L.meterBox.height));

        // Without the meter the screen is the plain one again.
        machine.SetMeter(ProgressiveMeter{});
        view->OnResize(s.cx, s.cy);
        EXPECT_EQ(view->Layout().descrBox, plain.descrBox);
        EXPECT_EQ(view->Layout().meterBox.width, 0);
    }
}

}  // namespace
}  // namespace quintor

#include "dialogs/chart_labels.h"

#include <gtest/gtest.h>

#include <QFont>

#include "qt_app.h"

namespace quintor {
namespace {

TEST(ChartLabels, TicksAreRoundAndFewEnough) {
    const struct {
        double range;
        int most;
        double step;
    } cases[] = {
        {300.0, 5, 100.0}, {1500.0, 5, 500.0}, {1500.0, 3, 500.0}, {48.11, 4, 20.0},
        {0.37, 4, 0.1},    {7.0, 10, 1.0},     {0.0, 5, 1.0},      {100.0, 0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NiceStep(c.range, c.most), c.step) << c.range << " in " << c.most;
    }
}

// Labels that would overlap go to the next free row, and are left out when none is free; labels
// apart share a row; every box stays inside the plot.
TEST(ChartLabels, NoLabelRunsOverAnother) {
    testing_dialogs::App();
    const QFontMetrics metrics(QFont{});
    const QRect plot(10, 10, 400, 5 * metrics.height() + 4);
    LabelPlaces places(metrics, plot);
    std::vector<QRectF> placed;
    for (const double x : {100.0, 104.0, 98.0, 300.0, 102.0, 101.0, 103.0, 405.0}) {
        const QRectF box = places.Place(x, QStringLiteral("median"), 0, 4);
        if (box.isEmpty()) continue;
        EXPECT_TRUE(QRectF(plot).contains(box)) << x;
        for (const QRectF& other : placed) EXPECT_FALSE(other.intersects(box)) << x;
        placed.push_back(box);
    }
    // Five rows near x = 100 (the sixth and seventh left out), one at 300 on the first row, the
    // last kept inside the right edge and clear of it.
    EXPECT_EQ(placed.size(), 7u);
    EXPECT_EQ(placed[3].top(), placed[0].top());
    EXPECT_TRUE(places.Place(100.0, QStringLiteral("median"), 0, 4).isEmpty());
}

}  // namespace
}  // namespace quintor

/*
 * Checks the conversion between dialog units and pixels, and the tab stops and text widths built
 * on it. Expected values come from the measured font rather than from fixed pixel counts, so the
 * tests do not depend on one exact rendering of the font. The tab stop test reads the real cursor
 * position in a shown pane, which covers the whole way from units to laid-out text.
 */
#include "dialogs/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "qt_app.h"

namespace quintor {
namespace {

QFont SansAt(int pointSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(pointSize);
    return font;
}

TEST(DialogUnits, ScaleWithTheFontAndKeepNeighboursTouching) {
    testing_dialogs::App();
    const DialogUnits small(SansAt(8));
    const DialogUnits large(SansAt(16));
    ASSERT_GT(small.baseWidth(), 0);
    // Twice the font gives about twice the dialog: the same template keeps its proportions.
    const double ratio = static_cast<double>(large.X(400)) / small.X(400);
    EXPECT_NEAR(ratio, static_cast<double>(large.baseWidth()) / small.baseWidth(), 0.02);
    EXPECT_GT(ratio, 1.6);
    EXPECT_LT(ratio, 2.4);
    // Four horizontal units make one base width and eight vertical units one base height.
    EXPECT_EQ(small.X(4), small.baseWidth());
    EXPECT_EQ(small.Y(8), small.baseHeight());

    // Two controls whose units meet share an edge in pixels, whatever the rounding.
    for (int x = 0; x < 60; ++x) {
        // The left control covers units x to x + 7 and the right one starts at x + 7.
        // QRect::right() is the last pixel inside, so the next control starts one further on.
        // Rounding a width by itself, rather than both edges, could leave a gap or an overlap.
        const QRect left = small.Rect(x, 3, 7, 14);
        const QRect right = small.Rect(x + 7, 3, 9, 14);
        EXPECT_EQ(left.right() + 1, right.left()) << x;
    }
    EXPECT_EQ(small.UnitsFromPixels(small.X(120)), 120);
}

TEST(DialogUnits, TabStopsPutColumnsWhereTheyAreGiven) {
    testing_dialogs::App();
    QPlainTextEdit pane;
    pane.setFont(SansAt(9));
    const DialogUnits units(pane);
    pane.setPlainText(QStringLiteral("a\tb\tc"));
    pane.resize(800, 200);
    pane.show();

    auto columnOf = [&pane](int position) {
        QTextCursor cursor(pane.document());
        cursor.setPosition(position);
        return pane.cursorRect(cursor).left();
    };
    // In "a\tb\tc" the letters stand at positions 0, 2 and 4. Column 0 is subtracted because the
    // pane's margin shifts the text to the right.
    const int origin = columnOf(0);

    SetTabStops(pane, units, {60, 150});
    EXPECT_NEAR(columnOf(2) - origin, units.X(60), 2);
    EXPECT_NEAR(columnOf(4) - origin, units.X(150), 2);

    // One stop repeats at its interval.
    SetTabStops(pane, units, {50});
    EXPECT_NEAR(columnOf(2) - origin, units.X(50), 2);
    EXPECT_NEAR(columnOf(4) - origin, units.X(100), 2);
}

TEST(DialogUnits, TextTabUnitsFollowTheMeasuredWidth) {
    testing_dialogs::App();
    const QFont font = SansAt(8);
    const QFontMetrics metrics(font);
    const QString sample = QStringLiteral("999,999,999.99");
    EXPECT_EQ(TextTabUnits(sample, font),
              metrics.horizontalAdvance(sample) * 4 / metrics.averageCharWidth());
    EXPECT_GT(TextTabUnits(QStringLiteral("WWWWW"), font),
              TextTabUnits(QStringLiteral("iiiii"), font));
    EXPECT_EQ(TextTabUnits(QString(), font), 0);
}

}  // namespace
}  // namespace quintor

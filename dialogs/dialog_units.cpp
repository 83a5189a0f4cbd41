/*
 * Converts between dialog units and pixels from two base sizes measured once from a font. Rect and
 * Size build on X and Y, and the free functions apply the results to widgets and text panes. A
 * DialogUnits object keeps its measurements, so a later font change needs a new one.
 */
#include "dialogs/dialog_units.h"

#include <QFontMetrics>
#include <QList>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QWidget>
#include <algorithm>

namespace quintor {

namespace {

int AverageLetterWidth(const QFontMetrics& metrics) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Rounded as the letters' total width divided by their count.
    const int total = metrics.horizontalAdvance(letters);
    // Halving after adding 1 rounds total / 52: a total of 390 gives 15, then 16 / 2 = 8 for 7.5.
    // The minimum of 1 keeps UnitsFromPixels from dividing by zero.
    return std::max(1, (total / 26 + 1) / 2);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    baseWidth_ = AverageLetterWidth(metrics);
    baseHeight_ = std::max(1, metrics.height());
}

DialogUnits::DialogUnits(const QWidget& widget) : DialogUnits(widget.font()) {}

int DialogUnits::X(int units) const {
    return (units * baseWidth_ + 2) / 4;
}

int DialogUnits::Y(int units) const {
    return (units * baseHeight_ + 4) / 8;
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    // Edges are converted, not sizes, so that neighbouring controls meet where their units meet.
    const int left = X(x);
    const int top = Y(y);
    // With a base width of 7, x = 3 and width = 3 give edges 5 and 11, so 6 pixels, where X(3)
    // alone would give 5.
    return QRect(left, top, X(x + width) - left, Y(y + height) - top);
}

QSize DialogUnits::Size(int width, int height) const {
    return QSize(X(width), Y(height));
}

int DialogUnits::UnitsFromPixels(int pixels) const {
    // Truncation can lose a unit on the way back: at a base width of 7, 3 units become 5 pixels,
    // and those read as 2 units.
    return pixels * 4 / baseWidth_;
}

int TextTabUnits(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const int average = std::max(1, metrics.averageCharWidth());
    return metrics.horizontalAdvance(text) * 4 / average;
}

void PlaceControl(QWidget& control, const DialogUnits& units, int x, int y, int width, int height) {
    control.setGeometry(units.Rect(x, y, width, height));
}

void SizeDialog(QWidget& dialog, const DialogUnits& units, int width, int height) {
    dialog.setFixedSize(units.Size(width, height));
}

void SetTabStops(QPlainTextEdit& pane, const DialogUnits& units, const std::vector<int>& stops) {
    QTextOption option = pane.document()->defaultTextOption();
    // An empty list takes the other branch, which clears the explicit stops and leaves the repeat
    // distance as it was.
    if (stops.size() == 1) {
        option.setTabs({});
        option.setTabStopDistance(std::max(1, units.X(stops.front())));
    } else {
        QList<QTextOption::Tab> tabs;
        for (const int stop : stops)
            tabs.append(QTextOption::Tab(units.X(stop), QTextOption::LeftTab));
        option.setTabs(tabs);
    }
    pane.document()->setDefaultTextOption(option);
}

}  // namespace quintor

/*
 * Shows a finished break-even report as a heading, a painted chart and read-only text. The dialog
 * takes over the view it is given, fills the text once and lends its own copy to the chart, which
 * reads the points again at each repaint. Painting first derives both axis ranges from the points,
 * then lays down grid, marker lines, curves and legend, so that later strokes cover earlier ones.
 */
#include "dialogs/break_even_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace quintor {

namespace {

// A round step for axis labels: 1, 2 or 5 times a power of ten, about `parts` of the span.
double NiceStep(double span, int parts) {
    // Rounds up, so the step is never finer than asked: a span of 23 in 6 parts gives raw 3.83,
    // power 1 and step 5.
    const double raw = span / std::max(parts, 1);
    // Also catches NaN; log10 of zero would not give a usable power, and the callers' loops need a
    // step above zero to end.
    if (!(raw > 0.0)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) return m * power;
    }
    // Reached when raw is over 5 times the power: 0.74 has power 0.1 and gives 1.
    return 10.0 * power;
}

}  // namespace

// Only a reference is kept, so the view must outlive the chart's repaints; a temporary passed here
// would dangle.
ReturnChart::ReturnChart(const BreakEvenView& view, QWidget* parent)
    : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("ReturnChart"));
    setMinimumSize(420, 240);
}

void ReturnChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const std::vector<BreakEvenPoint>& pts = view_.points;
    // The code below takes the first and last points, which an empty list doesn't have, and one
    // point makes no curve.
    if (pts.size() < 2) {
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("No chart for this table."));
        return;
    }
    const QFontMetrics fm = p.fontMetrics();
    const int left = fm.horizontalAdvance(QStringLiteral("100.00%")) + 12;
    const int bottom = fm.height() * 2 + 8;
    const QRectF plot(left, 10, width() - left - 16, height() - 10 - bottom);
    // The ends serve as the range, which holds only while the points ascend by meter.
    double x0 = pts.front().meter, x1 = pts.back().meter;
    // Starting from 100 keeps the 100% line inside the plot even when all returns lie on one side
    // of it.
    double y0 = 100.0, y1 = 100.0;
    for (const BreakEvenPoint& q : pts) {
        y0 = std::min({y0, q.returnPct, q.fixedStrategyPct});
        y1 = std::max({y1, q.returnPct, q.fixedStrategyPct});
    }
    // Equal meters would make X divide by zero.
    if (x1 <= x0) x1 = x0 + 1.0;
    // The constant keeps the height above zero when all returns are exactly 100. Returns from 98
    // to 102 get a pad of 0.21, so the axis runs from 97.79 to 102.21 with grid lines from 98.
    const double pad = (y1 - y0) * 0.05 + 0.01;
    y0 -= pad;
    y1 += pad;
    const auto X = [&](double m) { return plot.left() + (m - x0) / (x1 - x0) * plot.width(); };
    // Subtracts from the bottom because Qt's y grows downwards.
    const auto Y = [&](double r) { return plot.bottom() - (r - y0) / (y1 - y0) * plot.height(); };

    // Grid and labels.
    p.setPen(QColor(220, 220, 220));
    const double ys = NiceStep(y1 - y0, 6);
    for (double r = std::ceil(y0 / ys) * ys; r <= y1; r += ys) {
        p.drawLine(QPointF(plot.left(), Y(r)), QPointF(plot.right(), Y(r)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, Y(r) - fm.height() / 2.0, left - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(r, 'f', ys < 1 ? 1 : 0) + "%");
        // Back to grey, since the label switched the pen to black.
        p.setPen(QColor(220, 220, 220));
    }
    const double xs = NiceStep(x1 - x0, 6);
    for (double m = std::ceil(x0 / xs) * xs; m <= x1; m += xs) {
        p.drawLine(QPointF(X(m), plot.top()), QPointF(X(m), plot.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(X(m) - 50, plot.bottom() + 2, 100, fm.height()), Qt::AlignHCenter,
                   QStringLiteral("$%1").arg(QString::number(m, 'f', 0)));
        p.setPen(QColor(220, 220, 220));
    }
    p.setPen(Qt::black);
    p.drawRect(plot);
    p.drawText(QRectF(plot.left(), plot.bottom() + fm.height() + 4, plot.width(), fm.height()),
               Qt::AlignHCenter, QStringLiteral("Royal flush meter ($)"));

    // 100% and the break-even meters.
    p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DotLine));
    p.drawLine(QPointF(plot.left(), Y(100.0)), QPointF(plot.right(), Y(100.0)));
    for (const double m : {view_.breakEven, view_.fixedStrategyBreakEven}) {
        // Skips a meter off the chart, including the -1 that means no break-even when the meters
        // start at 0 or more.
        if (m >= x0 && m <= x1) p.drawLine(QPointF(X(m), plot.top()), QPointF(X(m), plot.bottom()));
    }

    // The two returns.
    QPainterPath best, fixed;
    // Without a starting point the path would begin at the widget's corner.
    best.moveTo(X(pts[0].meter), Y(pts[0].returnPct));
    fixed.moveTo(X(pts[0].meter), Y(pts[0].fixedStrategyPct));
    for (const BreakEvenPoint& q : pts) {
        best.lineTo(X(q.meter), Y(q.returnPct));
        fixed.lineTo(X(q.meter), Y(q.fixedStrategyPct));
    }
    // Drawn first, so the solid line stays visible where the two coincide.
    p.setPen(QPen(QColor(0, 90, 200), 1.5, Qt::DashLine));
    p.drawPath(fixed);
    p.setPen(QPen(QColor(0, 120, 0), 2.0));
    p.drawPath(best);

    // Legend.
    const QPointF at(plot.left() + 8, plot.top() + 6);
    // The legend repeats the curves' pens by hand; change both together.
    p.setPen(QPen(QColor(0, 120, 0), 2.0));
    p.drawLine(at + QPointF(0, fm.height() / 2.0), at + QPointF(24, fm.height() / 2.0));
    p.setPen(Qt::black);
    p.drawText(at + QPointF(30, fm.ascent()), QStringLiteral("strategy re-optimised at the meter"));
    const QPointF at2 = at + QPointF(0, fm.height() + 2);
    p.setPen(QPen(QColor(0, 90, 200), 1.5, Qt::DashLine));
    p.drawLine(at2 + QPointF(0, fm.height() / 2.0), at2 + QPointF(24, fm.height() / 2.0));
    p.setPen(Qt::black);
    p.drawText(at2 + QPointF(30, fm.ascent()), QStringLiteral("the fixed table's strategy"));
}

BreakEvenDialog::BreakEvenDialog(BreakEvenView view, QWidget* parent)
    : QDialog(parent), view_(std::move(view)) {
    setWindowTitle(QStringLiteral("Break-Even Meter"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("BreakEvenText"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(QString::fromStdString(view_.text));
    // Must be the member: the parameter was already moved from.
    chart_ = new ReturnChart(view_, this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The label's markup makes it rich text, so the title is escaped to keep a "<" or "&" in it
    // literal.
    auto* title = new QLabel(QStringLiteral("<b>%1</b>: return against the royal flush meter")
                                 .arg(QString::fromStdString(view_.title).toHtmlEscaped()),
                             this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(chart_, 3);
    layout->addWidget(text_, 2);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    resize(720, 640);
}

QString BreakEvenDialog::ReportText() const {
    return text_->toPlainText();
}

}  // namespace quintor

#pragma once

// The trip planner's chart helpers: round steps for an axis's ticks, and labels placed so that
// none runs over another.

#include <QFontMetrics>
#include <QRect>
#include <QRectF>
#include <QString>
#include <vector>

namespace quintor {

// A round step for the ticks of an axis running over `range`: 1, 2 or 5 times a power of ten,
// the smallest that gives at most `most` steps.
double NiceStep(double range, int most);

// Labels on a chart placed where they overlap none placed before: each goes to the first free row
// of its own rows, or is left out when none is free.
class LabelPlaces {
  public:
    LabelPlaces(const QFontMetrics& metrics, const QRect& plot) : metrics_(metrics), plot_(plot) {}
    // The label's box centred on x (kept inside the plot) in the first free row of firstRow ..
    // lastRow below the plot's top; an empty box when every row is taken.
    QRectF Place(double x, const QString& label, int firstRow, int lastRow);

  private:
    QFontMetrics metrics_;
    QRect plot_;
    std::vector<QRectF> taken_;
};

}  // namespace quintor

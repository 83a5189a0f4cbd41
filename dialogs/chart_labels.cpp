/*
 * Works out axis steps and label positions for charts by arithmetic alone; the drawing is left to
 * the caller. The step function stands by itself, while label placement depends on call order,
 * since each box handed out blocks its place for later labels.
 */
#include "dialogs/chart_labels.h"

#include <algorithm>
#include <cmath>

namespace quintor {

double NiceStep(double range, int most) {
    // Written as a negation so that NaN also gets the fallback step of 1.
    if (!(range > 0.0) || most < 1) return 1.0;
    // For range 730 and most 5, 146 per step gives the power 100; 7.3 steps of 100 are too many,
    // 3.65 steps of 200 fit, so the result is 200.
    const double step = std::pow(10.0, std::floor(std::log10(range / most)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (range / (step * factor) <= most) return step * factor;
    }
    return step * 10.0;
}

QRectF LabelPlaces::Place(double x, const QString& label, int firstRow, int lastRow) {
    const int w = metrics_.horizontalAdvance(label) + 2;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a label wider than the plot starts at its left edge.
    const double left = std::clamp(
        x - w / 2.0, static_cast<double>(plot_.left() + 1),
        std::max(static_cast<double>(plot_.left() + 1), static_cast<double>(plot_.right() - w)));
    for (int row = firstRow; row <= lastRow; ++row) {
        const QRectF box(left, plot_.top() + 2 + row * metrics_.height(), w, metrics_.height());
        if (box.bottom() > plot_.bottom()) break;
        const bool free = std::none_of(taken_.begin(), taken_.end(), [&box](const QRectF& t) {
            return t.adjusted(-3, 0, 3, 0).intersects(box);
        });
        if (free) {
            taken_.push_back(box);
            return box;
        }
    }
    return {};
}

}  // namespace quintor

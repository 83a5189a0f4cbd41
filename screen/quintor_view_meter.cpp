// The progressive meter on the machine screen: a box above the pay table with the meter in dollars,
// and the royal's five-coin amount, which pays the meter's credits, kept up with it.

#include <QColor>
#include <algorithm>
#include <string>

#include "play/progressive_meter.h"
#include "screen/quintor_view.h"

namespace quintor {

namespace {

const QColor kYellow(255, 255, 0);
const QColor kDarkRed(200, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kMeterRed(255, 64, 64);

}  // namespace

void CQuintorView::DrawProgressiveMeter() {
    const ScreenLayout& L = layout_;
    if (L.meterBox.width <= 0 || !ShowsMeter(game_)) return;
    FillBox(L.meterBox, kYellow, kBlack);
    const std::string text = "PROGRESSIVE  " + MeterText(game_.progressive.meter.micros);
    DrawTextInArea(L.fontA, TextArea(L.meterBox), text, kMeterRed, Align::kCentre);

    // The royal's five-coin cell follows the meter, on the ground its line has now.
    const int line = MeterLine(*game_.rules);
    if (line < 0 || line >= static_cast<int>(L.payLines.size())) return;
    const auto& c = game_.cards;
    const int lit = c.lineMatched ? (game_.flow.HandOver() ? c.finalPayLine : c.dealtPayLine) : -1;
    const QColor ground = lit == line && game_.settings.bet == 5 ? kDarkRed : kBlack;
    const Rect& col = L.columns[4];
    const Rect& r = L.payLines[static_cast<std::size_t>(line)];
    FillBox(Rect{col.left + 1, r.top, col.width - 2, r.height}, ground, ground);
    DrawAmount(line, 4, game_.rules->payTable.lines[static_cast<std::size_t>(line)].maxPayout);
}

}  // namespace quintor

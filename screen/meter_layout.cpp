#include "screen/meter_layout.h"

namespace quintor {

void MakeRoomForMeter(ScreenLayout& L) {
    if (L.payLines.empty()) return;
    const int row = L.rowHeight;
    L.meterBox =
        Rect{L.descrBox.left, L.descrBox.top, L.columns[4].Right() - L.descrBox.left, row + 2};
    // The table starts where the meter box's bottom outline is, so the two share that line.
    L.descrBox.top += row;
    L.descrBox.height -= row;
    for (Rect& c : L.columns) {
        c.top = L.descrBox.top;
        c.height = L.descrBox.height;
    }
    L.payLines.erase(L.payLines.begin());
}

}  // namespace quintor

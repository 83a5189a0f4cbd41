#pragma once

// The machine screen with a progressive meter: the pay table laid out one row taller gives its top
// row to the meter, and its lines move down a row; what is placed below the pay table stays.

#include "screen/screen_layout.h"

namespace quintor {

// `layout` was computed for the table's lines plus one: makes its first row the meter box (across
// the description box and the five columns) and the rest the pay table.
void MakeRoomForMeter(ScreenLayout& layout);

}  // namespace quintor

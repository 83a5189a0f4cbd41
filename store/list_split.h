#pragma once

#include <span>
#include <string_view>

#include "store/decimal.h"

namespace quintor {

// Splits a rank list as the pay table stores it: each of ',', ' ', ';' and ':' ends a number, an
// empty piece reads as 0 (so two separators in a row give a 0), and the text after the last
// separator is read too. Stores the numbers in order into `out` and ignores those beyond its size.
// Returns the count stored.
int SplitList(std::string_view text, std::span<int> out);

}  // namespace quintor

#pragma once

#include <string_view>

namespace quintor {

// Decimal integers as the program's files hold them: leading blanks, an optional sign, digits up to
// the first other character; no digits gives 0. Values beyond the range saturate instead of
// overflowing.
long long ParseInteger(std::string_view text);
// The same, saturated to the range of int.
int ParseDecimal(std::string_view text);

}  // namespace quintor

#pragma once

// Number texts with thousands separators, shared by the statistics, analysis, error-log and
// cash-out texts.

#include <string>
#include <string_view>

namespace quintor {

// printf into a string, always with "." as the decimal point whatever locale the process runs in
// (a window toolkit may switch LC_NUMERIC to the user's).
std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Groups an already formatted number: from the decimal point on the text is kept as it is (a text
// starting with the point gets a "0" before it); the whole part loses its blanks and gets a ","
// after each third digit counted from the right when more digits follow on the left (a "-" is not
// a digit to group). money puts "$" in front. The whole part keeps at most 25 characters.
std::string GroupThousands(std::string_view formatted, bool money = false);

// printf-style formatting of one number, then GroupThousands. format must hold exactly one
// conversion matching the argument type.
std::string NumberText(const char* format, long value, bool money = false);
std::string NumberText(const char* format, double value, bool money = false);

// A count as "%li", grouped: 1234567 gives "1,234,567".
std::string CountText(long value);

}  // namespace quintor

/*
 * Gathers the digits as an unsigned magnitude and applies the sign last, so the range down to
 * LLONG_MIN is reached without signed overflow.
 */
#include "store/decimal.h"

#include <algorithm>
#include <climits>

namespace quintor {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

long long ParseInteger(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
    unsigned long long magnitude = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        const auto digit = static_cast<unsigned long long>(s[i] - '0');
        // Comparing before multiplying keeps this step from overflowing; once at limit, the
        // magnitude stays there whatever digits follow.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (!negative) return static_cast<long long>(magnitude);
    // This magnitude is one more than long long can hold, so it cannot be converted and then
    // negated.
    if (magnitude == limit) return LLONG_MIN;
    return -static_cast<long long>(magnitude);
}

int ParseDecimal(std::string_view text) {
    return static_cast<int>(std::clamp<long long>(ParseInteger(text), INT_MIN, INT_MAX));
}

}  // namespace quintor

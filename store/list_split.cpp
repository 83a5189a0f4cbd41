#include "store/list_split.h"

#include <climits>

namespace quintor {

namespace {

bool IsListSeparator(char c) {
    return c == ',' || c == ' ' || c == ';' || c == ':';
}

}  // namespace

int ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int SplitList(std::string_view text, std::span<int> out) {
    int stored = 0;
    auto store = [&](std::string_view piece) {
        if (static_cast<std::size_t>(stored) < out.size()) out[stored++] = ParseDecimal(piece);
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsListSeparator(text[i])) {
            store(text.substr(start, i - start));
            start = i + 1;
        }
    }
    store(text.substr(start));
    return stored;
}

}  // namespace quintor

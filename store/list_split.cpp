/*
 * Walks the text once, parsing the piece before each separator and then the remainder.
 */
#include "store/list_split.h"

#include "store/decimal.h"

namespace quintor {

namespace {

bool IsListSeparator(char c) {
    return c == ',' || c == ' ' || c == ';' || c == ':';
}

}  // namespace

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
    // Runs even when nothing is left: with room in out, "5," stores 5 and 0, and an empty text
    // stores a single 0.
    store(text.substr(start));
    return stored;
}

}  // namespace quintor

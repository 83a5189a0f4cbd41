/*
 * Translates rank lists between what a player types and the codes kept in the settings. Items cuts
 * a text into views that point into the caller's string; ParseRankList passes each through
 * RankFromText and joins the codes, and FormatRankList goes the other way through RankText.
 */
#include "document/rank_list.h"

#include <vector>

#include "store/decimal.h"

namespace quintor {

namespace {

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == ';' || c == ':';
}

// Gives one item more than there are separators, so an empty text still yields one empty item; the
// callers here test for empty text first.
std::vector<std::string_view> Items(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSeparator(text[i])) {
            items.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    items.push_back(text.substr(start));
    return items;
}

}  // namespace

int RankFromText(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    text.remove_prefix(first);
    if (text.empty()) return 0;
    // For a letter only the first character decides, so "Ten" reads as 10 just as "T" does.
    switch (text.front()) {
        case 'T':
        case 't':
            return 10;
        case 'J':
        case 'j':
            return 11;
        case 'Q':
        case 'q':
            return 12;
        case 'K':
        case 'k':
            return 13;
        case 'A':
        case 'a':
            return 1;
        default:
            break;
    }
    const int n = ParseDecimal(text);
    return n >= 1 && n <= 14 ? n : 0;
}

int RankListItems(std::string_view text) {
    return text.empty() ? 0 : static_cast<int>(Items(text).size());
}

bool ParseRankList(std::string& text) {
    if (text.empty()) return true;
    const std::vector<std::string_view> items = Items(text);
    if (static_cast<int>(items.size()) > kMaxRankListItems) return false;
    // Built apart from text because the items are views into it, and because a bad rank halfway
    // must leave it unchanged. "a,K" becomes "1,13"; a typed 14 stays 14.
    std::string stored;
    for (std::string_view item : items) {
        const int rank = RankFromText(item);
        if (rank == 0) return false;
        if (!stored.empty()) stored += ',';
        stored += std::to_string(rank);
    }
    text = stored;
    return true;
}

std::string RankText(int rank) {
    switch (rank) {
        case 1:
        case 14:
            return "A";
        case 10:
            return "T";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return rank >= 2 && rank <= 9 ? std::to_string(rank) : std::string();
    }
}

std::string FormatRankList(std::string_view stored) {
    if (stored.empty()) return {};
    std::string shown;
    bool first = true;
    for (std::string_view item : Items(stored)) {
        const int n = ParseDecimal(item);
        // A stored 14 shows as "A", which ParseRankList would turn into 1, so showing and storing
        // again can change the code.
        const std::string text = RankText(n);
        if (!first) shown += ',';
        shown += text.empty() ? std::to_string(n) : text;
        first = false;
    }
    return shown;
}

}  // namespace quintor

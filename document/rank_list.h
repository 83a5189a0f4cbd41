#pragma once

// Rank lists as the pay table manager shows and stores them. The player types ranks as 2-9, T, J,
// Q, K and A (either case) or as numbers, separated by ","; the settings file holds decimal rank
// codes joined by "," (ace 1, ten 10, jack 11, queen 12, king 13).

#include <string>
#include <string_view>

namespace quintor {

inline constexpr int kMaxRankListItems = 13;

// One rank: leading blanks skipped; T, J, Q, K, A (either case) give 10, 11, 12, 13, 1; otherwise
// the text's decimal number. 0 when the text names no rank: empty, not a number, or a number
// outside 1..14 (14 is the ace counted high).
int RankFromText(std::string_view text);

// Checks a typed list and turns it into its stored form. An empty text passes unchanged. Otherwise
// the text is cut at every ",", blank, ";" and ":" (so two separators in a row leave an empty
// item, which fails); more than 13 items fail; every item must be a rank. On success the text
// becomes the codes joined by ","; on failure it is left as it was.
bool ParseRankList(std::string& text);

// The number of items ParseRankList would find in a text (0 for an empty text).
int RankListItems(std::string_view text);

// A stored list as the player sees it: each item's number as its letter or digit ("10,1" shows
// "T,A"), joined by ",". A number that is no rank is shown as it is.
std::string FormatRankList(std::string_view stored);

// One rank code as its letter or digit (1 and 14 "A", 10 "T" ...); empty for no rank.
std::string RankText(int rank);

}  // namespace quintor

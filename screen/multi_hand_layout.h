#pragma once

// Where the hands of a multi-hand round beside the dealt one go: small hands in a grid right of
// the pay table, in the top band under the coin sign, the first of them at the bottom nearest the
// dealt hand. Each shows its cards and, under them, the line it made and its pay.

#include "screen/screen_layout.h"

namespace quintor {

// The share of the width the pay table may take beside the small hands.
inline constexpr int kMultiHandPayTablePercent = 45;

// The narrowest small card the layout takes beside the machine before it takes the felt.
inline constexpr int kMinMiniCardWidth = 12;

// The widest text under a small hand the layout makes room for at its own font: a long
// description and a four-digit pay (a longer one may take a smaller font).
inline constexpr const char* kMiniLineReference = "STRAIGHT FLUSH W/2  4000";

// The widest line the small hands keep room for at the smallest font, so that every built-in
// table's lines fit under them.
inline constexpr const char* kMiniLineRoom = "NATURAL STRAIGHT FLUSH  4000";

// The text under a small hand: its line's description and pay, or nothing for no line.
std::string MiniLineText(const std::string& description, int pay);

// Lays out hands - 1 small hands into L (extraHands, miniLineFont, miniRankFont, miniSymbol) from
// the pay table, the coin sign and the button column already placed; sets L.hands.
void PlaceExtraHands(ScreenLayout& L, int hands, const TextMeasurer& m);

}  // namespace quintor

#pragma once

// Where everything on the machine screen goes, computed from the client size alone. Text sizes are
// measured through TextMeasurer, so the layout needs no window: the view measures with its real
// fonts, tests may measure with anything.

#include <array>
#include <string_view>
#include <vector>

namespace quintor {

// A rectangle in client pixels. A point is inside when it is inside or on the top or left edge,
// not on the right or bottom edge.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool Contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const Rect&) const = default;
};

struct TextSize {
    int width = 0;
    int height = 0;
};

// Measures a text in the screen's bold font at a given font height (the height of the text cell,
// which is also the height a measured text reports).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual TextSize Measure(int fontHeight, std::string_view text) const = 0;
};

enum class CardSize { kLarge, kMedium, kSmall };    // 160 x 220, 120 x 160, 90 x 120
enum class ButtonSize { kLarge, kMedium, kSmall };  // 80 x 50, 50 x 40, 45 x 30

// Fitted fonts never go below this height, however small the window.
inline constexpr int kMinFontHeight = 8;
// Room between a box's one-pixel outline and the text in it.
inline constexpr int kTextPad = 2;
// Room between a pay line's edges and its description.
inline constexpr int kDescrPad = 3;

// The smallest client area the machine is laid out in: from it up every card, button and meter
// fits the window and keeps apart (the window keeps to it; the layout tests prove it).
inline constexpr int kMachineMinWidth = 640;
inline constexpr int kMachineMinHeight = 480;

// A hand of a multi-hand round beside the dealt one, drawn small: its box, its five cards and the
// box under them that shows the line it made and its pay.
struct MiniHand {
    Rect box;
    std::array<Rect, 5> cards{};
    Rect lineBox;
};

struct ScreenLayout {
    int cx = 0, cy = 0;
    int top = 0;  // bottom of the top band; the lower band starts at top + 1
    int gap = 0;  // space between cards

    CardSize cardSize = CardSize::kLarge;
    int cardW = 160, cardH = 220;
    int smallSymbol = 40, largeSymbol = 80, facePicture = 70;
    ButtonSize buttonSize = ButtonSize::kLarge;
    int buttonW = 80, buttonH = 50;

    int fontA = 36;  // pay table and labels
    int fontM = 36;  // the meter row: BET, the message, CREDITS (the same for every pay table)
    int fontB = 24;  // "HELD", "WILD", "?"
    int fontC = 72;  // card ranks

    int rowHeight = 0, descrWidth = 0, columnWidth = 0;
    int labelDx = 0, labelDy = 0;  // a centred label on a card, from the card's top left

    std::array<Rect, 5> cards{};
    std::array<Rect, 5> heldLabels{};
    std::array<Rect, 5> holdButtons{};

    Rect descrBox;
    std::array<Rect, 5> columns{};
    std::vector<Rect> payLines;

    Rect dealerLabel;
    Rect betLabel, betBox;
    Rect doubleUpLabel, doubleUpValue;
    Rect creditsWonLabel, creditsWonValue;
    Rect messageBox;

    Rect bet1, maxBet, dblUp, deal;
    Rect creditsBox, creditsLabel;

    Rect coinSign, charlie;
    // The progressive meter, a row above the pay table (screen/meter_layout.h); empty without one.
    Rect meterBox;
    Rect sneakCard, sneakLabel;

    Rect redBox, blackBox, colourBox, redBlackLabel, questionMark;
    Rect spinButton, spinWindow, spinLabel;
    std::array<Rect, 5> targets{};
    Rect shootLabel;

    // The hands of a round the screen is laid out for. With more than one, the pay table takes
    // less of the width and the other hands stand to its right, the one nearest the dealt hand
    // at the bottom (screen/multi_hand_layout.h).
    int hands = 1;
    std::vector<MiniHand> extraHands;
    int miniLineFont = 0;  // the line and pay under a small hand
    int miniRankFont = 0;  // the rank on a small card
    int miniSymbol = 0;    // the suit symbol on a small card

    // The pay table as a hit area: from the description box's top left to the fifth column's
    // right edge and the description box's bottom.
    Rect PayTableArea() const {
        return Rect{descrBox.left, descrBox.top, columns[4].Right() - descrBox.left,
                    descrBox.height};
    }
    // Where the description of pay line k goes.
    Rect DescrTextArea(int k) const {
        const Rect& r = payLines[static_cast<std::size_t>(k)];
        return Rect{r.left + kDescrPad, r.top, r.width - 2 * kDescrPad, r.height};
    }
    // Where the amount of pay line k in coin column c (0..4) goes, right-aligned.
    Rect AmountTextArea(int k, int c) const {
        const Rect& col = columns[static_cast<std::size_t>(c)];
        const Rect& r = payLines[static_cast<std::size_t>(k)];
        return Rect{col.left + 1 + kTextPad, r.top, col.width - 2 - 2 * kTextPad, r.height};
    }
};

// The inside of an outlined box where its text goes: within the outline and kTextPad of room.
inline Rect TextArea(const Rect& box) {
    return Rect{box.left + 1 + kTextPad, box.top + 1, box.width - 2 - 2 * kTextPad, box.height - 2};
}

// The largest font height from `height` down to kMinFontHeight at which `text` is at most `width`
// pixels wide; kMinFontHeight when even that is too wide.
int FitTextHeight(const TextMeasurer& m, int height, std::string_view text, int width);

// Font B: from height 24 (scaled down with the card height, so smaller cards get smaller labels)
// down in steps of 2 until "HELD" is at most a tenth of the lower band high; the result is 2
// below the height that fitted (never below kMinFontHeight).
int FitHeldFont(const TextMeasurer& m, int lowerBandHeight, int cardH);
// Font A: from height 36 down until the widest pay line with five amount columns fits
// `widthPercent` of the width (60; less beside the hands of a multi-hand round) and all lines fit
// the top band; again 2 below the height that fitted.
int FitPayTableFont(const TextMeasurer& m, int cx, int top, int payLineCount,
                    int widthPercent = 60);

// Lays out a client area of cx x cy for a pay table of payLineCount lines. When the window is
// wider than the machine, everything is shifted right by the same amount to centre it. Returns
// false and leaves `out` unchanged when cx or cy is 0.
bool ComputeLayout(int cx, int cy, int payLineCount, const TextMeasurer& m, ScreenLayout& out);
// The same for rounds of `hands` hands (1 is the layout above, unchanged).
bool ComputeLayout(int cx, int cy, int payLineCount, int hands, const TextMeasurer& m,
                   ScreenLayout& out);

}  // namespace quintor

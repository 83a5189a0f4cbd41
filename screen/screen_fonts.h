#pragma once

// The screen's one typeface, Liberation Sans Bold, addressed by the height of its text cell: a
// font of height 72 measures texts 72 pixels high, as the layout expects.

#include <QFont>
#include <QFontMetrics>
#include <map>
#include <memory>

#include "screen/screen_layout.h"

namespace quintor {

// Bold Liberation Sans whose line height (ascent + descent) is at most cellHeight pixels and as
// close to it as the font allows.
QFont ScreenFont(int cellHeight);

// The layout's measurer on the real font. Fonts and metrics are kept per height.
class QtTextMeasurer final : public TextMeasurer {
  public:
    TextSize Measure(int fontHeight, std::string_view text) const override;
    const QFont& Font(int fontHeight) const;
    const QFontMetrics& Metrics(int fontHeight) const;

  private:
    struct Entry {
        QFont font;
        QFontMetrics metrics;
    };
    const Entry& Get(int fontHeight) const;
    mutable std::map<int, std::unique_ptr<Entry>> cache_;
};

}  // namespace quintor

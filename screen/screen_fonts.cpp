#include "screen/screen_fonts.h"

#include <QString>
#include <algorithm>

// GCC says it builds under AddressSanitizer by a macro, clang by a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUINTOR_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUINTOR_UNDER_ASAN)
// fontconfig, which Qt uses to find fonts, keeps a few allocations of its own until the process
// ends. Under the leak checker only that library is excused, never our code or Qt's. Weak, as the
// dialogs define the same.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace quintor {

QFont ScreenFont(int cellHeight) {
    cellHeight = std::max(cellHeight, 1);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Liberation Sans has a line height of about 1.117 em; start there and shrink until the
    // measured height fits the cell.
    int pixels = std::max(1, static_cast<int>(cellHeight / 1.117 + 0.5));
    for (;;) {
        font.setPixelSize(pixels);
        if (pixels <= 1 || QFontMetrics(font).height() <= cellHeight) break;
        --pixels;
    }
    return font;
}

const QtTextMeasurer::Entry& QtTextMeasurer::Get(int fontHeight) const {
    auto it = cache_.find(fontHeight);
    if (it == cache_.end()) {
        const QFont font = ScreenFont(fontHeight);
        it = cache_.emplace(fontHeight, std::make_unique<Entry>(Entry{font, QFontMetrics(font)}))
                 .first;
    }
    return *it->second;
}

TextSize QtTextMeasurer::Measure(int fontHeight, std::string_view text) const {
    const QFontMetrics& fm = Get(fontHeight).metrics;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return TextSize{fm.horizontalAdvance(s), fm.height()};
}

const QFont& QtTextMeasurer::Font(int fontHeight) const {
    return Get(fontHeight).font;
}

const QFontMetrics& QtTextMeasurer::Metrics(int fontHeight) const {
    return Get(fontHeight).metrics;
}

}  // namespace quintor

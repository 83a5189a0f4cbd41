/*
 * Builds the card text for rich-text labels and panes. CardHtml turns one card into HTML, and both
 * CardCodesHtml, which reads written codes, and HoldHtml, which reads a dealt hand, go through it,
 * so a card looks the same from either source. Nothing here keeps state.
 */
#include "dialogs/card_symbols.h"

#include <cstddef>

#include "cards/card.h"
#include "strategy/hand_text.h"

namespace quintor {

namespace {

const char* SuitSymbol(int suit) {
    switch (suit) {
        case kSpades:
            return "\u2660";
        case kHearts:
            return "\u2665";
        case kClubs:
            return "\u2663";
        case kDiamonds:
            return "\u2666";
        case kStars:
            return "\u2605";
        default:
            return "";
    }
}

}  // namespace

QString SuitSymbolText(int suit) {
    return QString::fromUtf8(SuitSymbol(suit));
}

// The joker is tested first, so its suit doesn't matter. Other ranks outside 1..14 give an empty
// string before RankChar is asked.
QString CardHtml(int rank, int suit) {
    if (rank == 0) return QStringLiteral("JOK");
    if (rank < 1 || rank > 14) return {};
    const QString text = QString::fromUtf8(RankChar(rank)) + QString::fromUtf8(SuitSymbol(suit));
    if (suit == kHearts || suit == kDiamonds) {
        return QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(text);
    }
    return text;
}

QString CardCodesHtml(const std::string& codes) {
    QString html;
    std::size_t i = 0;
    while (i < codes.size()) {
        if (codes[i] == ' ') {
            html += QLatin1Char(' ');
            ++i;
            continue;
        }
        // A word runs to the next blank or the end of the string. Blanks are copied one by one
        // above, so runs of them keep their length.
        std::size_t end = codes.find(' ', i);
        if (end == std::string::npos) end = codes.size();
        const std::string word = codes.substr(i, end - i);
        if (word == "W") {
            html += CardHtml(0, 0);
        } else if (word.size() == 2 && RankFromChar(word[0]) > 0 && SuitFromChar(word[1]) > 0) {
            html += CardHtml(RankFromChar(word[0]), SuitFromChar(word[1]));
        } else {
            // The result is read as HTML, so a "<" in an unreadable word must not start a tag.
            html += QString::fromStdString(word).toHtmlEscaped();
        }
        i = end;
    }
    return html;
}

QString HoldHtml(const HandCards& hand, HoldMask hold) {
    QString html;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) html += QLatin1Char(' ');
        html += hold.Holds(i) ? CardHtml(hand.rank[i], hand.suit[i]) : QStringLiteral("_");
    }
    return html;
}

}  // namespace quintor

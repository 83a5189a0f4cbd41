/*
 * Draws card symbols as text on transparent pixmaps of the requested size. RankImage and SuitImage
 * check their range, pick the string and colour, and leave the fitting to Text; values out of
 * range give a blank image, so callers need no check.
 */
#include "dialogs/card_images.h"

#include <QFont>
#include <QPainter>

namespace quintor {

namespace {

QColor SuitColour(int suit) {
    return suit == 2 || suit == 4 ? QColor(200, 0, 0) : QColor(0, 0, 0);
}

QPixmap Text(const QString& text, const QColor& colour, QSize size, double heightShare) {
    QPixmap pixmap = BlankImage(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    // Starts from a share of the height, 16 pixels for 0.8 of 20, then shrinks until the width
    // fits, but not below 6 pixels.
    font.setPixelSize(std::max(6, static_cast<int>(size.height() * heightShare)));
    // Three letters ("JOK", "10") must fit the width too.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > size.width() - 2)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

}  // namespace

QPixmap BlankImage(QSize size) {
    QPixmap pixmap(size);
    // A new pixmap's content is undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap RankImage(int rank, int suit, QSize size) {
    static const char* const kRanks[] = {"JOK", "A", "2", "3",  "4", "5", "6",
                                         "7",   "8", "9", "10", "J", "Q", "K"};
    if (rank < 0 || rank > 13) return BlankImage(size);
    // A joker's colour ignores the suit.
    return Text(QString::fromLatin1(kRanks[rank]), rank == 0 ? QColor(0, 0, 160) : SuitColour(suit),
                size, 0.8);
}

QPixmap SuitImage(int suit, QSize size) {
    // Spade, heart, club, diamond, star.
    static const char16_t kSymbols[] = {u'\u2660', u'\u2665', u'\u2663', u'\u2666', u'\u2605'};
    if (suit < 1 || suit > 5) return BlankImage(size);
    return Text(QString(QChar(kSymbols[suit - 1])), SuitColour(suit), size, 0.95);
}

}  // namespace quintor

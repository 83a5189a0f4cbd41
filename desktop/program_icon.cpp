/*
 * Paints the program's icon in code, with each length a share of the side so that the drawing
 * scales, and gathers five sizes into one icon. As QPixmap requires, the application object must
 * exist first.
 */
#include "desktop/program_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace quintor {

QPixmap ProgramIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 112, 48));
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.12, s * 0.12);

    const QRectF card(s * 0.2, s * 0.08, s * 0.6, s * 0.84);
    // The outline stays one pixel wide up to size 48, then grows: 128 / 48 gives about 2.7.
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, s / 48)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, s * 0.06, s * 0.06);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(s * 0.5)));
    p.setFont(font);
    p.setPen(QColor(200, 0, 0));
    p.drawText(card, Qt::AlignCenter, QStringLiteral("Q"));
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(ProgramIconPixmap(size));
    return icon;
}

}  // namespace quintor

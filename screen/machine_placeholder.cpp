/*
 * Paints a woven green background with one centred line of yellow text, and answers each redraw
 * request with update(), so requests made before the event loop runs again merge into a single
 * paintEvent.
 */
#include "screen/machine_placeholder.h"

#include <QFont>
#include <QPaintEvent>
#include <QPainter>

namespace quintor {

namespace {

// The cabinet's cloth: a dark green with a fine diagonal weave.
const QColor kCloth(0, 112, 48);
const QColor kWeave(0, 96, 40);
const QColor kMessage(255, 255, 0);

}  // namespace

MachinePlaceholder::MachinePlaceholder(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole exposed rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
}

void MachinePlaceholder::ShowMessage(std::string_view text) {
    message_ = std::string(text);
    update();
}

void MachinePlaceholder::LayoutChanged(bool) {
    update();
}

void MachinePlaceholder::Repaint() {
    update();
}

void MachinePlaceholder::RedrawMeters() {
    update();
}

void MachinePlaceholder::RedrawCoinSign() {
    update();
}

void MachinePlaceholder::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), kCloth);
    p.setBrush(QBrush(kWeave, Qt::BDiagPattern));
    p.setPen(Qt::NoPen);
    p.drawRect(event->rect());

    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(12, height() / 16));
    p.setFont(font);
    p.setPen(kMessage);
    // The message strip starts three quarters down and is an eighth high: in a 480-pixel window it
    // covers 360 to 420, with 30-pixel text.
    const QRect messageArea(0, height() * 3 / 4, width(), height() / 8);
    p.drawText(messageArea, Qt::AlignCenter, QString::fromStdString(message_));
}

}  // namespace quintor

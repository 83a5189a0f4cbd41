/*
 * Draws the game's pictures with QPainter instead of loading image files, and keeps each finished
 * one as a pixmap. A public Artwork method works out the size, packs what was asked for into a key
 * of three numbers, and hands Cached a lambda that calls one of the painting functions. Cached
 * returns the stored pixmap if the key is known; otherwise it runs the lambda on a transparent
 * image and stores the result in cache_. The painting functions share no state but the QPainter
 * passed to them, whose pen and brush often carry over from one call to the next, so the order of
 * calls matters. Pixmaps need a running QGuiApplication, so none of these methods may be called
 * before it exists.
 */
#include "screen/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "screen/screen_fonts.h"

namespace quintor {

// Width and height are chosen by separate functions, so a new size needs a branch in both. A size
// that is neither large nor medium gets the smallest measures, 90 by 120.
int CardWidth(CardSize size) {
    return size == CardSize::kLarge ? 160 : size == CardSize::kMedium ? 120 : 90;
}
int CardHeight(CardSize size) {
    return size == CardSize::kLarge ? 220 : size == CardSize::kMedium ? 160 : 120;
}
int ButtonWidth(ButtonSize size) {
    return size == ButtonSize::kLarge ? 80 : size == ButtonSize::kMedium ? 50 : 45;
}
int ButtonHeight(ButtonSize size) {
    return size == ButtonSize::kLarge ? 50 : size == ButtonSize::kMedium ? 40 : 30;
}

namespace {

// First number of the cache key. It keeps apart pictures whose other two numbers agree, such as a
// blank face and a back of the same size, so a new sort of picture needs a value of its own.
enum ArtKind {
    kArtCloth,
    kArtBlank,
    kArtJoker,
    kArtBack,
    kArtSuit,
    kArtFace,
    kArtButton,
    kArtCoin,
    kArtTarget,
    kArtCharlie
};

const QColor kCardRed(200, 0, 0);
const QColor kInk(20, 20, 20);
const QColor kGold(232, 182, 36);
const QColor kDarkGold(150, 105, 15);
const QColor kSkin(252, 214, 178);

// A new painter draws shapes without antialiasing, so painting functions call this before they
// draw. The hints belong to the painter's state: set between save() and restore(), they are lost
// again.
void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Integer division with a floor of 5: card widths 160, 120 and 90 give radii 10, 7 and 5.
int CornerRadius(int w) {
    return std::max(5, w / 16);
}

// A font of the given pixel size (the em, not the cell), for artwork texts.
QFont ArtFont(double pixels) {
    // The style hint steers Qt to another sans serif font where this family is not installed.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // The size is cut to whole pixels, so 18.7 becomes 18. The floor of 1 is there because Qt
    // rejects a pixel size of zero or less.
    f.setPixelSize(std::max(1, static_cast<int>(pixels)));
    return f;
}

// ---- Suit shapes in a unit square ----

void AddStem(QPainterPath& path) {
    // Adds the stem as a separate closed subpath whose top lies inside the body of the suit. The
    // caller must therefore switch the path to winding fill.
    path.moveTo(0.5, 0.52);
    path.quadTo(0.53, 0.84, 0.28, 0.97);
    path.lineTo(0.72, 0.97);
    path.quadTo(0.47, 0.84, 0.5, 0.52);
    path.closeSubpath();
}

QPainterPath HeartPath() {
    QPainterPath p;
    p.moveTo(0.5, 0.94);
    p.cubicTo(0.06, 0.64, 0.0, 0.42, 0.06, 0.27);
    p.cubicTo(0.15, 0.04, 0.44, 0.04, 0.5, 0.26);
    p.cubicTo(0.56, 0.04, 0.85, 0.04, 0.94, 0.27);
    p.cubicTo(1.0, 0.42, 0.94, 0.64, 0.5, 0.94);
    p.closeSubpath();
    return p;
}

QPainterPath SpadePath() {
    QPainterPath p;
    p.moveTo(0.5, 0.02);
    p.cubicTo(0.92, 0.34, 1.0, 0.48, 0.94, 0.62);
    p.cubicTo(0.86, 0.8, 0.6, 0.8, 0.5, 0.62);
    p.cubicTo(0.4, 0.8, 0.14, 0.8, 0.06, 0.62);
    p.cubicTo(0.0, 0.48, 0.08, 0.34, 0.5, 0.02);
    p.closeSubpath();
    AddStem(p);
    // The default odd-even rule would leave a hole where the stem overlaps the body.
    p.setFillRule(Qt::WindingFill);
    return p;
}

QPainterPath ClubPath() {
    QPainterPath p;
    p.addEllipse(QPointF(0.5, 0.27), 0.215, 0.215);
    p.addEllipse(QPointF(0.265, 0.58), 0.215, 0.215);
    p.addEllipse(QPointF(0.735, 0.58), 0.215, 0.215);
    // The side lobes end at x 0.48 and start again at 0.52, so this small circle closes the gap
    // between them and joins them to the top lobe.
    p.addEllipse(QPointF(0.5, 0.5), 0.13, 0.13);
    AddStem(p);
    // The fill rule has to be set before simplified(), which uses it to decide what is inside when
    // it merges the overlapping circles and the stem into one outline.
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

QPainterPath DiamondPath() {
    QPainterPath p;
    p.moveTo(0.5, 0.02);
    p.quadTo(0.7, 0.3, 0.9, 0.5);
    p.quadTo(0.7, 0.7, 0.5, 0.98);
    p.quadTo(0.3, 0.7, 0.1, 0.5);
    p.quadTo(0.3, 0.3, 0.5, 0.02);
    p.closeSubpath();
    return p;
}

// Walks ten corners 36 degrees apart, switching between the outer and inner radius. As y grows
// downwards, the start angle of -90 degrees puts the first tip straight above c; the next corner
// is an inner one at -54 degrees.
QPainterPath StarPath(QPointF c, double outer, double inner) {
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) {
            p.moveTo(pt);
        } else {
            p.lineTo(pt);
        }
    }
    p.closeSubpath();
    return p;
}

// Suits 1 to 4 are spade, heart, club and diamond; other numbers draw the star. The shapes are
// defined in a unit square, which is scaled to the size less a 4% margin on each side: at size 50
// the margin is 2 and the shape fills 46 pixels.
void PaintSuit(QPainter& p, int suit, double size) {
    Smooth(p);
    const double m = size * 0.04;
    p.save();
    p.translate(m, m);
    p.scale(size - 2 * m, size - 2 * m);
    // The painter's scale also enlarges pen widths, so an outline one unit wide would be as thick
    // as the whole symbol. The shapes are therefore filled without one.
    p.setPen(Qt::NoPen);
    switch (suit) {
        case 1:
            p.setBrush(kInk);
            p.drawPath(SpadePath());
            break;
        case 2:
            p.setBrush(kCardRed);
            p.drawPath(HeartPath());
            break;
        case 3:
            p.setBrush(kInk);
            p.drawPath(ClubPath());
            break;
        case 4:
            p.setBrush(kCardRed);
            p.drawPath(DiamondPath());
            break;
        default: {
            // The Ace of Stars: left half red, right half black.
            const QPainterPath star = StarPath(QPointF(0.5, 0.53), 0.5, 0.2);
            // Each setClipRect replaces the one before it, so the same star can be painted twice,
            // one half at a time. The restore() below lifts the clip. The centre sits at 0.53
            // because a star reaches less far down than up: its tips lie between about 0.03 and
            // 0.93.
            p.setClipRect(QRectF(0, 0, 0.5, 1));
            p.setBrush(kCardRed);
            p.drawPath(star);
            p.setClipRect(QRectF(0.5, 0, 0.5, 1));
            p.setBrush(kInk);
            p.drawPath(star);
            break;
        }
    }
    p.restore();
}

// ---- Cards ----

void PaintCardBody(QPainter& p, int w, int h, bool onCard) {
    Smooth(p);
    const double r = CornerRadius(w);
    // The half-pixel inset puts the one-pixel edge squarely on a pixel row. At width 160 the
    // rectangle runs from 0.5 to 159.5, so the pen covers 0 to 160 and nothing is cut off.
    const QRectF body(0.5, 0.5, w - 1.0, h - 1.0);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(244, 244, 240));
    p.setBrush(g);
    // A card lying on another one needs a firmer edge to stand out from the card below.
    p.setPen(QPen(onCard ? QColor(90, 90, 90) : QColor(150, 150, 150), 1.0));
    p.drawRoundedRect(body, r, r);
}

void PaintBack(QPainter& p, int w, int h, bool onCard) {
    PaintCardBody(p, w, h, onCard);
    // Strip of plain card left around the pattern: 9.6 pixels on a card 160 wide, and at least 4
    // on a very narrow one.
    const double margin = std::max(4.0, w * 0.06);
    const QRectF inner(margin, margin, w - 2 * margin, h - 2 * margin);
    const double r = CornerRadius(w) * 0.6;
    QPainterPath clip;
    clip.addRoundedRect(inner, r, r);
    p.save();
    // The lattice lines below run far past the pattern, and this clip trims them to its rounded
    // outline until restore().
    p.setClipPath(clip);
    QLinearGradient g(inner.topLeft(), inner.bottomRight());
    g.setColorAt(0, QColor(0, 128, 132));
    g.setColorAt(1, QColor(0, 92, 100));
    p.fillRect(inner, g);
    // The diamond lattice.
    const double d = w / 9.0;
    p.setPen(QPen(QColor(90, 200, 200, 200), std::max(1.0, w / 110.0)));
    // Each step draws two 45 degree lines from the same point on the top edge, one leaning right
    // and one left. Starting a full height before the left edge and ending a full height past the
    // right one fills the lower corners too: for 160 by 220, x runs from -220 to just under 380.
    for (double x = -h; x < w + h; x += d) {
        p.drawLine(QPointF(x, 0), QPointF(x + h, h));
        p.drawLine(QPointF(x, 0), QPointF(x - h, h));
    }
    // A centre medallion.
    const QPointF c(w / 2.0, h / 2.0);
    QPainterPath diamond;
    const double dx = inner.width() * 0.3, dy = inner.height() * 0.3;
    diamond.moveTo(c.x(), c.y() - dy);
    diamond.lineTo(c.x() + dx, c.y());
    diamond.lineTo(c.x(), c.y() + dy);
    diamond.lineTo(c.x() - dx, c.y());
    diamond.closeSubpath();
    p.setBrush(QColor(0, 70, 78));
    p.setPen(QPen(QColor(255, 255, 255), std::max(1.5, w / 60.0)));
    p.drawPath(diamond);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 225, 220));
    p.drawPath(StarPath(c, dx * 0.45, dx * 0.18));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255), std::max(1.0, w / 80.0)));
    p.drawRoundedRect(inner.adjusted(2.5, 2.5, -2.5, -2.5), r * 0.7, r * 0.7);
}

// Painted from back to front, so the order of the steps matters: bells cover the cap tips, the
// band covers the foot of the cap, and the face overlaps the band. With the bells the head reaches
// 0.52 of s to either side of c, slightly more than half.
void PaintJester(QPainter& p, QPointF c, double s) {
    // A jester's head of size s centred at c: a three-pointed cap with bells over a smiling face.
    Smooth(p);
    const QPen outline(kInk, std::max(1.0, s / 45.0));
    p.setPen(outline);
    const QColor capColours[3] = {QColor(210, 30, 40), QColor(40, 150, 60), QColor(120, 50, 170)};
    const double faceR = s * 0.2;
    const QPointF face(c.x(), c.y() + s * 0.16);
    const QPointF tips[3] = {QPointF(c.x() - s * 0.46, c.y() - s * 0.05),
                             QPointF(c.x(), c.y() - s * 0.48),
                             QPointF(c.x() + s * 0.46, c.y() - s * 0.05)};
    // Each cap point is a closed shape from the left end of the band to its tip and back to the
    // right end. The three overlap, so a later one hides part of the earlier ones.
    for (int i = 0; i < 3; ++i) {
        QPainterPath cap;
        cap.moveTo(face.x() - faceR * 1.05, face.y() - faceR * 0.55);
        cap.quadTo(QPointF((face.x() + tips[i].x()) / 2 - s * 0.05, tips[i].y() + s * 0.12),
                   tips[i]);
        cap.quadTo(QPointF((face.x() + tips[i].x()) / 2 + s * 0.05, tips[i].y() + s * 0.2),
                   QPointF(face.x() + faceR * 1.05, face.y() - faceR * 0.55));
        cap.closeSubpath();
        p.setBrush(capColours[i]);
        p.drawPath(cap);
    }
    for (const QPointF& t : tips) {
        QRadialGradient bell(t - QPointF(s * 0.02, s * 0.02), s * 0.07);
        bell.setColorAt(0, QColor(255, 250, 180));
        bell.setColorAt(1, kGold);
        p.setBrush(bell);
        p.drawEllipse(t, s * 0.06, s * 0.06);
    }
    // Cap band.
    p.setBrush(kGold);
    p.drawRoundedRect(
        QRectF(face.x() - faceR * 1.15, face.y() - faceR * 0.85, faceR * 2.3, faceR * 0.45),
        faceR * 0.2, faceR * 0.2);
    // Face.
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(face.x(), face.y() + faceR * 0.15), faceR, faceR * 0.95);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(face.x() - faceR * 0.38, face.y()), faceR * 0.11, faceR * 0.14);
    p.drawEllipse(QPointF(face.x() + faceR * 0.38, face.y()), faceR * 0.11, faceR * 0.14);
    p.setBrush(kCardRed);
    p.drawEllipse(QPointF(face.x(), face.y() + faceR * 0.3), faceR * 0.16, faceR * 0.16);
    p.setPen(QPen(kInk, std::max(1.0, s / 50.0)));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 degrees over a span of 140 the arc passes through the bottom of the ellipse, which makes
    // a smile.
    p.drawArc(QRectF(face.x() - faceR * 0.55, face.y() + faceR * 0.05, faceR * 1.1, faceR * 0.8),
              200 * 16, 140 * 16);
    // Collar points.
    p.setPen(outline);
    // Four triangles, each 0.7 of the face radius wide, run side by side from 1.4 radii left of
    // the face to 1.4 right of it. With three colours, the fourth repeats the first.
    for (int i = 0; i < 4; ++i) {
        const double x0 = face.x() - faceR * 1.4 + i * faceR * 0.7;
        QPainterPath collar;
        collar.moveTo(x0, face.y() + faceR * 1.0);
        collar.lineTo(x0 + faceR * 0.7, face.y() + faceR * 1.0);
        collar.lineTo(x0 + faceR * 0.35, face.y() + faceR * 1.75);
        collar.closeSubpath();
        p.setBrush(capColours[i % 3]);
        p.drawPath(collar);
    }
}

void PaintJoker(QPainter& p, int w, int h) {
    PaintCardBody(p, w, h, false);
    Smooth(p);
    // "JOKER" down the left edge.
    const double letter = h * 0.085;
    p.setFont(ArtFont(letter));
    p.setPen(kCardRed);
    const char* word = "JOKER";
    for (int i = 0; i < 5; ++i) {
        p.drawText(QRectF(w * 0.04, h * 0.04 + i * letter * 1.02, letter * 1.1, letter * 1.1),
                   Qt::AlignCenter, QString(QChar(word[i])));
    }
    PaintJester(p, QPointF(w * 0.58, h * 0.235), w * 0.52);
    // A gold star at the foot, where other cards carry their large suit symbol.
    const double s = w * 0.5;
    // Places the star's box of side s so that it ends 4.5% of the height above the bottom edge. At
    // 160 by 220, s is 80 and the centre lies at y 170.1.
    const QPointF c(w / 2.0, h - h * 0.045 - s / 2);
    p.setPen(QPen(kDarkGold, std::max(1.0, w / 80.0)));
    QRadialGradient g(c - QPointF(s * 0.1, s * 0.15), s * 0.6);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(1, kGold);
    p.setBrush(g);
    p.drawPath(StarPath(c, s / 2, s / 5));
}

// ---- Face pictures ----

void PaintPortraitFrame(QPainter& p, double s) {
    Smooth(p);
    p.setPen(QPen(kDarkGold, std::max(1.0, s / 45.0)));
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, QColor(255, 248, 222));
    g.setColorAt(1, QColor(242, 226, 186));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.75, 0.75, s - 1.5, s - 1.5), s * 0.08, s * 0.08);
}

// Portrait parts are laid out on a grid of 70 by 70 units, with u as the pixels per unit. This
// sets brushes but no pen, so the outline is whatever pen the caller has left on the painter.
void PaintRobe(QPainter& p, double u, const QColor& robe, const QColor& trim) {
    QPainterPath body;
    body.moveTo(6 * u, 69 * u);
    body.cubicTo(8 * u, 52 * u, 22 * u, 47 * u, 35 * u, 47 * u);
    body.cubicTo(48 * u, 47 * u, 62 * u, 52 * u, 64 * u, 69 * u);
    body.closeSubpath();
    p.setBrush(robe);
    p.drawPath(body);
    p.setBrush(trim);
    p.drawRoundedRect(QRectF(30 * u, 47 * u, 10 * u, 22 * u), 2 * u, 2 * u);
}

// Here r is the vertical radius; the face is 8% narrower than it is high. The skin is outlined
// with the caller's pen, and the save and restore pairs keep that pen intact for the parts drawn
// afterwards. The brush is left on the skin colour, so callers set their own next.
void PaintFaceFeatures(QPainter& p, double u, QPointF c, double r, bool lipstick) {
    p.setBrush(kSkin);
    p.drawEllipse(c, r * 0.92, r);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(c.x() - r * 0.36, c.y() - r * 0.12), r * 0.1, r * 0.13);
    p.drawEllipse(QPointF(c.x() + r * 0.36, c.y() - r * 0.12), r * 0.1, r * 0.13);
    p.setBrush(QColor(240, 150, 140));
    p.drawEllipse(QPointF(c.x() - r * 0.55, c.y() + r * 0.25), r * 0.16, r * 0.1);
    p.drawEllipse(QPointF(c.x() + r * 0.55, c.y() + r * 0.25), r * 0.16, r * 0.1);
    p.restore();
    p.save();
    p.setPen(QPen(lipstick ? kCardRed : kInk, std::max(1.0, 1.6 * u)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 0.35, c.y() + r * 0.1, r * 0.7, r * 0.5), 200 * 16, 140 * 16);
    p.restore();
}

// Draws a zigzag of peaks and dips between left and right; peak is the smaller y, since y grows
// downwards. There must be at least two points, because the step divides by points - 1. For the
// king, 30 units and 4 points give a step of 5: peaks at 20, 30, 40 and 50, with dips halfway
// between them.
void PaintCrown(QPainter& p, double u, double left, double right, double base, double peak,
                int points) {
    QPainterPath crown;
    crown.moveTo(left, base);
    const double step = (right - left) / (2 * (points - 1));
    for (int i = 0; i < 2 * points - 1; ++i) {
        const double x = left + i * step;
        crown.lineTo(x, i % 2 == 0 ? peak : base - (base - peak) * 0.45);
    }
    crown.lineTo(right, base);
    crown.closeSubpath();
    QLinearGradient g(0, peak, 0, base);
    g.setColorAt(0, QColor(255, 236, 120));
    g.setColorAt(1, kGold);
    p.setBrush(g);
    p.drawPath(crown);
    p.save();
    p.setPen(Qt::NoPen);
    // Two steps per jewel put one under each peak, just above the base line, in alternating red
    // and blue.
    for (int i = 0; i < points; ++i) {
        p.setBrush(i % 2 == 0 ? kCardRed : QColor(30, 80, 200));
        p.drawEllipse(QPointF(left + i * 2 * step, base - 2.6 * u), 1.9 * u, 1.9 * u);
    }
    p.restore();
}

// Built from back to front: the face must follow the beard so that only the beard's lower part
// shows round the chin, and moustache and crown then lie over the face.
void PaintKing(QPainter& p, double u) {
    PaintRobe(p, u, QColor(190, 25, 35), QColor(250, 250, 250));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(35 * u, (52 + 6 * i) * u), 1.2 * u, 1.6 * u);
    p.restore();
    // Beard behind the chin.
    p.setBrush(QColor(150, 100, 60));
    QPainterPath beard;
    beard.moveTo(22 * u, 36 * u);
    beard.cubicTo(22 * u, 56 * u, 48 * u, 56 * u, 48 * u, 36 * u);
    beard.closeSubpath();
    p.drawPath(beard);
    PaintFaceFeatures(p, u, QPointF(35 * u, 35 * u), 11.5 * u, false);
    p.setBrush(QColor(150, 100, 60));
    p.drawEllipse(QPointF(35 * u, 43.5 * u), 6 * u, 2.2 * u);  // moustache
    PaintCrown(p, u, 20 * u, 50 * u, 26 * u, 7 * u, 4);
}

void PaintQueen(QPainter& p, double u) {
    // Long hair behind.
    p.setBrush(QColor(200, 150, 50));
    // Drawn before the robe and the face, which cover its middle and lower part and leave hair
    // showing at the sides.
    p.drawRoundedRect(QRectF(19 * u, 24 * u, 32 * u, 34 * u), 12 * u, 12 * u);
    PaintRobe(p, u, QColor(30, 70, 180), kGold);
    PaintFaceFeatures(p, u, QPointF(35 * u, 36 * u), 11 * u, true);
    // Fringe.
    p.setBrush(QColor(200, 150, 50));
    QPainterPath fringe;
    fringe.moveTo(24 * u, 32 * u);
    fringe.cubicTo(25 * u, 20 * u, 45 * u, 20 * u, 46 * u, 32 * u);
    fringe.cubicTo(40 * u, 27 * u, 30 * u, 27 * u, 24 * u, 32 * u);
    p.drawPath(fringe);
    // Must follow the fringe: its base at 25 units hides the fringe's upper edge.
    PaintCrown(p, u, 25 * u, 45 * u, 25 * u, 12 * u, 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF((27 + 4 * i) * u, 50 * u), 1.5 * u, 1.5 * u);
    p.restore();
}

void PaintJack(QPainter& p, double u) {
    PaintRobe(p, u, QColor(200, 40, 40), QColor(250, 200, 40));
    // Curls at the sides.
    p.setBrush(QColor(120, 70, 30));
    p.drawEllipse(QPointF(24.5 * u, 38 * u), 4.5 * u, 7 * u);
    p.drawEllipse(QPointF(45.5 * u, 38 * u), 4.5 * u, 7 * u);
    PaintFaceFeatures(p, u, QPointF(35 * u, 36 * u), 11 * u, false);
    // A beret with a feather.
    QPainterPath feather;
    // The feather comes before the beret so that the beret covers its foot.
    feather.moveTo(44 * u, 25 * u);
    feather.cubicTo(54 * u, 22 * u, 60 * u, 12 * u, 58 * u, 5 * u);
    feather.cubicTo(52 * u, 10 * u, 46 * u, 16 * u, 42 * u, 24 * u);
    feather.closeSubpath();
    p.setBrush(QColor(220, 40, 60));
    p.drawPath(feather);
    p.setBrush(QColor(30, 80, 190));
    p.drawEllipse(QRectF(19 * u, 17 * u, 33 * u, 13 * u));
    p.setBrush(kGold);
    p.drawRect(QRectF(23 * u, 25 * u, 24 * u, 3.5 * u));
}

// Builds the sword along the line from tip to hilt, using a unit vector dir and its perpendicular
// across, so it works at any slant. The two points must differ, or the division by their distance
// fails. The blade takes the caller's pen; afterwards the pen is a thin ink one and the brush
// gold.
void PaintSword(QPainter& p, double u, QPointF tip, QPointF hilt) {
    const QPointF dir = (hilt - tip) / std::hypot(hilt.x() - tip.x(), hilt.y() - tip.y());
    const QPointF across(-dir.y(), dir.x());
    const double half = 2.3 * u;
    // The guard sits 7 units from the hilt, towards the tip. The blade ends there and the grip
    // fills the rest.
    const QPointF guard = hilt - dir * 7 * u;
    QPainterPath blade;
    blade.moveTo(tip);
    blade.lineTo(guard + across * half);
    blade.lineTo(guard - across * half);
    blade.closeSubpath();
    QLinearGradient g(guard + across * half, guard - across * half);
    g.setColorAt(0, QColor(235, 238, 245));
    g.setColorAt(1, QColor(150, 155, 170));
    p.setBrush(g);
    p.drawPath(blade);
    p.setPen(QPen(kDarkGold, 3.2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(guard + across * 7 * u, guard - across * 7 * u);
    p.setPen(QPen(QColor(110, 60, 25), 3.4 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(guard, hilt);
    p.setPen(QPen(kInk, std::max(1.0, 1.0 * u)));
    p.setBrush(kGold);
    p.drawEllipse(hilt, 2.4 * u, 2.4 * u);
}

// The swords mirror each other and cross near the middle of the picture. The shield is painted
// after them, so it hides the crossing and leaves tips and hilts showing.
void PaintAceShield(QPainter& p, double u) {
    p.setPen(QPen(kInk, std::max(1.0, 1.0 * u)));
    PaintSword(p, u, QPointF(58 * u, 10 * u), QPointF(13 * u, 60 * u));
    p.setPen(QPen(kInk, std::max(1.0, 1.0 * u)));
    PaintSword(p, u, QPointF(12 * u, 10 * u), QPointF(57 * u, 60 * u));
    QPainterPath shield;
    shield.moveTo(20 * u, 15 * u);
    shield.lineTo(50 * u, 15 * u);
    shield.lineTo(50 * u, 34 * u);
    shield.quadTo(50 * u, 53 * u, 35 * u, 61 * u);
    shield.quadTo(20 * u, 53 * u, 20 * u, 34 * u);
    shield.closeSubpath();
    QLinearGradient g(20 * u, 15 * u, 50 * u, 61 * u);
    g.setColorAt(0, QColor(40, 90, 200));
    g.setColorAt(1, QColor(15, 40, 120));
    p.setPen(QPen(kGold, 2.6 * u));
    p.setBrush(g);
    p.drawPath(shield);
    // A gold chevron and a star on the field.
    p.setPen(QPen(kGold, 3 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath chevron;
    chevron.moveTo(24 * u, 44 * u);
    chevron.lineTo(35 * u, 34 * u);
    chevron.lineTo(46 * u, 44 * u);
    p.drawPath(chevron);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(StarPath(QPointF(35 * u, 25 * u), 5.5 * u, 2.2 * u));
}

// ---- Buttons ----

struct ButtonLook {
    QColor body;
    QColor text;
    // Label lines from top to bottom. A null second entry means a single line; the first is used
    // without a check, so it must be set.
    const char* lines[2];
};

// The switch has no default label, which lets compilers warn when a new button kind has no case. A
// value outside the enumeration falls through to a grey button marked "?".
ButtonLook LookOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::kHoldCancel:
            return {QColor(250, 206, 20), QColor(25, 25, 25), {"HOLD", "CANCEL"}};
        case ButtonKind::kDeal:
            return {QColor(214, 32, 32), QColor(255, 255, 255), {"DEAL", "DRAW"}};
        case ButtonKind::kBet1:
            return {QColor(250, 150, 30), QColor(25, 25, 25), {"BET 1", nullptr}};
        case ButtonKind::kMaxBet:
            return {QColor(236, 96, 20), QColor(255, 255, 255), {"MAX", "BET"}};
        case ButtonKind::kDblUp:
            return {QColor(40, 110, 230), QColor(255, 255, 255), {"DBL", "UP"}};
        case ButtonKind::kPick:
            return {QColor(250, 206, 20), QColor(25, 25, 25), {"PICK", nullptr}};
    }
    return {QColor(128, 128, 128), QColor(0, 0, 0), {"?", nullptr}};
}

void PaintButton(QPainter& p, int w, int h, ButtonKind kind, bool pressed) {
    Smooth(p);
    const ButtonLook look = LookOf(kind);
    const double r = h * 0.22;
    const double dx = pressed ? 1.5 : 0.0, dy = pressed ? 2.0 : 0.0;
    // The face is smaller than the image to leave room for its shadow, or for its shift when
    // pressed. At 80 by 50 the raised face spans 0.5 to 78 across and its shadow ends at 79.5; the
    // pressed face spans 2 to 79.5, exactly where the shadow was.
    const QRectF body(0.5 + dx, 0.5 + dy, w - 2.5, h - 3.0);
    if (!pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawRoundedRect(body.translated(1.5, 2.0), r, r);
    }
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    // The shading is turned round when pressed, darkest at the top instead of the bottom, so the
    // button looks sunk. The arguments are percentages: darker(150) divides the brightness by 1.5.
    if (pressed) {
        g.setColorAt(0, look.body.darker(150));
        g.setColorAt(0.45, look.body.darker(118));
        g.setColorAt(1, look.body.darker(105));
    } else {
        g.setColorAt(0, look.body.lighter(150));
        g.setColorAt(0.5, look.body);
        g.setColorAt(1, look.body.darker(135));
    }
    p.setBrush(g);
    p.setPen(QPen(look.body.darker(230), 1.0));
    p.drawRoundedRect(body, r, r);
    if (!pressed) {
        // Gloss on the upper half.
        QLinearGradient gloss(body.topLeft(), QPointF(body.left(), body.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 130));
        gloss.setColorAt(1, QColor(255, 255, 255, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRoundedRect(body.adjusted(2, 1.5, -2, -body.height() / 2), r * 0.8, r * 0.6);
    }
    // The label, one or two lines, as large as the face allows; a long word may be drawn up to a
    // fifth narrower rather than smaller.
    const int lines = look.lines[1] ? 2 : 1;
    const QRectF face = body.adjusted(3, 2, -3, -2);
    constexpr double kMinStretch = 0.8;
    // Starts from the largest size the height might allow and shrinks from there. Two lines on a
    // large button have 43 pixels, so the search begins at about 19.5. ArtFont drops fractions, so
    // two half-pixel steps make one real change of size.
    double px = face.height() / (lines * 1.1);
    QFont f = ArtFont(px);
    double widest = 0;
    for (; px > 5; px -= 0.5) {
        f = ArtFont(px);
        const QFontMetricsF fm(f);
        widest = 0;
        for (int i = 0; i < lines; ++i) {
            widest = std::max(widest, fm.horizontalAdvance(QString::fromLatin1(look.lines[i])));
        }
        // Accepts a label that fits once squeezed to 80%: a face 71.5 wide takes up to about 89.
        // The height may run over by 3 pixels, as font heights include some empty space. If no
        // size fits, the loop ends with the last font tried and the squeeze below does the rest.
        if (widest * kMinStretch <= face.width() && fm.height() * lines <= face.height() + 3) break;
    }
    // Squeezes no more than needed: a label 80 wide on a face of 71.5 is drawn at about 0.89,
    // while one that already fits keeps its shape.
    const double stretch = widest > face.width() ? face.width() / widest : 1.0;
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double lineH = fm.height() * 0.92;
    const double top = face.center().y() - lineH * lines / 2;
    for (int i = 0; i < lines; ++i) {
        const QString text = QString::fromLatin1(look.lines[i]);
        const double cx = face.center().x();
        // This rectangle is in the coordinates before scaling, centred on x 0 because the painter
        // is moved to the middle of the face first. Dividing by stretch cancels the scaling: 71.5
        // at 0.8 becomes about 89.4 here and 71.5 again on the button.
        const QRectF lr(-face.width() / (2 * stretch), top + i * lineH, face.width() / stretch,
                        lineH);
        p.save();
        p.translate(cx, 0);
        p.scale(stretch, 1.0);
        p.setPen(QColor(0, 0, 0, pressed ? 40 : 70));
        p.drawText(lr.translated(0.8, 0.8), Qt::AlignCenter, text);
        p.setPen(pressed ? look.text.darker(115) : look.text);
        p.drawText(lr, Qt::AlignCenter, text);
        p.restore();
    }
}

// ---- Other pictures ----

void PaintCloth(QImage& img) {
    // Felt: a green ground with a fine twill so the tiling never shows a seam.
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // The noise depends on the position alone, so the cloth looks the same on each run.
            // The unsigned constants make the arithmetic wrap round on overflow, which is well
            // defined, unlike signed overflow.
            unsigned hash = static_cast<unsigned>(x * 374761393u + y * 668265263u);
            hash = (hash ^ (hash >> 13)) * 1274126177u;
            // Brings the hash's top byte to the range -4 to 4.
            const int noise = static_cast<int>((hash >> 24) % 9) - 4;
            // Lightens one set of diagonals by 6 and darkens pixels on the opposite set by 5;
            // where they meet, the lighter one wins. With the noise, green stays between 103 and
            // 122.
            const int twill = ((x + y) % 4 == 0) ? 6 : ((x - y + 40) % 5 == 0 ? -5 : 0);
            const int g = std::clamp(112 + noise + twill, 0, 255);
            img.setPixel(x, y,
                         qRgb(std::clamp(18 + noise / 2, 0, 255), g,
                              std::clamp(48 + noise / 2 + twill / 2, 0, 255)));
        }
    }
}

// Laid out in fixed pixels for the 80 by 40 image that CoinSign asks for. The kind must be 0 to 3,
// because it indexes values without a check; 3 is the gold dollar, the others are silver cent
// coins.
void PaintCoinSign(QPainter& p, int kind) {
    Smooth(p);
    const QRectF plate(1, 1, 78, 38);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, QColor(70, 10, 10));
    g.setColorAt(1, QColor(20, 0, 0));
    p.setBrush(g);
    p.setPen(QPen(kGold, 2));
    p.drawRoundedRect(plate, 7, 7);
    // A coin at the left.
    const bool silver = kind != 3;
    const QPointF c(19, 20);
    QRadialGradient coin(c - QPointF(4, 5), 16);
    coin.setColorAt(0, silver ? QColor(250, 250, 250) : QColor(255, 240, 160));
    coin.setColorAt(1, silver ? QColor(150, 150, 160) : QColor(200, 150, 20));
    p.setBrush(coin);
    p.setPen(QPen(silver ? QColor(90, 90, 100) : kDarkGold, 1.2));
    p.drawEllipse(c, 13.5, 13.5);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 10.5, 10.5);
    p.setFont(ArtFont(13));
    p.setPen(silver ? QColor(80, 80, 90) : kDarkGold);
    p.drawText(QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter,
               kind == 3 ? QStringLiteral("$") : QStringLiteral("¢"));
    const QString values[4] = {QStringLiteral("5¢"), QStringLiteral("25¢"), QStringLiteral("50¢"),
                               QStringLiteral("$1")};
    p.setFont(ArtFont(24));
    const QRectF textBox(34, 2, 44, 36);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, values[kind]);
    p.setPen(QColor(255, 222, 60));
    p.drawText(textBox, Qt::AlignCenter, values[kind]);
}

void PaintTarget(QPainter& p) {
    Smooth(p);
    const QPointF c(25, 25);
    const double radii[5] = {24, 19, 14, 9, 4};
    const QColor colours[5] = {QColor(210, 20, 20), QColor(250, 250, 250), QColor(210, 20, 20),
                               QColor(250, 250, 250), QColor(20, 20, 20)};
    // Discs are painted from largest to smallest, each covering the middle of the one before,
    // which leaves rings 5 pixels wide. The largest alone has an outline.
    for (int i = 0; i < 5; ++i) {
        p.setPen(i == 0 ? QPen(kInk, 1.2) : Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawEllipse(c, radii[i], radii[i]);
    }
}

void PaintCharlie(QPainter& p) {
    Smooth(p);
    const QPen line(kInk, 1.8);
    // Badge.
    QRadialGradient sky(QPointF(45, 40), 60);
    sky.setColorAt(0, QColor(190, 225, 255));
    sky.setColorAt(1, QColor(90, 160, 235));
    p.setPen(QPen(kInk, 2));
    p.setBrush(sky);
    p.drawEllipse(QPointF(50, 50), 48, 48);
    QPainterPath badge;
    // One less than the badge's radius of 48, so the shirt, which reaches below the image, is cut
    // off inside the two-pixel outline and does not paint over it.
    badge.addEllipse(QPointF(50, 50), 47, 47);
    p.save();
    p.setClipPath(badge);
    // Shirt.
    p.setPen(line);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QRectF(18, 78, 64, 40));
    p.setBrush(QColor(250, 250, 250));
    QPainterPath collar;
    collar.moveTo(38, 80);
    collar.lineTo(50, 90);
    collar.lineTo(62, 80);
    collar.closeSubpath();
    p.drawPath(collar);
    p.restore();
    // Ears and face.
    p.setPen(line);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(27, 60), 5, 7);
    p.drawEllipse(QPointF(73, 60), 5, 7);
    p.drawEllipse(QPointF(50, 60), 23, 21);
    // Eyes.
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(42, 55), 5, 6);
    p.drawEllipse(QPointF(58, 55), 5, 6);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(43, 56), 2.2, 2.6);
    p.drawEllipse(QPointF(59, 56), 2.2, 2.6);
    // Nose and grin.
    p.setPen(line);
    p.setBrush(QColor(235, 90, 70));
    p.drawEllipse(QPointF(50, 63), 4, 3.5);
    QPainterPath grin;
    grin.moveTo(38, 68);
    grin.quadTo(50, 82, 62, 68);
    grin.quadTo(50, 73, 38, 68);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(grin);
    // The yellow hat: brim, crown and band.
    QLinearGradient hat(0, 14, 0, 46);
    hat.setColorAt(0, QColor(255, 240, 90));
    hat.setColorAt(1, QColor(235, 190, 0));
    p.setBrush(hat);
    p.drawEllipse(QRectF(14, 36, 72, 14));
    QPainterPath crown;
    crown.moveTo(32, 43);
    crown.cubicTo(30, 20, 36, 12, 50, 12);
    crown.cubicTo(64, 12, 70, 20, 68, 43);
    crown.closeSubpath();
    p.drawPath(crown);
    p.setBrush(QColor(60, 60, 200));
    p.drawRect(QRectF(32.5, 35, 35, 6));
}

}  // namespace

// Width and height are not part of the key, so kind, a and b together must settle the size and
// everything else the paint function depends on. If two different pictures shared a key, the
// second request would get the first picture. The returned reference points into cache_ and is
// good for as long as that entry exists.
template <typename Paint>
const QPixmap& Artwork::Cached(int kind, int a, int b, int w, int h, Paint paint) {
    const auto key = std::make_tuple(kind, a, b);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing them also makes the area outside rounded
    // corners transparent.
    img.fill(Qt::transparent);
    {
        // The inner block destroys the painter before the image is turned into a pixmap, so the
        // drawing is finished by then.
        QPainter p(&img);
        paint(p, img);
    }
    return cache_.emplace(key, QPixmap::fromImage(img)).first->second;
}

const QPixmap& Artwork::Cloth() {
    return Cached(kArtCloth, 0, 0, 20, 19, [](QPainter& p, QImage& img) {
        // The painter is closed first because PaintCloth writes pixels straight into the image,
        // which must not happen while a painter is active on it. The painter's destructor copes
        // with having been ended already.
        p.end();
        PaintCloth(img);
    });
}

const QPixmap& Artwork::BlankFace(CardSize size, bool onCard) {
    const int w = CardWidth(size), h = CardHeight(size);
    // Capturing by reference is enough here and in the methods below: Cached runs the lambda
    // before it returns and does not keep it.
    return Cached(kArtBlank, static_cast<int>(size), onCard, w, h,
                  [&](QPainter& p, QImage&) { PaintCardBody(p, w, h, onCard); });
}

const QPixmap& Artwork::JokerFace(CardSize size) {
    const int w = CardWidth(size), h = CardHeight(size);
    return Cached(kArtJoker, static_cast<int>(size), 0, w, h,
                  [&](QPainter& p, QImage&) { PaintJoker(p, w, h); });
}

const QPixmap& Artwork::Back(CardSize size, bool onCard) {
    const int w = CardWidth(size), h = CardHeight(size);
    return Cached(kArtBack, static_cast<int>(size), onCard, w, h,
                  [&](QPainter& p, QImage&) { PaintBack(p, w, h, onCard); });
}

const QPixmap& Artwork::SuitSymbol(int suit, int pixels) {
    // The pixel size is part of the key, so each size is drawn afresh and stays sharp instead of
    // being scaled from another. Each new size also adds an entry to the cache.
    return Cached(kArtSuit, suit, pixels, pixels, pixels,
                  [&](QPainter& p, QImage&) { PaintSuit(p, suit, pixels); });
}

// Ranks 11, 12 and 13 are jack, queen and king; other ranks get the ace's shield. The rank itself
// goes into the key, so two other ranks would each store their own copy of the shield.
const QPixmap& Artwork::FacePicture(int rank, int pixels) {
    return Cached(kArtFace, rank, pixels, pixels, pixels, [&](QPainter& p, QImage&) {
        PaintPortraitFrame(p, pixels);
        const double u = pixels / 70.0;
        // Replaces the gold pen left by the frame. The robe, hair and face are outlined with
        // whatever pen is set here, so it must come after the frame and before the figure.
        p.setPen(QPen(kInk, std::max(0.8, 1.2 * u)));
        switch (rank) {
            case 11:
                PaintJack(p, u);
                break;
            case 12:
                PaintQueen(p, u);
                break;
            case 13:
                PaintKing(p, u);
                break;
            default:
                PaintAceShield(p, u);
                break;
        }
    });
}

const QPixmap& Artwork::Button(ButtonKind kind, ButtonSize size, bool pressed) {
    const int w = ButtonWidth(size), h = ButtonHeight(size);
    // Packs kind and size into one number, since the key has room for two beside the art kind and
    // pressed takes the other. Kind 2 with size 1 gives 17. Numbers stay distinct as long as size
    // values are below 8.
    return Cached(kArtButton, static_cast<int>(kind) * 8 + static_cast<int>(size), pressed, w, h,
                  [&](QPainter& p, QImage&) { PaintButton(p, w, h, kind, pressed); });
}

const QPixmap& Artwork::CoinSign(double coinValue) {
    // Compares exactly, so the value must be the very double that the literal gives. Anything
    // else, including a sum that is merely close to 0.05, gets the "$1" sign.
    const int kind = coinValue == 0.05 ? 0 : coinValue == 0.25 ? 1 : coinValue == 0.50 ? 2 : 3;
    return Cached(kArtCoin, kind, 0, 80, 40, [&](QPainter& p, QImage&) { PaintCoinSign(p, kind); });
}

const QPixmap& Artwork::Target() {
    return Cached(kArtTarget, 0, 0, 50, 50, [](QPainter& p, QImage&) { PaintTarget(p); });
}

const QPixmap& Artwork::Charlie() {
    return Cached(kArtCharlie, 0, 0, 100, 100, [](QPainter& p, QImage&) { PaintCharlie(p); });
}

}  // namespace quintor

#pragma once

// Dialog units: the dialogs' controls are laid out on a grid measured in the dialog font, a quarter
// of the font's average character width across and an eighth of its height down. Placing controls
// through it keeps every dialog's proportions at any font size and on a high-DPI screen.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QPlainTextEdit;
class QWidget;

namespace quintor {

class DialogUnits {
  public:
    // Measures `font`: the base width is the average width of the 52 letters, the base height the
    // font's height, as dialog templates count them.
    explicit DialogUnits(const QFont& font);
    // The units of a widget's own font.
    explicit DialogUnits(const QWidget& widget);

    int baseWidth() const { return baseWidth_; }
    int baseHeight() const { return baseHeight_; }

    // Dialog units to pixels, rounded to the nearest pixel.
    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const;

    // Pixels back to horizontal dialog units (truncated), for rules that measure a control.
    int UnitsFromPixels(int pixels) const;

  private:
    int baseWidth_;
    int baseHeight_;
};

// A text's width in `font`, times 4, divided by the font's average character width (integer
// division): the unit in which the report panes' tab stops are computed.
int TextTabUnits(const QString& text, const QFont& font);

// Places a child control at a rectangle given in dialog units.
void PlaceControl(QWidget& control, const DialogUnits& units, int x, int y, int width, int height);

// Gives a dialog its size in dialog units and fixes it there.
void SizeDialog(QWidget& dialog, const DialogUnits& units, int width, int height);

// Sets a text pane's tab stops, given in dialog units from its left edge. One stop repeats at that
// interval across the line; several stand where they are given, each later tab going to the next.
void SetTabStops(QPlainTextEdit& pane, const DialogUnits& units, const std::vector<int>& stops);

}  // namespace quintor

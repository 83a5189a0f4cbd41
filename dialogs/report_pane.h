#pragma once

// The report dialogs' text panes: read-only multi-line boxes that show one text of tab-separated
// lines, as the core composes it (with "\r\n" line ends).

#include <QPlainTextEdit>
#include <string_view>

namespace quintor {

class DialogUnits;

// A read-only pane on `dialog` at a rectangle in dialog units, named `id`; with a vertical scroll
// bar when asked and the lines need one, never a horizontal one (lines wrap at the pane's width).
QPlainTextEdit* MakeReportPane(QWidget& dialog, const DialogUnits& units, int id, int x, int y,
                               int width, int height, bool verticalScrollBar);

// Replaces the pane's text; "\r\n" becomes a line break.
void SetReportText(QPlainTextEdit& pane, std::string_view text);

// The width of the pane's text area in pixels: the pane less its frame, its vertical scroll bar
// when it may have one, and the document's margins. Known as soon as the pane is placed.
int ReportTextWidth(const QPlainTextEdit& pane);

}  // namespace quintor

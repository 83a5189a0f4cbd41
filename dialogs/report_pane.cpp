#include "dialogs/report_pane.h"

#include <QScrollBar>
#include <QString>
#include <cmath>

#include "dialogs/dialog_units.h"

namespace quintor {

QPlainTextEdit* MakeReportPane(QWidget& dialog, const DialogUnits& units, int id, int x, int y,
                               int width, int height, bool verticalScrollBar) {
    auto* pane = new QPlainTextEdit(&dialog);
    pane->setObjectName(QString::number(id));
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A pane whose lines fit shows no scroll bar; the bar comes with the lines that do not.
    pane->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
    PlaceControl(*pane, units, x, y, width, height);
    return pane;
}

void SetReportText(QPlainTextEdit& pane, std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pane.setPlainText(shown);
}

int ReportTextWidth(const QPlainTextEdit& pane) {
    int width = pane.width() - 2 * pane.frameWidth();
    // Room for the bar whenever it may come, so that its coming moves no column.
    if (pane.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        width -= pane.verticalScrollBar()->sizeHint().width();
    }
    width -= 2 * static_cast<int>(std::ceil(pane.document()->documentMargin()));
    return width > 0 ? width : 0;
}

}  // namespace quintor

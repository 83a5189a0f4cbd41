#pragma once

// The one offscreen QApplication of the dialog tests, and a dialog picture for people to look at.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

namespace quintor::testing_dialogs {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_dialogs";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// What of a dialog at its present size a player could not read: the dialog larger than a
// 1366x768 screen leaves room for (a panel of 40 pixels), or a part of it reaching past its edges
// (what a scroll area holds scrolls, and is not counted). Empty when everything is inside.
inline std::string ContentsOutside(QWidget& w) {
    if (w.layout() != nullptr) w.layout()->activate();
    std::string outside;
    if (w.width() > 1366 || w.height() > 768 - 40) {
        outside +=
            "the dialog is " + std::to_string(w.width()) + "x" + std::to_string(w.height()) + "; ";
    }
    const QRect inside = w.rect();
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(&w)) continue;
        bool scrolled = false;
        for (QWidget* up = c->parentWidget(); up != nullptr && up != &w; up = up->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(up) != nullptr) scrolled = true;
        }
        if (scrolled) continue;
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        if (!inside.contains(r)) {
            outside += std::string(c->metaObject()->className()) + " " +
                       c->objectName().toStdString() + " at " + std::to_string(r.x()) + "," +
                       std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                       std::to_string(r.height()) + "; ";
        }
    }
    return outside;
}

// Saves the picture, and checks that the dialog at its size shows everything it holds.
inline bool SaveScreenshot(QWidget& w, const std::string& name) {
    QDir().mkpath(QString::fromUtf8(QUINTOR_SCREENSHOT_DIR));
    const std::string outside = ContentsOutside(w);
    if (!outside.empty()) {
        std::fprintf(stderr, "%s: outside the dialog: %s\n", name.c_str(), outside.c_str());
    }
    return w.grab().save(
               QString::fromStdString(std::string(QUINTOR_SCREENSHOT_DIR) + "/" + name)) &&
           outside.empty();
}

// Answers the next message box that opens (while the caller's code waits in it): records its
// text and presses the button `button`.
inline void AnswerNextMessageBox(QString& text,
                                 QMessageBox::StandardButton button = QMessageBox::Ok) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &text, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        text = box->text();
        poll->stop();
        poll->deleteLater();
        box->button(button)->click();
    });
    poll->start();
}

}  // namespace quintor::testing_dialogs

#pragma once

// The one offscreen QApplication of the dialog tests, and a dialog picture for people to look at.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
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

inline bool SaveScreenshot(QWidget& w, const std::string& name) {
    QDir().mkpath(QString::fromUtf8(QUINTOR_SCREENSHOT_DIR));
    return w.grab().save(QString::fromStdString(std::string(QUINTOR_SCREENSHOT_DIR) + "/" + name));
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

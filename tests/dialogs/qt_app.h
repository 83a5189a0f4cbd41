#pragma once

// The one offscreen QApplication of the dialog tests, and a dialog picture for people to look at.

#include <QApplication>
#include <QDir>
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

}  // namespace quintor::testing_dialogs

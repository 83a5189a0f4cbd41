// quintor: the desktop video poker machine.

#include <QApplication>
#include <QStandardPaths>
#include <string>

#include "app/qt/quintor_app.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quintor"));
    QApplication::setApplicationVersion(QStringLiteral("1.14"));

    // The program keeps its files beside itself when it may write there (a build tree), otherwise
    // in the user's application-data directory (~/.local/share/Quintor), where the shipped files
    // are copied on the first run.
    const std::string programDir = QCoreApplication::applicationDirPath().toStdString();
    const std::string userDataDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();

    quintor::CQuintorApp app;
    if (!app.InitInstance(quintor::ProgramFileSet(programDir, userDataDir))) return 1;
    return QApplication::exec();
}

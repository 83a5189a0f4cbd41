// quintor: the desktop video poker machine.

#include <QApplication>
#include <QStandardPaths>
#include <string>

#include "app/file_set.h"
#include "app/qt/quintor_app.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quintor"));
    QApplication::setApplicationVersion(QStringLiteral("1.14"));

    // The program keeps its files beside itself when it may write there (a build tree), otherwise
    // in the user's application-data directory (~/.local/share/Quintor). Installed, it finds the
    // shipped files in its share folder and copies them there on the first run.
    const std::string programDir = QCoreApplication::applicationDirPath().toStdString();
    const std::string userDataDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    const std::string installedShippedDir = programDir + "/" + QUINTOR_INSTALLED_DATA_DIR;

    quintor::CQuintorApp app;
    if (!app.InitInstance(quintor::LocateFileSet(programDir, installedShippedDir, userDataDir))) {
        return 1;
    }
    return QApplication::exec();
}

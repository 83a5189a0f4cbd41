// quintor: the desktop video poker machine.

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <string>

#include "desktop/quintor_app.h"
#include "document/file_set.h"

namespace {

constexpr const char* kUsage =
    "Usage: quintor [--help] [--version] [Qt options]\n"
    "Quintor video poker: a video poker machine and strategy trainer in a window.\n"
    "\n"
    "It keeps its files (Quintor.ini with the games and pay tables, the game files *.qgm and\n"
    "Game Analyses.ini) beside the program when it may write there, otherwise in\n"
    "~/.local/share/Quintor. Qt's own options (for example -platform offscreen) are accepted.\n"
    "quintor-cli runs the games, analyses and autoplay without a window.\n"
    "\n"
    "  -h, --help     print this text and end\n"
    "  -v, --version  print the version and end\n";

// --help and --version are answered before any window (or display) is needed. Returns the exit
// status, or -1 to start the program.
int AnswerWithoutWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const char* text = nullptr;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) text = kUsage;
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            text = "Quintor Version 1.14\n";
        }
        if (text == nullptr) continue;
        const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
        if (!written) std::fputs("quintor: could not write the output\n", stderr);
        return written ? 0 : 1;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const int status = AnswerWithoutWindow(argc, argv); status >= 0) return status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quintor"));
    QApplication::setApplicationVersion(QStringLiteral("1.14"));
    // Wayland matches the window to the installed desktop entry by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTOR_APP_ID));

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

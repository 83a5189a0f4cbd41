// Writes the program's icon, drawn by the same code as the window's icon, as PNG files in the
// hicolor theme's sizes: icon_generator OUTPUT_DIR makes OUTPUT_DIR/NxN/apps/quintor.png. Run at
// build time on the offscreen platform.

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>
#include <cstdio>

#include "desktop/program_icon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_generator OUTPUT_DIR\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = root + QStringLiteral("/%1x%1/apps").arg(size);
        const QString file = dir + QStringLiteral("/quintor.png");
        if (!QDir().mkpath(dir) || !quintor::ProgramIconPixmap(size).save(file, "PNG")) {
            std::fprintf(stderr, "icon_generator: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

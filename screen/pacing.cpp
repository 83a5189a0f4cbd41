#include "screen/pacing.h"

#include <QEventLoop>
#include <QTimer>

namespace quintor {

void EventLoopPacer::Pause(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace quintor

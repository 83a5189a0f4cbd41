#include "screen/pacing.h"

#include <QEventLoop>
#include <QTimer>

namespace quintor {

void EventLoopPacer::Pause(int ms, bool allowInput) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Mouse, keys and menus stay in the queue during a sequence, in their order, and are handled
    // when it ends; the window still repaints.
    loop.exec(allowInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quintor

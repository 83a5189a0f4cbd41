#include "document/idle_work.h"

#include "play/hold_tables.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor {

void IdleWork::WriteBack() {
    // A hand's changes reach the disk together at its end (the save point), never half of them.
    if (HandRunning() || !store_.IsDirty()) return;
    if (store_.Flush()) {
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        toReport_ = true;
        failedFile_ = store_.FailedFile();
    }
}

bool IdleWork::HandRunning() const {
    return play_.flow.Busy();
}

bool IdleWork::OnIdle(int count) {
    WriteBack();
    playMachine_.ShuffleWhileIdle();
    if (count == 0 || count == kLastIdleStep) playMachine_.StartHoldTables();
    return count <= kLastIdleStep;
}

bool IdleWork::TakeWriteFailure(std::string& file) {
    if (!toReport_) return false;
    toReport_ = false;
    file = failedFile_;
    return true;
}

}  // namespace quintor

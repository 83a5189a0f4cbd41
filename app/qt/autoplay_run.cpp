// The Autoplay command: the hands dialog, the run under the progress meter, the statistics of
// the run.

#include <QDialog>
#include <string>

#include "app/qt/analysis_commands.h"
#include "app/quintor_doc.h"
#include "dialogs/autoplay_hands_dialog.h"
#include "dialogs/game_play_analysis_dialog.h"
#include "dialogs/progress_meter.h"
#include "play/autoplay.h"
#include "screen/main_frame.h"

namespace quintor {

namespace {

// The core's progress calls land on the meter; every check lets the window handle its events.
class MeterProgress final : public AutoplayProgress {
  public:
    explicit MeterProgress(ProgressMeter& meter) : meter_(meter) {}
    void ShowProgress(int percent, std::string_view text) override {
        meter_.SetProgress(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                           percent);
    }
    bool Cancelled() override {
        meter_.Pump();
        return meter_.cancelled;
    }

  private:
    ProgressMeter& meter_;
};

}  // namespace

void AnalysisCommands::Autoplay() {
    AutoplayHandsDialog ask(&frame_);
    if (ask.exec() != QDialog::Accepted) return;

    PokerGame& analysis = doc_.Analysis();
    AutoplayOptions options;
    options.gameName = doc_.Play().ident.gameName;
    options.hands = ask.Hands();
    {
        ProgressMeter meter(&frame_);
        MeterProgress progress(meter);
        quintor::Autoplay(analysis, options, progress);
    }
    ShowGamePlayAnalysis(analysis, &frame_);
}

}  // namespace quintor

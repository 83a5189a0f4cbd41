// The Autoplay command: the hands dialog, the run under the progress meter, the summary.

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>
#include <string>

#include "app/qt/analysis_commands.h"
#include "app/quintor_doc.h"
#include "dialogs/autoplay_hands_dialog.h"
#include "dialogs/progress_meter.h"
#include "game/autoplay.h"
#include "game/statistics_text.h"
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

// The statistics of the run as plain text, in the statistics panes' own words.
void ShowSummary(QWidget* parent, const PokerGame& game) {
    QString text;
    for (const std::string& pane :
         {HandsPaneText(game), CreditsPaneText(game), ErrorsPaneText(game),
          PayTablePaneText(game, PayTablePaneMode::kHands)}) {
        text += QString::fromStdString(pane).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text += QStringLiteral("\n\n");
    }
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("AutoplaySummary"));
    dialog.setWindowTitle(QStringLiteral("Game Play Analysis"));
    auto* pane = new QPlainTextEdit(&dialog);
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(pane->font());
    // Labels of up to 30 characters, then the session and game columns.
    const int x = metrics.horizontalAdvance(QLatin1Char('x'));
    QTextOption option = pane->document()->defaultTextOption();
    option.setTabs({QTextOption::Tab(x * 31, QTextOption::LeftTab),
                    QTextOption::Tab(x * 49, QTextOption::LeftTab)});
    pane->document()->setDefaultTextOption(option);
    pane->setPlainText(text.trimmed());
    pane->setMinimumSize(x * 70, metrics.lineSpacing() * 30);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(pane);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    dialog.exec();
}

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
    ShowSummary(&frame_, analysis);
}

}  // namespace quintor

/*
 * Runs two modal dialogs over a machine they hold by reference, which must outlive them. In the
 * first, stepping tables or picking a game changes the machine itself, and ShowReport then redraws
 * the text, index and buttons from it, so the machine is the one record of what is shown. The
 * dialog's result code tells the caller how it ended: 1 for OK, 2 for closing, or a base plus the
 * active table for a follow-up task. The second dialog touches the machine only when accepted.
 */
#include "dialogs/game_analysis_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "dialogs/dialog_units.h"
#include "document/game_analysis_report.h"
#include "play/progressive_meter.h"

namespace quintor {

namespace {

// QPlainTextEdit breaks lines at "\n", so each "\r\n" pair becomes one; a "\n" standing alone
// stays as it is.
QString FromCrLf(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPushButton* Button(QDialog* dialog, const DialogUnits& units, const char* text, int id, int x,
                    int y) {
    auto* b = new QPushButton(QString::fromLatin1(text), dialog);
    b->setObjectName(QString::number(id));
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // then take Enter away from OK.
    b->setAutoDefault(false);
    PlaceControl(*b, units, x, y, 50, 14);
    return b;
}

}  // namespace

// Builds in an order that matters: controls are created, then handed to layouts, then the tab
// stops are measured, and the game list is filled and selected before its signal is connected.
// ShowReport comes last because it writes to nearly all of these controls.
GameAnalysisDialog::GameAnalysisDialog(Machine& analysis, QWidget* parent)
    : QDialog(parent), analysis_(analysis) {
    setWindowTitle(QStringLiteral("Game Analysis"));
    const DialogUnits units(*this);
    auto* gameLabel = new QLabel(QStringLiteral("Game"), this);
    PlaceControl(*gameLabel, units, 149, 7, 20, 8);
    games_ = new QComboBox(this);
    games_->setObjectName(QStringLiteral("2145"));
    PlaceControl(*games_, units, 172, 5, 140, 13);
    auto* indexLabel = new QLabel(QStringLiteral("Index"), this);
    PlaceControl(*indexLabel, units, 317, 6, 18, 8);
    index_ = new QLineEdit(this);
    index_->setObjectName(QStringLiteral("2112"));
    index_->setReadOnly(true);
    index_->setAlignment(Qt::AlignCenter);
    PlaceControl(*index_, units, 341, 4, 16, 14);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("1851"));
    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    report_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    report_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceControl(*report_, units, 7, 23, 472, 221);

    ok_ = Button(this, units, "OK", 1, 136, 250);
    run_ = Button(this, units, "Run Analysis", 2119, 190, 250);
    next_ = Button(this, units, "Next Table", 2098, 244, 250);
    prev_ = Button(this, units, "Prev Table", 2099, 299, 250);
    breakEven_ = Button(this, units, "Break-Even Meter", 2200, 354, 250);
    // Replaces the 50-unit width that Button gives with 70 for the longer caption.
    PlaceControl(*breakEven_, units, 354, 250, 70, 14);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { done(1); });
    // The table is read when the button is clicked, not when the dialog opens, so the code names
    // the table reached by stepping: table 3 ends the dialog with kRunAnalysisBase + 3.
    connect(run_, &QPushButton::clicked, this,
            [this] { done(kRunAnalysisBase + analysis_.View().ident.activeTable); });
    connect(breakEven_, &QPushButton::clicked, this,
            [this] { done(kBreakEvenBase + analysis_.View().ident.activeTable); });
    // The report is rebuilt only when StepTable reports success; otherwise the pane keeps its text
    // and scroll position.
    connect(next_, &QPushButton::clicked, this, [this] {
        if (StepTable(analysis_, true)) ShowReport();
    });
    connect(prev_, &QPushButton::clicked, this, [this] {
        if (StepTable(analysis_, false)) ShowReport();
    });
    // Qt layouts over the controls: the report grows with the window, the rows stay centred.
    games_->setMinimumWidth(units.X(140));
    index_->setFixedWidth(units.X(16));
    report_->setMinimumSize(units.Size(300, 150));
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(gameLabel);
    top->addWidget(games_);
    top->addWidget(indexLabel);
    top->addWidget(index_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {ok_, run_, next_, prev_, breakEven_}) {
        b->setMinimumSize(units.Size(50, 14));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(report_, 1);
    layout->addLayout(buttons);
    // Opens at 486 by 268 dialog units, or larger where the layout's minimum needs more room.
    resize(units.Size(486, 268).expandedTo(minimumSizeHint()));

    // Twelve stops: the label column, then one per figure column.
    const QFont& font = report_->font();
    // The gap of three blanks is added to the widest expected figure, so neighbouring columns
    // don't touch. Label and figures are measured in the pane's own font, and the stops are
    // converted with units of that same font below; mixing in the dialog's units would shift the
    // columns if the fonts differ.
    const int gap = TextTabUnits(QStringLiteral("   "), font);
    const int column = TextTabUnits(QStringLiteral("999,999,999,999,999"), font) + gap;
    // The first stop clears the label column, and each later one adds a column width: with a first
    // stop of 90 and a column of 70, they stand at 90, 160, 230 and so on.
    std::vector<int> stops{TextTabUnits(QStringLiteral("STRAIGHT FLUSH W/2: "), font) + gap};
    while (stops.size() < 12) stops.push_back(stops.back() + column);
    SetTabStops(*report_, DialogUnits(font), stops);

    const std::vector<std::string> names = AnalysisGameList(analysis_.View());
    for (const std::string& name : names) games_->addItem(QString::fromStdString(name));
    // The match ignores case. A game missing from the list gives -1, which leaves the list without
    // a selection while the report still shows the machine's game.
    const int entry = games_->findText(QString::fromStdString(analysis_.View().ident.gameName),
                                       Qt::MatchFixedString);
    games_->setCurrentIndex(entry);
    shownEntry_ = entry;
    // Connected only now, because adding the first item and setting the index both change the
    // current entry and would otherwise call GamePicked during construction.
    connect(games_, &QComboBox::currentIndexChanged, this, &GameAnalysisDialog::GamePicked);
    games_->setFocus();
    ShowReport();
}

// Escape and the window's close button both arrive here. QDialog's own reject would end with 0;
// callers get 2 instead.
void GameAnalysisDialog::reject() {
    done(2);
}

QString GameAnalysisDialog::ReportText() const {
    return report_->toPlainText();
}

// Must follow each change of the machine's game or table, since the index and the enabled state of
// three buttons depend on it too. Break-Even Meter is available only when the table's rules have a
// meter line, that is, when MeterLine isn't negative.
void GameAnalysisDialog::ShowReport() {
    report_->setPlainText(FromCrLf(GameAnalysisReport(analysis_)));
    index_->setText(QString::number(analysis_.View().ident.activeTable));
    next_->setEnabled(HasNextTable(analysis_.View()));
    prev_->setEnabled(HasPrevTable(analysis_.View()));
    breakEven_->setEnabled(MeterLine(TableRulesOf(analysis_.View())) >= 0);
}

void GameAnalysisDialog::GamePicked(int entry) {
    // An entry of -1 means no selection, and picking the shown game again would needlessly reload
    // it.
    if (entry < 0 || entry == shownEntry_) return;
    if (!PickAnalysisGame(analysis_, games_->itemText(entry).toStdString())) {
        QMessageBox::critical(this, QStringLiteral("Game Analysis Not Available"),
                              QStringLiteral("Analysis not available for this game"));
        // The report keeps showing the game before, and so does the list.
        const QSignalBlocker quiet(games_);
        // Signals are blocked while the old entry is put back, so the change doesn't call
        // GamePicked again. shownEntry_ moves only after a successful pick, which is why it still
        // names the right entry here.
        games_->setCurrentIndex(shownEntry_);
        return;
    }
    shownEntry_ = entry;
    ShowReport();
}

CreateAnalysisFilesDialog::CreateAnalysisFilesDialog(Machine& analysis, QWidget* parent)
    : QDialog(parent), analysis_(analysis) {
    setWindowTitle(QStringLiteral("Create Analysis Files"));
    const DialogUnits units(*this);
    // These panes only explain, so they take no focus and Tab passes over them.
    auto text = [&](int id, const std::string& content, int y) {
        auto* t = new QPlainTextEdit(this);
        t->setObjectName(QString::number(id));
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setPlainText(QString::fromStdString(content));
        PlaceControl(*t, units, 7, y, 297, 46);
    };
    // The object name set here is how accept() finds the box again, so the ids 1852 and 1854 must
    // stay the same in both places. Both boxes start unchecked, whatever flags the machine holds.
    auto check = [&](int id, const char* label, int y) {
        auto* c = new QCheckBox(QString::fromLatin1(label), this);
        c->setObjectName(QString::number(id));
        PlaceControl(*c, units, 7, y, 84, 10);
        return c;
    };
    check(1852, "Create Summary file", 7);
    text(2118, SummaryFileExplanation(analysis_.View()), 19);
    check(1854, "Create Detail file", 74);
    text(1853, DetailFileExplanation(analysis_.View()), 87);
    ok_ = Button(this, units, "OK", 1, 103, 136);
    cancel_ = Button(this, units, "Cancel", 2, 164, 136);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CreateAnalysisFilesDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    SizeDialog(*this, units, 317, 157);
}

// Stores both flags before closing, so the caller finds them set once the dialog returns. Cancel
// goes to QDialog::reject and leaves the machine's flags as they were.
void CreateAnalysisFilesDialog::accept() {
    analysis_.SetAnalysisFiles(findChild<QCheckBox*>(QStringLiteral("1852"))->isChecked(),
                               findChild<QCheckBox*>(QStringLiteral("1854"))->isChecked());
    QDialog::accept();
}

}  // namespace quintor

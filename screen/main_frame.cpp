#include "screen/main_frame.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

#include "dialogs/bankroll_dialog.h"
#include "dialogs/enter_dollar_amount_dialog.h"
#include "dialogs/game_play_analysis_dialog.h"
#include "dialogs/view_error_log_dialog.h"
#include "document/command_ids.h"
#include "document/quintor_doc.h"
#include "play/progressive_meter.h"
#include "screen/artwork.h"
#include "screen/quintor_view.h"
#include "screen/trainer_panel.h"

namespace quintor {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The accelerator shown beside a File item; the keys themselves are window shortcuts.
const char* AcceleratorText(int id) {
    switch (id) {
        case cmd::kFileNew:
            return "Ctrl+N";
        case cmd::kFileOpen:
            return "Ctrl+O";
        case cmd::kFileSave:
            return "Ctrl+S";
        default:
            return nullptr;
    }
}

}  // namespace

CMainFrame::CMainFrame(CQuintorDoc& doc, std::function<void(int)> appCommand, QWidget* parent)
    : QMainWindow(parent), doc_(doc), appCommand_(std::move(appCommand)) {
    central_ = new QWidget(this);
    machine_ = new CQuintorView(doc_.PlayMachine(), doc_.Files().programDir, central_);
    panel_ = new TrainerPanel(doc_.Play(), central_);
    panel_->setVisible(false);
    auto* row = new QHBoxLayout(central_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(machine_, 1);
    row->addWidget(panel_);
    setCentralWidget(central_);
    central_->installEventFilter(this);
    connect(machine_, &CQuintorView::sequenceEnded, panel_, &TrainerPanel::Refresh);
    connect(panel_, &TrainerPanel::hintRequested, machine_, &CQuintorView::MarkBestPlay);
    // Smaller, the fifth card and the buttons would leave the window.
    machine_->setMinimumSize(kMachineMinWidth, kMachineMinHeight);
    // The window's own least size is the machine's: the panel, when shown, must not hold the
    // window wider or taller than that (it is hidden where it does not fit).
    central_->setMinimumSize(kMachineMinWidth, kMachineMinHeight);
    machine_->setFocus();
    // Commands the screen's keys and clicks stand for go where the menu's would.
    connect(machine_, &CQuintorView::commandRequested, this, [this](int id) { RunCommand(id); });
    // T and a double click on the pay table: the manager on the current game, when Edit Pay Table
    // could be chosen now (not while a hand is held).
    connect(machine_, &CQuintorView::payTableManagerRequested, this, [this] {
        if (IsCommandEnabled(doc_.Play(), cmd::kEditPayTable)) doc_.OnPayTableManager();
    });

    const std::vector<Menu> bar = MenuBarResource();
    for (std::size_t i = 0; i < bar.size() && i < popups_.size(); ++i) {
        QMenu* popup = menuBar()->addMenu(Text(bar[i].title));
        popups_[i] = popup;
        const int position = static_cast<int>(i);
        connect(popup, &QMenu::aboutToShow, this, [this, position] { OnInitMenuPopup(position); });
        Fill(popup, bar[i].items, &submenus_[i]);
        if (position == kOptionsMenu) AddPanelItem(popup);
    }

    // Ctrl+N, Ctrl+O and Ctrl+S act as their menu items would if the File menu opened now, so a
    // held hand blocks them exactly as it greys the items. The editing keys have no handlers.
    for (const auto& [id, key] : {std::pair{cmd::kFileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
                                  std::pair{cmd::kFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
                                  std::pair{cmd::kFileSave, QKeySequence(Qt::CTRL | Qt::Key_S)}}) {
        auto* shortcut = new QShortcut(key, this);
        const int command = id;
        connect(shortcut, &QShortcut::activated, this, [this, command] { RunCommand(command); });
    }
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::AddCommand(QMenu* menu, const MenuItem& item) {
    QString text = Text(item.text);
    if (const char* accelerator = AcceleratorText(item.id)) {
        text += QLatin1Char('\t') + QLatin1String(accelerator);
    }
    QAction* action = menu->addAction(text);  // owned by the menu, rebuilt at every opening
    action->setData(item.id);
    action->setEnabled(item.enabled);
    if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    const int id = item.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    return action;
}

void CMainFrame::AddTables(QMenu* menu, const MenuItem& game) {
    QMenu*& tables = tableMenus_[game.id];
    if (tables == nullptr) {
        tables = new QMenu(menu);
        // The entry stands for the game: triggered (from the keyboard, by accessibility tools) it
        // switches to the game at its active table, as the game's own item does.
        const int id = game.id;
        connect(tables->menuAction(), &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
    tables->setTitle(Text(game.text));
    Fill(tables, game.items, nullptr);
    QAction* entry = menu->addMenu(tables);
    entry->setData(game.id);
    // Checked and greyed as the game's own entry would be.
    entry->setCheckable(game.checked);
    entry->setChecked(game.checked);
    entry->setEnabled(game.enabled);
}

void CMainFrame::Fill(QMenu* menu, const std::vector<MenuItem>& items, QMenu** submenu) {
    menu->clear();
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItemKind::kSeparator:
                menu->addSeparator();
                break;
            case MenuItemKind::kSubmenu:
                // A popup holds at most one submenu (User Games, More Games), one level deep.
                if (submenu == nullptr) break;
                if (*submenu == nullptr) *submenu = new QMenu(Text(item.text), menu);
                Fill(*submenu, item.items, nullptr);
                menu->addMenu(*submenu);
                // Greyed like its items: a submenu of greyed games does not open while a hand is
                // held.
                (*submenu)->menuAction()->setEnabled(
                    item.enabled && std::any_of(item.items.begin(), item.items.end(),
                                                [](const MenuItem& i) { return i.enabled; }));
                break;
            case MenuItemKind::kCommand:
                if (item.items.empty()) {
                    AddCommand(menu, item);
                } else {
                    AddTables(menu, item);
                }
                break;
        }
    }
}

void CMainFrame::OnInitMenuPopup(int position) {
    if (position < 0 || position >= kMenuCount) return;
    emit popupOpening(position);
    machine_->NoteInput();
    const Menu prepared = PreparedPopup(position, doc_.Play());
    Fill(Popup(position), prepared.items, &submenus_[static_cast<std::size_t>(position)]);
    if (position == kOptionsMenu) AddPanelItem(Popup(position));
}

void CMainFrame::AddPanelItem(QMenu* options) {
    // With the display's switches, after Show Credits as Cash.
    QAction* before = nullptr;
    const QList<QAction*> actions = options->actions();
    for (qsizetype i = 0; i + 1 < actions.size(); ++i) {
        if (actions[i]->data().toInt() == cmd::kShowCash) before = actions[i + 1];
    }
    auto* item = new QAction(QStringLiteral("Trainer Panel"), options);
    options->insertAction(before, item);
    item->setObjectName(QStringLiteral("trainerPanelItem"));
    item->setCheckable(true);
    item->setChecked(panelWanted_);
    item->setToolTip(QStringLiteral("Shown beside the machine when the window is wide enough"));
    connect(item, &QAction::triggered, this, [this](bool on) { SetPanelWanted(on); });
}

void CMainFrame::SetPanelWanted(bool wanted) {
    panelWanted_ = wanted;
    PlacePanel();
}

void CMainFrame::PlacePanel() {
    const int spare = central_->width() - MachineWidthNeeded(central_->height());
    const bool shown = panelWanted_ && spare >= kTrainerPanelMinWidth &&
                       central_->height() >= panel_->minimumSizeHint().height();
    if (shown) panel_->setFixedWidth(std::min(spare, kTrainerPanelMaxWidth));
    if (shown != panel_->isVisible()) panel_->setVisible(shown);
    if (shown) panel_->Refresh();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == central_ && event->type() == QEvent::Resize) PlacePanel();
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::RunCommand(int id) {
    if (!IsCommandEnabled(doc_.Play(), id)) return;
    RunEnabledCommand(id);
    panel_->Refresh();  // a game, table, mode or statistics may have changed
}

void CMainFrame::RunEnabledCommand(int id) {
    switch (id) {
        case cmd::kAppExit:
            close();
            return;
        case cmd::kHelpIndex:
        case cmd::kAppAbout:
            if (appCommand_) appCommand_(id);
            return;
        case cmd::kAnalyzeGamePlay:
            ShowGamePlayAnalysis(doc_.Play(), this, true);
            return;
        case cmd::kAnalyzeBankroll:
            // At a progressive meter the stored analysis does not apply: the program's analysis
            // commands plan from a run at the meter.
            if (ShowsMeter(doc_.Play())) {
                for (const auto& handler : commandHandlers_) {
                    if (handler(id)) return;
                }
            }
            ShowBankrollPlanner(doc_.Play(), this);
            return;
        case cmd::kViewErrorLog:
            doc_.OnViewErrorLog([this] {
                // The viewer's suit pictures are the machine's own.
                Artwork art;
                ShowErrorLog(
                    doc_.Play(),
                    [&art](int suit, int pixels) { return art.SuitSymbol(suit, pixels); },
                    [this](int after) { doc_.PlayMachine().SetRetireErrors(after); }, this);
            });
            return;
        case cmd::kEnterCredits:
            doc_.OnEnterCredits([this](unsigned& amount) {
                EnterDollarAmountDialog dialog(amount, this);
                if (dialog.exec() != QDialog::Accepted) return false;
                amount = dialog.Amount();
                return true;
            });
            return;
        default:
            for (const auto& handler : commandHandlers_) {
                if (handler(id)) return;
            }
            doc_.OnCommand(id);
            return;
    }
}

void CMainFrame::AddCommandHandler(std::function<bool(int)> handler) {
    commandHandlers_.push_back(std::move(handler));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The document records the current game file and saves the machine; when that fails the
    // player may choose to stay.
    if (doc_.OnCloseDocument()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(QString::fromStdString(doc_.Title()));
}

void CMainFrame::LayoutChanged(bool fullRepaint) {
    machine_->LayoutChanged(fullRepaint);
    panel_->Refresh();
}

void CMainFrame::ShowMessage(std::string_view text) {
    machine_->ShowMessage(text);
}

void CMainFrame::Repaint() {
    machine_->Repaint();
}

void CMainFrame::RedrawMeters() {
    machine_->RedrawMeters();
}

void CMainFrame::RedrawCoinSign() {
    machine_->RedrawCoinSign();
}

void CMainFrame::Beep() {
    machine_->Beep();
}

}  // namespace quintor

#pragma once

// CMainFrame: the main window, a plain frame around the machine screen with a menu bar and no
// toolbar or status bar. Its own work is preparing each popup just before it opens, from the plain
// menu data of document/main_menu.h (checks, greys, the rebuilt User Games submenu, the tables of
// the games that have several, the hidden games taken out of the Games menu and reached through
// Options, More Games), and the File accelerators. The commands go to the document; About, Help
// Index and Exit to the application.

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_ui.h"
#include "document/main_menu.h"

class QMenu;
class QAction;
class QWidget;

namespace quintor {

class CQuintorDoc;
class CQuintorView;
class TrainerPanel;

class CMainFrame final : public QMainWindow, public ScreenSink {
    Q_OBJECT
  public:
    // appCommand receives the Help menu's commands.
    CMainFrame(CQuintorDoc& doc, std::function<void(int)> appCommand, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Rebuilds the popup at `position` of the menu bar from the prepared menu data.
    void OnInitMenuPopup(int position);
    // Carries a command out when its menu item would be enabled now (menus and accelerators).
    void RunCommand(int id);
    // Commands that open the program's dialogs: each handler, in the order added, may take a
    // command (returning true) before it goes to the document.
    void AddCommandHandler(std::function<bool(int)> handler);

    QMenu* Popup(int position) const { return popups_.at(static_cast<std::size_t>(position)); }
    CQuintorView& Machine() const { return *machine_; }
    // The trainer's panel beside the machine: shown while wanted (Options, Trainer Panel; on at
    // first) and the window leaves it room beside the width the machine needs.
    TrainerPanel& Panel() const { return *panel_; }
    bool PanelWanted() const { return panelWanted_; }
    void SetPanelWanted(bool wanted);

    // ScreenSink: the title is the document's.
    void UpdateTitle() override;
    void LayoutChanged(bool fullRepaint) override;
    void ShowMessage(std::string_view text) override;
    void Repaint() override;
    void RedrawMeters() override;
    void RedrawCoinSign() override;
    void Beep() override;

  signals:
    // A popup is about to open (the machine screen stops a running payout count on it).
    void popupOpening(int position);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Rebuilds menu from items; submenu holds the popup's one submenu, made on first use (nullptr
    // inside a submenu, which holds none).
    void Fill(QMenu* menu, const std::vector<MenuItem>& items, QMenu** submenu);
    QAction* AddCommand(QMenu* menu, const MenuItem& item);
    void RunEnabledCommand(int id);
    // A game entry with its tables: a submenu of them, under the game's name.
    void AddTables(QMenu* menu, const MenuItem& game);
    // The Options menu's item of the trainer's panel, after the menu data's items.
    void AddPanelItem(QMenu* options);
    // Shows or hides the panel for the central area's size, and gives it the room left.
    void PlacePanel();

    CQuintorDoc& doc_;
    std::function<void(int)> appCommand_;
    std::vector<std::function<bool(int)>> commandHandlers_;
    QWidget* central_;       // the machine screen and the panel, owned by the window
    CQuintorView* machine_;  // owned by central_
    TrainerPanel* panel_;    // owned by central_
    bool panelWanted_ = true;
    std::array<QMenu*, kMenuCount> popups_{};
    std::array<QMenu*, kMenuCount> submenus_{};  // User Games, More Games: owned by their popups
    // The tables of a game entry of the Games menu, by the game's identifier: owned by the popup,
    // made on first use and refilled at every opening.
    std::map<int, QMenu*> tableMenus_;
};

}  // namespace quintor

#pragma once

// What the document asks of the desktop side: the window it draws into, message boxes and the file
// dialogs. The core implements none of them; the Qt program does, and the tests script them.

#include <string>
#include <string_view>

#include "play/message_prompter.h"

namespace quintor {

// The machine window as the document sees it.
class DocumentView {
  public:
    virtual ~DocumentView() = default;
    // The document title changed (a game name, or a game name with its file name).
    virtual void SetTitle(std::string_view title) = 0;
    // The pay table or game type changed: recompute the layout; fullRepaint for the whole window.
    virtual void LayoutChanged(bool fullRepaint) = 0;
    // Text for the machine's message area ("GAME OVER", "Paid $1.25").
    virtual void ShowMessage(std::string_view text) = 0;
    // Redraw the machine area.
    virtual void Repaint() = 0;
    // Redraw the credit and bet meters.
    virtual void RedrawMeters() = 0;
    // Redraw the coin denomination sign.
    virtual void RedrawCoinSign() = 0;
    // The platform's default alert sound (the document only asks when sounds are on).
    virtual void Beep() = 0;
};

// The file filter of the game-file dialogs, in the "description|pattern||" form.
inline constexpr std::string_view kGameFileFilter = "Quintor Games (*.qgm)|*.qgm||";

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // A save dialog that asks before replacing a file. proposedName is the current game's name,
    // startDir the folder it opens in. False when cancelled; path is then untouched.
    virtual bool ChooseSaveFile(const std::string& proposedName, const std::string& startDir,
                                std::string& path) = 0;
    // An open dialog for an existing file. False when cancelled.
    virtual bool ChooseOpenFile(const std::string& proposedName, const std::string& startDir,
                                std::string& path) = 0;
};

// Stand-ins for a document that has no window yet: draw nothing, tell nothing, choose nothing.
class NullDocumentUi final : public DocumentView, public MessagePrompter, public FileChooser {
  public:
    void SetTitle(std::string_view) override {}
    void LayoutChanged(bool) override {}
    void ShowMessage(std::string_view) override {}
    void Repaint() override {}
    void RedrawMeters() override {}
    void RedrawCoinSign() override {}
    void Beep() override {}
    void Message(std::string_view, std::string_view, MessageIcon) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
    bool ChooseSaveFile(const std::string&, const std::string&, std::string&) override {
        return false;
    }
    bool ChooseOpenFile(const std::string&, const std::string&, std::string&) override {
        return false;
    }
};

}  // namespace quintor

#pragma once

// What the document asks of the desktop side: the window it draws into (the machine's ScreenSink),
// message boxes and the file dialogs. The core implements none of them; the Qt program does, and
// the tests script them.

#include <string>
#include <string_view>

#include "play/message_prompter.h"
#include "play/screen_sink.h"

namespace quintor {

// The file filter of the game-file dialogs, in the "description|pattern||" form.
inline constexpr std::string_view kGameFileFilter = "Quintor Games (*.qgm)|*.qgm||";
// The titles of the save dialogs of File New and File Save As.
inline constexpr std::string_view kNewGameFileTitle = "New Game File";
inline constexpr std::string_view kSaveAsTitle = "Save As";

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // A save dialog titled `title` that asks before replacing a file. proposedName is the current
    // game's name, startDir the folder it opens in. False when cancelled; path is then untouched.
    virtual bool ChooseSaveFile(std::string_view title, const std::string& proposedName,
                                const std::string& startDir, std::string& path) = 0;
    // An open dialog for an existing file. False when cancelled.
    virtual bool ChooseOpenFile(const std::string& proposedName, const std::string& startDir,
                                std::string& path) = 0;
};

// Stand-ins for a document that has no window yet: tell nothing, choose nothing (NullScreen draws
// nothing).
class NullDocumentUi final : public MessagePrompter, public FileChooser {
  public:
    void Message(std::string_view, std::string_view, MessageIcon) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
    bool ChooseSaveFile(std::string_view, const std::string&, const std::string&,
                        std::string&) override {
        return false;
    }
    bool ChooseOpenFile(const std::string&, const std::string&, std::string&) override {
        return false;
    }
};

}  // namespace quintor

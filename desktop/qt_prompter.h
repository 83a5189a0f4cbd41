#pragma once

// The document's message boxes and file dialogs on Qt, owned by the main window.

#include <QPointer>
#include <QWidget>

#include "document/document_ui.h"

namespace quintor {

class QtPrompter final : public MessagePrompter, public FileChooser {
  public:
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void Message(std::string_view text, std::string_view title, MessageIcon icon) override;
    bool AskYesNo(std::string_view text, std::string_view title) override;
    bool ChooseSaveFile(std::string_view title, const std::string& proposedName,
                        const std::string& startDir, std::string& path) override;
    bool ChooseOpenFile(const std::string& proposedName, const std::string& startDir,
                        std::string& path) override;

  private:
    bool Choose(bool save, std::string_view title, const std::string& proposedName,
                const std::string& startDir, std::string& path);

    QPointer<QWidget> owner_;
};

// "Quintor Games (*.qgm)|*.qgm||" as a Qt name filter: "Quintor Games (*.qgm)".
QString QtNameFilter(std::string_view filter);

}  // namespace quintor

#pragma once

// The pay table commands' window side: the Select Game dialog and the pay table manager's window
// over the main window.

#include "document/pay_table_editor_ui.h"

class QWidget;

namespace quintor {

class CQuintorDoc;

class QtPayTableEditor final : public PayTableEditorUi {
  public:
    QtPayTableEditor(CQuintorDoc& doc, QWidget* owner) : doc_(doc), owner_(owner) {}
    bool SelectGame(const std::vector<std::string>& games, std::string& name) override;
    bool RunPayTableManager(const ManagerOpening& opening) override;

  private:
    CQuintorDoc& doc_;
    QWidget* owner_;
};

}  // namespace quintor

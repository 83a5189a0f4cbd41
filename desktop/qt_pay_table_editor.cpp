/*
 * Runs the two pay table dialogs modally over the owner window; each call blocks until its dialog
 * closes and gives true only when the player accepted it.
 */
#include "desktop/qt_pay_table_editor.h"

#include "dialogs/pay_table_manager_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "document/quintor_doc.h"

namespace quintor {

bool QtPayTableEditor::SelectGame(const std::vector<std::string>& games, std::string& name) {
    SelectGameDialog dialog(games, name, owner_);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPayTableEditor::RunPayTableManager(const ManagerOpening& opening) {
    PayTableManagerDialog dialog(doc_.PlayMachine(), doc_.Files(), opening, owner_);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace quintor

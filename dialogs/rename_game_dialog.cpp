/*
 * Edits a game's name in a fixed layout measured in dialog units. The caller's string is held by
 * reference from construction on and written only by accept, so it must outlive the dialog, and
 * Cancel leaves it as it was.
 */
#include "dialogs/rename_game_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialog_units.h"
#include "document/pay_table_form.h"

namespace quintor {

RenameGameDialog::RenameGameDialog(std::string& name, QWidget* parent)
    : QDialog(parent), name_(name) {
    setWindowTitle(QStringLiteral("Rename Game"));
    setModal(true);
    const DialogUnits du(*this);
    const QString old = QString::fromStdString(name);
    auto* oldLabel = new QLabel(QStringLiteral("Old Name"), this);
    PlaceControl(*oldLabel, du, 7, 7, 60, 8);
    auto* oldName = new QLineEdit(old, this);
    // The control's number serves as its object name, so findChild can reach it by that number.
    oldName->setObjectName(QString::number(ptm::kOldName));
    oldName->setReadOnly(true);
    // Keeps the read-only field out of the Tab order.
    oldName->setFocusPolicy(Qt::NoFocus);
    PlaceControl(*oldName, du, 7, 17, 116, 14);
    auto* newLabel = new QLabel(QStringLiteral("New Name"), this);
    PlaceControl(*newLabel, du, 7, 36, 60, 8);
    newName_ = new QLineEdit(old, this);
    newName_->setObjectName(QString::number(ptm::kNewName));
    // The limit holds for the text already set as well as for typing.
    newName_->setMaxLength(80);
    PlaceControl(*newName_, du, 8, 46, 116, 14);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    PlaceControl(*ok_, du, 14, 68, 50, 14);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setAutoDefault(false);
    PlaceControl(*cancel, du, 67, 68, 50, 14);
    connect(ok_, &QPushButton::clicked, this, &RenameGameDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SizeDialog(*this, du, 131, 89);
    newName_->setFocus();
    newName_->selectAll();
}

// Passes on whatever the edit holds, an empty or unchanged name included.
void RenameGameDialog::accept() {
    name_ = newName_->text().toStdString();
    QDialog::accept();
}

}  // namespace quintor

/*
 * Lets the user pick one of the given games from a drop-down list. The caller's string sets the
 * first selection and receives the choice, so it must outlive the dialog; it is written only when
 * OK is pressed with an entry selected.
 */
#include "dialogs/select_game_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "dialogs/dialog_units.h"
#include "document/pay_table_form.h"

namespace quintor {

SelectGameDialog::SelectGameDialog(const std::vector<std::string>& games, std::string& name,
                                   QWidget* parent)
    : QDialog(parent), name_(name) {
    setWindowTitle(QStringLiteral("Select Game"));
    setModal(true);
    const DialogUnits du(*this);
    auto* label = new QLabel(QStringLiteral("Game Name"), this);
    PlaceControl(*label, du, 7, 13, 60, 8);
    list_ = new QComboBox(this);
    list_->setObjectName(QString::number(ptm::kGameList));
    for (const std::string& game : games) list_->addItem(QString::fromStdString(game));
    // Filling the list selects its first entry. When no game matches the name, findText gives -1,
    // which clears that selection, so no game looks chosen.
    list_->setCurrentIndex(list_->findText(QString::fromStdString(name)));
    list_->setMaxVisibleItems(20);
    PlaceControl(*list_, du, 7, 24, 119, 13);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    PlaceControl(*ok_, du, 129, 7, 50, 14);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setAutoDefault(false);
    PlaceControl(*cancel, du, 129, 24, 50, 14);
    connect(ok_, &QPushButton::clicked, this, &SelectGameDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SizeDialog(*this, du, 186, 47);
    list_->setFocus();
}

void SelectGameDialog::accept() {
    // With nothing selected, OK still closes the window but the caller's name stays as it was.
    if (list_->currentIndex() >= 0) name_ = list_->currentText().toStdString();
    QDialog::accept();
}

}  // namespace quintor

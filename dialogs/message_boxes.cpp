/*
 * Builds modal Qt message boxes from the core's UTF-8 text and title and blocks until the user
 * answers; both functions convert their strings through Text.
 */
#include "dialogs/message_boxes.h"

#include <QMessageBox>

#include "dialogs/message_box_icon.h"

namespace quintor {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ShowMessageBox(QWidget* parent, std::string_view text, std::string_view title,
                    MessageIcon icon) {
    QMessageBox box(MessageBoxIcon(icon), Text(title), Text(text), QMessageBox::Ok, parent);
    box.exec();
}

bool AskYesNoBox(QWidget* parent, std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::Question, Text(title), Text(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // Escape or closing the box answers No as well, so true means Yes was pressed.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace quintor

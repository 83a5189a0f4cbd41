#include "screen/screen_prompts.h"

#include <QMessageBox>

#include "dialogs/best_play_error_dialog.h"
#include "dialogs/enter_dollar_amount_dialog.h"

namespace quintor {

namespace {
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

bool DialogPrompts::EnterDollarAmount(unsigned& amount) {
    EnterDollarAmountDialog dialog(amount, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    amount = dialog.Amount();
    return true;
}

bool DialogPrompts::BestPlayError(std::string_view message) {
    BestPlayErrorDialog dialog(message, parent_);
    if (handAnalysis_) dialog.SetAnalysis([this, &dialog] { handAnalysis_(&dialog); });
    if (alert_) alert_();
    return dialog.exec() == QDialog::Accepted;
}

bool DialogPrompts::Question(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::Question, Q(title), Q(text), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void DialogPrompts::Notice(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::Warning, Q(title), Q(text), QMessageBox::Ok, parent_);
    box.exec();
}

}  // namespace quintor

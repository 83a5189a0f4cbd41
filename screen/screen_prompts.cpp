/*
 * Puts questions to the player over the parent window; the two dialogs live on the stack and block
 * in exec until they close.
 */
#include "screen/screen_prompts.h"

#include "dialogs/best_play_error_dialog.h"
#include "dialogs/enter_dollar_amount_dialog.h"
#include "dialogs/message_boxes.h"

namespace quintor {

bool DialogPrompts::EnterDollarAmount(unsigned& amount) {
    EnterDollarAmountDialog dialog(amount, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    amount = dialog.Amount();
    return true;
}

bool DialogPrompts::AskYesNo(std::string_view message) {
    BestPlayErrorDialog dialog(message, parent_);
    // Capturing dialog by reference holds because it stays alive until exec has returned.
    if (handAnalysis_) dialog.SetAnalysis([this, &dialog] { handAnalysis_(&dialog); });
    // The alert comes first, since after exec the player would already have answered.
    if (alert_) alert_();
    return dialog.exec() == QDialog::Accepted;
}

void DialogPrompts::Message(std::string_view text, std::string_view title, MessageIcon icon) {
    ShowMessageBox(parent_, text, title, icon);
}

bool DialogPrompts::AskYesNo(std::string_view text, std::string_view title) {
    return AskYesNoBox(parent_, text, title);
}

}  // namespace quintor

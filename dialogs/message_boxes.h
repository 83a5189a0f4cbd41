#pragma once

// The core's message boxes on Qt (MessagePrompter's two kinds), over a parent window. Every
// prompter of the program shows them through these.

#include <string_view>

#include "play/message_prompter.h"

class QWidget;

namespace quintor {

// A message box with an OK button.
void ShowMessageBox(QWidget* parent, std::string_view text, std::string_view title,
                    MessageIcon icon);
// Yes and No with the question icon, No the default; true for Yes.
bool AskYesNoBox(QWidget* parent, std::string_view text, std::string_view title);

}  // namespace quintor

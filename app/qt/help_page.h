#pragma once

class QWidget;

namespace quintor {

// The Help Index: a short page of our own about the machine, its play modes, menus and keys.
void ShowHelpIndex(QWidget* owner);

// The page's text (HTML), for the window and its test.
const char* HelpPageHtml();

}  // namespace quintor

#pragma once

class QWidget;

namespace quintor {

// The Help Index: the player's manual, a page of our own about playing the machine, the play
// modes, the analyses, the trip planner, defining pay tables, the files and the keys.
void ShowHelpIndex(QWidget* owner);

// The page's text (HTML), for the window and its test.
const char* HelpPageHtml();

}  // namespace quintor

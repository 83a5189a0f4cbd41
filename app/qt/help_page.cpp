/*
 * Holds the help text as one HTML string and shows it in a modal dialog that is built afresh on
 * each call; nothing is kept between calls.
 */
#include "app/qt/help_page.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quintor {

// The pointer is to a string literal: it stays valid for the whole run and the caller must not
// free it.
const char* HelpPageHtml() {
    // In a raw string quotes and line breaks stand as typed, but a closing parenthesis followed
    // directly by a double quote ends it, so the page text must not contain that pair.
    return R"(<h2>Quintor</h2>
<p>Quintor is a video poker machine and strategy trainer. Bet one to five coins, deal five cards,
hold the ones you want and draw. The pay table at the top left tells what each final hand pays;
a win may be doubled up against the dealer's card.</p>

<h3>Play modes (Play Mode menu)</h3>
<ul>
<li><b>Casino</b>: the machine plays as a casino's does.</li>
<li><b>Warning</b>: before a draw that is not the best play, the machine says so and what the
error costs; every error goes into the error log.</li>
<li><b>AutoHold</b>: after each deal the machine holds the cards of the best play.</li>
<li><b>Error Log</b>: the hands of the error log are dealt again, one after another.</li>
<li><b>Fixed Hand</b>: a hand of your choice is dealt; choose Fixed Hand again to stop.</li>
</ul>

<h3>Money</h3>
<p>The Coin menu sets the denomination (nickel, quarter, 50 cents, dollar); the credits are
converted when it changes. Options, Cash Out pays the credits out; Show Credits as Cash shows the
meters in dollars. Speed sets how fast the cards are turned.</p>

<h3>Files</h3>
<p>Your money, settings and statistics are kept in a game file (Default.qgm at first). File, New
starts a fresh machine in a new game file; Open, Save and Save As work on game files
(*.qgm).</p>

<h3>Keys</h3>
<table>
<tr><td><b>Space</b> or <b>D</b></td><td>deal or draw</td></tr>
<tr><td><b>1</b> to <b>5</b></td><td>hold or release a card</td></tr>
<tr><td><b>B</b></td><td>bet one coin more</td></tr>
<tr><td><b>M</b></td><td>bet the most coins</td></tr>
<tr><td><b>U</b></td><td>double up</td></tr>
<tr><td><b>C</b></td><td>credits or cash on the meters</td></tr>
<tr><td><b>O</b></td><td>cash out</td></tr>
<tr><td><b>0</b></td><td>statistics back to zero</td></tr>
<tr><td><b>A</b>, <b>E</b>, <b>T</b></td><td>fixed hand, edit pay table, this game's pay tables</td></tr>
<tr><td><b>H</b>, <b>S</b></td><td>analysis of the hand, statistics of the play</td></tr>
<tr><td><b>Ctrl+N</b>, <b>Ctrl+O</b>, <b>Ctrl+S</b></td><td>new, open, save a game file</td></tr>
<tr><td><b>F1</b></td><td>this page</td></tr>
</table>
<p>The mouse works too: click a card or its HOLD button to hold it, and the buttons at the right
to bet, deal and draw. A right click deals or draws; on the credits it cashes out.</p>
)";
}

void ShowHelpIndex(QWidget* owner) {
    // On the stack, and parent of the layout, page and buttons made below: they are destroyed with
    // it on return, so none needs a delete.
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("Quintor Help"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* page = new QTextBrowser(&dialog);
    page->setHtml(QString::fromUtf8(HelpPageHtml()));
    layout->addWidget(page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    // Ok only emits accepted; this connection is what lets the button close the dialog and end
    // exec.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    // A starting size only: the user can still resize the window, and text that does not fit
    // scrolls in the browser.
    dialog.resize(560, 520);
    dialog.exec();
}

}  // namespace quintor

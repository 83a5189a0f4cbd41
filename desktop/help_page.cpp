/*
 * Shows the help in a modal window, with the list of pages at the left and a browser for the
 * chosen page at the right. The list's current row decides what is shown: the opening key, a
 * choice in the list and a link between pages all set that row, and its change signal loads the
 * text. The manual is a constant string here; the other pages come from the table of special
 * games, looked up by key. Both entry points build a window, run it until it closes and drop it;
 * the one for a first deal also reads a check box from it.
 */
#include "desktop/help_page.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "desktop/game_help.h"

namespace quintor {

// Returns a string constant, which lives as long as the program and is not the caller's to free.
// Its links take the two forms HelpWindow handles. A "#" link needs an anchor of the same name in
// this text: "#modes" in the contents leads to the heading whose anchor is named "modes". A
// "page:" link needs a key from the special games' table; a key that is not there brings the
// reader back to the manual.
const char* HelpPageHtml() {
    // One raw string, so quotes and line breaks stand in it without escapes; a closing parenthesis
    // directly followed by a double quote would end it early. The text goes to
    // QTextBrowser::setHtml, so the markup has to stay within the subset of HTML that Qt's rich
    // text can show.
    return R"(<h2>Quintor</h2>
<p>Quintor is a video poker machine and a strategy trainer. You bet one to five coins, are dealt
five cards, hold the ones you want and draw new cards for the others; the pay table at the top left
says what the final hand pays. After every deal the machine knows the exact expected return of all
32 ways to hold the hand, so it can tell you when a hold costs you money, hold the best cards for
you, and keep a log of your errors to practise them again.</p>

<p><b>Contents</b></p>
<ul>
<li><a href="#playing">Playing a hand</a></li>
<li><a href="#games">The games</a></li>
<li><a href="#modes">The five play modes (Play Mode menu)</a></li>
<li><a href="#panel">The trainer panel</a></li>
<li><a href="#hand-analysis">Reading the hand analysis</a></li>
<li><a href="#game-analysis">Game analysis and statistics</a></li>
<li><a href="#strategy-card">Reading the strategy card</a></li>
<li><a href="#trip-planner">The trip planner</a></li>
<li><a href="#pay-tables">Defining a pay table</a></li>
<li><a href="#files">Files</a></li>
<li><a href="#keys">Keys and mouse</a></li>
<li>The special games: see their pages in the list at the left</li>
</ul>

<h3><a name="playing"></a>Playing a hand</h3>
<ol>
<li><b>Put money in.</b> Options, Enter Credits asks for a dollar amount and turns it into credits
of the coin shown at the top right (the Coin menu: nickel, quarter, 50 cents or dollar). DEAL with
fewer credits than the bet asks for money too.</li>
<li><b>Bet.</b> BET 1 (or B, or a click on the bet) adds a coin and goes back to one after the
most; MAX BET (M, or a right click on the bet) bets them all. The pay table's columns are the pays
for one to five coins; a royal flush pays far more in the last one.</li>
<li><b>Deal.</b> DEAL, Space or D, or a right click on the cloth.</li>
<li><b>Hold.</b> Click a card or its HOLD/CANCEL button, or press 1 to 5; HELD shows above each
held card. Click again to let it go.</li>
<li><b>Draw.</b> DRAW (Space, D, a right click) replaces the cards you did not hold. A paying hand
lights its line, the credits are counted up and WON shows the amount.</li>
<li><b>Double up.</b> After a win, DBL UP (or U) bets the win on one card: the dealer's card is
turned up at the left, and you pick one of the four others (click it or its PICK, or 2 to 5). Higher
doubles the amount, lower loses the win, equal is a tie; after a win or a tie you may go on or
stop. Options, Double Up turns the offer off.</li>
</ol>
<p>In <b>Pick Em Poker</b> you keep the first two cards and choose one of the two piles at the
right, of which only the top card shows: the three cards of the pile you choose complete your
hand.</p>
<p>Options, Cash Out (O, or a right click on the credits) pays the credits out. A click on the
credits, or C, shows the meters in dollars instead of credits. Speed sets how fast the cards are
turned; Options, Sound Effects turns the sounds off.</p>

<h3><a name="games"></a>The games</h3>
<p>The Games menu holds Jacks or Better, the bonus poker family (extra pays for some four of a
kinds), the aces-and-faces games, <a href="page:one-eyed-jacks">One-Eyed Jacks</a>, the deuces
wild games (every 2 is wild), the joker games, the <a href="page:five-aces">five-aces games</a>
and <a href="page:pick-em">Pick Em Poker</a>, and your own games under User Games. Options, More
Games holds the others: Aces Bonus Poker, the <a href="page:double-draw">double draw games</a> (a
winning first draw of a hand dealt with two aces may be drawn again),
<a href="page:sneak-peak">Sneak Peak Poker</a> (the first replacement card shows before you
draw), <a href="page:red-and-black">Red and Black Poker</a>,
<a href="page:charlie">5 Card Charlie</a>, <a href="page:spin">Spin Bonus Poker</a>,
<a href="page:target">Target Bonus Poker</a> and Super Bonus Poker. Some of them start a bonus
round after a hand: Red and Black after five red or five black cards (guess red or black, R or B:
each right guess adds to the bonus, the first wrong one ends the round and pays it), Spin and
Target now and then (S spins, 1 to 5 shoot a target). Each special game has a page of its own in
Help, which also opens at the game's first deal.</p>

<h3><a name="modes"></a>The five play modes (Play Mode menu)</h3>
<ul>
<li><b>Casino</b>: the machine plays as a casino's does and says nothing about your holds.</li>
<li><b>Warning</b>: when you draw with a hold that is not the best play, the Best Play Error box
shows the best hold (held ranks as letters, "_" for a card thrown away), the return of both holds
in dollars and what the error costs. <i>Yes</i> draws anyway, <i>No</i> lets you change the hold,
<i>Analysis</i> opens the hand analysis. The first check of each hand counts into your play errors
and goes into the error log; a second try on the same hand counts nothing.</li>
<li><b>AutoHold</b>: after each deal the machine holds the cards of the best play; you may still
change them, and a worse hold is caught as in Warning mode.</li>
<li><b>Error Log</b>: the hands of the error log are dealt again, one after another, so that you
practise the hands you got wrong. No credits are taken or paid. The message says which entry is
dealt ("ERROR 2 OF 4"); once your hold passes the check the hand is over ("CORRECT" when it was
the best play) and DEAL deals the next. Options, View Error Log pages through the log; Clear Error
Log empties it.</li>
<li><b>Drill</b>: 25 hands chosen for you, without credits: the hands of the error log and fresh
hands of the strategy-card rules you miss most and at the greatest cost. A hand or rule you play
right comes back later and later (ten minutes, then three times as long after each right answer);
one you miss comes back within a few hands. Each miss is explained as in Warning mode, and the
drill ends with its score: hands right and missed, their cost against best play, and the rules
missed. The next drill starts where the schedule says.</li>
</ul>
<p>Every hand you play (not Autoplay's) is graded by the strategy card of the table: the rule that
fits the dealt hand, whether your hold was best play and what a miss cost. <b>Analyze, Skill</b>
shows these misses by rule for all time and for the session (the costliest first; click a column
to sort), luck against skill (what you won, what best play would have won on the same replacement
cards, and the expected return of your holds and of best play) and a chart of the cost per hundred
hands over your sessions. The built-in tables' cards come with the program; a table of your own
gets its card made in the background after its first whole-game analysis.</p>
<p>Also in the menu: <b>Fixed Hand</b> deals a hand of your choice again and again (choose the
five cards in the Assign Fixed Hand box, A or a right click on DEAL; choose Fixed Hand again to
stop), and <b>Autoplay</b> plays any number of hands by best play on a second machine, with the
game's bonus rounds (it never doubles up), and shows the statistics of the run, leaving the
machine on the screen untouched.</p>

<h3><a name="panel"></a>The trainer panel</h3>
<p>When the window is wider than the machine needs, a panel stands at its right (Options, Trainer
Panel turns it off and on). It shows the table you play and what it returns by best play (from
its strategy card or its game analysis), the progressive meter when the table has one, your play
this session (hands, play errors, the share of correct plays, and what the errors cost in dollars
and per hundred hands; the holds are checked in Warning and AutoHold modes), and the table's
strategy card once it is made (Analyze, Strategy), with the rule that fits the dealt hand lit.
<i>Hint</i> (or the <b>?</b> key) outlines the cards best play holds, without holding them.</p>

<h3><a name="hand-analysis"></a>Reading the hand analysis</h3>
<p>Analyze, Hand (or H) lists every way to hold the hand on the screen, best first:</p>
<ul>
<li><b>Hand</b>: the hold, the ranks of the held cards and "_" for each card drawn to.</li>
<li><b>Exp Ret ($)</b>: what the hold returns on average, in dollars, at your bet and coin (the
bet itself is not taken off).</li>
<li><b>Hands</b>: the number of different draws; <b>Winners</b> and <b>Losers</b>: how many of them
end on a paying hand and how many do not.</li>
<li>One column per pay line, lowest first: how many draws end on that line.</li>
</ul>
<p><i>Odds</i> shows the same as "1 in N" chances, <i>% of Return</i> how much of the hold's return
each line brings. <i>Change Hand</i> analyses any hand you choose.</p>

<h3><a name="game-analysis"></a>Game analysis and statistics</h3>
<p>Analyze, Game shows what a table of a game returns over every starting hand played by best play:
the expected return, the payback ("Game Payout"), the variance and, for every pay line, how often it
ends a hand and what share of the return it brings. <i>Run Analysis</i> computes it for the table
shown at your bet (a few seconds) and can write Summary and Detail files for a spreadsheet into the
folder of the game files. Below five coins the top pays are smaller and best play differs, so each
bet has figures of its own; the shipped ones are for five coins. A cancelled run keeps the figures
there were. Bonus rounds are not in the figures: the report says so, and gives the Spin and Target
rounds, whose prizes do not depend on the cards, a line of their own. Analyze, Game Play (or S) shows your statistics for the session and for the game:
hands played, credits bet and won, the double ups, your play errors and what they cost, and how your
session compares with best play.</p>

<h3><a name="strategy-card"></a>Reading the strategy card</h3>
<p>Analyze, Strategy shows the strategy card of the game and pay table you are playing: a ranked
list of hold rules to play by without the machine's help. The first time for a table the card is
made under a progress meter (it can take a minute; Cancel stops it); then it is kept and opens at
once. The buttons at the top choose the card: at most 15, 30 or 60 rules, or the full list.</p>
<ul>
<li><b>Playing by it</b>: find the first rule, from the top, that fits the dealt hand and hold its
cards. When several holds fit one rule, keep the made hand that pays more, else (in wild games) the
one with more wild cards, else the lowest cards. "Discard everything" at the bottom draws five new
cards.</li>
<li><b>Pick 'Em</b>: the rules name the pile to take, by the two cards kept with the pile's top
card. When both piles fit one rule, take the one that makes the hand that pays more, else the
higher top card; the first pile when the top cards are alike. "Either pile" ends the card.</li>
<li><b>Return of this card</b>: what playing by these rules returns over every starting hand, in
percent of the bet; <b>Return of best play</b>: what the best hold of every hand returns (the
game analysis's payback); <b>Cost against best play</b>: the difference. A longer card costs
less.</li>
<li><b>Decides</b>: the share of dealt hands on which the rule picks the hold; <b>Costs</b>: what
the card loses on those hands against best play.</li>
<li>The full list adds its <b>exceptions</b>: the kinds of starting hand on which the first fitting
rule is not the best play, with what best play keeps instead.</li>
</ul>
<p><i>Print</i>, <i>Save as PDF</i> and <i>Save as Text</i> take the card along. Once a table's card
is made, the Best Play Error message names the card's rule of the best hold and of yours, and the
error log keeps them.</p>

<h3><a name="trip-planner"></a>The trip planner</h3>
<p>Analyze, Bankroll plans a trip on the game and table you are playing, at your bet and coin. Give
the bankroll in dollars and the number of hands (or hours at a number of hands an hour) and press
<i>Compute</i>. It shows the chance of going broke before the hands are played, the chance of ending
ahead, the final bankroll at the 5% point, the median and the 95% point, the chance of hitting the
top line, the bankroll for less than 5% and less than 1% chance of going broke, and the risk of
ruin when playing on without end. The charts show the chance of each final amount and how the
chance of being broke grows with the hands. The planner works from the table's game analysis at
your bet (in the double draw games with the second draw counted): for a new table, or a bet below
five coins, run Analyze, Game first.</p>

<h3><a name="pay-tables"></a>Defining a pay table</h3>
<p>Games, User Games holds up to ten games of your own. Choose an empty slot ("User Game 1" ...)
and the Pay Table Manager opens for a new game:</p>
<ul>
<li><b>Game Name</b>: the name the Games menu shows.</li>
<li><b>Load Template</b> fills the table from another game, a good start.</li>
<li>Each line: the <b>Hand Rank</b> it pays, the <b>Description</b> shown on the machine, the
<b>Payout</b> per coin for one to four coins and the <b>Max Payout</b> for five coins. Bonus
quads games name the ranks of their four of a kind lines in <b>Bonus/Quads</b> and the kickers in
<b>Kicker</b>; in wild games <b>Wilds OK</b> says whether the line may be made with wild cards.
Lines run from the best hand down; leave the rest empty.</li>
<li>The game type: <b>Wilds</b> with the wild ranks, <b>Jokers</b>, one-eyed jacks wild
(<b>OEJ</b>), <b>5 Aces</b>, <b>Pick 'Em</b>; <b>Min Pair</b> is the lowest paying pair and
<b>Max Bet</b> the most coins.</li>
<li><b>Save Tbl</b> stores the table; <b>Done</b> closes and the machine plays your game. Run
Analyze, Game to learn its return.</li>
</ul>
<p>Options, Edit Pay Table (or E) opens the manager on any game; T or a double click on the pay
table opens it on the game you are playing (not while a hand is held). A game can have many
tables: <i>Prev Tbl</i> and <i>Next Tbl</i> step through them, <i>Save Tbl</i> over a table asks
whether to replace it or add a new one, <i>Make Active</i> plays the table shown, <i>Delete Tbl</i>
and <i>Rename Game</i> do what they say. The first table of a built-in game cannot be changed;
define a user game from it with Load Template instead.</p>

<h3><a name="files"></a>Files</h3>
<p>Your money, settings, statistics and error log are kept in a game file (Default.qgm at first).
File, New starts a fresh machine in a new game file; Open, Save and Save As work on game files
(*.qgm). The next start continues with the game file you used last. Your money and statistics are
written at the end of every hand and after money in, Cash Out and a double up, so a crash loses at
most the hand you are playing. The machine holds at most 2,147,483,647 credits. The program keeps its files
beside itself when it may write there, otherwise in your data folder
(~/.local/share/Quintor).</p>

<h3><a name="keys"></a>Keys and mouse</h3>
<table>
<tr><td><b>Space</b> or <b>D</b></td><td>deal or draw</td></tr>
<tr><td><b>1</b> to <b>5</b></td><td>hold or release a card; in double up, <b>2</b> to <b>5</b>
pick a card</td></tr>
<tr><td><b>B</b></td><td>bet one coin more (in Red and Black: black)</td></tr>
<tr><td><b>M</b></td><td>bet the most coins</td></tr>
<tr><td><b>U</b></td><td>double up</td></tr>
<tr><td><b>C</b></td><td>credits or cash on the meters</td></tr>
<tr><td><b>O</b></td><td>cash out</td></tr>
<tr><td><b>0</b></td><td>statistics back to zero (asks first)</td></tr>
<tr><td><b>A</b></td><td>assign a fixed hand</td></tr>
<tr><td><b>E</b>, <b>T</b></td><td>edit any game's pay tables, this game's pay tables</td></tr>
<tr><td><b>H</b>, <b>S</b></td><td>analysis of the hand, statistics of the play</td></tr>
<tr><td><b>?</b></td><td>hint: outline the cards best play holds</td></tr>
<tr><td><b>R</b>, <b>S</b>, <b>1</b> to <b>5</b></td><td>in the bonus rounds: red, spin,
shoot a target</td></tr>
<tr><td><b>Ctrl+N</b>, <b>Ctrl+O</b>, <b>Ctrl+S</b></td><td>new, open, save a game file</td></tr>
<tr><td><b>F1</b></td><td>this page</td></tr>
</table>
<p>The mouse: a click on a card or its HOLD button holds it, the buttons at the right bet, deal
and draw. A right click deals or draws; on DEAL it assigns a fixed hand, on the bet it bets the
most, on the credits it cashes out.</p>
)";
}

namespace {

// The Help window: the contents at the left (the manual, then the special games' pages), the page
// at the right. Links inside a page go to an anchor of it ("#keys") or to another page
// ("page:spin").
class HelpWindow final : public QDialog {
  public:
    // Builds the widgets, fills the list, connects the signals and only then selects the opening
    // page. The order matters: that first selection moves the list from no row to a valid one, and
    // the signal this sends is what loads the text, so with a later connection the window would
    // open on an empty page. An empty or unknown pageKey opens the manual. The class declares no
    // signals or slots of its own and connects to lambdas, so it needs no Q_OBJECT. owner becomes
    // the window's parent and may be null.
    HelpWindow(QWidget* owner, const std::string& pageKey) : QDialog(owner) {
        setWindowTitle(QStringLiteral("Quintor Help"));
        // Objects made with new in this constructor are not deleted by hand: they belong to the
        // window through Qt's parent links and go with it. split starts without a parent and gets
        // one when layout takes it in below.
        auto* layout = new QVBoxLayout(this);
        auto* split = new QHBoxLayout;
        contents_ = new QListWidget(this);
        // Object names are what findChild looks widgets up by, so changing one of the three names
        // set in this constructor changes what such a lookup finds.
        contents_->setObjectName(QStringLiteral("contents"));
        page_ = new QTextBrowser(this);
        page_->setObjectName(QStringLiteral("page"));
        // Keeps the browser from following links itself; it then only reports them through
        // anchorClicked. Otherwise it would try to load "page:spin" as a document of its own.
        page_->setOpenLinks(false);
        split->addWidget(contents_);
        // Only the page has a stretch factor, so when the window gets wider the page takes the
        // added width and the list stays as it is.
        split->addWidget(page_, 1);
        // Here the factor gives added height to the list and the page, so the bottom row with the
        // button does not grow.
        layout->addLayout(split, 1);

        // Rows and keys_ are filled in step, so keys_[row] is the key of each row. The manual
        // takes row 0, which puts every game page one row below its index in the table: "pick-em",
        // at index 0, is row 1, and "spin", at index 4, is row 5. An item added without its key
        // would shift every page after it.
        contents_->addItem(QStringLiteral("Playing the machine"));
        // An empty string, which matches both an empty pageKey and the empty path of the link
        // "page:", so that both select the manual.
        keys_.emplace_back();
        for (const GameHelpPage& p : GameHelpPages()) {
            contents_->addItem(QString::fromUtf8(p.title));
            keys_.emplace_back(p.key);
        }
        // Has to come after the items are added, since the size hint is that of the widest entry.
        // The frame counts once for each side, and 8 pixels are spare: an entry 150 wide in a
        // frame of 1 gives 150 + 2 + 8 = 160.
        contents_->setFixedWidth(contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() + 8);
        // The one way a page gets loaded. Mouse, arrow keys and Select all change the current row,
        // so the marked entry and the text shown stay in step. The signal comes only when the row
        // changes: selecting the row that is already current loads nothing.
        connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) { Show(row); });
        // Sorts links by their form. "page:spin" has the scheme "page" and the path "spin";
        // "#keys" has no scheme and the fragment "keys". A link of neither form does nothing. With
        // this as the context object, the connection ends with the window.
        connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.scheme() == QLatin1String("page")) {
                // Goes through the list instead of loading the text here, so the contents entry
                // moves along with the page. The path of "page:" alone is empty and selects the
                // manual.
                Select(url.path().toStdString());
            } else if (!url.fragment().isEmpty()) {
                // Moves within the text already loaded and leaves the current row alone, so the
                // anchor has to be in the page that holds the link.
                page_->scrollToAnchor(url.fragment());
            }
        });

        showAgain_ = new QCheckBox(QStringLiteral("Show this again"), this);
        showAgain_->setObjectName(QStringLiteral("showAgain"));
        // Hidden explicitly, so showing the window does not bring it up; ShowGameHelpOnce turns it
        // visible before it runs the window.
        showAgain_->setVisible(false);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        // OK ends exec through accept, while Escape or the window's close button ends it through
        // reject. The callers ignore the difference and do not look at exec's result.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(showAgain_);
        // The stretch takes the free width between the two, which keeps the check box at the left
        // and the button at the right, also while the box is hidden.
        bottom->addStretch(1);
        bottom->addWidget(buttons);
        layout->addLayout(bottom);
        // Needs the filled list, keys_ and the row connection above, because it calls Show by way
        // of the signal.
        Select(pageKey);
        // Only the size the window opens with; the user may change it.
        resize(760, 600);
    }

    // At a game's first deal: the check box that keeps the page coming, off.
    QCheckBox& ShowAgain() { return *showAgain_; }

  private:
    // Finds the row whose key equals the given one and makes it current, leaving the loading to
    // the row signal. With "target", the sixth game page, the loop stops at i = 6 and row 6
    // becomes current. An empty key stops at row 0.
    void Select(const std::string& key) {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] == key) {
                contents_->setCurrentRow(static_cast<int>(i));
                return;
            }
        }
        // No row has this key, as after a mistyped link or a key dropped from the table: the
        // manual is shown, so a caller need not check its key first.
        contents_->setCurrentRow(0);
    }
    // Replaces the browser's whole text with that of the row. It is meant to be reached through
    // the row signal; a direct call would change the text and leave another entry marked in the
    // list.
    void Show(int row) {
        // Besides the manual's row 0 this catches -1, which the list sends when it has no current
        // row. Without the test, -1 would become a huge index into keys_ below.
        if (row <= 0) {
            page_->setHtml(QString::fromUtf8(HelpPageHtml()));
            return;
        }
        // The cast is sound here because row is at least 1 and, as the list sends it, below the
        // number of rows, which equals the size of keys_.
        const GameHelpPage* p = FindGameHelpPage(keys_[static_cast<std::size_t>(row)]);
        // The keys were copied from the same table that is searched here, so a page is expected;
        // if none came back, the text shown before would stay.
        if (p == nullptr) return;
        // The link back is added here and not in each page's html, so a new page gets it without
        // doing anything. Its empty key makes Select choose row 0, and the manual is loaded as by
        // a click on its entry.
        page_->setHtml(QString::fromUtf8(p->html) +
                       QStringLiteral("<p><a href=\"page:\">Back to the manual</a></p>"));
    }

    // Its current row is the only record of which page is shown; no member keeps the page itself.
    // This pointer and the two below do not own their widgets.
    QListWidget* contents_;
    QTextBrowser* page_;
    QCheckBox* showAgain_;
    std::vector<std::string> keys_;  // per contents row; "" for the manual
};

}  // namespace

// Returns only when the window is closed. The check box stays hidden here, and there is no result,
// since opening the help by hand decides nothing about later first deals.
void ShowHelpIndex(QWidget* owner, const std::string& pageKey) {
    // Lives on the stack, so each call starts with a new window and nothing of the last visit,
    // such as the page or the size, is kept. As a child of owner it must be gone before owner is,
    // which holds as long as owner lives until exec returns.
    HelpWindow window(owner, pageKey);
    window.exec();
}

// Opens the window on the given game's page, where the player can still go on to the other pages;
// the answer counts for the page passed in, whichever is shown at the end. Nothing is stored here:
// the caller has to keep the result, or the player's choice is lost.
bool ShowGameHelpOnce(QWidget* owner, const GameHelpPage& page) {
    HelpWindow window(owner, page.key);
    // Set before exec, while the window is still hidden: the box then appears together with the
    // window.
    window.ShowAgain().setVisible(true);
    // Leaving the box alone means the page is not to come again; the player has to tick it to see
    // the page at a later first deal.
    window.ShowAgain().setChecked(false);
    window.exec();
    // Closing the window only hides it, so the box can still be read until this function returns.
    // It is read however the window was closed: a tick followed by Escape still gives true.
    return window.ShowAgain().isChecked();
}

}  // namespace quintor

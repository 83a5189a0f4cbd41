/*
 * Holds the help texts of the special games in one constant table and answers three questions
 * about it: what all the pages are, which page a key names, and which pages a table's rules call
 * for. The answers are views of the table or pointers into it, with no text copied, so they stay
 * valid for the life of the program. The order of the table carries meaning: the help window lists
 * the pages in it, and the choice by rules matches flags to pages by position.
 */
#include "desktop/game_help.h"

#include <array>

#include "game/rules.h"

namespace quintor {

namespace {

// The array's size comes from the entries, and GameHelpPagesFor relies on both the size and the
// order, so a page inserted here needs its flag at the same place there. A key is also the target
// of "page:" links in the manual and a key in the settings file: after a renaming, an old link
// opens the manual and a stored choice is no longer found. The html is shown as rich text, the
// title as plain text. A raw string ends at the first closing parenthesis with a double quote
// right after it, so no text may contain that pair.
constexpr std::array kPages{
    GameHelpPage{"pick-em", "Pick Em Poker", R"(<h2>Pick Em Poker</h2>
<p><b>The rule.</b> You hold no cards. The deal gives you two cards to keep, at the left, and two
piles of three cards at the right, of which only the top card shows: the first pile on the fourth
place, the second pile on the fifth. The third place stays empty. Choose a pile with a click on its
card or on its HOLD button: its three cards complete your hand, and the other pile is thrown
away.</p>
<p><b>Playing it well.</b> Compare what each pile makes with your two cards. The hand analysis
and the strategy card name a pile by the two kept cards with the pile's top card. In AutoHold mode
the pile worth more says PLAY, and both say EITHER when they are worth the same; in Warning mode
the wrong pile is caught as a wrong hold is.</p>
<p><b>The bonus.</b> None beyond the pay table, which pays more per hand than a draw game's,
since you see only six of your cards before you choose. A Pick Em hand starts no bonus round; a
win may be doubled up.</p>)"},
    GameHelpPage{"sneak-peak", "Sneak Peak Poker", R"(<h2>Sneak Peak Poker</h2>
<p><b>The rule.</b> After the deal the machine shows, under "First Draw Card", the first card you
will draw. Hold as usual: when you press DRAW, that card goes to the first place you did not
hold, and the other places you did not hold get unseen cards from the deck. If you hold all five
cards, the card is not used.</p>
<p><b>Playing it well.</b> Count the card in: it may complete a straight or a flush, or make a
pair, and it decides which card to throw away first. The hand analysis values every hold with the
known card; best play in Warning and AutoHold modes does the same.</p>
<p><b>The bonus.</b> Only the known card. Game analysis (Analyze, Game) does not cover this game,
so it has no whole-game return, trip planner or strategy card.</p>)"},
    GameHelpPage{"double-draw", "Double draw games", R"(<h2>The double draw games</h2>
<p>Dbl Draw Bonus, Dbl Draw Dbl Bonus, Dbl Draw Dbl Dbl Bonus and Dbl Draw Super Dbl Dbl Bonus
(Options, More Games).</p>
<p><b>The rule.</b> When the hand you were dealt holds at least two aces and your draw wins, the
machine asks "Do you wish to draw again?" (not when you held all five cards). <i>No</i> keeps the
win. <i>Yes</i> gives the win back and draws again: the places you did not hold get new cards, and
the new hand is paid instead.</p>
<p><b>Playing it well.</b> Drawing again is worth it when the win is small against what the
aces may still make. The hand analysis marks with "*" the pay lines on which best play draws
again, and in Warning and AutoHold modes a wrong answer is caught as a wrong hold is. The game
analysis counts the second draw in its figures.</p>
<p><b>The bonus.</b> The second chance itself; the pay table is that of the bonus game the name
says.</p>)"},
    GameHelpPage{"red-and-black", "Red and Black Poker", R"(<h2>Red and Black Poker</h2>
<p><b>The rule.</b> Jacks or Better, with a bonus round: a final hand of five red cards (hearts
and diamonds) or five black cards (spades and clubs), whether it pays or not, starts Red and
Black.</p>
<p><b>The bonus.</b> Guess the colour of the next card: click the red or the black box, or press R
or B. The first guess is always right; after it the colours come about even (red 499 times in 999,
black 500). Every right guess adds one bet to the bonus, and you guess again; the first wrong
guess ends the round and pays what you collected. Until the round ends the machine takes no bet
and deals nothing.</p>
<p>The bonus is not in the game analysis, the strategy card or the trip planner: their returns are
those of the pay table alone.</p>)"},
    GameHelpPage{"spin", "Spin Bonus Poker", R"(<h2>Spin Bonus Poker</h2>
<p><b>The rule.</b> Jacks or Better, with a bonus round that can start after any hand, won or
lost, whatever you held: one hand in 150 on average. SPIN then shows on the fifth card.</p>
<p><b>The bonus.</b> Press the SPIN button (or S): the wheel turns, slows down and stops on a prize
of 6 to 50 times your bet, paid into your credits. Until the round ends the machine takes no bet
and deals nothing.</p>
<p>Since the round does not depend on your cards, it changes nothing in how to play. Analyze, Game
lists what the round adds to the return on a line of its own; the strategy card and the trip
planner leave it out.</p>)"},
    GameHelpPage{"target", "Target Bonus Poker", R"(<h2>Target Bonus Poker</h2>
<p><b>The rule.</b> Jacks or Better, with a bonus round that can start after any hand, won or
lost, whatever you held: one hand in 150 on average. SHOOT then shows on the fifth card and five
targets appear beside the pay table.</p>
<p><b>The bonus.</b> Each target hides a prize of 1 to 20 times your bet. Shoot three of them (a
click, or the keys 1 to 5): each shot shows its prize, and after the third you are paid the sum of
the three; then the two you did not shoot show theirs in yellow. Until the round ends the machine
takes no bet and deals nothing.</p>
<p>Since the round does not depend on your cards, it changes nothing in how to play. Analyze, Game
lists what the round adds to the return on a line of its own; the strategy card and the trip
planner leave it out.</p>)"},
    GameHelpPage{"charlie", "5 Card Charlie", R"(<h2>5 Card Charlie</h2>
<p><b>The rule.</b> Jacks or Better, with the blackjack rule of the five-card Charlie: count the
final hand as in blackjack (an ace 1 or 11, a king, queen or jack 10, any other card its rank).
A winning hand that totals exactly 21 is paid five times its pay line, and the Charlie picture
shows beside the pay table.</p>
<p>For example A A 5 5 9 is two pair, and 1 + 1 + 5 + 5 + 9 = 21: it pays five times two pair.
A hand that totals 21 but makes no pay line pays nothing.</p>
<p><b>The bonus.</b> The four extra pays count as bonus credits in the statistics. They are not
in the game analysis, the strategy card or the trip planner, whose best play and returns are those
of the pay table alone.</p>)"},
    GameHelpPage{"five-aces", "Five aces games", R"(<h2>The five aces games</h2>
<p>5 Aces Bonus Poker, 5 Aces Double Bonus Poker and 5 Aces Double Double Poker.</p>
<p><b>The rule.</b> The deck has 53 cards: the 52 and a fifth ace, the Ace of Stars, drawn with a
star. It is a natural card, not a wild one: it makes pairs, trips and four aces with the other
aces, but no flush with any suit.</p>
<p><b>The bonus.</b> Five aces, a hand no other deck can make, is the top line of the pay table,
above the royal flush. Four aces and the other four of a kinds pay bonuses as in the bonus poker
game the name says.</p>)"},
    GameHelpPage{"one-eyed-jacks", "One-Eyed Jacks", R"(<h2>One-Eyed Jacks</h2>
<p><b>The rule.</b> The two one-eyed jacks of the deck, the jack of spades and the jack of hearts,
are wild: each stands for whatever card makes the best hand. The other two jacks are plain
jacks.</p>
<p><b>The bonus.</b> With two wild cards in the deck the pay table has lines a plain deck cannot
make, five of a kind and the royal flush with a wild card, and the natural royal flush (no wild
card in it) pays the most. Hands are easier to make, so the lowest paying hand is higher than in
Jacks or Better: read it from the pay table.</p>)"},
};

}  // namespace

// The span carries the array's length, so a loop over the result takes in a page added to the
// table without a change. The help window makes its contents rows from it, one for each entry,
// after the manual's own row.
std::span<const GameHelpPage> GameHelpPages() {
    return kPages;
}

// Compares the text of the keys exactly, case included: "spin" finds the fifth entry, "Spin" and
// the empty string find none. The empty string stands for the manual in the help window, so no
// page may use it as its key. Keys must differ, since the first match ends the search.
const GameHelpPage* FindGameHelpPage(const std::string& key) {
    // Taken by reference because the address returned must be that of the entry in kPages; the
    // address of a copy would be dead once the loop ends.
    for (const GameHelpPage& page : kPages) {
        if (key == page.key) return &page;
    }
    return nullptr;
}

// Makes one yes or no per page from the rules, then collects the pages with a yes in table order.
// With fiveAces set, spinBonus not 0 and the rest off, flags 4 and 7 are true, and the result is
// "spin" followed by "five-aces".
std::vector<const GameHelpPage*> GameHelpPagesFor(const Rules& rules) {
    const VariantFacts& v = rules.variant;
    const PayTable& t = rules.payTable;
    // Flag i belongs to kPages[i], from "pick-em" at 0 to "one-eyed-jacks" at 8. The compiler
    // refuses too many flags but not too few: those left out are false, so their pages would not
    // be called for. Two flags in swapped places would bring up each other's pages. For the bonus
    // fields, every value but 0 calls for the page.
    const std::array<bool, kPages.size()> wanted{
        v.pickEmPiles,   v.sneakPeak,         v.doubleDraw, t.rbBonus != 0, t.spinBonus != 0,
        t.tgtBonus != 0, t.charlieBonus != 0, v.fiveAces,   v.oneEyedJacks,
    };
    std::vector<const GameHelpPage*> pages;
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        // Points at the table's entry, not at anything in rules, so the result may outlive the
        // rules it was made from, and no pointer in it is null.
        if (wanted[i]) pages.push_back(&kPages[i]);
    }
    return pages;
}

}  // namespace quintor

#pragma once

// Dealing and drawing: the operation behind the machine's Deal/Draw button, on any machine (the
// play game, or the analysis game during autoplay). The caller takes the bet from the credits and
// shows the cards.

#include <array>
#include <string_view>

#include "play/poker_game.h"

namespace quintor {

// With no hand held (play/machine_phase.h), deals: the top five cards of the deck order and the
// next five as the replacement cards (normal deal, the bet counted as played; the deck first gets
// the passes it lacks for ten since the last deal, Deck::ShuffleForDeal), or the preset cards
// (Fixed Hand, and Error Log mode, which first reads the next logged hand); then values every hold
// and records the line the dealt hand makes. Returns 0. With a hand held, draws: each position not
// held takes the next replacement card in order, the final hand is paid and counted. Returns the
// credits won.
//
// The preset deal never deals one card twice and never uses -1 as a card: a preset hand card that
// repeats an earlier one, or that names no card of this deck, is dealt at random like a -1; a
// preset replacement card that is -1, names no card, or repeats a hand card or another
// replacement card is replaced at the deal by a random card that is neither in the hand nor among
// the other replacement cards.
int DealOrDraw(PokerGame& game);

// Before the second draw of a double-draw game: new replacement cards for the positions not held,
// drawn from the cards not in the hand (and distinct from each other), the machine back in the
// holding state, and, unless preset cards are dealt, the first draw's hand, win and line count
// taken back out of the statistics and the credits.
void UndoDrawStatistics(PokerGame& game);

// The numbers of an error log entry as the replay reads them: a number ends at ',', ' ', ';' or
// ':'; an empty number reads as 0; at most `out.size()` numbers are kept, and a last number that no
// separator ends is not read. Returns the count stored.
int ReadEntryNumbers(std::string_view entry, std::array<int, 10>& out);

// Error Log mode: reads entry "Error<replayError>" of the statistics section into setCards and
// setDraws (the places it reaches) and moves replayError on, wrapping at the log size. An entry
// whose numbers are not distinct cards of this deck is unusable: the places it would fill are set
// to -1, so the preset deal deals random cards there instead of the broken hand.
void ReadReplayEntry(PokerGame& game);

}  // namespace quintor

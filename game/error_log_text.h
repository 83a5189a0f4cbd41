#pragma once

// The play-error log as its viewer shows it: one entry read back from the game file, the two hold
// pictures, the entry's text and the summary of the game's error figures. The entries are those
// the play-error check writes ("Error0".."Error99" of the statistics section: the five dealt
// cards, the five replacement cards, best play's and the player's hold masks, both values in
// dollars). Everything here only reads.

#include <array>
#include <string>
#include <string_view>

#include "cards/card.h"
#include "game/poker_game.h"

namespace quintor {

// One entry as read back. A damaged entry reads as the empty one: no cards, masks 0, values 0.
struct PlayErrorEntry {
    std::array<int, 10> cards{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard,
                              kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
    int bestMask = 0;
    int playerMask = 0;
    double bestValue = 0.0;
    double playerValue = 0.0;
};

// "Error%i" of a slot.
std::string ErrorLogKey(int slot);

// The stored text of a slot of the game's log, cut to 80 characters; empty when the slot is
// outside the log, absent, or the game has no store.
std::string ReadErrorLogText(PokerGame& game, int slot);

// Whether the log holds a (non-empty) entry at slot, a slot of the log.
bool HasErrorLogEntry(PokerGame& game, int slot);

// Reads an entry's text. Fields end at ",", " ", ";" or ":"; the text after the last of them is
// the player's value. True when the entry is whole: fourteen well-formed numbers, masks of five
// positions, finite values, and every card the viewer shows (ShownErrorCard) in the game's deck.
// Otherwise entry is the empty entry and the result false.
bool ParsePlayErrorEntry(const PokerGame& game, std::string_view text, PlayErrorEntry& entry);

// The deck index of the card shown at hand position 0..4, or kNoCard. In Pick 'Em the places are
// the two kept cards, nothing, the first pile's face card (hand card 2) and the second pile's
// (the first replacement card).
int ShownErrorCard(const PokerGame& game, const PlayErrorEntry& entry, int position);

// A hold as five characters, "_" for a position not held and the card's rank letter otherwise
// ("AK___"). In Pick 'Em: the two kept cards, then the first pile's card in place 4 for mask 28,
// the second pile's in place 5 for any other mask.
std::string ErrorHoldPicture(const PokerGame& game, const PlayErrorEntry& entry, int mask);

// The entry pane: both pictures, both values, the cost in dollars and in coins; "\r\n" between
// lines, none after the last.
std::string ErrorEntryPaneText(const PokerGame& game, const PlayErrorEntry& entry);

// The game summary of the error figures (the game's totals, not the session's): nine lines, each
// ending in "\r\n". A ratio whose divisor is 0 shows as 0.
std::string ErrorLogSummaryText(const PokerGame& game);

}  // namespace quintor

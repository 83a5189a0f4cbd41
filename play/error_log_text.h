#pragma once

// The play-error log as its viewer shows it: one entry read back from the game file, the two hold
// pictures, the entry's text and the summary of the game's error figures. The entries are those
// the play-error check writes ("Error0".."Error99" of the statistics section: the five dealt
// cards, the five replacement cards, best play's and the player's hold masks, both values in
// dollars). Everything here only reads.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "game/hold_mask.h"
#include "play/poker_game.h"

namespace quintor {

// One entry as read back. A damaged entry reads as the empty one: no cards, holds of no card,
// values 0.
struct PlayErrorEntry {
    std::array<int, 10> cards{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard,
                              kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
    HoldMask bestHold;
    HoldMask playerHold;
    double bestValue = 0.0;
    double playerValue = 0.0;
};

// The strategy-card rules of a logged error: the rule best play follows and the rule the
// player's hold follows, each with its place on the card (1 is the top rule; 0 and no name when
// no rule of the card fits the hold). They are kept under their own key beside the entry
// ("ErrorRule%i" beside "Error%i"), so the entry itself is as it always was. An error logged while
// no card was at hand, and every entry of a file from before rules were named, has none.
struct ErrorRules {
    int bestPlace = 0;
    std::string bestRule;
    int playerPlace = 0;
    std::string playerRule;
};

// "Error%i" of a slot.
std::string ErrorLogKey(int slot);
// "ErrorRule%i" of a slot.
std::string ErrorRulesKey(int slot);
// "ErrorHands%i" of a slot: the hands of the round an error was made in, kept beside the entry
// like its rules (and tied to it by the dealt cards the same way) so the entry is as it always
// was. Only an error of a round of several hands has one.
std::string ErrorHandsKey(int slot);
// The stored text: the dealt cards joined by ".", "|" and the hands ("3.17.29.41.50|10").
std::string ErrorHandsText(const std::array<int, 5>& hand, int hands);
// The hands of the round of a slot's entry: 1 unless the slot keeps a count of hands (3, 5 or 10)
// for the entry's dealt cards.
int ReadErrorHands(const PokerGame& game, int slot, const PlayErrorEntry& entry);

// "ErrorRight%i" of a slot: how often the entry's replay was held right (on the first hold of
// the replayed hand), kept beside the entry like its rules and tied to it by the dealt cards the
// same way: the dealt cards joined by ".", "|" and the count ("3.17.29.41.50|2").
std::string ErrorRightKey(int slot);
std::string ErrorRightText(const std::array<int, 5>& hand, int count);
// How often the replay of a slot's entry was held right: 0 for a slot without a count, a count
// that names other dealt cards than the entry's, or a damaged or negative one.
int ReadErrorRight(const PokerGame& game, int slot);
// Whether Error Log mode leaves the slot's entry out of the replay: its replay was held right
// `retireAfter` times (never when that is 0).
bool ErrorEntryRetired(const PokerGame& game, int slot);

// The replay of a slot's entry as the viewer shows it below the rules: empty while it was never
// held right, else how often it was, and whether Error Log mode now leaves it out.
std::string ErrorReplayText(const PokerGame& game, int slot);

// The stored text of the rules of an error whose dealt cards are `hand`: the five deck indices
// joined by ".", then "|" and the best place, name, the player's place and name, "|" between them
// ("3.17.29.41.50|2|High pair|9|4 to a flush"). The cards tie the rules to their entry, so rules
// left behind by a program that shifted the entries without them are not shown with another hand.
// A "|" or a line break inside a name becomes a blank.
std::string ErrorRulesText(const std::array<int, 5>& hand, const ErrorRules& rules);

// Reads a rules text for the entry it belongs to; false (and empty rules) when the text is empty,
// damaged, or names other dealt cards than the entry's.
bool ParseErrorRules(std::string_view text, const PlayErrorEntry& entry, ErrorRules& rules);

// The rules stored beside the entry of a slot, when there are any and they belong to `entry`.
bool ReadErrorRules(const PokerGame& game, int slot, const PlayErrorEntry& entry,
                    ErrorRules& rules);

// The logged errors of one rule that best play followed.
struct RuleErrors {
    int place = 0;
    std::string rule;
    long errors = 0;
    double cost = 0.0;  // dollars
};

// The errors of the game's log counted by the rule best play follows (an error's cost is its
// round's: hands x the cost), in the order of the rules'
// places on the card (holds that no rule fits last). `unnamed` counts the logged errors
// that name no rule.
std::vector<RuleErrors> ErrorsPerRule(const PokerGame& game, long& unnamed);

// The same as the text the Game Play Analysis shows: a heading line, then one line per rule (its
// place and name, a tab, the errors, a tab, their cost in dollars), then a line for the errors
// that name no rule when there are any; "\r\n" between lines, none after the last. Without any
// logged error it says so.
std::string ErrorsPerRuleText(const PokerGame& game);

// The stored text of a slot of the game's log, cut to 80 characters; empty when the slot is
// outside the log, absent, or the game has no store.
std::string ReadErrorLogText(const PokerGame& game, int slot);

// Whether the log holds a (non-empty) entry at slot, a slot of the log.
bool HasErrorLogEntry(const PokerGame& game, int slot);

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
// ("AK___"). In Pick 'Em: the two kept cards, then the first pile's card in place 4 for the
// first pile's hold, the second pile's in place 5 for any other.
std::string ErrorHoldPicture(const PokerGame& game, const PlayErrorEntry& entry, HoldMask hold);

// The entry pane: both pictures, both values, the cost in dollars and in coins, and for an error
// of a round of several hands the hands and the round's cost (hands x the cost); "\r\n" between
// lines, none after the last.
std::string ErrorEntryPaneText(const PokerGame& game, const PlayErrorEntry& entry, int hands = 1);

// The rules of an entry as the viewer shows them: the rule of best play and that of the player's
// hold, each with its place on the card ("2. High pair"), on two lines; without rules, a line
// saying that the error was logged while no strategy card was at hand.
std::string ErrorRulesPaneText(const ErrorRules* rules);

// The game summary of the error figures (the game's totals, not the session's): nine lines, each
// ending in "\r\n", and the rounds played after the hands where rounds of several hands were
// played (the correct and wrong plays are shares of the rounds: one hold each). A ratio whose
// divisor is 0 shows as 0.
std::string ErrorLogSummaryText(const PokerGame& game);

}  // namespace quintor

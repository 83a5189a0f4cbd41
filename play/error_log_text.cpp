/*
 * Reads the logged play errors of a game back from its store and turns them into the text the
 * viewer and the analysis show. A slot's entry goes from ReadErrorLogText through
 * ParsePlayErrorEntry into a PlayErrorEntry. The rules, hands and right-answer count of the slot
 * lie under keys of their own and count only when the dealt cards they start with match the
 * entry's, so the entry has to be parsed first. When one of these is absent or damaged, its reader
 * falls back to a neutral result: no rules, one hand, or no right answers.
 */
#include "play/error_log_text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "game/number_text.h"
#include "play/multi_hand_round.h"
#include "store/c_locale.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

// The viewer reads an entry into a buffer of 81 characters.
constexpr int kEntryBuffer = 81;
// Rule names are short; this holds two long ones and the cards with room to spare.
constexpr int kRulesBuffer = 256;
// Splits the records kept beside an entry; the entry itself uses the separators of IsSeparator.
// CleanRuleName keeps this character out of names, since one more would change the field count and
// make ParseErrorRules refuse the record.
constexpr char kRulesSeparator = '|';
// Ten cards, two hold masks and two values.
constexpr int kEntryFields = 14;

// The point and the minus sign are not among them, so "-1.25" stays one field. Two separators in a
// row enclose an empty field, which the number parsers refuse.
bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == ';' || c == ':';
}

// A whole field of an optional sign and decimal digits that fits an int.
bool ParseInt(std::string_view field, int& value) {
    std::size_t i = 0;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
    // Eleven characters are the length of "-2147483648". The limit also keeps strtoll far from
    // overflowing, so the range test below sees the true number. A sign alone is refused too.
    if (i == field.size() || field.size() > 11) return false;
    for (std::size_t k = i; k < field.size(); ++k) {
        if (field[k] < '0' || field[k] > '9') return false;
    }
    // strtoll needs a terminated string, which a string_view does not promise, hence the copy.
    const long long v = std::strtoll(std::string(field).c_str(), nullptr, 10);
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// A whole field that is a finite decimal number, read with "." as the decimal point.
bool ParseReal(std::string_view field, double& value) {
    if (field.empty() || field.size() > 40) return false;
    for (const char c : field) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return false;  // no "nan", "inf" or hexadecimal
    }
    const std::string text(field);
    // strtod takes its decimal point from the current locale, so this object has to live until the
    // call is done.
    const CLocaleScope cLocale;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // make a good number fail.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The end test refuses text that is only partly a number, such as "1.2.3" or "1e", although
    // all its characters are allowed ones.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// Tests against the deck of the game being played and against the fixed number of slots.
// RankLetter relies on it before it indexes the deck.
bool InDeck(const PokerGame& game, int card) {
    return card >= 0 && card < game.deck.Size() && card < kDeckSlots;
}

// An index outside the deck shows the same "_" as a card that is not held, so a picture can be
// drawn for any entry.
char RankLetter(const PokerGame& game, int card) {
    if (!InDeck(game, card)) return '_';
    return RankChar(game.deck.cards[static_cast<std::size_t>(card)].rank)[0];
}

// game.rules is followed without a test, so a game needs its rules set before entries are parsed
// or pictured.
bool IsPickEm(const PokerGame& game) {
    return game.rules->variant.pickEmPiles;
}

std::string Number(const char* format, double value) {
    return NumberText(format, value);
}

// A game without hands or returns divides by 0 here and shows 0 instead. Ratio(45, 50, 100) gives
// 90.
double Ratio(double numerator, double divisor, double scale = 1.0) {
    return divisor != 0.0 ? numerator / divisor * scale : 0.0;
}

// Blanks replace characters one for one, so the length of the name stays the same.
std::string CleanRuleName(std::string_view name) {
    std::string clean(name);
    for (char& c : clean) {
        if (c == kRulesSeparator || c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return clean;
}

// "2. High pair"; a hold that no rule of the card fits has no place.
std::string PlacedRule(int place, const std::string& rule) {
    return place > 0 ? std::to_string(place) + ". " + rule : "no rule of the card";
}

// Ties a side record to its entry: the five dealt cards only, joined by points, in the order
// dealt. The drill's key of the same name also holds the replacement cards and is written
// differently, so the two cannot be exchanged.
std::string HandKey(const std::array<int, 5>& hand) {
    return CFormat("%i.%i.%i.%i.%i", hand[0], hand[1], hand[2], hand[3], hand[4]);
}

// Empty fields are kept: "a||b" gives three and an empty text gives one. The fields are views into
// text, so the string behind it must outlive them.
std::vector<std::string_view> SplitRules(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // The loop runs one step past the last character so that the final field, which no separator
    // follows, is closed as well.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == kRulesSeparator) {
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

}  // namespace

std::string ErrorLogKey(int slot) {
    return "Error" + std::to_string(slot);
}

std::string ErrorRulesKey(int slot) {
    return "ErrorRule" + std::to_string(slot);
}

std::string ErrorHandsKey(int slot) {
    return "ErrorHands" + std::to_string(slot);
}

std::string ErrorRightKey(int slot) {
    return "ErrorRight" + std::to_string(slot);
}

std::string ErrorRightText(const std::array<int, 5>& hand, int count) {
    return HandKey(hand) + std::string(1, kRulesSeparator) + std::to_string(count);
}

// Takes no entry, unlike ReadErrorHands, so it reads and parses the slot's entry itself to have
// the dealt cards to compare with.
int ReadErrorRight(const PokerGame& game, int slot) {
    if (slot < 0 || slot >= game.errorLog.errorLogSize || game.files.store == nullptr) return 0;
    PlayErrorEntry entry;
    if (!ParsePlayErrorEntry(game, ReadErrorLogText(game, slot), entry)) return 0;
    const std::string text = game.files.store->GetString(
        game.ident.statsSection, ErrorRightKey(slot), "", kRulesBuffer, game.files.gameFile);
    const std::vector<std::string_view> fields = SplitRules(text);
    std::array<int, 5> hand{};
    // The first five of the ten cards are the dealt ones; the replacement cards play no part in
    // the match.
    for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = entry.cards[i];
    int count = 0;
    if (fields.size() != 2 || fields[0] != HandKey(hand) || !ParseInt(fields[1], count)) return 0;
    return count > 0 ? count : 0;
}

bool ErrorEntryRetired(const PokerGame& game, int slot) {
    const int after = game.errorLog.retireAfter;
    // The test for a positive limit comes first: with a limit of 0, a count of 0 would otherwise
    // retire every entry. It also spares the reads from the store.
    return after > 0 && ReadErrorRight(game, slot) >= after;
}

std::string ErrorReplayText(const PokerGame& game, int slot) {
    const int right = ReadErrorRight(game, slot);
    if (right == 0) return {};
    std::string text =
        "Replay held right " + std::to_string(right) + (right == 1 ? " time" : " times");
    if (ErrorEntryRetired(game, slot)) text += ": retired from the replay";
    return text;
}

std::string ErrorHandsText(const std::array<int, 5>& hand, int hands) {
    return HandKey(hand) + std::string(1, kRulesSeparator) + std::to_string(hands);
}

// The result is a factor for the cost of one hand, so 1 is the fallback that leaves that cost
// unchanged.
int ReadErrorHands(const PokerGame& game, int slot, const PlayErrorEntry& entry) {
    if (slot < 0 || slot >= game.errorLog.errorLogSize || game.files.store == nullptr) return 1;
    const std::string text = game.files.store->GetString(
        game.ident.statsSection, ErrorHandsKey(slot), "", kRulesBuffer, game.files.gameFile);
    const std::vector<std::string_view> fields = SplitRules(text);
    std::array<int, 5> hand{};
    for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = entry.cards[i];
    int hands = 1;
    if (fields.size() != 2 || fields[0] != HandKey(hand) || !ParseInt(fields[1], hands)) return 1;
    // A count that is no hands choice of the game is treated as damaged, so it cannot inflate the
    // cost of a round.
    return hands > 1 && IsHandsChoice(hands) ? hands : 1;
}

// The order of the fields is the one ParseErrorRules reads by index; a change here needs the same
// change there.
std::string ErrorRulesText(const std::array<int, 5>& hand, const ErrorRules& rules) {
    const std::string bar(1, kRulesSeparator);
    return HandKey(hand) + bar + std::to_string(rules.bestPlace) + bar +
           CleanRuleName(rules.bestRule) + bar + std::to_string(rules.playerPlace) + bar +
           CleanRuleName(rules.playerRule);
}

// Fills a local record and moves it out at the end, so a failure at any point leaves rules empty
// rather than half read.
bool ParseErrorRules(std::string_view text, const PlayErrorEntry& entry, ErrorRules& rules) {
    rules = ErrorRules{};
    const std::vector<std::string_view> fields = SplitRules(text);
    if (fields.size() != 5) return false;
    std::array<int, 5> hand{};
    for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = entry.cards[i];
    // Entries can move to other slots, so a well-formed text may still belong to another hand; it
    // is refused here.
    if (fields[0] != HandKey(hand)) return false;
    ErrorRules read;
    if (!ParseInt(fields[1], read.bestPlace) || !ParseInt(fields[3], read.playerPlace)) {
        return false;
    }
    // A hold that no rule of the card fits has no place and no name; a placed rule has both.
    if (read.bestPlace < 0 || read.playerPlace < 0 || (read.bestPlace > 0) == fields[2].empty() ||
        (read.playerPlace > 0) == fields[4].empty()) {
        return false;
    }
    read.bestRule = std::string(fields[2]);
    read.playerRule = std::string(fields[4]);
    rules = std::move(read);
    return true;
}

bool ReadErrorRules(const PokerGame& game, int slot, const PlayErrorEntry& entry,
                    ErrorRules& rules) {
    rules = ErrorRules{};
    if (slot < 0 || slot >= game.errorLog.errorLogSize || game.files.store == nullptr) return false;
    // An absent record comes back as the empty default, which splits into one field and so fails
    // in ParseErrorRules like a damaged one.
    const std::string text = game.files.store->GetString(
        game.ident.statsSection, ErrorRulesKey(slot), "", kRulesBuffer, game.files.gameFile);
    return ParseErrorRules(text, entry, rules);
}

std::vector<RuleErrors> ErrorsPerRule(const PokerGame& game, long& unnamed) {
    unnamed = 0;
    // Rules not on the card (place 0) sort after every placed rule.
    using Key = std::tuple<bool, int, std::string>;
    // The map both groups and sorts. false sorts before true, then the place counts, then the
    // name, so a rule name found at two places on the card gets two rows.
    std::map<Key, RuleErrors> byRule;
    for (int slot = 0; slot < game.errorLog.errorLogSize; ++slot) {
        const std::string text = ReadErrorLogText(game, slot);
        if (text.empty()) break;  // the log has no gaps
        PlayErrorEntry entry;
        // A damaged entry is passed over without ending the scan, and it is not counted as unnamed
        // either.
        if (!ParsePlayErrorEntry(game, text, entry)) continue;
        ErrorRules rules;
        if (!ReadErrorRules(game, slot, entry, rules)) {
            ++unnamed;
            continue;
        }
        // Creates an empty row the first time a rule turns up; later errors of the same rule add
        // to it.
        RuleErrors& r = byRule[Key{rules.bestPlace == 0, rules.bestPlace, rules.bestRule}];
        r.place = rules.bestPlace;
        r.rule = rules.bestRule;
        r.errors += 1;
        // The entry holds values for one hand. Best play at 1.25 against 1.00 in a round of 10
        // hands adds 2.50.
        r.cost += (entry.bestValue - entry.playerValue) * ReadErrorHands(game, slot, entry);
    }
    std::vector<RuleErrors> out;
    out.reserve(byRule.size());
    for (auto& [key, r] : byRule) out.push_back(std::move(r));
    return out;
}

std::string ErrorsPerRuleText(const PokerGame& game) {
    long unnamed = 0;
    const std::vector<RuleErrors> rules = ErrorsPerRule(game, unnamed);
    // Errors without rules are enough for a table: it then has the heading and the line at the end
    // only.
    if (rules.empty() && unnamed == 0) return "No play errors are logged.";
    std::string text = "Rule best play follows\tErrors\tCost ($)";
    for (const RuleErrors& r : rules) {
        text += "\r\n" + PlacedRule(r.place, r.rule) + "\t" + CountText(r.errors) + "\t" +
                Number("%.4f", r.cost);
    }
    if (unnamed > 0) {
        text +=
            "\r\n" + std::string("Errors logged without a strategy card\t") + CountText(unnamed);
    }
    return text;
}

std::string ReadErrorLogText(const PokerGame& game, int slot) {
    if (slot < 0 || slot >= game.errorLog.errorLogSize || game.files.store == nullptr) return {};
    // The size counts the terminator, which leaves 80 characters of text.
    return game.files.store->GetString(game.ident.statsSection, ErrorLogKey(slot), "", kEntryBuffer,
                                       game.files.gameFile);
}

bool HasErrorLogEntry(const PokerGame& game, int slot) {
    return !ReadErrorLogText(game, slot).empty();
}

// Works on a local copy and hands it over only when every test has passed, so callers see a whole
// entry or the empty one.
bool ParsePlayErrorEntry(const PokerGame& game, std::string_view text, PlayErrorEntry& entry) {
    entry = PlayErrorEntry{};
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsSeparator(text[i])) continue;
        fields.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    // The last field has no separator after it and is added here. Empty text gives a single empty
    // field, which the count then refuses.
    fields.push_back(text.substr(start));
    if (fields.size() != kEntryFields) return false;

    PlayErrorEntry read;
    for (std::size_t i = 0; i < read.cards.size(); ++i) {
        if (!ParseInt(fields[i], read.cards[i])) return false;
    }
    int bestMask = 0, playerMask = 0;
    // Fields 10 and 11 are the masks of best play and of the player, 12 and 13 their values in the
    // same order.
    if (!ParseInt(fields[10], bestMask) || !ParseInt(fields[11], playerMask) ||
        !ParseReal(fields[12], read.bestValue) || !ParseReal(fields[13], read.playerValue)) {
        return false;
    }
    // The range is tested on the plain numbers, before a HoldMask is made from them.
    for (const int mask : {bestMask, playerMask}) {
        if (mask < 0 || mask >= kHoldMasks) return false;
    }
    read.bestHold = HoldMask(bestMask);
    read.playerHold = HoldMask(playerMask);
    for (int position = 0; position < 5; ++position) {
        // Every place shows a card but the middle one of Pick 'Em.
        if (IsPickEm(game) && position == 2) continue;
        // Only shown cards are looked up in the deck. Outside Pick 'Em the five replacement cards
        // merely have to be numbers, so code that uses them as indices must test them itself.
        if (!InDeck(game, ShownErrorCard(game, read, position))) return false;
    }
    entry = read;
    return true;
}

int ShownErrorCard(const PokerGame& game, const PlayErrorEntry& entry, int position) {
    if (position < 0 || position > 4) return kNoCard;
    // Outside Pick 'Em a position is the index of the dealt card itself; the cases below apply to
    // Pick 'Em alone.
    if (!IsPickEm(game)) return entry.cards[static_cast<std::size_t>(position)];
    switch (position) {
        case 0:
        case 1:
            return entry.cards[static_cast<std::size_t>(position)];
        case 3:
            return entry.cards[2];
        case 4:
            return entry.cards[5];
        default:
            return kNoCard;
    }
}

std::string ErrorHoldPicture(const PokerGame& game, const PlayErrorEntry& entry, HoldMask hold) {
    std::string picture(5, '_');
    // The first two cards are drawn whatever the mask says, since both piles share them; the mask
    // only chooses the pile.
    if (IsPickEm(game)) {
        picture[0] = RankLetter(game, entry.cards[0]);
        picture[1] = RankLetter(game, entry.cards[1]);
        if (hold == pick_em::kFirstPile) {
            picture[3] = RankLetter(game, entry.cards[2]);
        } else {
            picture[4] = RankLetter(game, entry.cards[5]);
        }
        return picture;
    }
    for (int i = 0; i < 5; ++i) {
        if (hold.Holds(i))
            picture[static_cast<std::size_t>(i)] =
                RankLetter(game, entry.cards[static_cast<std::size_t>(i)]);
    }
    return picture;
}

// The two values are those of one hand, so the cost lines are too; only the last line multiplies
// by the hands of the round.
std::string ErrorEntryPaneText(const PokerGame& game, const PlayErrorEntry& entry, int hands) {
    const double cost = entry.bestValue - entry.playerValue;
    const double coin = game.settings.coinValue;
    std::string text;
    text += "Best Play\t" + ErrorHoldPicture(game, entry, entry.bestHold) + "\r\n";
    text += "Your Play\t" + ErrorHoldPicture(game, entry, entry.playerHold) + "\r\n\r\n";
    text += "Best Return ($)\t" + Number("%.4f", entry.bestValue) + "\r\n";
    text += "Your Return ($)\t" + Number("%.4f", entry.playerValue) + "\r\n";
    text += "Cost ($)\t" + Number("%.4f", cost) + "\r\n";
    // A cost of 0.05 at a coin of 0.25 shows 0.2000. Without a coin value the line shows 0 instead
    // of dividing by 0.
    text += "Cost in Coin\t" + Number("%.4f", coin > 0.0 ? cost / coin : 0.0);
    if (hands > 1) {
        // The text so far ends without a line break, so this block starts with one, and it leaves
        // none at its own end.
        text += "\r\nHands\t" + std::to_string(hands) + "\r\n";
        text += "Cost of the Round ($)\t" + Number("%.4f", cost * hands);
    }
    return text;
}

std::string ErrorRulesPaneText(const ErrorRules* rules) {
    // A null pointer means that no rules were stored. Stored rules with place 0 are a different
    // case: PlacedRule then says that no rule of the card fits.
    if (rules == nullptr) return "No strategy card was at hand when this error was logged.";
    return "Best play follows\t" + PlacedRule(rules->bestPlace, rules->bestRule) +
           "\r\nYour hold follows\t" + PlacedRule(rules->playerPlace, rules->playerRule);
}

std::string ErrorLogSummaryText(const PokerGame& game) {
    const Counters& g = game.stats.game;
    // One hold a round: the plays are the rounds (the hands where every round had one).
    const long rounds = RoundsOf(g);
    // Taken as doubles so that the shares below are not cut to whole numbers: 50 rounds with 5
    // errors show 90 and 10 percent.
    const double hands = static_cast<double>(rounds);
    const double errors = static_cast<double>(g.playErrors);
    const double best = game.stats.bestER;
    const double cost = game.stats.errCost;
    const double coin = game.settings.coinValue;
    std::string text;
    text += "Hands Played\t" + CountText(g.handsPlayed) + "\r\n";
    // The line appears only when the two counts differ, so a game of single hands keeps the
    // shorter summary.
    if (rounds != g.handsPlayed) {
        text += "Rounds Played\t" + CountText(rounds) + "\r\n";
    }
    text += "Errors\t" + CountText(g.playErrors) + "\r\n";
    text += "Pct Correct Plays\t" + Number("%7.4f", Ratio(hands - errors, hands, 100.0)) + "\r\n";
    text += "Pct Play Errors\t" + Number("%7.4f", Ratio(errors, hands, 100.0)) + "\r\n";
    text += "Best Return ($)\t" + Number("%.4f", best) + "\r\n";
    // The player's return is derived, not stored: a best return of 20 with errors costing 1 gives
    // 19, and 95 percent in the line further down.
    text += "Your Return ($)\t" + Number("%.4f", best - cost) + "\r\n";
    text += "Cost of Errors ($)\t" + Number("%.4f", cost) + "\r\n";
    text += "Pct Return\t" + Number("%.4f", Ratio(best - cost, best, 100.0)) + "\r\n";
    text += "Cost in Coin\t" + Number("%.4f", coin > 0.0 ? cost / coin : 0.0) + "\r\n";
    return text;
}

}  // namespace quintor

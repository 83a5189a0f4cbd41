#pragma once

// The keys of the game file that hold a machine's records: its settings and money (section "main"
// and its game's entry in "ActiveTbl") and the statistics of its game and table (the statistics
// section). One row per key names the key, its format, its default, the values a load accepts and
// the member it holds; saving and loading walk the same rows, so every key written is read back by
// the row that wrote it, and a value read is always one the machine can hold.
//
// A game file is a user document: a load takes a stored value only when it is a number the row
// accepts (within its range, and taken by its setter). Anything else, a value out of range, no
// number at all or an empty value, reads as the row's fallback, which is its default unless the
// row says otherwise; a missing key reads as the default.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "play/poker_game.h"

namespace quintor {

// A key written with "%i" or "%li".
struct IntegerField {
    std::int64_t def = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t fallback = 0;
    std::function<std::int64_t(const PokerGame&)> get;
    // False when the member refuses the value (the row then takes its fallback).
    std::function<bool(PokerGame&, std::int64_t)> set;
    // False for a key that files carry only when it differs from the default: writing the
    // default deletes the key, so files that never changed it keep their bytes.
    bool writesDefault = true;
};

// A key written with a decimal format ("%3.2f", "%.2f", "%-12.4f"); the fallback is the default.
struct DecimalField {
    double def = 0.0;
    double min = 0.0;
    double max = 0.0;
    std::function<double(const PokerGame&)> get;
    std::function<bool(PokerGame&, double)> set;
};

// A key written as it is (GameName). With a setter it is read back too: a missing key, or a text
// the setter refuses, reads as the empty text (which the setter must take); such a row deletes its
// key when it writes the empty text, so a list of records keeps no stale entries past its end.
struct TextField {
    std::function<std::string(const PokerGame&)> get;
    std::function<bool(PokerGame&, const std::string&)> set = nullptr;
    int maxChars = 256;  // the longest text read
};

struct RecordRow {
    std::string section;
    std::string key;
    const char* format = "%i";  // "%s" for a text
    std::variant<IntegerField, DecimalField, TextField> field;
    // Read when a game is chosen, before its rules are loaded (the document's start-up reads GameID
    // and GameName, SelectGame the active table), so a load of the records leaves it.
    bool readWhenChosen = false;
};

using RecordRows = std::vector<RecordRow>;

// Section "main" and the game's entry in "ActiveTbl", in the order SaveSettings writes them. The
// bet's range is the loaded table's MaxBet.
RecordRows SettingsRows(const PokerGame& game);
// RetireErrors in "main", the last of SettingsRows: after how many right replays Error Log mode
// retires an entry. Written only when it is not the default (3), so files that never chose keep
// their bytes; missing or damaged reads as 3.
RecordRow RetireErrorsRow();
// The coin and the money on the machine (Coin, Credits, CoinChange), which change together.
RecordRows MoneyRows();
// The game's entry in "ActiveTbl": the table last played of ident.gameName.
RecordRow ActiveTableRow(const PokerGame& game);
// The statistics section (ident.statsSection) in the order SaveSettings writes it: the counters,
// StatsCoin, BestER, ErrCost, the wins of every line of the loaded table, the preset cards (checked
// against the deck) and NextError.
RecordRows StatisticsRows(const PokerGame& game);
// The wins of every line of the loaded table ("PayLine%iWon").
RecordRows LineWinRows(const PokerGame& game);
// ElapsedTime of the statistics section: the hours played before this session plus the session's
// (elapsedHours + sessionHours) written, elapsedHours read. It has save points of its own
// (UpdateSessionTime, ResetStatistics), so it is in neither table above.
RecordRow ElapsedTimeRow(const PokerGame& game);
// The progressive meter of the loaded table, in the statistics section (play/progressive_meter.h):
// Progressive (0 or 1), ProgMeter and ProgReset in dollars, ProgShare in percent of each bet.
// Missing keys read as no meter.
RecordRows ProgressiveRows(const PokerGame& game);

// Reads every row but those read when a game is chosen into the machine, from its game file.
// Nothing happens without a file store.
void ReadRecords(PokerGame& game, const RecordRows& rows);
void ReadRecord(PokerGame& game, const RecordRow& row);
// Writes every row from the machine into the file store (no flush). Nothing happens without one.
void WriteRecords(const PokerGame& game, const RecordRows& rows);
void WriteRecord(const PokerGame& game, const RecordRow& row);
// Writes what the store holds to the disk (ProfileFile::Flush); false when it could not, or when
// there is no store.
bool FlushRecords(const PokerGame& game);

}  // namespace quintor

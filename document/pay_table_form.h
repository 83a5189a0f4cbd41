#pragma once

// The pay table manager's form as plain data: what each control shows and whether it can be used.
// The manager's rules work on this; the window copies it to its controls and back.

#include <array>
#include <string>

#include "game/pay_table.h"

namespace quintor {

// Control identifiers, also the object names of the window's controls.
namespace ptm {
inline constexpr int kName = 1601;
inline constexpr int kWilds = 1602;
inline constexpr int kJokers = 1603;
inline constexpr int kWildRanks = 1604;
inline constexpr int kMinPair = 1605;
inline constexpr int kMaxBet = 1606;
inline constexpr int kCharlie = 1607;
inline constexpr int kRedBlack = 1608;
inline constexpr int kSpin = 1609;
inline constexpr int kTarget = 1610;
inline constexpr int kOej = 2103;
inline constexpr int kFiveAces = 2104;
inline constexpr int kAcesBonus = 2105;
inline constexpr int kPickEm = 2106;
inline constexpr int kDoubleDrawAces = 2107;
inline constexpr int kLoadTemplate = 2108;
inline constexpr int kNextTbl = 2109;
inline constexpr int kPrevTbl = 2110;
inline constexpr int kSaveTbl = 2111;
inline constexpr int kIndex = 2112;
inline constexpr int kRenameGame = 2113;
inline constexpr int kDeleteTbl = 2114;
inline constexpr int kMakeActive = 2115;
inline constexpr int kChangeGame = 2145;
inline constexpr int kClear = 2146;
inline constexpr int kOldName = 2116;
inline constexpr int kNewName = 2117;
inline constexpr int kGameList = 2145;

// Row controls: 1700 + 10 row + column.
enum RowColumn : int {
    kRankColumn = 0,
    kDescrColumn = 1,
    kPayoutColumn = 2,
    kMaxPayoutColumn = 3,
    kBonusColumn = 4,
    kKickerColumn = 5,
    kWildsOkColumn = 6,
};
constexpr int RowControl(int row, int column) {
    return 1700 + 10 * row + column;
}
}  // namespace ptm

// Hand Rank list entries: the catalogue's codes 0..16 in order, then "End of Table".
inline constexpr int kListedRanks = 17;
inline constexpr int kEndOfTable = 17;
inline constexpr int kNoRank = -1;  // no selection
inline constexpr const char* kEndOfTableText = "End of Table";

struct EditState {
    std::string text;
    bool enabled = true;
};

struct CheckState {
    bool checked = false;
    bool enabled = true;
};

struct PayLineRow {
    int rank = kNoRank;  // the list's selected position
    bool rankEnabled = true;
    EditState descr, payout, maxPayout, bonusQuads, kicker;
    CheckState wildsOk{false, false};
};

struct PayTableForm {
    EditState name;
    CheckState oej, fiveAces, pickEm, wilds, acesBonus, doubleDrawAces;
    EditState jokers{"", false};
    EditState wildRanks{"", false};
    EditState minPair;
    EditState maxBet{"5", true};  // read-only in the window
    EditState index{"0", true};   // read-only in the window
    CheckState charlie, redBlack, spin, target;
    std::array<PayLineRow, kMaxPayLines> rows;
    bool prevEnabled = false;
    bool nextEnabled = false;
    bool loadTemplateEnabled = true;
    bool deleteEnabled = true;
    bool renameEnabled = true;
};

}  // namespace quintor

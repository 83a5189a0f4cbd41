/*
 * Edits poker pay tables, each held as a section named "Game(n)" of a settings file, through a
 * plain form that a window can mirror. Loading fills the form from one section and decides which
 * controls can be used; saving checks the form first and then writes it back to a section. A
 * game's tables are linked by their NextIndex and PrevIndex keys with table 0 at the head, so
 * adding or deleting a table also rewrites its neighbours. The game's name, its table index and
 * whether it is a user game are shared state, set before a table is loaded. Deleting and renaming
 * also reach the analyses file, the game files and the running machine.
 */
#include "document/pay_table_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <set>
#include <tuple>

#include "analysis/analysis_files.h"
#include "document/rank_list.h"
#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "game/pay_table.h"
#include "play/game_names.h"
#include "store/decimal.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

// Indexes 0 to 254 make the 255 tables named in SaveAsNewTable's message. Deleting or renaming a
// whole game walks the same range, so those loops follow this limit.
constexpr int kMaxTableIndex = 254;  // a link beyond it reads as no link
// Different from -1, which SaveTable does write: -1 marks an end of the chain, while this value
// keeps the key out of the write.
constexpr int kNoLink = INT_MIN;     // SaveTable: leave the link key as it is
constexpr int kNameChars = 80;
constexpr int kTextChars = 256;
// Passed as the default when reading a key, so that RenameEverywhere can tell a key that is not
// there from one with a stored value.
constexpr std::string_view kAbsent = "\x01";
constexpr const char* kUserGames = "User Games";
constexpr const char* kActiveTbl = "ActiveTbl";
constexpr const char* kInputError = "Input Error";
constexpr const char* kDefaultGame = "Jacks or Better";
constexpr int kDefaultGameId = 300;
// The identifiers a game list offers built-in games for.
constexpr int kFirstBuiltInGameListed = 300;
constexpr int kLastBuiltInGameListed = 398;

// Compares names without regard to case, as the name in a game file or on the machine may be
// written differently. The casts matter: std::tolower is undefined for a negative char.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips spaces only; tabs stay. Text of nothing but spaces gives an empty string, and that case
// must return early because substr would throw on a start position of npos.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The -1 that ends a chain, and an index such as 255, both count as no link.
bool IsLink(int value) {
    return value >= 0 && value <= kMaxTableIndex;
}

// The ranks a line can only make with wild cards in the deck.
bool NeedsWilds(int rank) {
    return rank == kFiveOfAKind || rank == kWildRoyalFlush || rank == kFiveWilds ||
           rank == kFourWilds || rank == kFiveOfAKindOneWild;
}

// False for "no selection" (-1) and for "End of Table" (17). The loops that check and save rows
// stop at the first such row, so this test decides where a table ends.
bool IsListedRank(int rank) {
    return rank >= 0 && rank < kListedRanks;
}

// Row numbers in keys start at 0, so the form's fourth line is stored under "Rank3", "Payout3" and
// so on.
std::string Key(const char* base, int i) {
    return base + std::to_string(i);
}

// A payout box read as the loader reads it, but strictly: a whole number with blanks around it at
// most. False for anything else ("3x", "2.5", a blank box), which the table would store as typed
// and pay as something the form does not show.
bool ReadWholeNumber(const std::string& typed, long long& value) {
    const std::string text = Trimmed(typed);
    // Digits start after an optional minus sign. The next test then catches both a blank box (0 of
    // 0 characters) and a lone "-" (1 of 1). A plus sign is refused by the digit loop.
    std::size_t digits = text.empty() || text[0] != '-' ? 0 : 1;
    if (digits == text.size()) return false;
    for (std::size_t i = digits; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    // Reached only when the whole text has the right shape; on a refusal value is left untouched.
    value = ParseInteger(text);
    return true;
}

// Names a pay line in a message about it: its number on the form and its description (the rank's
// name while the description is blank).
std::string LineName(int L, const PayLineRow& row) {
    // OnRankChanged writes descriptions as "name;short name", and only the part before the
    // semicolon belongs in a message. Without a semicolon the whole text is kept.
    std::string descr = row.descr.text.substr(0, row.descr.text.find(';'));
    if (Trimmed(descr).empty() && IsListedRank(row.rank)) {
        descr = kHandRanks[static_cast<std::size_t>(row.rank)].name;
    }
    return "Pay line " + std::to_string(L + 1) + ": " + Trimmed(descr);
}

// Whether two tables pay alike: the same game settings and the same lines with the same pays
// (descriptions aside).
bool SamePays(const PayTable& a, const PayTable& b) {
    const auto settings = [](const PayTable& t) {
        return std::tuple(t.type, t.jokers, t.usesWilds, t.wildRanks, t.minPair, t.maxBet,
                          t.charlieBonus, t.rbBonus, t.spinBonus, t.tgtBonus, t.payLineCount);
    };
    if (settings(a) != settings(b)) return false;
    // The line counts already agree here, being part of the settings compared above.
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const PayLine& x = a.lines[i];
        const PayLine& y = b.lines[i];
        if (std::tie(x.rank, x.payout, x.maxPayout, x.bonusQuads, x.trailer, x.wildsOk) !=
            std::tie(y.rank, y.payout, y.maxPayout, y.bonusQuads, y.trailer, y.wildsOk)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Gives the reason a name is refused, or an empty string when it can be used; Validate and
// RenameGame share it. The name becomes part of section names such as "Name(0)" and a key under
// ActiveTbl, so it has to suit both. Length is counted in bytes, not in letters.
std::string GameNameProblem(std::string_view name) {
    if (name.empty()) return "Game name can not be blank";
    if (static_cast<int>(name.size()) > kNameChars) {
        return "A game name cannot be longer than 80 characters";
    }
    if (name.front() == ' ' || name.back() == ' ') {
        return "A game name cannot start or end with a blank";
    }
    for (const char c : name) {
        // Compared as unsigned: where char is signed, an accented letter's byte would be negative
        // and would be taken for a control character below 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (c == '[' || c == ']' || c == '=' || c == '/' || c == '\\' || u < 0x20 || u == 0x7f) {
            return "A game name cannot contain [, ], =, / or \\, line breaks or other control "
                   "characters";
        }
    }
    return {};
}

// Collects names from three sources in a fixed order: built-in games found by identifier, hidden
// built-in games, then user slots. LoadTemplate and ChangeGame offer this list.
std::vector<std::string> SelectableGames(const PokerGame& play) {
    std::vector<std::string> games;
    for (int id = kFirstBuiltInGameListed; id <= kLastBuiltInGameListed; ++id) {
        std::string name = IdToName(play, id);
        if (!name.empty()) games.push_back(std::move(name));
    }
    // The games the Games menu hides are played through More Games, so their tables are edited
    // too; the lookup of names leaves them out, the list names them after the others.
    for (const BuiltInGame& g : kBuiltInGames) {
        if (g.hidden) games.emplace_back(g.name);
    }
    ProfileFile& store = *play.files.store;
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        int id = 0;
        std::string name;
        if (!ReadUserGame(play, slot, id, name)) continue;
        // A user slot counts only when its table 0 has a pay line, so a slot that holds just a
        // placeholder name stays off the list.
        if (store.GetInt(name + "(0)", "PayLines", 0, play.files.settingsFile) > 0) {
            games.push_back(std::move(name));
        }
    }
    return games;
}

// Opens the form on one table of one game. SetIdentity has to run before LoadForm, which reads
// isUserGame_ to decide what can be edited. Loading a template, deleting and renaming are then
// switched off for a built-in game.
PayTableManager::PayTableManager(Machine& play, const FileSet& files, ManagerPrompter& prompter,
                                 const ManagerOpening& opening)
    : playMachine_(play),
      play_(play.View()),
      store_(*play.View().files.store),
      files_(files),
      prompter_(prompter) {
    gameId_ = opening.gameId;
    gameName_ = opening.gameName;
    // An index outside 0 to 254 opens table 0 instead, so 300 becomes 0.
    tableIndex_ = IsLink(opening.tableIndex) ? opening.tableIndex : 0;
    isNew_ = opening.isNew;
    SetIdentity(gameId_);
    form.name.text = gameName_;
    form.index.text = std::to_string(tableIndex_);
    LoadForm(gameName_, tableIndex_, true);
    if (!isUserGame_) {
        form.loadTemplateEnabled = false;
        form.deleteEnabled = false;
        form.renameEnabled = false;
    }
    // For a new game this replaces the enabled flags LoadForm left: the jokers and wild ranks
    // follow the Uses Wilds box, and every row's wilds box takes the same state.
    if (isNew_) ApplyWildsRule();
}

std::string PayTableManager::Section(const std::string& name, int table) const {
    return name + "(" + std::to_string(table) + ")";
}

// A section without the key counts as having no lines.
int PayTableManager::PayLinesOf(const std::string& section) {
    return store_.GetInt(section, "PayLines", 0, files_.settingsFile);
}

// The slot is counted from 1: kFirstUserGameId gives slot 1 and kFirstUserGameId + 2 gives slot 3.
// Slot 0 stands for a game outside the user range.
void PayTableManager::SetIdentity(int id) {
    isUserGame_ = id >= kFirstUserGameId && id < kFirstUserGameId + kUserGameSlots;
    userSlot_ = isUserGame_ ? id - (kFirstUserGameId - 1) : 0;
}

// Wild cards exclude the Charlie and red/black bonuses, so those boxes are enabled exactly when
// the wild fields are not. Each row's wilds box is overwritten as well, losing any choice made per
// line; LoadForm therefore reads the stored row values after this has run.
void PayTableManager::ApplyWildsRule() {
    const bool on = form.wilds.checked;
    form.jokers.enabled = on;
    form.wildRanks.enabled = on;
    form.charlie.enabled = !on;
    form.redBlack.enabled = !on;
    for (PayLineRow& row : form.rows) row.wildsOk = CheckState{on, on};
}

// Keeps the five game type boxes exclusive: ticking one disables the other four, and unticking it
// enables them again. An identifier that is not a type box changes nothing.
void PayTableManager::ApplyTypeRule(int control) {
    const std::array<std::pair<int, CheckState*>, 5> boxes{
        {{ptm::kOej, &form.oej},
         {ptm::kFiveAces, &form.fiveAces},
         {ptm::kPickEm, &form.pickEm},
         {ptm::kAcesBonus, &form.acesBonus},
         {ptm::kDoubleDrawAces, &form.doubleDrawAces}}};
    const auto it = std::find_if(boxes.begin(), boxes.end(),
                                 [control](const auto& b) { return b.first == control; });
    if (it == boxes.end()) return;
    const bool checked = it->second->checked;
    for (const auto& [id, box] : boxes) {
        if (id != control) box->enabled = !checked;
    }
    // One-eyed jacks play with wilds by definition, so ticking the box ticks Uses Wilds and locks
    // it; unticking clears and unlocks it.
    if (control == ptm::kOej) {
        form.wilds = CheckState{checked, !checked};
        ApplyWildsRule();
        // Must follow ApplyWildsRule, which has just enabled both fields because Uses Wilds is on.
        form.jokers.enabled = false;
        form.wildRanks.enabled = false;
        return;
    }
    // The other four types are played without wilds: the wild ranks are emptied and Uses Wilds is
    // cleared, and it stays locked while the type is ticked.
    form.wildRanks.text.clear();
    form.wilds = CheckState{false, !checked};
    ApplyWildsRule();
}

void PayTableManager::OnTypeClicked(int control) {
    ApplyTypeRule(control);
}

void PayTableManager::OnWildsClicked() {
    ApplyWildsRule();
}

// Replaces the description, including one typed by hand, with the chosen rank's own text. A row
// number outside the form, or a row without a selection, is ignored.
void PayTableManager::OnRankChanged(int row) {
    if (row < 0 || row >= kMaxPayLines) return;
    PayLineRow& r = form.rows[static_cast<std::size_t>(row)];
    if (r.rank == kEndOfTable) {
        r.descr.text = kEndOfTableText;
    } else if (IsListedRank(r.rank)) {
        const HandRank& rank = kHandRanks[static_cast<std::size_t>(r.rank)];
        r.descr.text = std::string(rank.name) + ";" + rank.shortName;
    }
}

// Fills the form from one stored table. With ownChain false the content comes from a template of
// another game, while the Previous and Next buttons still follow the game being edited. User game
// rows past the stored lines are not touched, so they show what the form held before the call.
void PayTableManager::LoadForm(const std::string& name, int table, bool ownChain) {
    const std::string section = Section(name, table);
    const std::string& file = files_.settingsFile;
    const auto text = [&](const std::string& key, std::string_view def) {
        return store_.GetString(section, key, def, kTextChars, file);
    };
    // Only a new user game's name can be typed. Later the name is part of section names, so it
    // changes through RenameGame, which moves those sections.
    form.name.enabled = isNew_ && isUserGame_;

    // The type is applied before the wild fields are read, because ApplyTypeRule resets Uses Wilds
    // and the wild ranks; in the other order it would wipe the stored values. A standard table
    // matches none of the boxes.
    const int type = store_.GetInt(section, "Type", kTypeStandard, file);
    const std::array<std::pair<int, CheckState*>, 5> boxes{
        {{kTypeOneEyedJacks, &form.oej},
         {kTypeFiveAces, &form.fiveAces},
         {kTypePickEm, &form.pickEm},
         {kTypeAcesBonus, &form.acesBonus},
         {kTypeDoubleDraw, &form.doubleDrawAces}}};
    const std::array<int, 5> boxIds{ptm::kOej, ptm::kFiveAces, ptm::kPickEm, ptm::kAcesBonus,
                                    ptm::kDoubleDrawAces};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].first != type) continue;
        boxes[i].second->checked = true;
        ApplyTypeRule(boxIds[i]);
    }
    if (!isUserGame_) {
        for (const auto& b : boxes) b.second->enabled = false;
        form.wilds.enabled = false;
    }

    form.wilds.checked = store_.GetInt(section, "UsesWilds", 0, file) != 0;
    form.jokers.text = text("Jokers", "");
    form.wildRanks.text = FormatRankList(text("WildCard", ""));
    // One-eyed jacks have Uses Wilds on but no editable jokers or wild ranks, hence the separate
    // test of the type.
    const bool wildEdits = isUserGame_ && type != kTypeOneEyedJacks && form.wilds.checked;
    form.jokers.enabled = wildEdits;
    form.wildRanks.enabled = wildEdits;

    // Stored as a number and shown in the form's rank notation. Empty text stays blank instead of
    // being parsed as a number.
    const std::string minPair = text("MinPair", "15");
    form.minPair.text = minPair.empty() ? std::string() : RankText(ParseDecimal(minPair));
    form.minPair.enabled = isUserGame_;
    form.maxBet.text = text("MaxBet", "5");

    form.charlie.checked = store_.GetInt(section, "CharlieBonus", 0, file) != 0;
    form.redBlack.checked = store_.GetInt(section, "RBBonus", 0, file) != 0;
    form.spin.checked = store_.GetInt(section, "SpinBonus", 0, file) != 0;
    form.target.checked = store_.GetInt(section, "TgtBonus", 0, file) != 0;
    form.charlie.enabled = isUserGame_ && !form.wilds.checked;
    form.redBlack.enabled = form.charlie.enabled;
    form.spin.enabled = isUserGame_;
    form.target.enabled = isUserGame_;

    // The index is shown only while the game's name resolves to the identifier being edited;
    // otherwise the box is blank.
    form.index.text =
        PlayableGameId(play_, gameName_) == gameId_ ? std::to_string(tableIndex_) : "";

    // A negative count becomes 0 and one that is too large becomes kMaxPayLines, which keeps the
    // row index inside the form's array.
    const int lines = std::clamp(store_.GetInt(section, "PayLines", 0, file), 0, kMaxPayLines);
    for (int L = 0; L < kMaxPayLines; ++L) {
        PayLineRow& row = form.rows[static_cast<std::size_t>(L)];
        if (L >= lines) {
            // A built-in game gets no lines beyond its own: only its payouts can change.
            if (!isUserGame_) {
                row = PayLineRow{};
                row.rankEnabled = false;
                for (EditState* edit :
                     {&row.descr, &row.payout, &row.maxPayout, &row.bonusQuads, &row.kicker}) {
                    edit->enabled = false;
                }
            }
            continue;
        }
        const int rank = store_.GetInt(section, Key("Rank", L), kNoRank, file);
        // A rank code the list does not offer, such as 40, becomes "no selection" instead of an
        // invalid list position; 17 is kept as "End of Table".
        row.rank = IsListedRank(rank) || rank == kEndOfTable ? rank : kNoRank;
        row.descr.text = text(Key("Descr", L), "");
        row.payout.text = text(Key("Payout", L), "");
        row.maxPayout.text = text(Key("MaxPayout", L), "");
        row.bonusQuads.text = FormatRankList(text(Key("BonusQuads", L), ""));
        row.kicker.text = FormatRankList(text(Key("Trailer", L), ""));
        row.wildsOk.checked = store_.GetInt(section, Key("WildsOK", L), 0, file) != 0;
        row.rankEnabled = isUserGame_;
        row.descr.enabled = isUserGame_;
        row.bonusQuads.enabled = isUserGame_;
        row.kicker.enabled = isUserGame_;
        // In a built-in game a payout can be changed only where the stored table has one; an empty
        // box is locked.
        row.payout.enabled = isUserGame_ || !row.payout.text.empty();
        row.maxPayout.enabled = isUserGame_ || !row.maxPayout.text.empty();
        row.wildsOk.enabled = isUserGame_ && form.wilds.checked;
    }
    // Remembers what is on display: the section gives PrevTbl and NextTbl their links, and the
    // line count tells ClearForm how many rows of a built-in game to empty.
    shownSection_ = section;
    shownPayLines_ = lines;
    UpdateTableButtons(ownChain ? section : Section(gameName_, tableIndex_));
}

// A missing link reads as -1, so the button at that end of the chain is disabled.
void PayTableManager::UpdateTableButtons(const std::string& section) {
    const std::string& file = files_.settingsFile;
    form.nextEnabled = IsLink(store_.GetInt(section, "NextIndex", -1, file));
    form.prevEnabled = IsLink(store_.GetInt(section, "PrevIndex", -1, file));
}

// Works at two depths. A user game, or a call with all set, is emptied completely; otherwise only
// the payouts of the lines on display go, as nothing else in a built-in game can be edited.
// clearName has an effect only in the full case.
void PayTableManager::ClearForm(bool all, bool clearName) {
    const bool full = all || isUserGame_;
    if (full) {
        for (PayLineRow& row : form.rows) row.rank = kNoRank;
        if (clearName) form.name.text.clear();
        for (CheckState* box : {&form.oej, &form.fiveAces, &form.pickEm, &form.acesBonus,
                                &form.doubleDrawAces, &form.wilds}) {
            *box = CheckState{false, true};
        }
        form.jokers.text.clear();
        form.wildRanks.text.clear();
        form.minPair.text.clear();
        form.maxBet.text = "5";
    }
    const int rows = full ? kMaxPayLines : shownPayLines_;
    for (int L = 0; L < rows; ++L) {
        PayLineRow& row = form.rows[static_cast<std::size_t>(L)];
        // A fresh EditState is enabled as well as empty. When LoadForm follows, it sets the flags
        // again from the stored line.
        row.payout = EditState{};
        row.maxPayout = EditState{};
        if (!full) continue;
        row.descr = EditState{};
        row.bonusQuads = EditState{};
        row.kicker = EditState{};
        row.wildsOk = CheckState{false, false};
    }
}

// Empties the form without touching the stored table and keeps the game's name.
void PayTableManager::Clear() {
    ClearForm(false, false);
}

// Shows the message, puts the focus on the control at fault and returns false, so that a check can
// report and leave in a single return statement.
bool PayTableManager::Refuse(std::string_view text, int control) {
    prompter_.Message(text, kInputError, MessageIcon::kStop);
    prompter_.Focus(control);
    return false;
}

// Stops at the first problem and leaves the form as it was, parsing copies of the rank lists.
// SaveTbl, MakeActive, DeleteTbl and RenameGame all call it before they do anything else, and
// SaveTable relies on it when it ignores parse results.
bool PayTableManager::Validate() {
    const std::string& name = form.name.text;
    if (name.empty()) return Refuse("Game name can not be blank", ptm::kName);
    if (const std::string problem = GameNameProblem(name); !problem.empty()) {
        return Refuse(problem, ptm::kName);
    }
    // Needed only for a new user game, as other names cannot be typed. An identifier below the
    // user range means a built-in game has the name; any other nonzero one that is not this game's
    // means another user slot has it.
    if (isNew_ && isUserGame_ && HasPayLines(name, 0)) {
        const int id = PlayableGameId(play_, name);
        if (id > 0 && id < kFirstUserGameId) {
            return Refuse("\"" + name +
                              "\" already exists. A user-defined game can not have the same name "
                              "as a pre-defined game.",
                          ptm::kName);
        }
        // Another user game of that name would share (and lose) its tables.
        if (id != 0 && id != gameId_) return Refuse("\"" + name + "\" already exists.", ptm::kName);
    }
    // One digit from 0 to 5 once outer blanks are ignored: "5" passes, "6" and "05" do not. A
    // blank box passes here and is judged together with the wild ranks below.
    const std::string jokers = Trimmed(form.jokers.text);
    if (!jokers.empty() && (jokers.size() > 1 || jokers[0] < '0' || jokers[0] > '5')) {
        return Refuse("Number of jokers must be numberic and not greater than 5", ptm::kJokers);
    }
    std::string wilds = form.wildRanks.text;
    if (!ParseRankList(wilds) || RankListItems(wilds) > kWildRankPlaces) {
        return Refuse(
            "You can not specify more than 5 wild cards and they must be 2-9,T,J,Q,K, or A and "
            "seperated by a comma",
            ptm::kWildRanks);
    }
    // One-eyed jacks are exempt because their jokers and wild ranks fields are locked.
    if (form.wilds.checked && !form.oej.checked && jokers.empty() && form.wildRanks.text.empty()) {
        return Refuse(
            "You must specify either the number of jokers or a wild card if the Uses Wilds box is "
            "checked",
            ptm::kWildRanks);
    }
    // A blank is accepted at this point; the line loop refuses it only if some line pays for one
    // pair.
    if (!form.minPair.text.empty() && RankFromText(form.minPair.text) == 0) {
        return Refuse("Min pair can be only one character and must 2-9,T,J,Q,K, or A",
                      ptm::kMinPair);
    }
    // Five coins pay MaxPayout; fewer pay Payout a coin. A table of fewer coins has no five-coin
    // column to compare.
    const bool fiveCoins = ParseDecimal(form.maxBet.text) >= kMaxBetCoins;
    int L = 0;
    for (; L < kMaxPayLines; ++L) {
        const PayLineRow& row = form.rows[static_cast<std::size_t>(L)];
        // The first row without a listed rank ends the table. Rows below it are neither checked
        // here nor written by SaveTable.
        if (!IsListedRank(row.rank)) break;
        // Every message about a line says which line it is.
        const auto refuse = [&](std::string_view text, int column) {
            return Refuse(std::string(text) + "\n\n" + LineName(L, row),
                          ptm::RowControl(L, column));
        };
        if (!form.wilds.checked && !form.oej.checked && NeedsWilds(row.rank)) {
            return refuse(
                "A hand rank that requires wild cards can not be used if there are no "
                "wild cards",
                ptm::kRankColumn);
        }
        if (row.descr.text.empty())
            return refuse("Description can not be blank", ptm::kDescrColumn);
        long long pay = 0, maxPay = 0;
        // Zero gets the same message as a blank box. Negative numbers pass this test and get their
        // own message below.
        if (!ReadWholeNumber(row.payout.text, pay) || pay == 0) {
            return refuse("Payout can not be blank and must be numeric", ptm::kPayoutColumn);
        }
        if (!ReadWholeNumber(row.maxPayout.text, maxPay) || maxPay == 0) {
            return refuse("Max Payout can not be blank and must be numeric", ptm::kMaxPayoutColumn);
        }
        if (pay < 0) return refuse("Payout cannot be negative.", ptm::kPayoutColumn);
        if (maxPay < 0) return refuse("Max Payout cannot be negative.", ptm::kMaxPayoutColumn);
        if (pay > kMaxPayPerCoin) {
            return refuse(
                "Payout cannot be more than " + CountText(kMaxPayPerCoin) + " credits a coin.",
                ptm::kPayoutColumn);
        }
        // The limit is the highest pay per coin times the highest bet. The cast comes before the
        // multiplication so that it is done in long long.
        if (maxPay > static_cast<long long>(kMaxBetCoins) * kMaxPayPerCoin) {
            return refuse("Max Payout cannot be more than " +
                              CountText(static_cast<long>(kMaxBetCoins) * kMaxPayPerCoin) +
                              " credits, the five-coin pay.",
                          ptm::kMaxPayoutColumn);
        }
        // Betting the last coin must not lower the win. With Payout 9, four coins pay 36, so a Max
        // Payout of 36 is accepted and 35 is refused. The upper limits were checked first, which
        // keeps the product small.
        if (fiveCoins && maxPay < (kMaxBetCoins - 1) * pay) {
            return refuse("Max Payout cannot be less than " + std::to_string(kMaxBetCoins - 1) +
                              " times Payout: the line would pay less at " +
                              std::to_string(kMaxBetCoins) + " coins (" + CountText(maxPay) +
                              ") than at " + std::to_string(kMaxBetCoins - 1) + " (" +
                              CountText((kMaxBetCoins - 1) * pay) + ").",
                          ptm::kMaxPayoutColumn);
        }
        const bool needsBonus = row.rank == kBonusFourOfAKind || row.rank == kBonusFiveOfAKind ||
                                row.rank == kFiveOfAKindOneWild;
        if (needsBonus && row.bonusQuads.text.empty()) {
            return refuse(
                "Bonus quad can not be blank if Bonus 4/5 of a Kind or 5K w/1 Wild rank is "
                "selected",
                ptm::kBonusColumn);
        }
        // Every line's lists are checked, not only the bonus ranks': a list that does not parse
        // would be saved as something other than what the form shows.
        if (std::string bonus = row.bonusQuads.text; !ParseRankList(bonus)) {
            return refuse(
                "You can not specify more than 13 Bonus quads and they must be 2-9,T,J,Q,K, or A "
                "and seperated by a comma",
                ptm::kBonusColumn);
        }
        if (std::string kicker = row.kicker.text; !ParseRankList(kicker)) {
            return refuse(
                "You can not specify more than 13 Trailers and they must be 2-9,T,J,Q,K, or A and "
                "seperated by a comma",
                ptm::kKickerColumn);
        }
        // Calls Refuse directly, because the minimum pair is a control of the whole form and not a
        // column of this row; the line's name is therefore added by hand.
        if (row.rank == kOnePair && form.minPair.text.empty()) {
            return Refuse(
                "Minimum pair can not be blank if 1 Pair rank is selected\n\n" + LineName(L, row),
                ptm::kMinPair);
        }
    }
    // L still holds the number of lines passed, so 0 means the first row has no rank.
    if (L == 0) {
        return Refuse("The pay table is blank. You must enter at least one pay line.",
                      ptm::RowControl(0, ptm::kRankColumn));
    }
    return true;
}

// Writes the form to the section of the current table. A link argument of kNoLink leaves that key
// alone, as when overwriting; -1 writes an end of the chain; another value links to that table. A
// failed write does not stop the remaining ones, but it is reported once at the end and makes the
// result false.
bool PayTableManager::SaveTable(int next, int prev) {
    gameName_ = form.name.text;
    const std::string& file = files_.settingsFile;
    bool ok = true;
    const auto put = [&](const std::string& section, const std::string& key,
                         const std::string& value) {
        // A zero result counts as a failure only when there was text to write.
        const int written = store_.WriteString(section.c_str(), key.c_str(), value.c_str(), file);
        if (!value.empty() && written == 0) ok = false;
    };
    // Enters the game in its user slot as "id,name", the same form that renaming and deleting a
    // game write.
    if (isUserGame_) {
        put(kUserGames, std::to_string(userSlot_), std::to_string(gameId_) + "," + gameName_);
    }
    // Makes the previous table point here. Appending table 3 after table 2 sets NextIndex of table
    // 2 to 3, and the writes below give table 3 a PrevIndex of 2 and a NextIndex of -1.
    if (!isNew_ && prev != kNoLink && prev >= 0) {
        put(Section(gameName_, prev), "NextIndex", std::to_string(tableIndex_));
    }
    const std::string section = Section(gameName_, tableIndex_);
    // A table's short name ("8/5") stands for its pays: saved with other pays, it loses the name.
    const PayTableSource source{&store_, file, ""};
    PayTable before;
    // Has to be read before the section is written. Afterwards the old pays are gone, both copies
    // would match and the short name would always survive.
    before.Load(source, gameName_, tableIndex_);
    if (next != kNoLink) put(section, "NextIndex", std::to_string(next));
    if (prev != kNoLink) put(section, "PrevIndex", std::to_string(prev));
    // If several boxes were ticked the last test would win, but ApplyTypeRule disables the other
    // boxes while one is ticked.
    int type = kTypeStandard;
    if (form.oej.checked) type = kTypeOneEyedJacks;
    if (form.fiveAces.checked) type = kTypeFiveAces;
    if (form.acesBonus.checked) type = kTypeAcesBonus;
    if (form.pickEm.checked) type = kTypePickEm;
    if (form.doubleDrawAces.checked) type = kTypeDoubleDraw;
    const auto flag = [](const CheckState& box) { return std::string(box.checked ? "1" : "0"); };
    put(section, "Type", std::to_string(type));
    put(section, "UsesWilds", flag(form.wilds));
    put(section, "Jokers", form.jokers.text);
    // ParseRankList rewrites its argument into the stored notation, so a copy is used and the form
    // keeps its own text.
    std::string wilds = form.wildRanks.text;
    ParseRankList(wilds);
    put(section, "WildCard", wilds);
    std::string minPair;
    // A rank of 1 is stored as 14 and other ranks as they are. A blank box gives rank 0 and an
    // empty value.
    if (const int rank = RankFromText(form.minPair.text); rank != 0) {
        minPair = std::to_string(rank == 1 ? 14 : rank);
    }
    put(section, "MinPair", minPair);
    put(section, "MaxBet", form.maxBet.text);
    put(section, "CharlieBonus", flag(form.charlie));
    put(section, "RBBonus", flag(form.redBlack));
    put(section, "SpinBonus", flag(form.spin));
    put(section, "TgtBonus", flag(form.target));

    // The form holds kMaxPayLines rows, so no table it saves has more lines than play can value.
    int lines = 0;
    for (; lines < kMaxPayLines; ++lines) {
        const PayLineRow& row = form.rows[static_cast<std::size_t>(lines)];
        // The count reached here becomes PayLines. If a table shrinks from 10 lines to 8, the keys
        // of rows 8 and 9 stay in the section, but LoadForm reads no further than PayLines.
        if (!IsListedRank(row.rank)) break;
        std::string bonus = row.bonusQuads.text;
        std::string kicker = row.kicker.text;
        ParseRankList(bonus);
        ParseRankList(kicker);
        put(section, Key("Rank", lines), std::to_string(row.rank));
        put(section, Key("Descr", lines), row.descr.text);
        put(section, Key("Payout", lines), row.payout.text);
        put(section, Key("MaxPayout", lines), row.maxPayout.text);
        put(section, Key("BonusQuads", lines), bonus);
        put(section, Key("Trailer", lines), kicker);
        put(section, Key("WildsOK", lines), flag(row.wildsOk));
    }
    put(section, "PayLines", std::to_string(lines));
    // The saved table is read back through the same loader, so both sides are compared as loaded
    // tables. A table "8/5" with only a description changed keeps its name; with a different
    // payout it loses it.
    if (!before.name.empty()) {
        PayTable after;
        after.Load(source, gameName_, tableIndex_);
        if (!SamePays(before, after)) store_.DeleteKey(section, "TableName", file);
    }
    // The form now counts as showing the saved section, even if its content came from a template.
    shownSection_ = section;
    shownPayLines_ = lines;
    form.index.text = std::to_string(tableIndex_);
    UpdateTableButtons(section);
    if (!ok) TellWriteFailure();
    return ok;
}

void PayTableManager::TellWriteFailure() {
    prompter_.Message("The pay table could not be stored in the settings file.", "Error",
                      MessageIcon::kStop);
}

// Stores the form as an additional table at the end of the game's chain. A new game has no chain
// yet, so its table is written with no neighbours.
bool PayTableManager::SaveAsNewTable() {
    if (isNew_) return SaveTable(-1, -1);
    // The last table of the chain from table 0; a damaged chain that loops ends where it would
    // come round again.
    int last = 0;
    std::set<int> seen{0};
    for (;;) {
        const int next =
            store_.GetInt(Section(gameName_, last), "NextIndex", -1, files_.settingsFile);
        // The walk also stops at a link to a table without pay lines, so the new table is attached
        // to the last one that really exists. A chain 0, 1, 2 gives last = 2 and a first candidate
        // index of 3.
        if (!IsLink(next) || seen.count(next) != 0 || !HasPayLines(gameName_, next)) break;
        seen.insert(next);
        last = next;
    }
    // A table outside the chain is never overwritten by a new one.
    int index = last + 1;
    while (index <= kMaxTableIndex && HasPayLines(gameName_, index)) ++index;
    // Index 254 can still be used; 255 would not be accepted as a link and is refused.
    if (index > kMaxTableIndex) {
        prompter_.Message("A game cannot have more than 255 pay tables.", "Error",
                          MessageIcon::kStop);
        return false;
    }
    // Set before saving, as SaveTable takes both the target section and the predecessor's new link
    // from it. A refusal above leaves the index of the table being edited unchanged.
    tableIndex_ = index;
    return SaveTable(-1, last);
}

// Decides between overwriting and adding. A built-in game's table 0 goes no further than a
// message. For an existing table the user chooses: Yes overwrites it and keeps its links, No
// appends a copy to the chain, Cancel stores nothing.
bool PayTableManager::SaveTbl() {
    if (!Validate()) return false;
    gameName_ = form.name.text;
    if (isNew_) return SaveAsNewTable();
    if (!isUserGame_ && tableIndex_ == 0) {
        prompter_.Message("You can not overwrite the default pay table for a pre-defined game",
                          "Error", MessageIcon::kStop);
        return false;
    }
    if (!HasPayLines(gameName_, 0)) return SaveAsNewTable();
    const Answer answer =
        prompter_.AskYesNoCancel("Do you wish to overwrite table " + std::to_string(tableIndex_) +
                                     "? If NO, the current table will be added as a new index.",
                                 "Overwrite?");
    if (answer == Answer::kCancel) return false;
    if (answer == Answer::kYes) return SaveTable(kNoLink, kNoLink);
    return SaveAsNewTable();
}

// Saves the form over its own table without asking and then has the machine play it.
bool PayTableManager::MakeActive() {
    if (!Validate()) return false;
    if (!isUserGame_ && tableIndex_ == 0) {
        // A built-in game's first table is the shipped one, as Save Tbl keeps it: it can become
        // the active table as it is, but not with other payouts.
        if (PayoutsDiffer(Section(gameName_, 0))) {
            prompter_.Message("You can not overwrite the default pay table for a pre-defined game",
                              "Error", MessageIcon::kStop);
            return false;
        }
    } else if (!SaveTable(kNoLink, kNoLink)) {
        return false;
    }
    // Reached only after a successful save or an unchanged built-in table, so a failed write
    // leaves the machine on its present table.
    playMachine_.SetGameName(gameName_);
    playMachine_.SetActiveTable(tableIndex_);
    return true;
}

// Looks at the two payouts only, since nothing else can be edited in a built-in game. Numbers are
// compared, not text, so " 5 " equals a stored 5.
bool PayTableManager::PayoutsDiffer(const std::string& section) {
    const std::string& file = files_.settingsFile;
    for (int L = 0; L < kMaxPayLines; ++L) {
        const PayLineRow& row = form.rows[static_cast<std::size_t>(L)];
        if (!IsListedRank(row.rank)) break;
        long long pay = 0, maxPay = 0;
        // Validate has read both as whole numbers.
        ReadWholeNumber(row.payout.text, pay);
        ReadWholeNumber(row.maxPayout.text, maxPay);
        if (pay != store_.GetInt(section, Key("Payout", L), 0, file) ||
            maxPay != store_.GetInt(section, Key("MaxPayout", L), 0, file)) {
            return true;
        }
    }
    return false;
}

// Deletes the stored table, then mends whatever refers to it, then empties the form. Validate runs
// here too, so a form with an input error has to be put right before its table can be deleted.
bool PayTableManager::DeleteTbl() {
    if (!Validate()) return false;
    if (!isUserGame_ && tableIndex_ == 0) {
        prompter_.Message("You can not delete the default pay table for a pre-defined game",
                          "Error", MessageIcon::kStop);
        return false;
    }
    // Table 0 is the head of the chain, so deleting it takes the whole game. Only user games get
    // this far with index 0.
    const bool wholeGame = tableIndex_ == 0;
    const char* question =
        wholeGame ? "Deleting the default pay table will delete the entire game? Continue?"
                  : "Are you sure you want to delete this pay table?";
    if (!prompter_.AskOkCancel(question, "Confirm Delete")) return false;
    if (wholeGame) {
        DeleteWholeGame();
    } else {
        DeleteOneTable();
    }
    // Must come before the resets below, because it still needs gameName_ and the deleted index.
    RepairGameFilesAfterDelete(wholeGame, tableIndex_);

    ClearForm(true, true);
    gameName_.clear();
    tableIndex_ = 0;
    shownSection_.clear();
    shownPayLines_ = 0;
    form.index.text = "0";
    form.prevEnabled = false;
    form.nextEnabled = false;
    return true;
}

void PayTableManager::DeleteWholeGame() {
    // Every table of the game goes, also one a broken chain no longer reaches: a table left
    // behind would come back under a later game of the same name.
    for (int t = 0; t <= kMaxTableIndex; ++t) {
        // Each table can have three sections: the table itself in the settings file, and its
        // analysis and rounds in the analyses file.
        const std::string section = Section(gameName_, t);
        store_.DeleteSection(section, files_.settingsFile);
        store_.DeleteSection(section, files_.analysesFile);
        store_.DeleteSection(RoundsSectionOf(section), files_.analysesFile);
    }
    // The slot keeps its identifier and gets a placeholder name back, for instance "User Game 3"
    // for slot 3.
    store_.WriteString(
        kUserGames, std::to_string(userSlot_).c_str(),
        (std::to_string(gameId_) + ",User Game " + std::to_string(userSlot_)).c_str(),
        files_.settingsFile);
}

void PayTableManager::DeleteOneTable() {
    const std::string section = Section(gameName_, tableIndex_);
    // Both links are read before the section that holds them is deleted. With a chain 0, 1, 2,
    // deleting table 1 sets NextIndex of table 0 to 2 and PrevIndex of table 2 to 0. The other
    // tables keep their indexes, so references to them stay valid.
    const int next = store_.GetInt(section, "NextIndex", -1, files_.settingsFile);
    const int prev = store_.GetInt(section, "PrevIndex", -1, files_.settingsFile);
    store_.DeleteSection(section, files_.settingsFile);
    store_.DeleteSection(section, files_.analysesFile);
    store_.DeleteSection(RoundsSectionOf(section), files_.analysesFile);
    if (prev != -1 && IsLink(prev)) {
        store_.WriteInt(Section(gameName_, prev), "NextIndex", next, files_.settingsFile);
    }
    if (next != -1 && IsLink(next)) {
        store_.WriteInt(Section(gameName_, next), "PrevIndex", prev, files_.settingsFile);
    }
}

namespace {

// The game files to keep consistent: those of the data directory, and the current one wherever
// it was opened from.
std::vector<std::string> GameFilesToRepair(const FileSet& files, const std::string& current) {
    std::vector<std::string> found = GameFilesIn(files.dataDir);
    if (!current.empty() && std::find(found.begin(), found.end(), current) == found.end()) {
        found.push_back(current);
    }
    return found;
}

}  // namespace

// Removes references to the deleted table or game from every game file first, and from the running
// machine last. When a whole game goes, files that name it are switched to the default game; when
// one table goes, only an active table equal to it is reset to 0.
void PayTableManager::RepairGameFilesAfterDelete(bool wholeGame, int deleted) {
    const std::string& name = gameName_;
    for (const std::string& file : GameFilesToRepair(files_, play_.files.gameFile)) {
        const std::string fileGame = store_.GetString("main", "GameName", "", kTextChars, file);
        if (wholeGame) {
            if (SameName(fileGame, name)) {
                store_.WriteString("main", "GameName", kDefaultGame, file);
                store_.WriteInt("main", "GameID", kDefaultGameId, file);
            }
            store_.DeleteKey(kActiveTbl, name, file);
            for (int t = 0; t <= kMaxTableIndex; ++t) store_.DeleteSection(Section(name, t), file);
        } else {
            // The default of -1 matches no table, so a file without an entry for this game does
            // not gain one.
            if (store_.GetInt(kActiveTbl, name, -1, file) == deleted) {
                store_.WriteString(kActiveTbl, name.c_str(), "0", file);
            }
            store_.DeleteSection(Section(name, deleted), file);
        }
    }
    // A machine playing another game needs no change.
    if (!SameName(play_.ident.gameName, name)) return;
    if (wholeGame) {
        // The default game resumes at the active table recorded in the current game file; a
        // negative entry is read as table 0.
        playMachine_.SetIdentity(
            kDefaultGameId, kDefaultGame,
            std::max(0, store_.GetInt(kActiveTbl, kDefaultGame, 0, play_.files.gameFile)));
    } else if (play_.ident.activeTable == deleted) {
        playMachine_.SetActiveTable(0);
    }
}

// Works on the game's stored name, not on edits in the form. It moves all sections first, then
// updates the user slot, the machine and finally its own state.
bool PayTableManager::RenameGame() {
    if (!Validate()) return false;
    const int id = PlayableGameId(play_, gameName_);
    if (id < kFirstUserGameId) {
        prompter_.Message("You can not rename a pre-defined game", "Error", MessageIcon::kStop);
        return false;
    }
    std::string newName;
    // Asks until a name is acceptable or the user cancels, starting from the present name each
    // time. A name whose table 0 has pay lines is refused, and that includes the present name left
    // unchanged.
    for (;;) {
        newName = gameName_;
        if (!prompter_.RenameGame(newName)) return false;
        if (const std::string problem = GameNameProblem(newName); !problem.empty()) {
            prompter_.Message(problem, kInputError, MessageIcon::kStop);
            continue;
        }
        if (HasPayLines(newName, 0)) {
            prompter_.Message("\"" + newName + "\" already exists", kInputError,
                              MessageIcon::kStop);
            continue;
        }
        break;
    }
    const std::string oldName = gameName_;
    RenameEverywhere(oldName, newName);
    store_.WriteString(kUserGames, std::to_string(id - (kFirstUserGameId - 1)).c_str(),
                       (std::to_string(id) + "," + newName).c_str(), files_.settingsFile);
    // Compared with the old name, as the machine has not been told of the new one yet.
    if (SameName(play_.ident.gameName, oldName)) playMachine_.SetGameName(newName);
    gameName_ = newName;
    form.name.text = newName;
    // The old section no longer exists, and PrevTbl and NextTbl read their links from this name.
    shownSection_ = Section(newName, tableIndex_);
    return true;
}

void PayTableManager::RenameEverywhere(const std::string& oldName, const std::string& newName) {
    // Every table, and every analysis of one, moves: a section left under the old name would
    // belong to a later game of that name.
    const auto move = [&](const std::string& from, const std::string& to, const std::string& file) {
        // Nothing to move means the target is left alone. Otherwise the target is emptied first,
        // so that leftovers there cannot mix with the moved section.
        if (store_.GetSection(from, file).empty()) return;
        store_.DeleteSection(to, file);
        store_.RenameSection(from, to, file);
    };
    const auto renameAll = [&](const std::string& file) {
        for (int t = 0; t <= kMaxTableIndex; ++t)
            move(Section(oldName, t), Section(newName, t), file);
    };
    renameAll(files_.settingsFile);
    renameAll(files_.analysesFile);
    // Rounds sections have names built by RoundsSectionOf, which renameAll does not cover.
    for (int t = 0; t <= kMaxTableIndex; ++t) {
        move(RoundsSectionOf(Section(oldName, t)), RoundsSectionOf(Section(newName, t)),
             files_.analysesFile);
    }
    for (const std::string& file : GameFilesToRepair(files_, play_.files.gameFile)) {
        const std::string fileGame = store_.GetString("main", "GameName", "", kTextChars, file);
        if (SameName(fileGame, oldName)) {
            store_.WriteString("main", "GameName", newName.c_str(), file);
        }
        const std::string active = store_.GetString(kActiveTbl, oldName, kAbsent, kTextChars, file);
        // The active table's number moves to the new key as it is. Without this test the marker
        // for a missing key would be stored as a value.
        if (active != kAbsent) {
            store_.DeleteKey(kActiveTbl, oldName, file);
            store_.WriteString(kActiveTbl, newName.c_str(), active.c_str(), file);
        }
        renameAll(file);
    }
}

// Moves to the table before the one on display and reloads the form from the store, so unsaved
// edits are dropped without a question. Table 0 heads the chain and has nothing before it.
bool PayTableManager::PrevTbl() {
    if (tableIndex_ <= 0) return false;
    const int prev = store_.GetInt(shownSection_, "PrevIndex", -1, files_.settingsFile);
    if (!IsLink(prev)) return false;
    tableIndex_ = prev;
    // Comes before LoadForm, because clearing a built-in game uses the line count of the table
    // being left, which LoadForm replaces.
    ClearForm(false, false);
    LoadForm(gameName_, tableIndex_, true);
    return true;
}

// The counterpart of PrevTbl; a missing link or -1 ends the chain and leaves the form as it is.
bool PayTableManager::NextTbl() {
    const int next = store_.GetInt(shownSection_, "NextIndex", -1, files_.settingsFile);
    if (!IsLink(next)) return false;
    tableIndex_ = next;
    ClearForm(false, false);
    LoadForm(gameName_, tableIndex_, true);
    return true;
}

// Copies table 0 of the chosen game into the form while the edited game keeps its name and
// identity. Nothing is stored until a save, and since the index goes to 0, that save starts from
// table 0 of the edited game.
bool PayTableManager::LoadTemplate() {
    std::string name = gameName_;
    if (!prompter_.SelectGame(SelectableGames(play_), name)) return false;
    ClearForm(true, false);
    tableIndex_ = 0;
    LoadForm(name, 0, false);
    return true;
}

// Switches the editor to another existing game, opening the table that the current game file
// records as active, or table 0 if there is none or it is out of range.
bool PayTableManager::ChangeGame() {
    std::string name = gameName_;
    if (!prompter_.SelectGame(SelectableGames(play_), name)) return false;
    isNew_ = false;
    gameName_ = name;
    gameId_ = PlayableGameId(play_, name);
    const int active = store_.GetInt(kActiveTbl, name, 0, play_.files.gameFile);
    tableIndex_ = IsLink(active) ? active : 0;
    // Comes before clearing and loading, as both depend on whether the new game is a user game.
    SetIdentity(gameId_);
    // A full clear is needed: for a built-in game the partial one would leave the previous game's
    // type, wilds and descriptions in the form.
    ClearForm(true, true);
    form.name.text = name;
    LoadForm(name, tableIndex_, true);
    // The same three commands the constructor switches off for a built-in game; here they can also
    // come back on.
    form.loadTemplateEnabled = isUserGame_;
    form.deleteEnabled = isUserGame_;
    form.renameEnabled = isUserGame_;
    return true;
}

}  // namespace quintor

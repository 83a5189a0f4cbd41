#include "document/file_set.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "document/command_ids.h"
#include "document/game_tables.h"
#include "game/game_catalogue.h"
#include "game_analysis/strategy_cache.h"
#include "play/game_names.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMain = "main";
constexpr const char* kUserGames = "User Games";
constexpr const char* kTablesVersion = "TablesVer";
constexpr int kValueChars = 256;
constexpr std::size_t kMaxSectionCopy = 8191;  // the most of an old section carried across
constexpr std::size_t kMaxNameChars = 80;
constexpr int kMaxTableIndex = 255;  // the pay table manager gives a game tables 0..255
// A default no stored value can equal, to tell an absent key from an empty one.
constexpr std::string_view kAbsent = "\x01";

bool IsReadableFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

void Remove(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

bool Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Puts a shipped file in place: renamed beside the program, copied into a separate data directory.
void PlaceShipped(const FileSet& files, const char* shippedName, const std::string& target) {
    const std::string from = files.InProgramDir(shippedName);
    if (!IsReadableFile(from)) return;
    if (files.copyShipped) {
        std::error_code ec;
        fs::copy_file(from, target, fs::copy_options::overwrite_existing, ec);
    } else {
        Rename(from, target);
    }
}

std::string ReplaceTabs(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ';');
    return text;
}

bool HasKey(ProfileFile& store, const std::string& section, const char* key,
            const std::string& file) {
    return store.GetString(section, key, kAbsent, kValueChars, file) != kAbsent;
}

// The user games of the settings file, by the name from the sixth character of each slot's value.
std::vector<std::string> UserGameNames(ProfileFile& store, const std::string& settings) {
    std::vector<std::string> names;
    for (int n = 1; n <= kUserGameSlots; ++n) {
        const std::string value =
            store.GetString(kUserGames, std::to_string(n), "", kValueChars, settings);
        if (value.size() > 5) names.push_back(value.substr(5));
    }
    return names;
}

void FirstRun(const FileSet& files) {
    PlaceShipped(files, kShippedSettingsName, files.settingsFile);
    // A game or analysis file already there belongs to the player (the settings file alone may
    // have gone missing): it is kept rather than replaced by the shipped empty one. An empty game
    // file holds nothing of the player's (a start without shipped files makes one to save into).
    std::error_code ec;
    if (!Exists(files.defaultGameFile) || fs::file_size(files.defaultGameFile, ec) == 0) {
        PlaceShipped(files, kShippedGameName, files.defaultGameFile);
    }
    if (!Exists(files.analysesFile)) PlaceShipped(files, kShippedAnalysesName, files.analysesFile);
}

// Carries the current game file, the user games and their first tables from the old settings file.
// Everything is read from the old file first, then written: each change of file in the store writes
// the file it held back to disk.
void CarrySettings(ProfileFile& store, const FileSet& files, const std::string& oldSettings) {
    struct UserGame {
        int slot;
        std::string name;
        std::string table;  // the old definition section, empty when it had no pay lines
    };
    const std::string currGame =
        store.GetString(kMain, "CurrGame", files.defaultGameFile, kValueChars, oldSettings);
    std::vector<UserGame> games;
    for (int n = 1; n <= kUserGameSlots; ++n) {
        const std::string value =
            store.GetString(kUserGames, std::to_string(n), "", kValueChars, oldSettings);
        if (value.size() <= 4) continue;
        UserGame g{n, value.substr(4, kMaxNameChars), {}};
        if (store.GetInt(g.name, "Paylines", 0, oldSettings) != 0) {
            g.table = store.GetSection(g.name, oldSettings);
            if (g.table.size() > kMaxSectionCopy) g.table.resize(kMaxSectionCopy);
        }
        games.push_back(std::move(g));
    }

    const std::string& ini = files.settingsFile;
    store.WriteString(kMain, "CurrGame", currGame.c_str(), ini);
    for (const UserGame& g : games) {
        const std::string slot = std::to_string(cmd::kFirstUserGame - 1 + g.slot) + "," + g.name;
        store.WriteString(kUserGames, std::to_string(g.slot).c_str(), slot.c_str(), ini);
        if (g.table.empty()) continue;
        const std::string table = g.name + "(0)";
        store.WriteSection(table, g.table, ini);
        store.WriteString(table.c_str(), "NextIndex", "-1", ini);
        store.WriteString(table.c_str(), "PrevIndex", "-1", ini);
        store.WriteString(table.c_str(), "Type", "1", ini);
    }
    store.Flush();
}

// Carries the analyses of the user games' first tables into the new analysis file.
void CarryAnalyses(ProfileFile& store, const FileSet& files, const std::string& oldAnalyses) {
    struct Carried {
        std::string section, text, nothing;
    };
    std::vector<Carried> carried;
    for (const std::string& name : UserGameNames(store, files.settingsFile)) {
        const std::string section = name + "(0)";
        const std::string er = store.GetString(section, "ER", kAbsent, kValueChars, oldAnalyses);
        if (er == kAbsent || er == "0") continue;
        carried.push_back({section, ReplaceTabs(store.GetSection(section, oldAnalyses)),
                           "0;" + ReplaceTabs(store.GetString(section, "Nothing", "",
                                                              kMaxSectionCopy + 1, oldAnalyses))});
    }
    for (const Carried& c : carried) {
        store.WriteSection(c.section, c.text, files.analysesFile);
        store.WriteString(c.section.c_str(), "Nothing", c.nothing.c_str(), files.analysesFile);
    }
    store.Flush();
}

// A statistics section of the previous version was named after the game alone; now it carries the
// table index, and the active table of every game is the first.
void MoveToFirstTable(ProfileFile& store, const std::string& name, const std::string& file) {
    store.RenameSection(name, name + "(0)", file);
    store.DeleteKey(name + "(0)", "FirstError", file);
}

void UpgradeGameFile(const PokerGame& game, const std::string& file,
                     const std::vector<std::string>& builtInNames,
                     const std::vector<std::string>& userNames) {
    ProfileFile& store = *game.files.store;
    const std::string name =
        store.GetString(kMain, "GameName", "Jacks or Better", kMaxNameChars + 1, file);
    const int id = PlayableGameId(game, name);  // reads the settings file
    store.WriteInt(kMain, "GameID", id, file);

    for (const std::string& builtIn : builtInNames) {
        store.WriteString("ActiveTbl", builtIn.c_str(), "0", file);
        if (HasKey(store, builtIn, "CreditsPlayed", file)) MoveToFirstTable(store, builtIn, file);
    }
    for (const std::string& user : userNames) {
        if (!HasKey(store, user, "CreditsPlayed", file)) continue;
        store.WriteString("ActiveTbl", user.c_str(), "0", file);
        MoveToFirstTable(store, user, file);
    }
    // Three games were renamed since the previous version.
    store.RenameSection("Bonus 5 Aces Poker", "5 Aces Bonus Poker(0)", file);
    store.RenameSection("Double Double 5 Aces Poker", "5 Aces Double Double Poker(0)", file);
    store.RenameSection("Pick 'Em Poker", "Pick Em Poker(0)", file);
    store.Flush();
}

MigrateResult Upgrade(const PokerGame& game, const FileSet& files) {
    ProfileFile& store = *game.files.store;
    // Without the shipped settings file there is nothing to upgrade to, and moving the player's
    // file aside would leave the program without one: the old file stays as it is.
    if (!IsReadableFile(files.InProgramDir(kShippedSettingsName))) return MigrateResult::kNothing;

    ReleaseStoreCache(store);  // the files below change under the store's name for them
    const std::string oldSettings = files.InDataDir(kOldSettingsName);
    Remove(oldSettings);
    if (!Rename(files.settingsFile, oldSettings)) return MigrateResult::kNothing;
    PlaceShipped(files, kShippedSettingsName, files.settingsFile);
    CarrySettings(store, files, oldSettings);

    if (IsReadableFile(files.InProgramDir(kShippedAnalysesName))) {
        ReleaseStoreCache(store);
        const std::string oldAnalyses = files.InDataDir(kOldAnalysesName);
        Remove(oldAnalyses);
        Rename(files.analysesFile, oldAnalyses);
        PlaceShipped(files, kShippedAnalysesName, files.analysesFile);
        CarryAnalyses(store, files, oldAnalyses);
    }

    // The names are looked up once: each lookup reads the settings file, and alternating between it
    // and a game file would write the game file back every time.
    std::vector<std::string> builtInNames;
    for (int id = cmd::kFirstBuiltInGame; id <= cmd::kLastBuiltInGame; ++id) {
        std::string name = IdToName(game, id);
        if (!name.empty()) builtInNames.push_back(std::move(name));
    }
    const std::vector<std::string> userNames = UserGameNames(store, files.settingsFile);
    for (const std::string& file : GameFilesIn(files.dataDir)) {
        UpgradeGameFile(game, file, builtInNames, userNames);
    }
    return MigrateResult::kUpgrade;
}

// The lines of a section text without blank lines and the chain links, which the player's own
// tables change.
std::vector<std::string> TableLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::string_view key = line.substr(0, line.find('='));
        if (line.empty() || key == "NextIndex" || key == "PrevIndex") continue;
        lines.emplace_back(line);
    }
    return lines;
}

std::string TableSection(const std::string& game, int index) {
    return game + "(" + std::to_string(index) + ")";
}

// The indices of a game's tables in the settings file, in the order of the chain from table 0.
std::vector<int> ChainOf(ProfileFile& store, const std::string& game, const std::string& file) {
    std::vector<int> chain;
    for (const GameTableEntry& t : GameTableChain(store, file, game)) chain.push_back(t.index);
    return chain;
}

}  // namespace

std::string CopyPlayersFiles(const std::string& from, const FileSet& files) {
    std::error_code ec;
    if (fs::exists(files.settingsFile, ec)) return {};  // copied at an earlier start
    std::vector<std::string> names = {kSettingsFileName, kAnalysesFileName, "Strategy Cards.ini"};
    for (const std::string& game : GameFilesIn(from)) {
        names.push_back(fs::path(game).filename().string());
    }
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        const std::string source = from + "/" + name;
        if (!IsReadableFile(source)) continue;
        if (!fs::copy_file(source, files.InDataDir(name), fs::copy_options::skip_existing, ec) &&
            ec) {
            failed.push_back(name);
        }
    }
    // The current game file moves with the others when it was one of them.
    ProfileFile store;
    const std::string current =
        store.GetString(kMain, "CurrGame", "", kValueChars, files.settingsFile);
    if (!current.empty() && fs::path(current).parent_path() == fs::path(from)) {
        store.WriteString(kMain, "CurrGame",
                          files.InDataDir(fs::path(current).filename().string()).c_str(),
                          files.settingsFile);
    }
    if (!store.Flush()) failed.push_back(kSettingsFileName);
    std::string notice = "Quintor cannot write in \"" + from +
                         "\", which holds your files (your credits, games and statistics). It "
                         "copied them to \"" +
                         files.dataDir + "\" and keeps them there from now on; the files in \"" +
                         from + "\" are left as they were.";
    if (!failed.empty()) {
        notice += " These could not be copied:";
        for (const std::string& name : failed) notice += " \"" + name + "\"";
        notice += ".";
    }
    return notice;
}

std::vector<std::string> GameFilesIn(const std::string& dir) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".qgm") found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());  // a fixed order, whatever the directory gives
    return found;
}

bool IsWritableDirectory(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir, ec) && access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string ChooseDataDirectory(const std::string& programDir, const std::string& userDataDir) {
    if (IsWritableDirectory(programDir) || userDataDir.empty()) return programDir;
    std::error_code ec;
    fs::create_directories(userDataDir, ec);
    return fs::is_directory(userDataDir, ec) ? userDataDir : programDir;
}

FileSet MakeFileSet(const std::string& programDir, const std::string& dataDir) {
    FileSet files;
    files.programDir = programDir;
    files.dataDir = dataDir;
    files.settingsFile = files.InDataDir(kSettingsFileName);
    files.defaultGameFile = files.InDataDir(kDefaultGameFileName);
    files.analysesFile = files.InDataDir(kAnalysesFileName);
    std::error_code ec;
    const bool same = programDir == dataDir || fs::equivalent(programDir, dataDir, ec);
    files.copyShipped = !same;
    return files;
}

FileSet LocateFileSet(const std::string& exeDir, const std::string& installedShippedDir,
                      const std::string& userDataDir) {
    const auto holds = [](const std::string& dir, const char* name) {
        return !dir.empty() && IsReadableFile(dir + "/" + name);
    };
    const bool besideProgram =
        holds(exeDir, kSettingsFileName) || holds(exeDir, kShippedSettingsName);
    if (besideProgram || userDataDir.empty() || !holds(installedShippedDir, kShippedSettingsName)) {
        FileSet files = MakeFileSet(exeDir, ChooseDataDirectory(exeDir, userDataDir));
        if (files.copyShipped && holds(exeDir, kSettingsFileName)) {
            files.notice = CopyPlayersFiles(exeDir, files);
        }
        return files;
    }
    std::error_code ec;
    fs::create_directories(userDataDir, ec);
    FileSet files = MakeFileSet(installedShippedDir, userDataDir);
    files.copyShipped = true;
    return files;
}

bool ReleaseStoreCache(ProfileFile& store) {
    const bool written = store.Flush();
    store.Release();
    return written;
}

void PlaceShippedCards(const FileSet& files) {
    if (!files.copyShipped) return;
    const std::string from = files.InProgramDir(kShippedCardsName);
    const std::string to = files.InDataDir(kShippedCardsName);
    if (!IsReadableFile(from)) return;
    const auto contents = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::error_code ec;
    if (Exists(to) && fs::file_size(from, ec) == fs::file_size(to, ec) &&
        contents(from) == contents(to)) {
        return;
    }
    // Through a temporary name, so a half-copied file is never read as the shipped cards.
    const std::string part = to + ".part";
    if (fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec) && !Rename(part, to)) {
        Remove(part);
    }
}

int RefreshBuiltInTables(const PokerGame& game, const FileSet& files) {
    if (game.files.store == nullptr) return 0;
    ProfileFile& store = *game.files.store;
    const std::string shipped = files.InProgramDir(kShippedSettingsName);
    const std::string& ini = files.settingsFile;
    if (!IsReadableFile(shipped) || !IsReadableFile(ini)) return 0;
    const int version = store.GetInt(kMain, kTablesVersion, 1, shipped);
    if (version <= store.GetInt(kMain, kTablesVersion, 1, ini)) return 0;

    // Everything is read from each file in turn: each change of file in the store writes the file
    // it held back to disk.
    struct Table {
        std::string game;
        int shippedIndex = 0;
        std::string text, analysis;
        std::string placed;  // the section it was written to in the settings file, "" when kept
    };
    std::vector<Table> tables;
    for (const BuiltInGame& g : kBuiltInGames) {
        // Table 0 and the further tables of its chain in the shipped file.
        std::vector<int> seen;
        for (int index = 0; index >= 0 && index <= kMaxTableIndex &&
                            std::find(seen.begin(), seen.end(), index) == seen.end();) {
            seen.push_back(index);
            std::string text = store.GetSection(TableSection(g.name, index), shipped);
            if (text.empty()) break;
            tables.push_back({g.name, index, std::move(text), {}, {}});
            index = store.GetInt(TableSection(g.name, index), "NextIndex", -1, shipped);
        }
    }
    const std::string shippedAnalyses = files.InProgramDir(kShippedAnalysesName);
    if (IsReadableFile(shippedAnalyses)) {
        for (Table& t : tables) {
            t.analysis = store.GetSection(TableSection(t.game, t.shippedIndex), shippedAnalyses);
        }
    }

    int replaced = 0;
    for (Table& t : tables) {
        if (t.shippedIndex == 0) {
            const std::string section = TableSection(t.game, 0);
            if (TableLines(store.GetSection(section, ini)) == TableLines(t.text)) continue;
            const std::string next = store.GetString(section, "NextIndex", "-1", kValueChars, ini);
            store.WriteSection(section, t.text, ini);
            store.WriteString(section.c_str(), "NextIndex", next.c_str(), ini);
            t.placed = section;
            ++replaced;
            continue;
        }
        // A further table the player's chain does not hold yet goes at the end of the chain: at
        // its shipped index when that is free, else at the first free one after the chain's last,
        // so that none of the player's own tables (their statistics and results) is overwritten.
        const std::vector<int> chain = ChainOf(store, t.game, ini);
        const bool held = std::any_of(chain.begin(), chain.end(), [&](int index) {
            return TableLines(store.GetSection(TableSection(t.game, index), ini)) ==
                   TableLines(t.text);
        });
        if (held || chain.empty()) continue;
        const auto taken = [&](int index) {
            return !store.GetSection(TableSection(t.game, index), ini).empty();
        };
        int index = t.shippedIndex;
        if (taken(index)) {
            index = chain.back() + 1;
            while (index <= kMaxTableIndex && taken(index)) ++index;
            if (index > kMaxTableIndex) continue;
        }
        t.placed = TableSection(t.game, index);
        store.WriteSection(t.placed, t.text, ini);
        store.WriteInt(t.placed, "PrevIndex", chain.back(), ini);
        store.WriteInt(t.placed, "NextIndex", -1, ini);
        store.WriteInt(TableSection(t.game, chain.back()), "NextIndex", index, ini);
        ++replaced;
    }
    store.WriteInt(kMain, kTablesVersion, version, ini);
    store.Flush();
    // Results of the old tables would show figures of games no longer played; a table placed at
    // another index than its shipped one takes its shipped results there.
    for (const Table& t : tables) {
        if (t.placed.empty()) continue;
        if (t.analysis.empty()) {
            store.DeleteSection(t.placed, files.analysesFile);
        } else {
            store.WriteSection(t.placed, t.analysis, files.analysesFile);
        }
    }
    store.Flush();
    return replaced;
}

MigrateResult Migrate(const PokerGame& game, const FileSet& files) {
    if (game.files.store == nullptr) return MigrateResult::kNothing;
    if (!IsReadableFile(files.settingsFile)) {
        ReleaseStoreCache(*game.files.store);
        FirstRun(files);
        return MigrateResult::kFirstRun;
    }
    return Upgrade(game, files);
}

}  // namespace quintor

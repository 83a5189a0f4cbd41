#pragma once

// The files the program keeps, where they live, and how the shipped files come into place on the
// first run and on an upgrade from the previous version.
//
// Where the files live (the program's behaviour on Linux): beside the program when the program's
// directory is writable (a build tree, an unpacked folder), so that the program and quintor-cli
// share one data directory; otherwise (an installed program) in the user's application-data
// directory, which the desktop side passes in. In the first case the shipped ".114" files are
// renamed into place; in the second they are copied, so the installed program stays whole.

#include <string>
#include <vector>

namespace quintor {

class ProfileFile;
struct PokerGame;

inline constexpr const char* kSettingsFileName = "Quintor.ini";
inline constexpr const char* kDefaultGameFileName = "Default.qgm";
inline constexpr const char* kAnalysesFileName = "Game Analyses.ini";
inline constexpr const char* kShippedSettingsName = "Quintor.114";
inline constexpr const char* kShippedGameName = "Default.114";
inline constexpr const char* kShippedAnalysesName = "Game Analyses.114";
inline constexpr const char* kOldSettingsName = "Quintor.old";
inline constexpr const char* kOldAnalysesName = "Game Analyses.old";

struct FileSet {
    std::string programDir;       // where the shipped ".114" files are
    std::string dataDir;          // where the settings, game and analysis files are kept
    std::string settingsFile;     // dataDir/Quintor.ini
    std::string defaultGameFile;  // dataDir/Default.qgm
    std::string analysesFile;     // dataDir/Game Analyses.ini
    bool copyShipped = false;     // the shipped files stay where they are (another directory)
    // What the player is to be told about where the files are (empty: nothing): the player's
    // files found in a folder the program cannot write, and copied to the data directory.
    std::string notice;

    std::string InProgramDir(const std::string& name) const { return programDir + "/" + name; }
    std::string InDataDir(const std::string& name) const { return dataDir + "/" + name; }
};

// True when files can be created in dir.
bool IsWritableDirectory(const std::string& dir);

// The data directory: programDir when it is writable, otherwise userDataDir (created when
// missing). Falls back to programDir when userDataDir is empty or cannot be created, so the program
// still starts (and says so when it cannot write).
std::string ChooseDataDirectory(const std::string& programDir, const std::string& userDataDir);

// The file set of a program directory and a data directory.
FileSet MakeFileSet(const std::string& programDir, const std::string& dataDir);

// The file set of the program started from exeDir. An installed program finds its shipped files
// in installedShippedDir (the program's share folder), not beside itself: it keeps its files in
// userDataDir (created when missing) and copies the shipped files there, and never writes to its
// installed folders, even when it could (run as root). Any other program (a build tree, an
// unpacked folder: exeDir holds the settings file or the shipped one, or installedShippedDir has
// no shipped settings file) keeps its files by ChooseDataDirectory. When that leaves a folder
// holding the player's files because it cannot be written (a read-only folder), the player's files
// (settings, game, analysis and strategy card files) are copied to the data directory, unless it
// holds a settings file already, the current game file recorded in the copy is moved with them,
// and the notice says so; the files in the read-only folder are left as they are.
FileSet LocateFileSet(const std::string& exeDir, const std::string& installedShippedDir,
                      const std::string& userDataDir);

// Copies the player's files from the folder `from` into files.dataDir when it holds no settings
// file yet, pointing CurrGame at the copy of the current game file; returns what to tell the
// player ("" when nothing was copied).
std::string CopyPlayersFiles(const std::string& from, const FileSet& files);

enum class MigrateResult {
    kNothing,   // nothing to do, or the shipped settings file is missing
    kFirstRun,  // no settings file: the shipped files were put in place
    kUpgrade    // a settings file of the previous version was upgraded
};

// Runs when the settings file's "main"/Ver is 0 or missing. First run: the three shipped files go
// into place (renamed, or copied when copyShipped). Upgrade: the previous settings and analysis
// files are kept as "Quintor.old" and "Game Analyses.old", the shipped ones take their places, and
// the current game file, the user games, their first tables and analyses and the statistics
// sections of every game file in the data directory are carried across. Failed renames and
// deletions are not reported.
//
// game supplies the file store and the catalogue lookups; its settingsFile must be
// files.settingsFile.
MigrateResult Migrate(const PokerGame& game, const FileSet& files);

// Brings corrected and new built-in tables to a player's settings file. The shipped settings file
// carries the version of the built-in games' tables ("main"/TablesVer, 1 when absent); when the
// shipped file beside the program holds a higher version than the settings file, table 0 of every
// built-in game that differs from the shipped one is replaced by it, keeping the section's
// NextIndex (the player's own tables of the game stay linked), and every further table of a
// built-in game's shipped chain that the player's chain does not hold (the same keys, links
// aside) is added at the end of the player's chain: at its shipped index when that is free, else
// at the first free index after the chain's last table, so that no table of the player's is
// overwritten. The analysis results of each table replaced or added are replaced by the shipped
// ones (deleted when none are shipped), and the settings file takes the new version. The player
// cannot change a built-in game's table 0, so such a table holds only shipped data; the player's
// own tables, user games and statistics are left as they are. Returns the number of tables
// replaced or added.
int RefreshBuiltInTables(const PokerGame& game, const FileSet& files);

// The shipped strategy cards ("Strategy Cards.114") are read where they are, in the data directory:
// a data directory apart from the program takes a copy at each start when the program's differs
// (a new version ships new cards). The player's own cards are in another file, never touched here.
void PlaceShippedCards(const FileSet& files);

// The game files (".qgm", any letter case) of a directory, in name order.
std::vector<std::string> GameFilesIn(const std::string& dir);

// Makes the store write back and drop the file it holds in memory, so that a file replaced on disk
// is read afresh. Returns the write-back result.
bool ReleaseStoreCache(ProfileFile& store);

}  // namespace quintor

#include "cli/data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "document/file_set.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor::cli {

namespace fs = std::filesystem;

namespace {

fs::path ProgramDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

bool HoldsSettings(const fs::path& dir) {
    std::error_code ec;
    return fs::exists(dir / "Quintor.ini", ec) || fs::exists(dir / "Quintor.114", ec);
}

fs::path UserDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "Quintor";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "Quintor";
    }
    return ProgramDir();
}

// An installed tool (its shipped files in the share folder) started before the desktop program
// ever ran: the shipped files are copied into the user's data directory as the desktop program's
// first start copies them, so that what the tool writes (analysis results, its lock) goes there and
// never into the installed folders.
void PlaceInstalledFiles(const fs::path& program, const fs::path& user) {
    std::error_code ec;
    if (user == program || fs::exists(user / kSettingsFileName, ec)) return;
    const fs::path shipped = (program / QUINTOR_INSTALLED_DATA_DIR).lexically_normal();
    const FileSet files = LocateFileSet(program.string(), shipped.string(), user.string());
    if (files.dataDir != user.string()) return;
    ProfileFile store;
    Machine machine;
    const PokerGame& game = machine.View();
    machine.UseFiles(&store, files.settingsFile, "");
    Migrate(game, files);
    PlaceShippedCards(files);
}

}  // namespace

std::string ResolveDataDir(const std::string& given) {
    if (!given.empty()) return given;
    const fs::path program = ProgramDir();
    if (HoldsSettings(program)) return program.string();
    const fs::path user = UserDataDir();
    PlaceInstalledFiles(program, user);
    return user.string();
}

std::string SettingsFileIn(const std::string& dataDir) {
    const fs::path dir(dataDir);
    std::error_code ec;
    if (fs::exists(dir / "Quintor.ini", ec)) return (dir / "Quintor.ini").string();
    return (dir / "Quintor.114").string();
}

}  // namespace quintor::cli

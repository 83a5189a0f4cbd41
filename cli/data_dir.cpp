#include "cli/data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

}  // namespace

std::string ResolveDataDir(const std::string& given) {
    if (!given.empty()) return given;
    const fs::path program = ProgramDir();
    if (HoldsSettings(program)) return program.string();
    return UserDataDir().string();
}

std::string SettingsFileIn(const std::string& dataDir) {
    const fs::path dir(dataDir);
    std::error_code ec;
    if (fs::exists(dir / "Quintor.ini", ec)) return (dir / "Quintor.ini").string();
    // An installed tool before the desktop program's first run: the shipped file in the share
    // folder, read only.
    const fs::path installed = ProgramDir() / QUINTOR_INSTALLED_DATA_DIR / "Quintor.114";
    if (!fs::exists(dir / "Quintor.114", ec) && fs::exists(installed, ec)) {
        return installed.lexically_normal().string();
    }
    return (dir / "Quintor.114").string();
}

}  // namespace quintor::cli

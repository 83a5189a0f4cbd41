/*
 * Prints the skill records that a game file holds for one game and table. The game file is settled
 * first, because the machine is opened on it together with the settings file, and only then can
 * the game be looked up and selected. Each failure returns 1 with a message before anything goes
 * to out.
 */
#include "cli/skill_command.h"

#include <filesystem>

#include "analysis/analysis_files.h"
#include "cli/game_setup.h"
#include "play/machine.h"
#include "play/skill_text.h"
#include "store/profile_file.h"

namespace quintor::cli {

int RunSkillCommand(const std::string& settingsFile, const SkillCommandOptions& options,
                    std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::exists(settingsFile, ec)) {
        err << MissingSettingsText(settingsFile);
        return 1;
    }
    ProfileFile store;
    std::string file = options.gameFile;
    // Without --file, the settings' current game file is used, and if none is recorded there,
    // Default.qgm in the data directory.
    if (file.empty()) {
        file = store.GetString("main", "CurrGame", "", 1024, settingsFile);
        if (file.empty()) file = DataDirectoryOf(settingsFile) + "/Default.qgm";
    }
    // A folder of that name is refused as well, not only a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        err << "quintor-cli: no game file \"" << file << "\"\n";
        return 1;
    }
    Machine machine;
    const PokerGame& game = machine.View();
    machine.UseFiles(&store, settingsFile, file);
    std::string name;
    const int id = FindGameByName(game, options.game, name);
    if (id == 0 || name.empty()) {
        err << "quintor-cli: no game named \"" << options.game << "\"\n";
        return 1;
    }
    // A negative table means none was asked for: the game file's entry for this game decides, or
    // table 0 if it has none.
    const int table = options.table >= 0 ? options.table : store.GetInt("ActiveTbl", name, 0, file);
    machine.SelectGame(id, name, table);
    if (game.rules->payTable.payLineCount <= 0) {
        err << "quintor-cli: " << name << " has no pay table " << table << '\n';
        return 1;
    }
    const SkillRecords& skill = game.skill;
    out << "Skill records of " << name << ", table " << table << ", in " << file << "\n\n";
    out << "Misses by rule of the strategy card\n" << RuleTableText(skill.rules) << '\n';
    out << "Luck against skill\n" << LuckText(LuckLines(skill.luck));
    // With no sessions recorded, the heading is left out too.
    if (!skill.sessions.empty()) {
        out << "\nCost against best play per 100 hands, by session\n"
            << SessionsText(skill.sessions);
    }
    return 0;
}

}  // namespace quintor::cli

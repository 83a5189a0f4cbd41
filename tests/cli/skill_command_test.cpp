// quintor-cli skill: the records a game file keeps, printed by rule with luck against skill and
// the sessions, and clear errors.
#include "cli/skill_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/game/temp_files.h"

namespace quintor::cli {
namespace {

const std::string kSettings = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the command against the shipped settings and gathers its exit status and both streams, so a
// test can compare them after the call. The game file is passed apart from the settings: pay
// tables come from one, the player's records from the other.
CommandRun Skill(const std::string& game, int table, const std::string& file) {
    std::ostringstream out, err;
    SkillCommandOptions options;
    options.game = game;
    options.table = table;
    options.gameFile = file;
    const int status = RunSkillCommand(kSettings, options, out, err);
    return {status, out.str(), err.str()};
}

TEST(SkillCommand, PrintsTheRulesCostliestFirstWithLuckAndSessions) {
    testing_files::TempDir dir;
    // The totals hang together: 40 + 100 hands give the 140 that opens Luck, and costs of 0.50 +
    // 3.25 give the 3.75 lost to best play. The damaged rule's 7 hands are in neither sum, so keep
    // these in step when changing a row.
    const std::string file = dir.File("Player.qgm",
                                      "[ActiveTbl]\nDeuces Wild=1\n"
                                      "[Deuces Wild(1)]\n"
                                      "SkillRule0=40,2,0.5000,Four to a royal flush\n"
                                      "SkillRule1=100,30,3.2500,Pair\n"
                                      "SkillRule2=7,7,bad,Damaged\n"
                                      "SkillSession0=1767225600,200,25,3.7500\n"
                                      "Luck=140,160.2500,171.0000,168.1000,171.8500\n");
    // Table -1 leaves the choice to the file, whose ActiveTbl entry names table 1. The name is
    // given in lower case to show that case does not matter.
    const CommandRun run = Skill("deuces wild", -1, file);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Deuces Wild, table 1"), std::string::npos) << run.out;
    // The leading newline ties each match to the start of a row, so the two positions compare row
    // order.
    const std::size_t pair = run.out.find("\nPair ");
    const std::size_t royal = run.out.find("\nFour to a royal flush ");
    ASSERT_NE(pair, std::string::npos) << run.out;
    ASSERT_NE(royal, std::string::npos);
    EXPECT_LT(pair, royal);  // the costlier rule first
    // Pair: 30 of its 100 hands, 30 / 100 = 30.0%.
    EXPECT_NE(run.out.find("30.0%"), std::string::npos);
    EXPECT_EQ(run.out.find("Damaged"), std::string::npos);
    EXPECT_NE(run.out.find("All rules"), std::string::npos);
    EXPECT_NE(run.out.find("Won ($): 160.25\n"), std::string::npos);
    EXPECT_NE(run.out.find("Best play on the same cards ($): 171.00\n"), std::string::npos);
    // 160.25 won less 168.10 for the holds made is -7.85; below, 168.10 less the best holds'
    // 171.85 is -3.75.
    EXPECT_NE(run.out.find("Luck: won less your holds' ($): -7.85\n"), std::string::npos);
    EXPECT_NE(run.out.find("Skill: your holds' less best ($): -3.75\n"),
              std::string::npos);
    // 1767225600 seconds is midnight UTC on 1 January 2026, and 3.75 lost over 200 hands is 1.8750
    // per 100.
    EXPECT_NE(run.out.find("2026-01-01 00:00     200 hands    1.8750 per 100 hands"),
              std::string::npos)
        << run.out;

    // Another table of the same file has no records yet.
    const CommandRun other = Skill("Deuces Wild", 0, file);
    // Having no records is a normal answer, not an error: status 0 and a count of zero.
    ASSERT_EQ(other.status, 0);
    EXPECT_NE(other.out.find("No hands graded yet"), std::string::npos);
    EXPECT_NE(other.out.find("Hands: 0\n"), std::string::npos);
}

TEST(SkillCommand, RefusesWhatIsNotThere) {
    testing_files::TempDir dir;
    const std::string file = dir.File("Player.qgm", "");
    // Each row has one thing wrong. The first two name the file made above, so the game or the
    // table must be what is refused; the last has a valid game and table.
    const struct {
        const char* game;
        int table;
        std::string file;
        const char* says;
    } cases[] = {
        {"No Such Poker", 0, file, "no game named \"No Such Poker\""},
        {"Jacks or Better", 99, file, "has no pay table 99"},
        {"Jacks or Better", 0, dir.Path("Missing.qgm"), "no game file"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Skill(c.game, c.table, c.file);
        EXPECT_EQ(run.status, 1) << c.game;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // A refusal leaves standard output untouched, with the reason on the error stream alone.
        EXPECT_TRUE(run.out.empty());
    }
}

}  // namespace
}  // namespace quintor::cli

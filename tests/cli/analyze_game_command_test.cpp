// quintor-cli analyze-game writes the player's files: never while another copy holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/analyze_game_command.h"
#include "document/data_dir_lock.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor::cli {
namespace {

// The test takes the directory's lock itself and then calls the command in the same process, so
// the lock alone stands for a running program. The refusal has to show in four places: status 1,
// the message, empty standard output and no results file.
TEST(AnalyzeGameCommand, RefusesWhileTheProgramRunsOnTheSameFiles) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    // Declared at the test's own scope, so the lock is still held while the command runs and
    // through the checks after it.
    DataDirLock running;
    // Fatal on failure: without the lock the run below would meet nothing to refuse, and its later
    // failures would mislead.
    ASSERT_EQ(running.TryLock(dir.Path("")), DataDirLock::Result::kAcquired);

    AnalyzeGameOptions options;
    options.game = "Jacks or Better";
    std::ostringstream out, err, progress;
    EXPECT_EQ(RunAnalyzeGameCommand(settings, options, out, err, progress, false), 1);
    // Matched only up to the opening quote, because the path that follows belongs to a temporary
    // directory and differs from run to run.
    EXPECT_NE(err.str().find("quintor-cli: Quintor is running on the files in \""),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("close it first"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
    // Only the settings file was copied in, so a results file here could come from nothing but the
    // refused run.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Game Analyses.ini")));
}

// Sneak Peak Poker, which the whole-game walk cannot analyse, is refused before the lock is taken
// or any file written.
TEST(AnalyzeGameCommand, RefusesSneakPeakPoker) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    AnalyzeGameOptions options;
    options.game = "Sneak Peak Poker";
    // An export is asked for so that the check for a missing Summary file below means something;
    // without the request its absence would prove nothing.
    options.summary = true;
    std::ostringstream out, err, progress;
    EXPECT_EQ(RunAnalyzeGameCommand(settings, options, out, err, progress, false), 1);
    // Compared whole, not searched, so a second message beside the refusal would fail the test
    // too.
    EXPECT_EQ(err.str(), "quintor-cli: Game analysis not available for Sneak Peak Poker.\n");
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(progress.str().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Game Analyses.ini")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Sneak Peak Poker(0) Summary.txt")));
}

// Reads in binary mode so that "\r\n" line ends and zero bytes come back unchanged and two
// contents can be compared byte for byte. A file that cannot be opened gives an empty string, the
// same as an empty file.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A run whose results or export files cannot be written fails, naming each file, and leaves the
// files that were there as they were (an earlier export stays whole; no fragment, no temporary).
TEST(AnalyzeGameCommand, EveryFileNotWrittenIsAFailureAndLeavesTheOldOneWhole) {
    // The ways a write is made to fail. The first three are set up in the directory before the
    // run; the last exists only while the run is under way.
    enum class Harm { kBinaryResults, kResultsAFolder, kSummaryAFolder, kDetailOnAFullDisk };
    struct Case {
        const char* label;
        Harm harm;
        const char* failed;  // the file named
        const char* reason;  // after its name, when the store refused it
    };
    // The reason is joined straight onto the path in the expected message, so it carries its own
    // leading colon. Where it is empty, the message must end right after the path.
    const Case cases[] = {
        {"results file not the store's own", Harm::kBinaryResults, "Game Analyses.ini",
         ": it holds bytes that are not text; it was left as it is"},
        {"results file a folder", Harm::kResultsAFolder, "Game Analyses.ini", ""},
        {"Summary file a folder", Harm::kSummaryAFolder, "Jacks or Better(0) Summary.txt", ""},
        {"Detail file on a full disk", Harm::kDetailOnAFullDisk, "Jacks or Better(0) Detail.txt",
         ""},
    };
    for (const Case& c : cases) {
        testing_files::TempDir dir;
        const std::string settings = dir.Path("Quintor.ini");
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
        const std::string results = dir.Path("Game Analyses.ini");
        const std::string detail = dir.Path("Jacks or Better(0) Detail.txt");
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114",
                                   results);
        // Laid down in every case, not only for the full disk: there it must survive, and in the
        // other cases it must be replaced, which the size check at the end tells apart.
        dir.File("Jacks or Better(0) Detail.txt", "a good earlier export\r\n");
        switch (c.harm) {
            case Harm::kBinaryResults:
                // The length is given because a plain C string would end at the zero byte. The 26
                // bytes are 20 for the section header, 1 for the newline, 3 for "ER=" and the 2
                // that are not text.
                dir.File("Game Analyses.ini", std::string("[Jacks or Better(0)]\nER=\0\x01", 26));
                break;
            case Harm::kResultsAFolder:
                // The copied file has to go first, since a directory cannot be created over a
                // regular file of the same name.
                std::filesystem::remove(results);
                std::filesystem::create_directory(results);
                break;
            case Harm::kSummaryAFolder:
                std::filesystem::create_directory(dir.Path("Jacks or Better(0) Summary.txt"));
                break;
            case Harm::kDetailOnAFullDisk:
                break;
        }
        // Taken after the harm is done, so for the binary case it holds the damaged bytes the run
        // must keep. A folder has no contents to read and gets an empty placeholder, which is not
        // compared later.
        const std::string resultsBefore =
            std::filesystem::is_directory(results) ? "" : Contents(results);

        AnalyzeGameOptions options;
        options.game = "Jacks or Better";
        options.summary = true;
        options.detail = true;
        std::ostringstream out, err, progress;
        // Declared outside the inner block so that the status outlives the disk limit, which is
        // meant to cover the run and not the checks. The limit is 1 << 20, or 1,048,576 bytes, in
        // the full-disk case; the other cases pass through the same code with no limit.
        int status = 0;
        {
            // The Detail file is 9.9 MB; everything else fits.
            const testing_files::FullDiskAt full(
                c.harm == Harm::kDetailOnAFullDisk ? 1 << 20 : RLIM_INFINITY);
            status = RunAnalyzeGameCommand(settings, options, out, err, progress, false);
        }
        EXPECT_EQ(status, 1) << c.label;
        // Equality rather than a search: exactly one file is named, so a failure in one must not
        // be reported for the others as well.
        EXPECT_EQ(err.str(), "quintor-cli: could not write " + dir.Path(c.failed) + c.reason + "\n")
            << c.label;
        // The figures are still printed when a file is lost; only the status and the error text
        // tell of the failure.
        EXPECT_NE(out.str().find("Payout%;"), std::string::npos) << c.label;
        if (c.harm == Harm::kBinaryResults) EXPECT_EQ(Contents(results), resultsBefore) << c.label;
        if (c.harm == Harm::kDetailOnAFullDisk) {
            EXPECT_EQ(Contents(detail), "a good earlier export\r\n") << c.label;
        } else {
            // More than 1,000,000 bytes cannot be the short text planted earlier, so the export
            // was really replaced even though another file failed in the same run.
            EXPECT_GT(std::filesystem::file_size(detail), 1000000u) << c.label;
        }
        // Looks at every name in the directory, since a leftover temporary could belong to any of
        // the files being written.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path(""))) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
                << c.label << ": " << entry.path();
        }
    }
}

// --hands-per-round: one hand prints what a run without it prints; more add the round's variance
// after the Summary lines; a game whose hand is not one hold and one draw, and a count out of
// range, are refused.
TEST(AnalyzeGameCommand, HandsPerRoundAddsTheRoundVarianceWhereARoundIsOneHold) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    // Runs the command with a given round size, overwriting both strings on each call, so the text
    // of one call must be checked before the next. Both streams are handed back even when the
    // status is 1, which the refusals below rely on.
    const auto run = [&](const char* game, int hands, std::string& out, std::string& err) {
        AnalyzeGameOptions options;
        options.game = game;
        options.threads = 2;
        options.handsPerRound = hands;
        std::ostringstream o, e, progress;
        const int status = RunAnalyzeGameCommand(settings, options, o, e, progress, false);
        out = o.str();
        err = e.str();
        return status;
    };
    std::string plain, one, ten, err;
    AnalyzeGameOptions defaults;
    {
        // The round size is left untouched here, while the call below sets it to 1; equal output
        // shows that 1 and the default mean the same.
        defaults.game = "Jacks or Better";
        defaults.threads = 2;
        std::ostringstream o, e, progress;
        ASSERT_EQ(RunAnalyzeGameCommand(settings, defaults, o, e, progress, false), 0) << e.str();
        plain = o.str();
    }
    ASSERT_EQ(run("Jacks or Better", 1, one, err), 0) << err;
    EXPECT_EQ(one, plain);
    ASSERT_EQ(run("Jacks or Better", 10, ten, err), 0) << err;
    // Hands of a round share the deal, so the part within deals grows with the count and the part
    // between deals with its square: 10 x 17.5483 + 100 x 1.9664 = 372.123, which agrees with
    // 372.1217 up to the rounding of the printed parts. Starting the match at the NOTHING row pins
    // the new line directly after it.
    EXPECT_NE(ten.find("\nNOTHING;0;0;5,952,408;75,428,016;14,391,822,516;47,945,502,696;99,356,"
                       "170,980;161,774,876,616;10,872,274,993,896;1:1.83;0.00;0.5405\nRound of "
                       "10 hands;Var 372.1217 in bets of one hand (10 x 17.5483 within deals + "
                       "10^2 x 1.9664 between deals);Payout% 99.5439 as for one hand\n"),
              std::string::npos)
        << ten;
    // Nothing may be put ahead of the Summary. The expected return fits the payout: 2,598,960
    // deals at $1.25 are $3,248,700, and 3,233,882.8213 of that is 99.5439%.
    EXPECT_TRUE(ten.starts_with("Coin;0.25\nER ($);3,233,882.8213\n")) << ten;

    struct Refusal {
        const char* game;
        int hands;
        const char* says;
    };
    // The first two rows are refused for the game although their counts are in range; the last two
    // use an accepted game with the counts just outside each end, 0 and 101.
    for (const Refusal& r : {Refusal{"Pick Em Poker", 3, "Pick Em Poker plays one hand a round"},
                             Refusal{"Dbl Draw Bonus", 5, "plays one hand a round"},
                             Refusal{"Jacks or Better", 101, "from 1 to 100"},
                             Refusal{"Jacks or Better", 0, "from 1 to 100"}}) {
        SCOPED_TRACE(r.says);
        std::string out;
        EXPECT_EQ(run(r.game, r.hands, out, err), 1);
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(r.says), std::string::npos) << err;
    }
}

// One coin: the Summary's figures are those of one coin (the royal pays 250), the bet is said, and
// the shipped five-coin results stay beside them; the bonus rounds' lines follow the Summary.
TEST(AnalyzeGameCommand, ABetBelowFiveCoinsHasItsOwnFiguresAndBonusRoundsAreSaid) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    // Copied under its shipped name only. The test itself does not create "Game Analyses.ini",
    // from which the stored figures are read at the end.
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114",
                               dir.Path("Game Analyses.114"));
    struct Case {
        const char* game;
        int bet;
        std::vector<std::string> lines;  // each printed whole
    };
    // Two figures can be checked by hand. Breaking even at one coin takes 2,598,960 deals x $0.25
    // = $649,740, and the Spin Bonus adds 16.655 / 150 = 11.1033% of the bet.
    const std::vector<Case> cases = {
        {"Jacks or Better",
         1,
         {"Coin;0.25", "Bet;1", "Break Even ($);649,740.0000", "Payout%;98.3735", "Var;4.9268",
          "ROYAL FLUSH;250;"}},
        {"Spin Bonus Poker",
         5,
         {"Payout%;99.5439",
          "Spin Bonus: 11.1033% of the bet more, not in Payout% (starts 1 hand in 150, pays "
          "16.655 bets on average)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        AnalyzeGameOptions options;
        options.game = c.game;
        options.bet = c.bet;
        options.threads = 2;
        std::ostringstream out, err, progress;
        ASSERT_EQ(RunAnalyzeGameCommand(settings, options, out, err, progress, false), 0)
            << err.str();
        // The added newline lets the first printed line match as well, since each search begins
        // with one. Only the start of a line is anchored, so "ROYAL FLUSH;250;" matches whatever
        // the rest of its row holds.
        const std::string text = "\n" + out.str();
        for (const std::string& line : c.lines) {
            EXPECT_NE(text.find("\n" + line), std::string::npos) << line << "\n" << text;
        }
    }
    // The five-coin results came from the shipped file and were left alone.
    ProfileFile store;
    const std::string results = dir.Path("Game Analyses.ini");
    // Both bets share one section and differ by key: five coins use the plain name and one coin
    // the "Bet1" prefix, so neither result overwrites the other.
    EXPECT_EQ(store.GetString("Jacks or Better(0)", "Payout%", "", 40, results), "99.5439");
    EXPECT_EQ(store.GetString("Jacks or Better(0)", "Bet1Payout%", "", 40, results), "98.3735");
}

}  // namespace
}  // namespace quintor::cli

namespace quintor::cli {
namespace {

// --royal: the royal flush pays the meter's whole credits at the coin and the run writes nothing.
// On 9/6 Jacks or Better a meter of $1,220.00 at quarters (4,880 credits) returns 100% and a
// quarter less (4,879 credits) does not, as the break-even search finds; a part of a credit pays
// nothing more. A bet under five coins or an export file is refused.
TEST(AnalyzeGameCommand, RoyalMeterPaysItsCreditsAndWritesNoFile) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114",
                               dir.Path("Game Analyses.ini"));
    // Kept from before the first run and compared after the last, so a change made by any run in
    // between would show.
    const std::string results = Contents(dir.Path("Game Analyses.ini"));
    // A bet of 0 leaves the choice to the command, whose heading then says five coins, as the
    // first-line check below requires.
    const auto run = [&](double royal, int bet, bool summary, std::string& out, std::string& err) {
        AnalyzeGameOptions options;
        options.game = "Jacks or Better";
        options.royal = royal;
        options.bet = bet;
        options.summary = summary;
        options.threads = 2;
        std::ostringstream o, e, progress;
        const int status = RunAnalyzeGameCommand(settings, options, o, e, progress, false);
        out = o.str();
        err = e.str();
        return status;
    };
    struct Case {
        double royal;
        const char* first;
        const char* payout;
    };
    // Credits are the meter divided by the $0.25 coin, rounded down: 1,219.99 / 0.25 = 4,879.96
    // gives 4,879. At 4,000 credits the payout is the game's ordinary 99.5439.
    for (const Case c :
         {Case{1220.0, "Royal flush at a meter of $1,220.00: 4,880 credits", "100.0000"},
          Case{1219.99, "Royal flush at a meter of $1,219.99: 4,879 credits", "99.9995"},
          Case{1000.0, "Royal flush at a meter of $1,000.00: 4,000 credits", "99.5439"}}) {
        std::string out, err;
        ASSERT_EQ(run(c.royal, 0, false, out, err), 0) << err;
        EXPECT_EQ(out.substr(0, out.find(" at five coins")), c.first);
        const std::size_t at = out.find("\nPayout%;");
        ASSERT_NE(at, std::string::npos) << out;
        // The searched text is 9 characters long with its newline, so the figure starts at at + 9
        // and runs to the next line end. That search starts at at + 1 to step over the newline the
        // match began with.
        EXPECT_EQ(out.substr(at + 9, out.find('\n', at + 1) - at - 9), c.payout);
    }
    std::string out, err;
    // Four coins is the nearest bet below the required five. The meter is one accepted above, so
    // the bet alone causes the refusal.
    EXPECT_EQ(run(1220.0, 4, false, out, err), 1);
    EXPECT_NE(err.find("five coins only"), std::string::npos) << err;
    EXPECT_EQ(run(1220.0, 0, true, out, err), 1);
    EXPECT_NE(err.find("writes no file"), std::string::npos) << err;
    EXPECT_EQ(Contents(dir.Path("Game Analyses.ini")), results);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Jacks or Better(0) Summary.txt")));
}

}  // namespace
}  // namespace quintor::cli

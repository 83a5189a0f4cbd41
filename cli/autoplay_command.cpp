/*
 * Plays a run of hands on a machine of its own and prints the statistics as plain text. The
 * command writes a small game file in a private temporary folder, points the machine at it, and
 * lets Machine::Autoplay play while a progress sink carries the percentage out and the Ctrl-C flag
 * in. The panes are then read from the machine's game, so they must come after the run.
 * PaneAsColumns turns their tab-separated lines into aligned columns.
 */
#include "cli/autoplay_command.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <vector>

#include "cli/game_setup.h"
#include "cli/terminal_progress.h"
#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "play/autoplay.h"
#include "play/game_settings.h"
#include "play/machine.h"
#include "play/multi_hand_round.h"
#include "play/poker_game.h"
#include "play/statistics_text.h"
#include "store/profile_file.h"

namespace quintor::cli {

namespace fs = std::filesystem;

namespace {

// A folder of its own under the system's temporary folder, removed with this object.
class PrivateFolder {
  public:
    // Leaves path_ empty when no folder could be made, which the caller must test. mkdtemp
    // replaces the X's inside the buffer it is given, so `pattern` has to be writable and
    // afterwards holds the real name. When the system names no temporary folder, /tmp serves.
    PrivateFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "quintor-autoplay-XXXXXX").string();
        if (ec) pattern = "/tmp/quintor-autoplay-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    // Removal reports through an error code because a destructor must not throw; a folder that
    // cannot be removed is left behind without a message. The empty test keeps a failed creation
    // from removing anything.
    ~PrivateFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // Each folder has one owner: a copy would remove it while the other object still used it.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// Returns at least one part, so front() on the result is valid even for an empty text. A separator
// at the end gives an empty last part: "a\tb\t" splits at tabs into "a", "b" and "".
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + separator.size();
    }
}

std::string HandsText(long hands) {
    return CountText(hands) + (hands == 1 ? " hand" : " hands");
}

}  // namespace

// Works in two passes, since a column's width is known only when its widest figure has been seen.
// Column 0 is the label, set to the left; the others are figures, set to the right.
std::string PaneAsColumns(const std::string& pane) {
    std::vector<std::vector<std::string>> rows;
    std::size_t labelWidth = 28;      // the panes' labels line up with each other
    std::vector<std::size_t> widths;  // of each figure column: 16, or more so figures stay apart
    for (const std::string& line : Split(pane, "\r\n")) {
        rows.push_back(Split(line, "\t"));
        labelWidth = std::max(labelWidth, rows.back().front().size());
        for (std::size_t i = 1; i < rows.back().size(); ++i) {
            // Rows may have different numbers of figures, so the list grows when a longer row
            // appears, and new columns start at 16.
            if (widths.size() < i) widths.resize(i, 16);
            // The two extra characters keep neighbouring figures apart: a figure of 20 characters
            // widens its column to 22, while one of 14 or fewer leaves it at 16.
            widths[i - 1] = std::max(widths[i - 1], rows.back()[i].size() + 2);
        }
    }
    std::ostringstream out;
    for (const auto& row : rows) {
        std::string line = row.front();
        line.resize(labelWidth + 2, ' ');
        for (std::size_t i = 1; i < row.size(); ++i) {
            // Only an empty last cell is skipped. An empty cell in the middle still takes its
            // width, so that the figures after it stay in their columns.
            if (row[i].empty() && i + 1 == row.size()) continue;  // a closing tab
            std::ostringstream cell;
            cell << std::setw(static_cast<int>(widths[i - 1])) << row[i];
            line += cell.str();
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << '\n';
    }
    return out.str();
}

std::string ClockText(double hours) {
    // Written as a negated test so that a NaN also becomes 0, which `hours <= 0.0` would let
    // through.
    if (!(hours > 0.0)) hours = 0.0;
    // Rounds to whole minutes before splitting, so the minutes never show as 60: 0.9999 hours is
    // 59.994 minutes, which becomes 60 and prints as "1:00".
    const auto minutes = static_cast<long long>(hours * 60.0 + 0.5);
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes / 60, minutes % 60);
    return text;
}

int RunAutoplayCommand(const std::string& settingsFile, const AutoplayCommandOptions& options,
                       std::ostream& out, std::ostream& err, std::ostream& progress,
                       bool progressIsTerminal) {
    std::error_code ec;
    if (!fs::exists(settingsFile, ec)) {
        err << MissingSettingsText(settingsFile);
        return 1;
    }
    if (options.hands <= 0) {
        err << "quintor-cli: --hands must be at least 1\n";
        return 1;
    }
    // Declared before the store and the machine, and so destroyed after them: the game file's
    // folder is still there while they are being destroyed. It also goes on the early returns
    // below.
    PrivateFolder folder;
    if (folder.Path().empty()) {
        err << "quintor-cli: cannot create a temporary folder\n";
        return 1;
    }
    const std::string gameFile = (folder.Path() / "Autoplay.qgm").string();
    {
        // The block ends the stream's life, which flushes and closes the file before the machine
        // is told to use it.
        std::ofstream file(gameFile);
        file << "[main]\nMode=3\nCoin=1.00\nBet=5\n";
        if (!file) {
            err << "quintor-cli: cannot write " << gameFile << '\n';
            return 1;
        }
    }

    ProfileFile store;
    Machine machine;
    const PokerGame& game = machine.View();
    // The machine gets a pointer to the store, which is declared first so that it outlives the
    // machine. The settings file is the player's; the game file is the private one.
    machine.UseFiles(&store, settingsFile, gameFile);

    std::string name;
    if (FindGameByName(game, options.game, name) == 0 || name.empty()) {
        err << "quintor-cli: no game named \"" << options.game << "\"\n";
        return 1;
    }
    AutoplayOptions run;
    run.gameName = name;
    // The option's -1 means that no table was named; a negative number becomes table 0.
    run.table = options.table >= 0 ? options.table : 0;
    run.hands = options.hands;
    run.handsPerRound = options.handsPerRound;
    run.seeded = options.seeded;
    run.seed = options.seed;
    TerminalLine line(progress, progressIsTerminal);
    // Ctrl-C (through InterruptScope) stops the run once the hand in progress is complete.
    TerminalProgress sink(line);
    AutoplayResult result;
    {
        // The scope covers the run alone, so Ctrl-C sets the sink's flag only while something is
        // reading it.
        const InterruptScope interrupt(sink.cancelled);
        result = machine.Autoplay(run, sink);
    }
    // Ends the progress line before results or errors are printed, as both streams may show on the
    // same terminal.
    line.Finish();
    // The run says only that it did not start, so the reason is worked out here. More than one
    // hand a round is blamed only when the table has pay lines and the game does not allow
    // multi-play; otherwise the message names the table.
    if (!result.started) {
        if (run.handsPerRound > 1 && game.rules->payTable.payLineCount > 0 &&
            !MultiPlayAllowed(game)) {
            err << "quintor-cli: " << name << " plays one hand a round\n";
        } else {
            err << "quintor-cli: " << name << " has no pay table " << run.table << '\n';
        }
        return 1;
    }

    // The seed is printed even when drawn, so that any run can be played again with --seed.
    const int bet = game.settings.bet;
    out << run.gameName << " (table " << run.table << "), ";
    if (run.handsPerRound > 1) {
        out << CountText(result.roundsPlayed) << (result.roundsPlayed == 1 ? " round" : " rounds")
            << " of " << run.handsPerRound << " hands";
    } else {
        out << HandsText(result.handsPlayed);
    }
    out << " of " << bet << (bet == 1 ? " coin" : " coins") << " at "
        << NumberText("%.2f", game.settings.coinValue, true) << ", seed " << result.seed << "\n\n";
    // The statistics keep whole minutes, and a seed repeats its output exactly: the playing time
    // is hours and minutes, the minutes in two digits ("0:05", not the pane's "0:5").
    std::string hands = HandsPaneText(game);
    const std::string timeLabel = "Total Playing Time (hh:mm):\t";
    if (const std::size_t row = hands.find(timeLabel); row != std::string::npos) {
        // find gives npos when the time row is the last one, and min then takes the end of the
        // pane.
        const std::size_t end = std::min(hands.find("\r\n", row), hands.size());
        // Read once, so that both columns use the same session time: the first shows the session,
        // the second the stored hours plus the session. With 2 hours stored and a session of 0.5,
        // they show "0:30" and "2:30".
        const double session = SessionHoursNow(game);
        hands.replace(row, end - row,
                      "Total Playing Time (h:mm):\t" + ClockText(session) + "\t" +
                          ClockText(game.stats.elapsedHours + session));
    }
    out << "Hands\n" << PaneAsColumns(hands) << '\n';
    out << "Credits\n" << PaneAsColumns(CreditsPaneText(game)) << '\n';
    out << "Errors\n" << PaneAsColumns(ErrorsPaneText(game)) << '\n';
    out << "Pay Table\n" << PaneAsColumns(PayTablePaneText(game, PayTablePaneMode::kHands));
    // A cancelled run has already printed its statistics above; only the note on `err` and the
    // exit status set it apart from a full one.
    if (result.cancelled) {
        err << "quintor-cli: cancelled after " << HandsText(result.handsPlayed)
            << (result.handsPlayed == 1 ? "; the statistics above are its own\n"
                                        : "; the statistics above are theirs\n");
        return kCancelledStatus;
    }
    return 0;
}

}  // namespace quintor::cli

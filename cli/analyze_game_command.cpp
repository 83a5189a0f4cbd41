#include "cli/analyze_game_command.h"

#include <cctype>
#include <csignal>
#include <filesystem>

#include "analysis/analysis_files.h"
#include "analysis/game_analysis.h"
#include "cli/game_setup.h"
#include "game/game_catalogue.h"
#include "game/game_settings.h"
#include "game/poker_game.h"
#include "store/profile_file.h"

namespace quintor::cli {

namespace fs = std::filesystem;

namespace {

constexpr int kSneakPeakPoker = 351;

// The one sink Ctrl-C can reach.
ProgressSink* gInterruptible = nullptr;

extern "C" void OnInterrupt(int) {
    if (gInterruptible != nullptr) gInterruptible->cancelled.store(true);
}

class InterruptScope {
  public:
    explicit InterruptScope(ProgressSink& sink) {
        gInterruptible = &sink;
        previous_ = std::signal(SIGINT, OnInterrupt);
    }
    ~InterruptScope() {
        std::signal(SIGINT, previous_ == SIG_ERR ? SIG_DFL : previous_);
        gInterruptible = nullptr;
    }
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

  private:
    void (*previous_)(int) = SIG_DFL;
};

// "Analyzing game...42%" rewritten in place on a terminal; nothing elsewhere.
class TerminalProgress : public ProgressSink {
  public:
    TerminalProgress(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
    void Show(const std::string& text, int) override {
        if (!terminal_) return;
        out_ << '\r' << text << std::flush;
        shown_ = true;
    }
    void Finish() {
        if (shown_) out_ << '\n' << std::flush;
    }

  private:
    std::ostream& out_;
    bool terminal_;
    bool shown_ = false;
};

}  // namespace

int RunAnalyzeGameCommand(const std::string& settingsFile, const AnalyzeGameOptions& options,
                          std::ostream& out, std::ostream& err, std::ostream& progress,
                          bool progressIsTerminal) {
    ProfileFile store;
    PokerGame game;
    if (!LoadRequestedGame(settingsFile, {options.game, options.table, options.bet, options.coin},
                           store, game, err)) {
        return 1;
    }
    const std::string& name = game.ident.gameName;
    if (game.ident.gameId == kSneakPeakPoker) {
        err << "quintor-cli: Game analysis not available for " << name << ".\n";
        return 1;
    }
    std::error_code ec;
    if (options.threads < 0) {
        err << "quintor-cli: bad thread count " << options.threads << '\n';
        return 1;
    }
    game.settings.bet = options.bet;
    game.settings.coinValue = options.coin;
    game.writeSummaryFile = options.summary ? 1 : 0;
    game.writeDetailFile = options.detail ? 1 : 0;

    // Before the desktop program's first run the results are still the shipped file.
    const std::string results = ResultsFileOf(game);
    const fs::path shipped = fs::path(DataDirectoryOf(game)) / "Game Analyses.114";
    if (!fs::exists(results, ec) && fs::exists(shipped, ec)) {
        fs::copy_file(shipped, results, ec);
    }

    TerminalProgress sink(progress, progressIsTerminal);
    GameAnalysis analysis;
    analysis.threads = options.threads;
    {
        const InterruptScope interrupt(sink);
        analysis.Run(game, sink, options.table);
    }
    sink.Finish();
    store.Flush();

    for (const std::string& line : analysis.summaryLines) out << line << '\n';
    if (analysis.cancelled) {
        err << "quintor-cli: cancelled; the totals of the hands analysed so far were written\n";
        return 130;
    }
    return 0;
}

}  // namespace quintor::cli

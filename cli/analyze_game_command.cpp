#include "cli/analyze_game_command.h"

#include <cctype>
#include <csignal>
#include <filesystem>

#include "analysis/analysis_files.h"
#include "analysis/game_analysis.h"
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

bool EqualsIgnoreCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

// A built-in game by any spelling of its name (hidden ones too), else a user game.
int GameIdOf(PokerGame& game, const std::string& name, std::string& canonical) {
    for (const BuiltInGame& g : kBuiltInGames) {
        if (EqualsIgnoreCase(name, g.name)) {
            canonical = g.name;
            return g.id;
        }
    }
    const int id = NameToId(game, name);
    if (id != 0) canonical = UserGameName(game, id);
    return id;
}

bool IsCoin(double coin) {
    for (const double c : kCoinValues) {
        if (coin > c - 1e-9 && coin < c + 1e-9) return true;
    }
    return false;
}

}  // namespace

int RunAnalyzeGameCommand(const std::string& settingsFile, const AnalyzeGameOptions& options,
                          std::ostream& out, std::ostream& err, std::ostream& progress,
                          bool progressIsTerminal) {
    std::error_code ec;
    if (!fs::exists(settingsFile, ec)) {
        err << "quintor-cli: settings file not found: " << settingsFile << '\n';
        return 1;
    }
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = settingsFile;

    std::string name;
    const int id = GameIdOf(game, options.game, name);
    if (id == 0 || name.empty()) {
        err << "quintor-cli: no game named \"" << options.game << "\"\n";
        return 1;
    }
    if (id == kSneakPeakPoker) {
        err << "quintor-cli: Game analysis not available for " << name << ".\n";
        return 1;
    }
    if (options.table < 0) {
        err << "quintor-cli: bad table index " << options.table << '\n';
        return 1;
    }
    SelectGame(game, id, name, options.table);
    if (game.payTable.payLineCount <= 0) {
        err << "quintor-cli: " << name << " has no pay table " << options.table << '\n';
        return 1;
    }
    if (options.bet < 1 || options.bet > game.payTable.maxBet) {
        err << "quintor-cli: the bet must be 1 to " << game.payTable.maxBet << " coins\n";
        return 1;
    }
    if (!IsCoin(options.coin)) {
        err << "quintor-cli: the coin must be 0.05, 0.25, 0.50 or 1.00\n";
        return 1;
    }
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

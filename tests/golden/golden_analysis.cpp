// Whole-game analysis cut short: runs the analysis of one game and table on one thread, stops it
// when the progress reaches a given percentage, and leaves the results, Summary and Detail files of
// the hands analysed so far beside the settings file. The golden check compares them byte for byte;
// a cut run keeps that check fast while it still walks, values and writes as the whole run does.
//
// golden_analysis SETTINGS_FILE GAME_NAME TABLE PERCENT

#include <cstdlib>
#include <iostream>
#include <string>

#include "analysis/game_analysis.h"
#include "analysis/progress_sink.h"
#include "game/game_catalogue.h"
#include "play/game_names.h"
#include "play/poker_game.h"
#include "play/game_analysis_input.h"
#include "store/profile_file.h"

namespace {

class StopAt final : public quintor::ProgressSink {
  public:
    explicit StopAt(int percent) : percent_(percent) {}
    void Show(const std::string&, int percent) override {
        if (percent >= percent_) cancelled.store(true);
    }

  private:
    int percent_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: golden_analysis SETTINGS_FILE GAME_NAME TABLE PERCENT\n";
        return 2;
    }
    quintor::ProfileFile store;
    quintor::PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = argv[1];
    const std::string name = argv[2];
    const int table = std::atoi(argv[3]);
    const int id = quintor::NameToId(game, name);
    if (id == 0) {
        std::cerr << "golden_analysis: no game named " << name << '\n';
        return 1;
    }
    quintor::SelectGame(game, id, name, table);
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;
    game.writeSummaryFile = 1;
    game.writeDetailFile = 1;

    StopAt sink(std::atoi(argv[4]));
    quintor::GameAnalysis analysis;
    analysis.threads = 1;
    TakeAnalysisOutcome(game, analysis.Run(AnalysisInputOf(game), sink, table));
    store.Flush();
    for (const std::string& line : analysis.summaryLines) std::cout << line << '\n';
    std::cout << "cancelled " << analysis.cancelled << " evaluations " << analysis.evaluations
              << '\n';
    return 0;
}
